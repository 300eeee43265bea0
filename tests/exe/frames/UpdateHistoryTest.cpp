// The update history sheet over the local user-interface catalogue, hosted by a real
// main frame: the text of the records, the older releases, the copy of the newest
// builds and the report part.
#include "DocumentOpener.h"
#include "FrameTestSupport.h"
#include "FramesResourceIds.h"
#include "SqlTestSupport.h"
#include "TextVariables.h"
#include "UpdateHistoryIds.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"
#include "VantrelMergedWnd.h"
#include "VantrelPropSheetView.h"
#include "VantrelUpdateHistorySheet.h"

#include "SheetViewIds.h"

#include "CButton.h"
#include "ClipboardFormats.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace
{
struct UpdateHistoryTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        m_strBuild = g_strClientBuild;
        m_strMode = g_strInternalMode;
        g_strClientBuild = "C12345";
        g_strInternalMode = "1";
        // The application window answers the local catalogue's connection.
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        frame = std::make_unique<CountingFrame>();
        ASSERT_TRUE(frame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(0, 0, 1000, 700);
        QCoreApplication::processEvents();
        sheet = new CVantrelUpdateHistorySheet(nullptr);
        ASSERT_TRUE(sheet->OpenPropertySheet(frame.get(), &map));
        page = &sheet->m_page;
        ASSERT_TRUE(PumpUntil([this] { return page->m_bInitDone; }));
    }
    void TearDown() override
    {
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        frame.reset();
        m_app.reset();
        g_strClientBuild = m_strBuild;
        g_strInternalMode = m_strMode;
        FrameTest::TearDown();
    }
    void Click(UINT id)
    {
        CWnd* button = page->GetDlgItem(static_cast<int>(id));
        ASSERT_TRUE(button && button->IsWindowVisible());
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    CString BarText() const
    {
        CString text;
        if (CWnd* bar = page->GetMessageBarWnd())
            bar->GetWindowText(text);
        return text;
    }
    static CString ClipboardText()
    {
        QByteArray bytes = ClipboardPayload(CF_TEXT);
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        return CString(bytes.constData(), static_cast<int>(bytes.size()));
    }

    std::unique_ptr<SqlTestAppWnd> m_app;
    std::unique_ptr<CountingFrame> frame;
    CVantrelUpdateHistorySheet* sheet = nullptr;
    CVantrelUpdateHistoryPage* page = nullptr;
    SheetMap map;
    CString m_strBuild;
    CString m_strMode;
};
} // namespace

TEST_F(UpdateHistoryTest, TheRecordsShowNewestFirstAndTheOlderReleasesOnlyWhenChecked)
{
    const CString text = page->m_strHistory;
    EXPECT_EQ(text.Left(37), "2026-12-14 C12345 - UI - Enhancement\r");
    EXPECT_LT(text.Find("2026-12-14 C12345"), text.Find("2026-12-13 C12345")) << "newest change first in a build";
    EXPECT_LT(text.Find("C12345 - UI - Fix"), text.Find("C12344")) << "newest build first";
    EXPECT_EQ(text.Find("C12207"), -1);
    // A description that starts with a line break gets none added.
    EXPECT_GE(text.Find("2026-11-28 C12343 - CS - Enhancement\r\nCollection services reports:"), 0);
    CString shown;
    page->m_wndHistory.GetWindowText(shown);
    EXPECT_EQ(shown, text);

    Click(IDC_UPDATE_HISTORY_OLDER);
    EXPECT_GT(page->m_strHistory.Find("2021-11-19 C12207"), page->m_strHistory.Find("C12338"))
        << "the older releases come after, in the one sort";
    Click(IDC_UPDATE_HISTORY_OLDER);
    EXPECT_EQ(page->m_strHistory, text);
}

TEST_F(UpdateHistoryTest, TheCopyTakesTheEntriesOfTheNewestBuildsOrRefusesTheCount)
{
    const CString text = page->m_strHistory;
    const int c12344 = text.Find("2026-12-07 C12344");
    const int c12343 = text.Find("2026-11-30 C12343");
    ASSERT_GT(c12344, 0);
    struct Case
    {
        const char* count;
        int copiedLength; // -1: refused
    };
    const Case cases[] = {{"1", c12344}, {"2", c12343}, {"abc", -1}, {"0", -1}, {"-1", -1},
                          {"2001", -1},  {"5", -1} /* C12340 is no build of the history */};
    for (const Case& c : cases)
    {
        CopyTextToClipboard(nullptr, "before", CF_TEXT);
        page->ResetMessageBar();
        page->GetDlgItem(static_cast<int>(IDC_UPDATE_HISTORY_COUNT))->SetWindowText(c.count);
        Click(IDC_UPDATE_HISTORY_COPY);
        if (c.copiedLength < 0)
        {
            EXPECT_EQ(BarText(), CVantrelUpdateHistoryPage::kRangeText) << c.count;
            EXPECT_EQ(ClipboardText(), "before") << c.count;
        }
        else
            EXPECT_EQ(ClipboardText(), text.Left(c.copiedLength)) << c.count;
        EXPECT_EQ(page->m_strCount, c.count) << "the count keeps its value";
    }
}

TEST_F(UpdateHistoryTest, ABuildNamedInADescriptionDoesNotCutTheCopyShort)
{
    const CString history = "2026-12-14 C12345 - UI - Fix\r\nLike C12344 - the build before\r\n\r\n"
                            "2026-12-07 C12344 - UI - Fix\r\nOlder\r\n\r\n";
    EXPECT_EQ(CVantrelUpdateHistoryPage::FindBuildHeading(history, "C12344"), history.Find("2026-12-07") + 11);
    EXPECT_EQ(CVantrelUpdateHistoryPage::FindBuildHeading(history, "C12345"), 11);
    EXPECT_EQ(CVantrelUpdateHistoryPage::FindBuildHeading(history, "C12340"), -1);
}

TEST_F(UpdateHistoryTest, TheReportPartIsEscapedAndCutAtThreeHundredThousandCharacters)
{
    page->m_strHistory = "<script>\r\n" + CString('x', 399990);
    CString html;
    page->AppendReportHTML(html);
    EXPECT_EQ(html, "&lt;script&gt;<BR>" + CString('x', 299990) + "<BR>");

    page->m_strHistory = "a & b\r\nc";
    html.Empty();
    page->AppendReportHTML(html);
    EXPECT_EQ(html, "a &amp; b<BR>c");
}

TEST_F(UpdateHistoryTest, TheFramesReportOfTheWindowTakesTheHistoryFromItsPage)
{
    std::vector<CString> opened;
    SetDocumentOpener(
        [&opened](const CString& target)
        {
            opened.push_back(target);
            return DWORD{0};
        });
    frame->SendMessage(WM_COMMAND, ID_REPORT_HTML_ACTIVE, 0);
    SetDocumentOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    QFile file(opened[0].Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<B>1 Vantrel Update History</B><BR>")));
    EXPECT_TRUE(html.contains(QStringLiteral("2026-12-14 C12345 - UI - Enhancement<BR>Property sheets open")));
    EXPECT_TRUE(html.contains(QStringLiteral("the collection&apos;s release"))) << "the records are escaped";
}

TEST_F(UpdateHistoryTest, AJoinedHistoryGetsANewSheetOfItsClassInItsPane)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    frame->GetChildWnds(&children);
    ASSERT_EQ(children.size(), 1u);
    CVantrelMDIChildWndEx* history = children.front();
    const HWND historyHandle = history->GetSafeHwnd();
    TestChildFrame* other = TestChildFrame::Open(*frame, "Other");
    ASSERT_TRUE(other);
    std::vector<CVantrelMDIChildWndEx*> joined{history, other};
    auto* merged = dynamic_cast<CVantrelMergedWnd*>(frame->CreateJoinedWindow(&joined, TRUE, FALSE));
    ASSERT_TRUE(merged);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(historyHandle); })) << "the joined window closes";
    auto* view = dynamic_cast<CVantrelPropSheetView*>(merged->m_wndSplitter.GetPane(0, 0));
    ASSERT_TRUE(view);
    auto* copy = dynamic_cast<CVantrelUpdateHistorySheet*>(view->GetSheet());
    ASSERT_TRUE(copy);
    EXPECT_NE(static_cast<void*>(copy), static_cast<void*>(sheet));
    EXPECT_TRUE(PumpUntil([copy] { return copy->m_page.m_bInitDone != FALSE; }));
    CWnd* second = merged->m_bVertical ? merged->m_wndSplitter.GetPane(1, 0) : merged->m_wndSplitter.GetPane(0, 1);
    EXPECT_TRUE(dynamic_cast<TestView*>(second)) << "the other window's view class";
    EXPECT_EQ(std::count(frame->m_vecTexts.begin(), frame->m_vecTexts.end(),
                         CString("Join option does not yet support this type of property sheet")),
              0);
}
