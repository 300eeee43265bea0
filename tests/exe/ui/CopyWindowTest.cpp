// The copy of a window as text and as HTML, the maximised-list mode, per-control tips
// and the drop-down widths, on the sample dialog.
#include "CButton.h"
#include "CComboBox.h"
#include "ClipboardFormats.h"
#include "CopyOptions.h"
#include "HtmlHelpers.h"
#include "ResizerTestSupport.h"
#include "SampleResourceIds.h"
#include "VantrelPreferences.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

namespace
{
class CCopyDlg : public CDialogEx, public CVantrelResizer
{
public:
    CCopyDlg() : CDialogEx(IDD_SAMPLE), CVantrelResizer(this, 0) {}
    CString GetBookmarkText() override { return m_strBookmark; }
    CString m_strBookmark = "vantrel://open?dlg=Sample Dialog&page=2";

protected:
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        InitResizer();
        return TRUE;
    }
    void InitResizeLayout(BOOL bFirstPass) override
    {
        m_grid.m_dColumns = 4;
        CVantrelResizer::InitResizeLayout(bFirstPass);
        const auto at = [&](UINT id, int column, int row, int lastColumn = -1)
        {
            const double left = column == 0 ? 0 : Break(column);
            const double right = lastColumn < 0 ? left : Break(lastColumn + 1);
            PlaceControl(static_cast<int>(id), left, 0, right, 0, bFirstPass, row);
        };
        at(IDC_SAMPLE_LABEL, 0, 0);
        at(IDC_SAMPLE_NAME, 1, 0, 2);
        at(IDC_SAMPLE_ENABLED, 0, 1);
        at(IDC_SAMPLE_KIND, 1, 1);
        at(IDC_SAMPLE_NOTES, 0, 2);
        at(IDC_SAMPLE_COUNT, 1, 2);
        at(IDC_SAMPLE_LIST, 2, 2);
        at(IDC_SAMPLE_APPLY, 0, 3);
        at(IDOK, 1, 3);
        at(IDCANCEL, 2, 3);
    }
};

struct CopyWindowTest : ResizerFixture
{
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(IDD_SAMPLE));
        m_dialog.ShowWindow(SW_SHOW);
        m_dialog.SetDlgItemText(IDC_SAMPLE_NAME, "a<b & c");
        m_dialog.SetDlgItemText(IDC_SAMPLE_NOTES, "line one\r\nR&D <two>");
        m_dialog.CheckDlgButton(IDC_SAMPLE_ENABLED, BST_CHECKED);
        auto* combo = static_cast<CComboBox*>(m_dialog.GetDlgItem(IDC_SAMPLE_KIND));
        combo->AddString("<All> & more");
        combo->AddString("A much longer entry of the drop-down list");
        combo->SetCurSel(0);
        m_dialog.GetDlgItem(IDC_SAMPLE_COUNT)->ShowWindow(SW_HIDE);
        m_dialog.GetDlgItem(IDC_SAMPLE_LIST)->ShowWindow(SW_HIDE);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    static CString Cell(int span, bool right)
    {
        CString cell;
        cell.Format(right ? "<TD colspan = %d rowspan = 1 valign=\"top\" align =\"right\">"
                          : "<TD colspan = %d rowspan = 1 valign=\"top\" halign =\"left\">",
                    span);
        return cell;
    }
    CCopyDlg m_dialog;
};
} // namespace

TEST_F(CopyWindowTest, TextCopyMatchesItsGoldenText)
{
    const CString expected = "Launch Vantrel GUI: vantrel://open?dlg=Sample%20Dialog&page=2\r\n"
                             "Sample dialog\r\n"
                             "&Name:\ta<b & c\t\r\n"
                             " [x] &Enabled\t(All) & more &#9660;\t\r\n"
                             "line one\r\nR&D <two>\t\t\t\r\n"
                             "Apply \t\r\n";
    EXPECT_EQ(m_dialog.GetDialogAsHTML(CF_TEXT), expected);
}

TEST_F(CopyWindowTest, HtmlCopyMatchesItsGoldenTextWithTheWindowTextsEscaped)
{
    const CString link = "vantrel://open?dlg=Sample%20Dialog&amp;page=2";
    const CString expected = "<a href=\"" + link + "\">Launch Vantrel GUI " + link + "</a>\r\n" +
                             "<h2>Sample dialog</h2><BR>" + GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE) + //
                             "<TR>" + Cell(1, false) + "&amp;Name:</TD>" + Cell(2, false) +
                             "<B>a&lt;b &amp; c</B></TD></TR>" + //
                             "<TR>" + Cell(1, true) + " [x] <I>&amp;Enabled</I></TD>" + Cell(1, true) +
                             "<B>(All) &amp; more</B> &#9660;</TD></TR>" + //
                             "<TR>" + Cell(1, false) + "<B>line one<BR>R&amp;D &lt;two&gt;</B></TD>" + Cell(1, false) +
                             "&nbsp;</TD>" + Cell(1, false) + "&nbsp;</TD></TR>" + //
                             "<TR>" + Cell(1, false) + "<U>Apply </U></TD>" + Cell(1, false) + "<U>OK </U></TD>" +
                             Cell(1, false) + "<U>Cancel </U></TD></TR>" + //
                             "</TABLE>";
    EXPECT_EQ(m_dialog.GetDialogAsHTML(RegisterClipboardFormat(kHtmlClipboardFormatName)), expected);
}

TEST_F(CopyWindowTest, BookmarkOfNoPageGivesNoLinkAndOtherFormatsNothing)
{
    m_dialog.m_strBookmark = "vantrel://open?dlg=Sample&page=-1";
    EXPECT_EQ(m_dialog.GetDialogAsHTML(CF_TEXT).Left(15), "Sample dialog\r\n");
    EXPECT_EQ(m_dialog.GetDialogAsHTML(RegisterClipboardFormat(kHtmlClipboardFormatName)).Left(4), "<h2>");
    EXPECT_EQ(m_dialog.GetDialogAsHTML(RegisterClipboardFormat(kRtfClipboardFormatName)), "");
}

TEST_F(CopyWindowTest, MaximisedListTakesTheWindowAndF9TwiceRestoresIt)
{
    CWnd* list = m_dialog.GetDlgItem(IDC_SAMPLE_LIST);
    list->ShowWindow(SW_SHOW);
    const CRect before = ControlRect(m_dialog, IDC_SAMPLE_LIST);
    CRect client;
    m_dialog.GetClientRect(&client);

    m_dialog.ToggleMaximizedList(list);
    EXPECT_TRUE(m_dialog.IsMaximizedList());
    EXPECT_EQ(ControlRect(m_dialog, IDC_SAMPLE_LIST), client);
    EXPECT_FALSE(m_dialog.GetDlgItem(IDC_SAMPLE_NAME)->IsWindowVisible());
    EXPECT_FALSE(m_dialog.GetDlgItem(IDOK)->IsWindowVisible());

    m_dialog.ToggleMaximizedList(list);
    EXPECT_FALSE(m_dialog.IsMaximizedList());
    EXPECT_EQ(ControlRect(m_dialog, IDC_SAMPLE_LIST), before);
    EXPECT_TRUE(m_dialog.GetDlgItem(IDC_SAMPLE_NAME)->IsWindowVisible());
    EXPECT_TRUE(m_dialog.GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_FALSE(m_dialog.GetDlgItem(IDC_SAMPLE_COUNT)->IsWindowVisible()) << "hidden before, hidden after";
}

TEST_F(CopyWindowTest, TooltipsKeepTextsAndTitlesPerControl)
{
    m_dialog.AddToolTip(IDC_SAMPLE_NAME, "The name  of the thing", 0);
    EXPECT_EQ(m_dialog.GetToolTipText(IDC_SAMPLE_NAME), "The name\nof the thing");
    EXPECT_EQ(m_dialog.GetDlgItem(IDC_SAMPLE_NAME)->GetWidget()->toolTip(), QString("The name\nof the thing"));
    EXPECT_EQ(m_dialog.GetToolTipTitle(IDC_SAMPLE_NAME), "a<b & c");
    m_dialog.AddToolTip(IDC_SAMPLE_COUNT, "How many", IDC_SAMPLE_LABEL);
    EXPECT_EQ(m_dialog.GetToolTipTitle(IDC_SAMPLE_COUNT), "&Name:");
    EXPECT_EQ(m_dialog.GetToolTipTitle(3679), "");
    m_dialog.RemoveToolTip(IDC_SAMPLE_NAME);
    EXPECT_EQ(m_dialog.GetToolTipText(IDC_SAMPLE_NAME), "");
    EXPECT_TRUE(m_dialog.GetDlgItem(IDC_SAMPLE_NAME)->GetWidget()->toolTip().isEmpty());
}

TEST_F(CopyWindowTest, BalloonsTakeTheSourceControlsCaptionAndTextAndAreSizedToThem)
{
    m_dialog.AddResourceToolTip(IDC_SAMPLE_APPLY, ID_SAMPLE_REFRESH, 0);
    EXPECT_EQ(m_dialog.GetToolTipText(IDC_SAMPLE_APPLY), "Refresh the sample");
    m_dialog.AddToolTip(IDC_SAMPLE_NAME, "First phrase  second phrase", 0);
    m_dialog.AddToolTip(IDC_SAMPLE_COUNT, "unused", IDC_SAMPLE_NAME);
    m_dialog.AddToolTip(IDC_SAMPLE_NOTES, "notes", -1);

    CVantrelResizer::CTipBalloon balloon;
    ASSERT_TRUE(m_dialog.ShowToolTipFor(IDC_SAMPLE_COUNT, balloon));
    EXPECT_EQ(balloon.m_strTitle, "a<b  c") << "the source control's caption without '&'";
    EXPECT_EQ(balloon.m_strBody, "First phrase\nsecond phrase");
    const QFontMetrics metrics(QToolTip::font());
    // Measured from zero-width rectangles: the body breaks at every word.
    EXPECT_EQ(balloon.m_size.cy, 5 * metrics.height() + 8) << "the title line and four words";
    int widest = metrics.horizontalAdvance("a<b  c");
    for (const char* word : {"First", "phrase", "second"})
        widest = std::max(widest, metrics.horizontalAdvance(word));
    EXPECT_EQ(balloon.m_size.cx, widest + 12);

    ASSERT_TRUE(m_dialog.ShowToolTipFor(IDC_SAMPLE_NOTES, balloon));
    EXPECT_EQ(balloon.m_strTitle, "KVD Vantrel for Halvos");
    EXPECT_TRUE(balloon.m_strBody.IsEmpty());

    CVantrelPreferences::SetInt("HideGUITips", 1, FALSE);
    EXPECT_FALSE(m_dialog.ShowToolTipFor(IDC_SAMPLE_COUNT, balloon));
    CVantrelPreferences::SetInt("HideGUITips", 0, FALSE);
}

TEST_F(CopyWindowTest, DropDownWidthsAreMeasuredOncePerFont)
{
    m_dialog.RepositionControls(FALSE);
    EXPECT_TRUE(m_dialog.m_bComboWidthsDone);
    m_dialog.ApplyFont(nullptr);
    EXPECT_FALSE(m_dialog.m_bComboWidthsDone);
    m_dialog.RepositionControls(FALSE);
    EXPECT_TRUE(m_dialog.m_bComboWidthsDone);
}
