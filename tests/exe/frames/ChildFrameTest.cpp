// MDI child frames: the close rule, state texts, hide and maximise, saved placements
// and the tab preview's queue.
#include "DrawingObjects.h"
#include "FrameTestSupport.h"
#include "FramesIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VirtualListView.h"
#include "WindowRouting.h"

#include "CMDIClientWnd.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <thread>

// An owner-data list view that counts its refreshes.
class RefreshCountingListView : public CVirtualListView
{
    DECLARE_DYNCREATE(RefreshCountingListView)
public:
    void ViewRefresh() override
    {
        ++m_nRefreshes;
        CVirtualListView::ViewRefresh();
    }
    int m_nRefreshes = 0;
};
IMPLEMENT_DYNCREATE(RefreshCountingListView, CVirtualListView)

namespace
{
struct ChildFrameTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        CVantrelPreferences::SetInt("TabbedMDIMode", m_nTabbedMode, FALSE);
        frame = MakeFrame(0);
        ASSERT_TRUE(frame);
        child = TestChildFrame::Open(*frame, "1 Jobs");
        ASSERT_TRUE(child);
        hChild = child->GetSafeHwnd();
        ASSERT_NE(child->GetTestView(), nullptr);
        child->GetTestView()->m_pManager = &manager;
    }
    void TearDown() override
    {
        if (IsWindow(hChild))
            child->GetTestView()->m_pManager = nullptr;
        frame->DestroyWindow();
        FrameTest::TearDown();
    }
    // A close as the user makes it: the window's close event.
    void CloseByUser()
    {
        child->GetWidget()->close();
        QCoreApplication::processEvents();
    }

    // The mode the frame comes up in: the program's default, tab groups.
    int m_nTabbedMode = 2;
    std::unique_ptr<TestMainFrame> frame;
    TestChildFrame* child = nullptr;
    HWND hChild = nullptr;
    TestDataManager manager;
};
// Frames in the single tab strip, where windows can be restored, moved and hidden.
struct ChildFrameInTabStripTest : ChildFrameTest
{
    ChildFrameInTabStripTest() { m_nTabbedMode = 1; }
};
} // namespace

TEST_F(ChildFrameTest, RunningSQLIsCancelledByTheFirstCloseAndTheNextCloses)
{
    manager.SetRunning(true);
    CloseByUser();
    ASSERT_TRUE(IsWindow(hChild)) << "the window stays while its statement runs";
    ASSERT_TRUE(PumpUntil([&] { return !child->GetTestView()->m_vecPosted.empty(); }));
    EXPECT_EQ(child->GetTestView()->m_vecPosted.front(), WM_VANTREL_CANCEL_SQL);
    EXPECT_EQ(child->GetStateText(), "Busy - Maximized");
    CloseByUser();
    EXPECT_TRUE(IsWindow(hChild)) << "a pending cancel keeps it open";
    manager.SetRunning(false);
    manager.CancelSQL(FALSE);
    CloseByUser();
    EXPECT_FALSE(IsWindow(hChild));
}

TEST_F(ChildFrameTest, AWaitingQuestionKeepsTheWindowOpenAndBusy)
{
    frame->SetError("Delete the rows?", 0, 0, MB_YESNO, FALSE, TRUE);
    ASSERT_TRUE(frame->m_bWaitingForAnswer);
    CloseByUser();
    EXPECT_TRUE(IsWindow(hChild));
    EXPECT_EQ(child->GetStateText(), "Busy - Maximized");
    frame->OnNo();
    frame->m_bWaitingForAnswer = 0;
    EXPECT_EQ(child->GetStateText(), "Ready - Maximized");
}

TEST_F(ChildFrameTest, AWindowWithoutAViewStillCloses)
{
    TestChildFrame* bare = TestChildFrame::Open(*frame, "No view", false);
    ASSERT_TRUE(bare);
    const HWND hBare = bare->GetSafeHwnd();
    bare->GetWidget()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsWindow(hBare));
}

TEST_F(ChildFrameTest, TheFirstUpdateInitialisesTheResizerAndTitlesTheMainFrame)
{
    EXPECT_FALSE(child->IsInitialised()) << "not before the first update";
    frame->SetWindowText("stale");
    child->InitialUpdateFrame(nullptr, FALSE);
    EXPECT_TRUE(child->IsInitialised());
    EXPECT_FALSE(child->QuerySheetView()) << "the window hosts no sheet";
    CString title;
    frame->GetWindowText(title);
    EXPECT_NE(title.Find("1 Jobs"), -1) << title.GetString();

    TestChildFrame* bare = TestChildFrame::Open(*frame, "No view", false);
    ASSERT_TRUE(bare);
    bare->InitialUpdateFrame(nullptr, FALSE);
    EXPECT_FALSE(bare->IsInitialised()) << "without an active view";
}

TEST_F(ChildFrameTest, TheWindowNamesItsMainFrameToTheRoutingOnTheUserInterfaceThread)
{
    // A data manager inside it takes its frame's connection, not the main window's.
    EXPECT_EQ(GetOwningMainFrame(child), static_cast<CMainFrameLink*>(frame.get()));
    EXPECT_EQ(GetOwningMainFrameHwnd(child), frame->GetSafeHwnd());
    CMainFrameLink* fromWorker = frame.get();
    std::thread worker([&] { fromWorker = GetOwningMainFrame(child); });
    worker.join();
    EXPECT_NE(fromWorker, static_cast<CMainFrameLink*>(frame.get())) << "a worker never reads the frame";
}

TEST_F(ChildFrameTest, AFontChangeThroughTheFramesRefreshesAnOwnerDataListOnce)
{
    TestChildFrame* rows = TestChildFrame::Open(*frame, "2 Rows", true, RUNTIME_CLASS(RefreshCountingListView));
    ASSERT_TRUE(rows);
    auto* list = dynamic_cast<RefreshCountingListView*>(rows->GetActiveView());
    ASSERT_NE(list, nullptr);
    rows->InitialUpdateFrame(nullptr, TRUE);
    CVantrelPreferences::SetInt("Thousands", 0, FALSE);
    CVantrelFont large;
    ASSERT_TRUE(large.CreatePointFont(180, "DejaVu Sans"));
    frame->ApplyFontToAllFrames(&large);
    EXPECT_EQ(rows->GetResizerFont(), &large);
    EXPECT_EQ(list->m_nRefreshes, 1) << "once, though the font reaches the window by two walks";
    EXPECT_FALSE(CVirtualList::s_bThousands) << "the refresh re-read the separators";
    CVirtualList::s_bThousands = TRUE;
}

TEST_F(ChildFrameInTabStripTest, HideAndRestoreChangeTheStateText)
{
    EXPECT_EQ(child->GetStateText(), "Ready - Maximized");
    child->SendMessage(WM_COMMAND, ID_TOGGLE_MINIMIZE, 0);
    EXPECT_EQ(child->GetStateText(), "Ready - Hidden");
    CRect rect;
    child->GetWindowRect(rect);
    frame->GetMDIClientWnd()->ScreenToClient(rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(kParkedPosition, kParkedPosition));
    child->Maximize();
    child->GetWindowRect(rect);
    frame->GetMDIClientWnd()->ScreenToClient(rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(0, 0)) << "a hidden window comes back to the corner first";
    EXPECT_EQ(child->GetStateText(), "Ready - Maximized");
    child->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(child->GetStateText(), "Ready");

    frame->EnableMDITabbedGroups(TRUE, CMDITabInfo());
    child->Hide();
    EXPECT_EQ(child->GetStateText(), "Ready") << "hide in tab groups only logs";
}

TEST(OneLineTitleTest, EachLineBreakAndItsBlanksBecomeOneBlank)
{
    const struct
    {
        const char* title;
        const char* line;
    } cases[] = {
        {"Waits", "Waits"},     {"A/B/C \n[S: 1 to 2]\nWaits", "A/B/C [S: 1 to 2] Waits"},
        {"A\r\nB\rC", "A B C"}, {"A \n\n B", "A B"},
        {"\nA\n", "A"},         {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneLineTitle(c.title), c.line) << c.title;
}

TEST_F(ChildFrameInTabStripTest, TheTitleHeadingTypeAndCaptionMenuReachTheWindowsParts)
{
    child->SetWindowTitle("3 Waits");
    CString text;
    child->GetWindowText(text);
    EXPECT_EQ(text, "3 Waits");
    ASSERT_NE(child->m_wndCaptionBar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(child->m_wndCaptionBar.GetText(), "3 Waits");
    child->SetWindowTitle("3 SYS/LIB/C1 \n[SYS]/Waits");
    child->GetWindowText(text);
    EXPECT_EQ(text, "3 SYS/LIB/C1 [SYS]/Waits") << "a window title is one line";
    EXPECT_EQ(child->m_wndCaptionBar.GetText(), text);

    frame->SetHeadingType(3);
    EXPECT_EQ(child->GetTestView()->m_nHeadingType, 3) << "the frame passes it to every window's view";

    // A right click on the caption bar asks the view for its menu at the click.
    QWidget* bar = child->m_wndCaptionBar.GetWidget();
    const QPoint local(40, 10);
    const QPoint screen = bar->mapToGlobal(local);
    QContextMenuEvent click(QContextMenuEvent::Mouse, local, screen);
    QCoreApplication::sendEvent(bar, &click);
    ASSERT_EQ(child->GetTestView()->m_vecContextMenus.size(), 1u);
    EXPECT_EQ(child->GetTestView()->m_vecContextMenus.front(), CPoint(screen.x(), screen.y()));
}

TEST_F(ChildFrameTest, PlacementsAreSavedUnderTheirKeyOnly)
{
    AfxGetApp()->WriteProfileString("WinPos", nullptr, nullptr);
    child->m_strPositionKey.Empty();
    child->DestroyWindow();
    EXPECT_EQ(AfxGetApp()->GetProfileString("WinPos", "", ""), "");

    TestChildFrame* keyed = TestChildFrame::Open(*frame, "Connections");
    ASSERT_TRUE(keyed);
    keyed->m_strPositionKey = "CVantrelConnectionListView";
    keyed->MDIMaximize();
    ASSERT_TRUE(keyed->IsMDIZoomed());
    keyed->DestroyWindow();
    const CString saved = AfxGetApp()->GetProfileString("WinPos", "CVantrelConnectionListView");
    EXPECT_TRUE(saved.Left(2) == "2,") << saved.GetString();

    TestChildFrame* reader = TestChildFrame::Open(*frame, "Reader");
    ASSERT_TRUE(reader);
    WINDOWPLACEMENT placement{};
    AfxGetApp()->WriteProfileString("WinPos", "Fixed", "2,3,0,0,-1,-1,10,10,400,300");
    ASSERT_TRUE(reader->LoadWindowPlacement("Fixed", &placement));
    EXPECT_EQ(placement.length, 44u);
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(10, 10, 400, 300));
    AfxGetApp()->WriteProfileString("WinPos", "Short", "1,2,3");
    EXPECT_FALSE(reader->LoadWindowPlacement("Short", &placement));
    EXPECT_FALSE(reader->LoadWindowPlacement("Missing", &placement));
    EXPECT_FALSE(reader->LoadWindowPlacement("Fixed", nullptr));
}

TEST_F(ChildFrameTest, ATabPreviewIsQueuedOnlyWhenFramesAreIncludedAndOnceAtATime)
{
    CVantrelPreferences::SetInt("IncludeTables", 1, FALSE);
    child->RequestTabPreview("x");
    EXPECT_FALSE(child->m_bPreviewPending) << "IncludeFrames is 0 by default";
    CVantrelPreferences::SetInt("IncludeFrames", 1, FALSE);
    child->GetTestView()->RequestTabPreview("x");
    EXPECT_TRUE(child->m_bPreviewPending);
    child->GetTestView()->SetNoTabPreview(TRUE);
    EXPECT_FALSE(child->CanCapturePreview());
    child->GetTestView()->SetNoTabPreview(FALSE);
    ASSERT_TRUE(PumpUntil([&] { return !child->m_bPreviewPending; }));
}

// The border as the frame's picture shows it: 3-px strips, top and left in the highlight,
// right and bottom in the edge colour, the client area inside them.
TEST_F(ChildFrameTest, TheBorderFramesTheClientAreaInTheColoursOfItsActivation)
{
    child->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    TestChildFrame* other = TestChildFrame::Open(*frame, "2 Jobs");
    ASSERT_TRUE(other);
    other->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_FALSE(other->IsMDIZoomed());
    child->MoveWindow(10, 10, 300, 200);
    other->MoveWindow(350, 10, 300, 200);
    other->MDIActivate();
    QCoreApplication::processEvents();

    CRect window, client;
    other->GetWindowRect(window);
    other->GetClientRect(client);
    EXPECT_EQ(client.Size(), CSize(window.Width() - 6, window.Height() - 6));
    CPoint origin(0, 0);
    other->ClientToScreen(&origin);
    EXPECT_EQ(origin, CPoint(window.left + 3, window.top + 3));

    const QString file = QDir(QDir::tempPath()).filePath("child-borders.png");
    ASSERT_TRUE(frame->GetWidget()->grab().save(file, "PNG"));
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    const QPoint frameOrigin = frame->GetWidget()->mapToGlobal(QPoint(0, 0));
    const auto colourAt = [&](int x, int y)
    {
        const QRgb pixel = picture.pixel(QPoint(x, y) - frameOrigin);
        return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
    };
    const struct
    {
        const char* name;
        TestChildFrame* window;
        COLORREF lead;
        COLORREF trail;
    } frames[] = {{"active", other, g_crHighlight, RGB(200, 222, 238)},
                  {"inactive", child, g_crHighlight2, RGB(208, 208, 208)}};
    for (const auto& f : frames)
    {
        CRect r;
        f.window->GetWindowRect(r);
        const int midX = r.CenterPoint().x, midY = r.CenterPoint().y;
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(colourAt(r.left + i, midY), f.lead) << f.name << " left " << i;
            EXPECT_EQ(colourAt(midX, r.top + i), f.lead) << f.name << " top " << i;
            EXPECT_EQ(colourAt(r.right - 1 - i, midY), f.trail) << f.name << " right " << i;
            EXPECT_EQ(colourAt(midX, r.bottom - 1 - i), f.trail) << f.name << " bottom " << i;
        }
        // Three pixels wide, no more.
        EXPECT_NE(colourAt(r.left + 3, midY), f.lead) << f.name;
        EXPECT_NE(colourAt(r.right - 4, midY), f.trail) << f.name;
        EXPECT_NE(colourAt(midX, r.bottom - 4), f.trail) << f.name;
    }
    CRect inactive;
    child->GetWindowRect(inactive);
    EXPECT_NE(colourAt(inactive.CenterPoint().x, inactive.top + 3), g_crHighlight2) << "the top strip ends at 3 px";

    // A maximised window's client area is the whole window.
    other->MDIMaximize();
    QCoreApplication::processEvents();
    other->GetWindowRect(window);
    other->GetClientRect(client);
    EXPECT_EQ(client.Size(), window.Size());
}

// A press on a border edge and a move drag that edge; the opposite edges stay.
TEST_F(ChildFrameInTabStripTest, DraggingABorderEdgeResizesTheWindowFromThatEdge)
{
    child->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_FALSE(child->IsMDIZoomed());
    const struct
    {
        const char* name;
        QPoint press;
        QPoint move;
        CRect change;
    } drags[] = {{"left", {1, 100}, {-40, 0}, CRect(-40, 0, 0, 0)},
                 {"bottom right", {298, 198}, {30, 20}, CRect(0, 0, 30, 20)},
                 {"top, held to the minimum", {150, 1}, {0, 400}, CRect(0, 193, 0, 0)},
                 {"client", {150, 100}, {50, 50}, CRect(0, 0, 0, 0)}};
    for (const auto& drag : drags)
    {
        child->MoveWindow(100, 100, 300, 200);
        QCoreApplication::processEvents();
        CRect before;
        child->GetWindowRect(before);
        QWidget* widget = child->GetWidget();
        QWidget* target = widget->childAt(drag.press) ? widget->childAt(drag.press) : widget;
        const QPoint at = target->mapFrom(widget, drag.press);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(at + drag.move), QPointF(target->mapToGlobal(at + drag.move)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at + drag.move);
        CRect after;
        child->GetWindowRect(after);
        EXPECT_EQ(CRect(after.left - before.left, after.top - before.top, after.right - before.right,
                        after.bottom - before.bottom),
                  drag.change)
            << drag.name;
    }
}
