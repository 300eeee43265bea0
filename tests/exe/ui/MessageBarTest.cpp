// The message bar: its history (stamps, the 250-entry limit, the shown cut, copy text and
// the CSV export), the kinds' look, the hover list of the history, and the inline Yes and
// No buttons driven by real mouse events.
#include "ChromeTestSupport.h"
#include "MessageHistory.h"
#include "ResourceLibrary.h"
#include "VantrelMsgBar.h"
#include "VantrelPreferences.h"
#include "VirtualListCtrl.h"

#include "DrawingObjects.h"
#include "Gdi.h"
#include "Screen.h"
#include "SourcePath.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
CWinAppEx g_app;

const QDateTime kWhen(QDate(2026, 1, 2), QTime(3, 4, 5, 6));

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(MessageHistoryTest, KeepsWholeMessagesAndShowsTheirCutLine)
{
    CMessageHistory history;
    const CString text(QString(300, QLatin1Char('x')));
    const CString shown = history.Add(text, kWhen);
    ASSERT_EQ(history.GetCount(), 1u);
    EXPECT_EQ(history.Entries().front(), "2026-01-02-03.04.05.006  " + text);
    EXPECT_EQ(shown.GetLength(), CMessageHistory::kShownChars + 3);
    EXPECT_EQ(shown, ("2026-01-02-03.04.05.006  " + text).Left(250) + "...");
    EXPECT_EQ(CMessageHistory::ShownLine("short"), "short");

    QTemporaryDir folder;
    const QString path = folder.filePath("whole.csv");
    CString error;
    ASSERT_TRUE(history.ExportCsv(CString(path), error)) << error;
    EXPECT_TRUE(ReadFile(path).contains(text.Q().toUtf8())) << "the export holds the whole message";
}

TEST(MessageHistoryTest, HoldsTheLast250AndCopiesNewestFirst)
{
    CMessageHistory history;
    for (int n = 1; n <= 251; ++n)
        history.Add(CString::Formatted("message %d", n), kWhen);
    ASSERT_EQ(history.GetCount(), 250u);
    EXPECT_TRUE(history.Entries().front().Find("message 2") > 0);
    EXPECT_TRUE(history.Entries().back().Find("message 251") > 0);
    const CString copy = history.CopyText();
    EXPECT_EQ(copy.Find("message 251"), CMessageHistory::kStampChars + 2) << "newest first";
    EXPECT_EQ(copy.Find("message 1\n"), -1);
}

TEST(MessageHistoryTest, ExportMatchesTheGoldenFileAndQuotesAwkwardTexts)
{
    CMessageHistory history;
    history.Add("a, \"quoted\"\nline", kWhen);
    history.Add("plain", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)));
    QTemporaryDir folder;
    const QString path = folder.filePath("history.csv");
    CString error;
    ASSERT_TRUE(history.ExportCsv(CString(path), error)) << error;
    EXPECT_EQ(ReadFile(path),
              ReadFile(QString::fromStdString(SourcePath(VANTREL_UI_GOLDEN_DIR "/message_history.csv"))));

    struct Case
    {
        const char* message;
        const char* line;
    };
    for (const Case& c :
         {Case{"plain", "plain\n"}, Case{"a,b", "\"a,b\"\n"}, Case{"say \"hi\"", "\"say \"\"hi\"\"\"\n"},
          Case{"two\rlines", "two\rlines\n"}, Case{"x\ny", "\"x\ny\"\n"}})
        EXPECT_EQ(CMessageHistory::CsvLine(CString("2026-01-02-03.04.05.006  ") + c.message),
                  CString("\"2026-01-02-03.04.05.006\",") + c.line)
            << c.message;
}

struct MessageBarTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }

    void SetUp() override
    {
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 300), nullptr, 0));
        ASSERT_TRUE(bar.CreateMessageBar(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, &frame, 1491, -1, FALSE));
        frame.RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return BarRect().Width() > 0; }));
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd())
            frame.DestroyWindow();
    }
    CRect BarRect() const
    {
        CRect rect;
        bar.GetClientRect(rect);
        return rect;
    }
    void Ask(const CString& text)
    {
        bar.SetInfoMode(TRUE, MB_YESNO);
        bar.SetMessage(text, CMFCCaptionBar::ALIGN_LEFT, 1);
        bar.SetMessageButton(0, "Yes", 1169, CMFCCaptionBar::ALIGN_LEFT);
        bar.SetMessageButton(1, "No", 1129, CMFCCaptionBar::ALIGN_LEFT);
        bar.RecalcLayout();
    }
    QPoint Centre(const CRect& rect) const { return QPoint(rect.CenterPoint().x, rect.CenterPoint().y); }
    void Click(const QPoint& press, const QPoint& release)
    {
        QWidget* widget = bar.GetWidget();
        QTest::mouseMove(widget, press);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, press);
        if (release != press)
            QTest::mouseMove(widget, release);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, release);
        QCoreApplication::processEvents();
    }

    ChromeFrame frame;
    CVantrelMsgBar bar;
};

TEST_F(MessageBarTest, EmptyTextClearsTheBarWithoutHistoryAndClearLeavesOneEntry)
{
    bar.SetMessage("first", CMFCCaptionBar::ALIGN_LEFT, 1);
    bar.SetMessage("", CMFCCaptionBar::ALIGN_LEFT, 1);
    EXPECT_EQ(bar.GetHistory().GetCount(), 1u);
    EXPECT_TRUE(bar.GetText().IsEmpty());
    bar.OnClearHistory();
    ASSERT_EQ(bar.GetHistory().GetCount(), 1u);
    EXPECT_EQ(bar.GetHistory().Entries().front().Mid(CMessageHistory::kStampChars), "  Message history cleared");
}

TEST_F(MessageBarTest, KindsChooseTheBackground)
{
    struct Case
    {
        int kind;
        int style;
        COLORREF colour;
    };
    for (const Case& c : {Case{0, 0, g_crHighlight2}, Case{1, 0, g_crWindow}, Case{2, 0, GetSysColor(COLOR_INFOBK)},
                          Case{4, 0, g_crHighlight}, Case{7, 0, g_crWindow}, Case{1, MB_YESNO, g_crHighlight}})
    {
        bar.SetInfoMode(c.style != 0, c.style);
        bar.SetMessage("text", CMFCCaptionBar::ALIGN_LEFT, c.kind);
        EXPECT_EQ(bar.m_clrBarBackground, c.colour) << c.kind << " " << c.style;
    }
}

TEST_F(MessageBarTest, ExportToAMissingFolderReportsWhy)
{
    bar.SetMessage("something", CMFCCaptionBar::ALIGN_LEFT, 1);
    QTemporaryDir folder;
    EXPECT_FALSE(bar.ExportHistory(CString(folder.filePath("missing/history.csv"))));
    EXPECT_EQ(bar.GetMessageText().Left(15), "Export failed: ");
    EXPECT_GT(bar.GetMessageText().GetLength(), 15) << "the reason follows";
    EXPECT_EQ(bar.GetKind(), 0);
    EXPECT_TRUE(bar.ExportHistory(CString(folder.filePath("history.csv"))));
    EXPECT_EQ(bar.GetMessageText().Left(22), "Successfully exported ");
}

TEST_F(MessageBarTest, RestingOnTheBarShowsTheHistoryNewestFirstFromTwoEntries)
{
    bar.SetMessage("only", CMFCCaptionBar::ALIGN_LEFT, 1);
    const QPoint inside(BarRect().Width() / 2, BarRect().Height() / 2);
    QTest::mouseMove(bar.GetWidget(), inside);
    ASSERT_TRUE(PumpUntil([&] { return bar.GetHistoryList() != nullptr; })) << "the hover timer made the list";
    EXPECT_FALSE(bar.IsHistoryListShown());
    EXPECT_EQ(bar.GetHistoryList()->GetItemCount(), 0);

    bar.SetMessage("second", CMFCCaptionBar::ALIGN_LEFT, 1);
    QTest::mouseMove(bar.GetWidget(), inside + QPoint(3, 0));
    ASSERT_TRUE(PumpUntil([&] { return bar.IsHistoryListShown(); }));
    CVirtualListCtrl* list = bar.GetHistoryList();
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetDlgCtrlID(), 2001);
    EXPECT_EQ(list->GetItemText(0, 1), "  second");
    EXPECT_EQ(list->GetItemText(1, 1), "  only");
    EXPECT_EQ(list->GetItemText(0, 0).GetLength(), CMessageHistory::kStampChars);
    EXPECT_TRUE(list->IsWindowVisible());
    CRect shown;
    list->GetWindowRect(&shown);
    CRect barWindow;
    bar.GetWindowRect(&barWindow);
    EXPECT_EQ(shown.top, barWindow.bottom);
    EXPECT_EQ(shown.Width(), barWindow.Width());
    EXPECT_LE(shown.Height(), CVantrelMsgBar::kMaxListHeight);
}

TEST_F(MessageBarTest, YesAnswersOnReleaseOverItAndNotOutside)
{
    Ask("Delete it?");
    const CVantrelMsgBar::Element yes = bar.GetElement(0);
    const CVantrelMsgBar::Element no = bar.GetElement(1);
    ASSERT_FALSE(yes.m_rect.IsRectEmpty());
    ASSERT_FALSE(no.m_rect.IsRectEmpty());

    Click(Centre(yes.m_rect), QPoint(BarRect().right - 5, BarRect().Height() / 2));
    EXPECT_TRUE(frame.m_vecAnswers.empty()) << "a release outside answers nothing";

    Click(Centre(yes.m_rect), Centre(yes.m_rect));
    ASSERT_EQ(frame.m_vecAnswers.size(), 1u);
    EXPECT_EQ(frame.m_vecAnswers[0], 1169);

    Click(Centre(no.m_rect), Centre(no.m_rect));
    ASSERT_EQ(frame.m_vecAnswers.size(), 2u);
    EXPECT_EQ(frame.m_vecAnswers[1], 1129);
}

// The pointer resting on Yes drops no history down, and a press on Yes takes away a list the
// text dropped down: the click answers the question and nothing else.
TEST_F(MessageBarTest, APointerOnYesAndItsClickDropNoHistoryDown)
{
    bar.SetMessage("earlier", CMFCCaptionBar::ALIGN_LEFT, 1);
    Ask("Open it?");
    QWidget* widget = bar.GetWidget();
    const QPoint yes = Centre(bar.GetElement(0).m_rect);
    const QPoint text(BarRect().right - 20, BarRect().Height() / 2);

    QTest::mouseMove(widget, yes);
    QTest::mouseMove(widget, yes + QPoint(1, 0));
    // Three hover delays pass with the pointer still on Yes.
    EXPECT_FALSE(PumpUntil([&] { return bar.IsHistoryListShown() != FALSE; }, 3 * 100));

    QTest::mouseMove(widget, text);
    ASSERT_TRUE(PumpUntil([&] { return bar.IsHistoryListShown() != FALSE; })) << "resting on the text drops it down";
    Click(yes, yes);
    ASSERT_EQ(frame.m_vecAnswers.size(), 1u);
    EXPECT_EQ(frame.m_vecAnswers[0], 1169);
    EXPECT_FALSE(bar.IsHistoryListShown());
    EXPECT_FALSE(bar.GetHistoryList()->IsWindowVisible());
    EXPECT_FALSE(PumpUntil([&] { return bar.IsHistoryListShown() != FALSE; }, 3 * 100));
}

TEST_F(MessageBarTest, EachButtonIsWideEnoughForItsWholeLabel)
{
    bar.SetMessage("ready", CMFCCaptionBar::ALIGN_LEFT, 1);
    bar.SetMessageButton(0, "History...", 1169, CMFCCaptionBar::ALIGN_RIGHT);
    bar.RecalcLayout();
    const QFontMetrics metrics(bar.GetWidget()->font());
    EXPECT_GT(bar.GetElement(0).m_rect.Width(), metrics.horizontalAdvance(QStringLiteral("History...")));
    Ask("Really?");
    EXPECT_GT(bar.GetElement(0).m_rect.Width(), metrics.horizontalAdvance(QStringLiteral("Yes")));
    EXPECT_GT(bar.GetElement(1).m_rect.Width(), metrics.horizontalAdvance(QStringLiteral("No")));
    EXPECT_LT(bar.GetElement(0).m_rect.right, bar.GetElement(1).m_rect.left);
}

TEST_F(MessageBarTest, ButtonZeroWithoutAQuestionLeavesNoAnswer)
{
    bar.SetMessageButton(0, "Menu", 1169, CMFCCaptionBar::ALIGN_LEFT);
    bar.SetMessage("ready", CMFCCaptionBar::ALIGN_LEFT, 1);
    bar.RecalcLayout();
    const CRect button = bar.GetElement(0).m_rect;
    ASSERT_FALSE(button.IsRectEmpty());
    Click(Centre(button), Centre(button));
    EXPECT_TRUE(frame.m_vecAnswers.empty());
}

TEST_F(MessageBarTest, QuestionPaintsYesAndNoAheadOfTheText)
{
    Ask("Really?");
    const CVantrelMsgBar::Element yes = bar.GetElement(0);
    const CVantrelMsgBar::Element no = bar.GetElement(1);
    const CRect client = BarRect();
    EXPECT_EQ(yes.m_rect.left, client.left + GetSystemMetrics(SM_CXEDGE)) << "no icon: Yes starts at the margin";
    EXPECT_LT(yes.m_rect.right, no.m_rect.left);
    const QImage image = Grab(bar);
    const COLORREF background = PixelColor(image, client.right - 2, client.Height() / 2);
    const COLORREF textColour = bar.m_clrBarText;
    // The leftmost pixel in the text colour outside the two buttons.
    int firstText = -1;
    for (int x = 0; x < image.width() && firstText < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (!yes.m_rect.PtInRect(CPoint(x, y)) && !no.m_rect.PtInRect(CPoint(x, y)) &&
                PixelColor(image, x, y) == textColour)
            {
                firstText = x;
                break;
            }
    ASSERT_GE(firstText, 0) << "the question's text is painted";
    EXPECT_GT(firstText, no.m_rect.right);
    EXPECT_NE(background, textColour);
    // Yes and No carry their labels inside their cells.
    bool yesLabel = false;
    const COLORREF fill = PixelColor(image, yes.m_rect.left + 1, yes.m_rect.top + 1);
    for (int x = yes.m_rect.left; x < yes.m_rect.right && !yesLabel; ++x)
        for (int y = yes.m_rect.top + 2; y < yes.m_rect.bottom - 2; ++y)
            if (PixelColor(image, x, y) != fill && x > yes.m_rect.left + 2 && x < yes.m_rect.right - 2)
                yesLabel = true;
    EXPECT_TRUE(yesLabel);
}
} // namespace

namespace
{
// A layout is kept while nothing it is made of changes; each of these changes must show in it.
TEST_F(MessageBarTest, TheLayoutFollowsEachChangeOfSizeTextButtonsAndFont)
{
    bar.SetMessage("Fetched 100 rows", CMFCCaptionBar::ALIGN_RIGHT, 1);
    const CRect wide = BarRect();
    ASSERT_EQ(bar.m_rectText.right, wide.right - GetSystemMetrics(SM_CXEDGE));

    // The same text again after a real resize of the frame.
    frame.SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_TRUE(PumpUntil([&] { return BarRect().Width() != wide.Width(); }));
    bar.SetMessage("Fetched 100 rows", CMFCCaptionBar::ALIGN_RIGHT, 1);
    EXPECT_EQ(bar.m_rectText.right, BarRect().right - GetSystemMetrics(SM_CXEDGE));

    // A longer text of the same kind.
    const int shortWidth = bar.m_rectText.Width();
    bar.SetMessage("Fetched 100 rows of many more", CMFCCaptionBar::ALIGN_RIGHT, 1);
    EXPECT_GT(bar.m_rectText.Width(), shortWidth);

    // The same text in the bold font of another kind.
    ASSERT_TRUE(CVantrelPreferences::UpdateFonts(96));
    bar.SetMessage("Fetched 100 rows", CMFCCaptionBar::ALIGN_LEFT, 1);
    const int plainWidth = bar.m_rectText.Width();
    bar.SetMessage("Fetched 100 rows", CMFCCaptionBar::ALIGN_LEFT, 0);
    EXPECT_GT(bar.m_rectText.Width(), plainWidth);

    // A question's buttons, then the same text once they are taken away.
    Ask("Really?");
    const CRect questionText = bar.m_rectText;
    ASSERT_FALSE(bar.GetElement(1).m_rect.IsRectEmpty());
    bar.SetMessageButton(0, "", 0, CMFCCaptionBar::ALIGN_LEFT);
    bar.SetMessageButton(1, "", 0, CMFCCaptionBar::ALIGN_LEFT);
    bar.RecalcLayout();
    EXPECT_TRUE(bar.GetElement(0).m_rect.IsRectEmpty());
    EXPECT_TRUE(bar.GetElement(1).m_rect.IsRectEmpty());
    EXPECT_LT(bar.m_rectText.left, questionText.left);
}
} // namespace
