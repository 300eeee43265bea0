// The main frame's private messages, its message bar with the inline question, the
// status panes and the counted wait cursor.
#include "DrawingObjects.h"
#include "FrameTestSupport.h"
#include "FramesIds.h"
#include "MessageRouting.h"
#include "VantrelQueryDefinition.h"
#include "ViewRecords.h"
#include "WindowRouting.h"

#include "CMDIClientWnd.h"
#include "MessageCore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace
{
using MainFrameRoutingTest = FrameTest;

class FrameWindow : public IVantrelWindow
{
public:
    explicit FrameWindow(HWND hWnd) : m_hWnd(hWnd) {}
    HWND GetWindowHandle() const override { return m_hWnd; }
    WindowKind GetWindowKind() const override { return WindowKind::Other; }
    HWND m_hWnd;
};
} // namespace

TEST_F(MainFrameRoutingTest, ReportsPostedWhileOneIsBuiltOpenInOrderAQuarterSecondApart)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    std::vector<CVantrelQueryDefinition*> order;
    std::vector<qint64> times;
    QElapsedTimer clock;
    clock.start();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    auto* second = new CVantrelQueryDefinition;
    auto* third = new CVantrelQueryDefinition;
    const HWND hFrame = frame->GetSafeHwnd();
    frame->m_onReport = [&](CVantrelQueryDefinition* definition)
    {
        order.push_back(definition);
        times.push_back(clock.elapsed());
        ASSERT_TRUE(TestChildFrame::Open(*frame, "Report"));
        if (order.size() == 1)
        {
            // Two more arrive from a worker while the first window is being built.
            std::thread worker(
                [&]
                {
                    PostOpenReportWindow(hFrame, hFrame, second);
                    PostOpenReportWindow(hFrame, hFrame, third);
                });
            worker.join();
        }
        delete definition;
    };
    auto* first = new CVantrelQueryDefinition;
    ASSERT_TRUE(PostOpenReportWindow(hFrame, hFrame, first));
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order[0], first);
    EXPECT_EQ(order[1], second);
    EXPECT_EQ(order[2], third);
    EXPECT_GE(times[1] - times[0], 250);
    EXPECT_GE(times[2] - times[1], 250);
    EXPECT_EQ(frame->GetMDIClientWnd()->GetMDIChildren().size(), 3u);
    EXPECT_GT(ticks, 10) << "the wait pumps the event loop";
    frame->DestroyWindow();
}

TEST_F(MainFrameRoutingTest, PrivateMessagesWithoutTheirRecordAnswerMinusOne)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    for (UINT message : {WM_VANTREL_POSTED_MSGBOX, WM_VANTREL_MESSAGE_BAR_TEXT, WM_VANTREL_OPEN_REPORT})
        EXPECT_EQ(frame->SendMessage(message, 0, 0), -1) << message;
    CString name;
    EXPECT_EQ(frame->SendMessage(WM_VANTREL_GET_VIEW_CLASS_NAME, 0, reinterpret_cast<LPARAM>(&name)), 1);
    EXPECT_EQ(name, "CMainFrame");
    EXPECT_EQ(reinterpret_cast<HWND>(frame->SendMessage(WM_VANTREL_GET_OWNING_FRAME_HWND, 0, 0)), frame->GetSafeHwnd());

    // Records still queued when the frame goes are freed with their messages.
    frame->PostMessage(WM_VANTREL_POSTED_MSGBOX, 0,
                       reinterpret_cast<LPARAM>(new CPostedMsgBox{"late", 0, "", 1, 0, 0}));
    PostMessageBarText("late too", frame->GetSafeHwnd(), 1);
    ASSERT_TRUE(PostOpenReportWindow(frame->GetSafeHwnd(), frame->GetSafeHwnd(), new CVantrelQueryDefinition));
    frame->DestroyWindow();
    QCoreApplication::processEvents();
}

TEST_F(MainFrameRoutingTest, PostedTextsReachTheBarOnceAndAReplacingTextAnswersNo)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    frame->PostMessage(WM_VANTREL_POSTED_MSGBOX, 0,
                       reinterpret_cast<LPARAM>(new CPostedMsgBox{"Library not found", 0, "", 0, 0, 0}));
    ASSERT_TRUE(PumpUntil([&] { return frame->GetMsgBar().GetMessageText() == "Library not found"; }));
    const size_t lines = frame->GetMsgBar().GetHistory().GetCount();
    frame->SetError("Library not found", 0, 0, 0, FALSE, TRUE);
    EXPECT_EQ(frame->GetMsgBar().GetHistory().GetCount(), lines) << "the same text adds no history line";

    QTimer::singleShot(50, [&] { frame->SetError("Another window's text", 1, 0, 0, FALSE, TRUE); });
    EXPECT_EQ(frame->SetError("Delete the file?", 0, 0, MB_YESNO, TRUE, TRUE), ID_MESSAGE_BAR_NO);
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "Another window's text");
    EXPECT_FALSE(frame->m_bWaitingForAnswer);

    // A real click on the bar's Yes answers Yes.
    QTimer::singleShot(50,
                       [&]
                       {
                           const CRect yes = frame->GetMsgBar().GetElement(0).m_rect;
                           QTest::mouseClick(frame->GetMsgBar().GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                             QPoint(yes.CenterPoint().x, yes.CenterPoint().y));
                       });
    EXPECT_EQ(frame->SetError("Keep the file?", 0, 0, MB_YESNO, TRUE, TRUE), ID_MESSAGE_BAR_YES);
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "");
    EXPECT_EQ(frame->GetMsgBar().GetElement(0).m_strLabel, "History...");
    frame->DestroyWindow();
}

TEST_F(MainFrameRoutingTest, EveryYesNoTypeAsksWithItsButtonsWhateverIconItNamesAndOtherTypesDoNot)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    struct Row
    {
        UINT type;
        bool asks;
    };
    const Row rows[] = {{MB_YESNO, true},
                        {MB_YESNO | MB_ICONQUESTION, true},
                        {MB_YESNO | MB_ICONWARNING, true},
                        {MB_YESNO | MB_ICONERROR, true},
                        {MB_OK, false},
                        {MB_OK | MB_ICONERROR, false},
                        {MB_OKCANCEL, false},
                        {MB_YESNOCANCEL | MB_ICONQUESTION, false},
                        {MB_ICONINFORMATION, false}};
    CVantrelMsgBar& bar = frame->GetMsgBar();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        const CString text = CString("Go on? ") + CString(std::to_string(row.type).c_str());
        bool sawButtons = false;
        COLORREF askingBackground = 0;
        if (row.asks)
            QTimer::singleShot(50,
                               [&]
                               {
                                   sawButtons =
                                       bar.GetElement(0).m_strLabel == "Yes" && bar.GetElement(1).m_strLabel == "No";
                                   askingBackground = CVantrelMsgBar::KindBackground(0, bar.GetStyle());
                                   const CRect yes = bar.GetElement(0).m_rect;
                                   QTest::mouseClick(bar.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                                     QPoint(yes.CenterPoint().x, yes.CenterPoint().y));
                               });
        const int answer = frame->ShowMessageBox(nullptr, text, row.type, CString(), 0, 0, FALSE);
        if (row.asks)
        {
            EXPECT_EQ(answer, ID_MESSAGE_BAR_YES);
            EXPECT_TRUE(sawButtons);
            EXPECT_EQ(askingBackground, g_crHighlight) << "a question has the question's colour";
            EXPECT_EQ(bar.GetMessageText(), "") << "an answered question leaves the bar";
        }
        else
        {
            EXPECT_EQ(answer, 0);
            EXPECT_EQ(bar.GetMessageText(), text);
            EXPECT_NE(bar.GetElement(0).m_strLabel, "Yes");
            EXPECT_NE(bar.GetElement(1).m_strLabel, "No");
            EXPECT_EQ(CVantrelMsgBar::KindBackground(0, bar.GetStyle()), g_crHighlight2);
        }
        EXPECT_FALSE(frame->m_bWaitingForAnswer);
    }
    frame->DestroyWindow();
}

TEST_F(MainFrameRoutingTest, ATextPostedBeforeAQuestionWaitsForItsAnswer)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    // Posted just before the question, as a log line of the check that asks it.
    frame->PostMessage(WM_VANTREL_MESSAGE_BAR_TEXT, 0,
                       reinterpret_cast<LPARAM>(new CMessageBarText{"550 Failed to open file", 0, CString()}));
    QTimer::singleShot(150,
                       [&]
                       {
                           EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "Install the scripts?");
                           const CRect yes = frame->GetMsgBar().GetElement(0).m_rect;
                           QTest::mouseClick(frame->GetMsgBar().GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                             QPoint(yes.CenterPoint().x, yes.CenterPoint().y));
                       });
    EXPECT_EQ(frame->SetError("Install the scripts?", 0, 0, MB_YESNO, TRUE, TRUE), ID_MESSAGE_BAR_YES);
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "550 Failed to open file") << "shown once answered";
    frame->DestroyWindow();
}

TEST_F(MainFrameRoutingTest, AWorkersTextWhileAQuestionWaitsLeavesItAnswerableAndShowsOnceAnswered)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    CVantrelMsgBar& bar = frame->GetMsgBar();
    bool stillAsked = false;
    QTimer::singleShot(50,
                       [&]
                       {
                           // As the connections' precreation reports from its worker.
                           std::atomic<bool> sent{false};
                           const HWND target = frame->GetSafeHwnd();
                           std::thread worker(
                               [&]
                               {
                                   ::SendMessage(target, WM_VANTREL_MESSAGE_BAR_TEXT, 0,
                                                 reinterpret_cast<LPARAM>(
                                                     new CMessageBarText{"Connections precreated: 1", 0, CString()}));
                                   sent = true;
                               });
                           EXPECT_TRUE(PumpUntil([&] { return sent.load(); }));
                           worker.join();
                           stillAsked = bar.GetMessageText() == "Send the report?" &&
                                        bar.GetElement(0).m_strLabel == "Yes" && bar.GetElement(1).m_strLabel == "No";
                           const CRect yes = bar.GetElement(0).m_rect;
                           QTest::mouseClick(bar.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                             QPoint(yes.CenterPoint().x, yes.CenterPoint().y));
                       });
    EXPECT_EQ(frame->SetError("Send the report?", 0, 0, MB_YESNO, TRUE, TRUE), ID_MESSAGE_BAR_YES)
        << "the click on Yes answers the question the worker's text did not replace";
    EXPECT_TRUE(stillAsked) << "the question and its buttons stay while the worker's text waits";
    EXPECT_EQ(bar.GetMessageText(), "Connections precreated: 1") << "shown once answered";
    frame->DestroyWindow();
}

TEST_F(MainFrameRoutingTest, AReplacingTextTakesTheBarOnlyWhileItShowsItsTextAndNoQuestionWaits)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    const CString connecting = "S1 - Connecting to Halvos, please wait.";
    // As the sign-on worker sends it once signed on.
    const auto replace = [&](const CString& text)
    {
        std::atomic<bool> sent{false};
        const HWND target = frame->GetSafeHwnd();
        std::thread worker(
            [&]
            {
                ::SendMessage(target, WM_VANTREL_MESSAGE_BAR_TEXT, 0,
                              reinterpret_cast<LPARAM>(new CMessageBarText{text, 1, connecting}));
                sent = true;
            });
        EXPECT_TRUE(PumpUntil([&] { return sent.load(); }));
        worker.join();
    };
    frame->SetError(connecting, 2, 0, 0, FALSE, TRUE);
    replace("S1 - Connected as U1");
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "S1 - Connected as U1");

    // The bar moved on: the replacement is dropped.
    frame->SetError(connecting, 2, 0, 0, FALSE, TRUE);
    frame->SetError("Library not found", 0, 0, 0, FALSE, TRUE);
    replace("S1 - Connected as U1");
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "Library not found");

    // A question asked meanwhile stays, and a real click answers it.
    frame->SetError(connecting, 2, 0, 0, FALSE, TRUE);
    QTimer::singleShot(50, [&] { replace("S1 - Connected as U1"); });
    QTimer::singleShot(150,
                       [&]
                       {
                           EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "Delete the file?");
                           const CRect yes = frame->GetMsgBar().GetElement(0).m_rect;
                           QTest::mouseClick(frame->GetMsgBar().GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                             QPoint(yes.CenterPoint().x, yes.CenterPoint().y));
                       });
    EXPECT_EQ(frame->SetError("Delete the file?", 0, 0, MB_YESNO, TRUE, TRUE), ID_MESSAGE_BAR_YES);
    frame->DestroyWindow();
}

TEST_F(MainFrameRoutingTest, StatusPanesKeepTheirTextsAndIgnoreOtherPanes)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    frame->SetStatusBarText("Rows 12", 0, TRUE);
    frame->SetStatusBarText("SYSA", 1, TRUE);
    EXPECT_EQ(frame->GetPaneText0(), "Rows 12");
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(0), "Rows 12");
    EXPECT_EQ(frame->GetPaneText1(), "SYSA");
    frame->SetStatusBarText("ignored", -1, TRUE);
    frame->SetStatusBarText("ignored", 4, TRUE);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(frame->GetStatusBar().GetPaneText(i), "ignored");
    frame->SetStatusBarText("", 0, TRUE);
    EXPECT_EQ(frame->GetPaneText0(), "");
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(0), "");
    frame->DestroyWindow();
}

TEST_F(MainFrameRoutingTest, TheWaitCursorCountsLevelsOnTheInterfaceThreadOnly)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    FrameWindow window(frame->GetSafeHwnd());
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    std::thread worker([&] { EXPECT_FALSE(BeginWaitCursorOnUIThread(&window)); });
    worker.join();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(BeginWaitCursorOnUIThread(&window));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EndWaitCursorOnUIThread(&window);
    EndWaitCursorOnUIThread(&window);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A progress text begins a level, the next text of another kind ends it.
    frame->SetError("Working...", 2, 0, 0, FALSE, TRUE);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    frame->SetError("Done", 1, 0, 0, FALSE, TRUE);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    frame->DestroyWindow();
}
