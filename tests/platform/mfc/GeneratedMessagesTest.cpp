// Messages the layer generates from real Qt events: track sizes that hold against
// program and platform resizes, activation with the other window, the cursor a parent
// sets, one mouse-leave per tracking, one size/move loop per burst of platform resizes,
// the background erased before the paint, the menu item moved to.
#include "GeneratedMessages.h"
#include "CDC.h"
#include "CMenu.h"
#include "CWnd.h"
#include "Cursor.h"
#include "MessageMap.h"
#include "PumpUntil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace
{
class CRecordingWnd : public CWnd
{
public:
    BOOL Build(const char* title, int x, int y, int width, int height)
    {
        return CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(x, y, x + width, y + height),
                        nullptr, 0);
    }
    void OnGetMinMaxInfo(MINMAXINFO* info)
    {
        info->ptMinTrackSize = m_ptMin;
        if (m_ptMax.x > 0)
            info->ptMaxTrackSize = m_ptMax;
    }
    void OnActivate(UINT state, CWnd* other, BOOL)
    {
        m_vecActivations.push_back({state, other ? other->GetSafeHwnd() : nullptr});
    }
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message)
    {
        if (m_bSetsCursor && hitTest == HTCLIENT)
        {
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        return CWnd::OnSetCursor(window, hitTest, message);
    }
    void OnEnterSizeMove() { ++m_nEnters; }
    void OnExitSizeMove() { ++m_nExits; }
    void OnMenuSelect(UINT id, UINT, HMENU) { m_vecSelected.push_back(id); }

    POINT m_ptMin{0, 0};
    POINT m_ptMax{0, 0};
    std::vector<std::pair<UINT, HWND>> m_vecActivations;
    bool m_bSetsCursor = false;
    int m_nEnters = 0;
    int m_nExits = 0;
    std::vector<UINT> m_vecSelected;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
ON_WM_GETMINMAXINFO()
ON_WM_ACTIVATE()
ON_WM_SETCURSOR()
ON_WM_ENTERSIZEMOVE()
ON_WM_EXITSIZEMOVE()
ON_WM_MENUSELECT()
END_MESSAGE_MAP()

class CLeaveWnd : public CWnd
{
public:
    void OnMouseLeave() { ++m_nLeaves; }
    int m_nLeaves = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLeaveWnd, CWnd)
ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

class CRedEraseWnd : public CWnd
{
public:
    BOOL OnEraseBkgnd(CDC* dc)
    {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, RGB(255, 0, 0));
        ++m_nErases;
        return TRUE;
    }
    void OnPaint() { m_bPaintAfterErase = m_nErases > 0; }
    int m_nErases = 0;
    bool m_bPaintAfterErase = false;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRedEraseWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

CSize WindowSize(CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Size();
}
} // namespace

TEST(GeneratedMessagesTest, TrackSizesHoldAgainstEveryKindOfResize)
{
    CRecordingWnd window;
    window.m_ptMin = POINT{300, 200};
    ASSERT_TRUE(window.Build("limits", 20, 20, 400, 300));
    QCoreApplication::processEvents();
    const struct
    {
        const char* how;
        std::function<void()> resize;
    } resizes[] = {
        {"QWidget::resize", [&] { window.GetWidget()->resize(100, 100); }},
        {"QWindow::resize", [&] { window.GetWidget()->windowHandle()->resize(100, 100); }},
        {"MoveWindow", [&] { window.MoveWindow(20, 20, 100, 100); }},
    };
    for (const auto& r : resizes)
    {
        window.MoveWindow(20, 20, 400, 300);
        QCoreApplication::processEvents();
        r.resize();
        EXPECT_TRUE(PumpUntil([&] { return WindowSize(window) == CSize(300, 200); }, 2000)) << r.how;
        EXPECT_EQ(WindowSize(window), CSize(300, 200)) << r.how;
    }
    // A minimum above the maximum raises the maximum to it.
    window.m_ptMax = POINT{250, 150};
    window.MoveWindow(20, 20, 1000, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(WindowSize(window), CSize(300, 200));
    window.DestroyWindow();
}

TEST(GeneratedMessagesTest, ActivatingAnotherWindowTellsTheFirstWhichOne)
{
    CRecordingWnd a;
    CRecordingWnd b;
    ASSERT_TRUE(a.Build("A", 20, 20, 200, 150));
    ASSERT_TRUE(b.Build("B", 300, 20, 200, 150));
    a.GetWidget()->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == a.GetWidget(); }, 2000));
    a.m_vecActivations.clear();
    b.GetWidget()->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return !a.m_vecActivations.empty(); }, 2000));
    EXPECT_EQ(a.m_vecActivations.back().first, WA_INACTIVE);
    EXPECT_EQ(a.m_vecActivations.back().second, b.GetSafeHwnd());
    ASSERT_FALSE(b.m_vecActivations.empty());
    EXPECT_EQ(b.m_vecActivations.back().first, WA_ACTIVE);
    EXPECT_EQ(b.m_vecActivations.back().second, a.GetSafeHwnd());
}

TEST(GeneratedMessagesTest, CursorOfTheParentAndOneLeavePerTracking)
{
    CRecordingWnd frame;
    frame.m_bSetsCursor = true;
    ASSERT_TRUE(frame.Build("cursor", 20, 20, 300, 200));
    CLeaveWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), &frame, 7));
    QCoreApplication::processEvents();
    QWindow* window = frame.GetWidget()->windowHandle();
    ASSERT_NE(window, nullptr);

    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = child.GetSafeHwnd();
    ASSERT_TRUE(TrackMouseEvent(&track));
    QTest::mouseMove(window, QPoint(200, 150));
    QTest::mouseMove(window, QPoint(50, 50));
    QCoreApplication::processEvents();
    // The child maps no WM_SETCURSOR: its default asks the parent, which sets the cursor.
    EXPECT_EQ(child.GetWidget()->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(window, QPoint(200, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(child.m_nLeaves, 1);
    QTest::mouseMove(window, QPoint(50, 50));
    QTest::mouseMove(window, QPoint(200, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(child.m_nLeaves, 1) << "no tracking asked again";
}

TEST(GeneratedMessagesTest, PlatformResizesMakeOneSizeMoveLoopAndProgramResizesNone)
{
    CRecordingWnd window;
    ASSERT_TRUE(window.Build("sizing", 20, 20, 300, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.m_nEnters, 0);
    for (int step = 1; step <= 3; ++step)
    {
        window.GetWidget()->resize(300 + 10 * step, 200 + 10 * step);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.IsInSizeMove());
    }
    EXPECT_EQ(window.m_nEnters, 1);
    EXPECT_EQ(window.m_nExits, 0);
    EXPECT_TRUE(PumpUntil([&] { return window.m_nExits == 1; }, 3000));
    EXPECT_FALSE(window.IsInSizeMove());
    window.MoveWindow(40, 40, 320, 220);
    window.SetWindowPos(nullptr, 0, 0, 330, 230, SWP_NOMOVE | SWP_NOZORDER);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.m_nEnters, 1);
    EXPECT_FALSE(window.IsInSizeMove());
}

TEST(GeneratedMessagesTest, EraseComesBeforeThePaintAndShowsInAGrab)
{
    CRedEraseWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "erase", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 220, 170), nullptr, 0));
    const QImage grab = window.GetWidget()->grab().toImage();
    EXPECT_GT(window.m_nErases, 0);
    EXPECT_TRUE(window.m_bPaintAfterErase);
    EXPECT_EQ(grab.pixelColor(grab.width() / 2, grab.height() / 2), QColor(255, 0, 0));
}

TEST(GeneratedMessagesTest, MovingInAPopupSelectsTheItem)
{
    CRecordingWnd owner;
    ASSERT_TRUE(owner.Build("menu", 20, 20, 300, 200));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 4101, "First");
    menu.AppendMenu(MF_STRING, 4102, "Second");
    QTimer::singleShot(0,
                       [&]
                       {
                           QWidget* popup = QApplication::activePopupWidget();
                           ASSERT_NE(popup, nullptr);
                           QTest::keyClick(popup, Qt::Key_Down);
                           QTest::keyClick(popup, Qt::Key_Down);
                           QTest::keyClick(popup, Qt::Key_Escape);
                       });
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 40, 40, &owner), 0);
    ASSERT_GE(owner.m_vecSelected.size(), 2u);
    EXPECT_EQ(owner.m_vecSelected[0], 4101u);
    EXPECT_EQ(owner.m_vecSelected[1], 4102u);
}

TEST(GeneratedMessagesTest, NoMapHoldsAMessageTheLayerNeverGenerates)
{
    const auto maps = AfxListedMessageMaps();
    EXPECT_GT(maps.size(), 10u);
    for (const AFX_MSGMAP_LISTING& listed : maps)
        for (const AFX_MSGMAP_ENTRY* entry = listed.getMap()->lpEntries; entry && entry->pfn; ++entry)
        {
            if (entry->nMessage < WM_USER)
            {
                EXPECT_TRUE(platform::IsGeneratedMessage(entry->nMessage))
                    << listed.className << " maps 0x" << std::hex << entry->nMessage;
            }
        }
}
