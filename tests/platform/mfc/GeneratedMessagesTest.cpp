// Messages the layer generates from real Qt events: track sizes that hold against
// program and platform resizes, activation with the other window, the cursor a parent
// sets, one mouse-leave per tracking, one size/move loop per burst of platform resizes,
// the background erased before the paint, the menu item moved to.
#include "GeneratedMessages.h"
#include "CDC.h"
#include "CListCtrl.h"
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
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <map>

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

class COwnerDrawnList : public CListCtrl
{
public:
    void MeasureItem(LPMEASUREITEMSTRUCT measure) override
    {
        ++m_nMeasures;
        measure->itemHeight = 20;
    }
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        m_mapDrawn[static_cast<int>(item->itemID)] = CRect(item->rcItem);
        CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, RGB(0, 0, 255));
    }
    int m_nMeasures = 0;
    std::map<int, CRect> m_mapDrawn;
};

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

TEST(GeneratedMessagesTest, OwnerDrawnListDrawsOnlyItsVisibleRowsAtTheirRectangles)
{
    CWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, "rows", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 320, 320), nullptr, 0));
    COwnerDrawnList list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
                            CRect(10, 10, 210, 210), &frame, 9));
    list.InsertColumn(0, "Row", LVCFMT_LEFT, 150);
    for (int i = 0; i < 100; ++i)
        list.InsertItem(i, "row");
    QCoreApplication::processEvents();
    const QImage grab = list.GetWidget()->grab().toImage();
    EXPECT_EQ(list.m_nMeasures, 1);
    ASSERT_FALSE(list.m_mapDrawn.empty());
    EXPECT_LT(list.m_mapDrawn.size(), 15u) << "rows out of view are not drawn";
    EXPECT_EQ(list.m_mapDrawn.begin()->first, list.GetTopIndex());
    for (const auto& [row, rect] : list.m_mapDrawn)
    {
        CRect expected;
        ASSERT_TRUE(list.GetItemRect(row, &expected, 0));
        EXPECT_EQ(rect, expected) << row;
        EXPECT_EQ(rect.Height(), 20) << row;
    }
    const CRect first = list.m_mapDrawn.begin()->second;
    EXPECT_EQ(grab.pixelColor(first.left + 5, first.top + 5), QColor(0, 0, 255));
}

// A row is drawn whole by its owner, so it is drawn also when its first column is scrolled
// out of view by the horizontal bar, at the rectangle that starts left of the window.
TEST(GeneratedMessagesTest, OwnerDrawnRowsAreDrawnWithTheirFirstColumnScrolledOutOfView)
{
    CWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, "rows", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 320, 320), nullptr, 0));
    COwnerDrawnList list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
                            CRect(10, 10, 210, 210), &frame, 9));
    list.InsertColumn(0, "Row", LVCFMT_LEFT, 150);
    list.InsertColumn(1, "Wide", LVCFMT_LEFT, 400);
    for (int i = 0; i < 5; ++i)
        list.InsertItem(i, "row");
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<QAbstractScrollArea*>(list.GetWidget());
    ASSERT_NE(view, nullptr);
    QScrollBar* bar = view->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 150);
    for (int click = 0; click < 10 && bar->value() < 160; ++click)
    {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 30, bar->height() / 2));
        QCoreApplication::processEvents();
    }
    ASSERT_GE(bar->value(), 160) << "the first column is out of view";
    list.m_mapDrawn.clear();
    const QImage grab = list.GetWidget()->grab().toImage();
    ASSERT_EQ(list.m_mapDrawn.size(), 5u) << "every row is drawn";
    for (const auto& [row, rect] : list.m_mapDrawn)
    {
        CRect expected;
        ASSERT_TRUE(list.GetItemRect(row, &expected, 0));
        EXPECT_EQ(rect, expected) << row;
        EXPECT_LT(rect.left, 0) << row;
    }
    const CRect first = list.m_mapDrawn.begin()->second;
    EXPECT_EQ(grab.pixelColor(20, first.top + 5), QColor(0, 0, 255));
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
