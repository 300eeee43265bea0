// Frameless top-level windows: the border and caption hit test, and real mouse presses
// and activation changes through the window system reaching the non-client messages,
// which start the system's move or resize and maximise to the work area.
#include "CDC.h"
#include "CMFCVisualManager.h"
#include "CWindowDC.h"
#include "CWnd.h"
#include "FramelessWindow.h"
#include "NonClientMessages.h"
#include "PumpUntil.h"
#include "QtColors.h"
#include "RectPrinter.h"
#include "Screen.h"

#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

namespace
{
struct HitCase
{
    int x;
    int y;
    int border3;
    int border8;
};

TEST(NonClientHitTestTest, CornersEdgesCaptionAndClientForBordersThreeAndEight)
{
    const CRect window(100, 100, 500, 400);
    const int caption = 23;
    const std::vector<HitCase> cases = {
        {100, 100, HTTOPLEFT, HTTOPLEFT},
        {499, 100, HTTOPRIGHT, HTTOPRIGHT},
        {100, 399, HTBOTTOMLEFT, HTBOTTOMLEFT},
        {499, 399, HTBOTTOMRIGHT, HTBOTTOMRIGHT},
        {102, 250, HTLEFT, HTLEFT},
        {103, 250, HTCLIENT, HTLEFT},
        {107, 250, HTCLIENT, HTLEFT},
        {108, 250, HTCLIENT, HTCLIENT},
        {497, 250, HTRIGHT, HTRIGHT},
        {496, 250, HTCLIENT, HTRIGHT},
        {300, 102, HTTOP, HTTOP},
        {300, 397, HTBOTTOM, HTBOTTOM},
        {300, 396, HTCLIENT, HTBOTTOM},
        {99, 250, HTNOWHERE, HTNOWHERE},
        {500, 250, HTNOWHERE, HTNOWHERE},
        {300, 99, HTNOWHERE, HTNOWHERE},
        {300, 400, HTNOWHERE, HTNOWHERE},
        {300, 110, HTCAPTION, HTCAPTION},
        {300, 103 + caption - 1, HTCAPTION, HTCAPTION},
        {300, 103 + caption, HTCLIENT, HTCAPTION},
        {300, 108 + caption, HTCLIENT, HTCLIENT},
        {300, 250, HTCLIENT, HTCLIENT},
    };
    for (const HitCase& c : cases)
    {
        EXPECT_EQ(platform::NonClientHitTest(window, POINT{c.x, c.y}, 3, caption), c.border3)
            << c.x << "," << c.y << " border 3";
        EXPECT_EQ(platform::NonClientHitTest(window, POINT{c.x, c.y}, 8, caption), c.border8)
            << c.x << "," << c.y << " border 8";
    }
}

class InjectedScreen : public platform::IScreenService
{
public:
    RECT Desktop() override { return RECT{0, 0, 1600, 1000}; }
    RECT WorkArea() override { return RECT{0, 0, 1600, 960}; }
    std::vector<platform::MonitorInfo> Monitors() override
    {
        return {{RECT{0, 0, 1600, 1000}, RECT{0, 40, 1600, 960}, true}};
    }
    int LogicalDpiX() override { return 96; }
    int LogicalDpiY() override { return 96; }
};

class NcRecorder : public CWnd
{
public:
    std::vector<UINT> m_vecMessages;
    std::vector<WPARAM> m_vecActivations;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_NCCALCSIZE && message <= WM_NCLBUTTONDBLCLK && message != WM_NCPAINT)
            m_vecMessages.push_back(message);
        if (message == WM_NCACTIVATE)
            m_vecActivations.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int Count(UINT message) const
    {
        return static_cast<int>(std::count(m_vecMessages.begin(), m_vecMessages.end(), message));
    }
};

struct FramelessTest : ::testing::Test
{
    struct Start
    {
        bool move;
        Qt::Edges edges;
    };
    void SetUp() override
    {
        platform::SetScreenService(&screen);
        platform::SetNativeDecorations(false);
        platform::SystemMoveResizeObserver().Set(
            [this](HWND, bool move, Qt::Edges edges) {
                starts.push_back(Start{move, edges});
            });
        ASSERT_TRUE(dialog.CreateEx(0, nullptr, "frameless", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE,
                                    CRect(200, 200, 600, 500), nullptr, 0));
        dialog.ModifyStyle(WS_CAPTION, 0);
        platform::SetFramelessMetrics(&dialog, 8, 23);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.GetWidget(), 20000));
        dialog.MoveWindow(200, 200, 400, 300);
        CRect rect;
        dialog.GetWindowRect(rect);
        ASSERT_EQ(rect, CRect(200, 200, 600, 500)) << "no frame left around the window";
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        platform::SystemMoveResizeObserver().Set(nullptr);
        platform::SetScreenService(nullptr);
    }
    QWindow* Window() { return dialog.GetWidget()->windowHandle(); }

    InjectedScreen screen;
    NcRecorder dialog;
    std::vector<Start> starts;
};
} // namespace

TEST_F(FramelessTest, ARightBorderPressStartsAResizeAndACaptionPressAMove)
{
    EXPECT_TRUE(dialog.GetWidget()->windowFlags() & Qt::FramelessWindowHint);
    ASSERT_NE(Window(), nullptr);
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(397, 150));
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(397, 150));
    EXPECT_GE(dialog.Count(WM_NCHITTEST), 1);
    EXPECT_EQ(dialog.Count(WM_NCLBUTTONDOWN), 1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FALSE(starts[0].move);
    EXPECT_EQ(starts[0].edges, Qt::RightEdge);

    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_TRUE(starts[1].move);

    // A press in the client area stays a client click.
    const size_t before = dialog.m_vecMessages.size();
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_EQ(dialog.Count(WM_NCLBUTTONDOWN), 2);
    EXPECT_GT(dialog.m_vecMessages.size(), before) << "the hit test still ran";
    EXPECT_EQ(starts.size(), 2u);
}

TEST_F(FramelessTest, ACaptionDoubleClickMaximisesToTheWorkAreaAndRestores)
{
    CRect before;
    dialog.GetWindowRect(before);
    QTest::mouseDClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
    EXPECT_EQ(dialog.Count(WM_NCLBUTTONDBLCLK), 1);
    CRect rect;
    dialog.GetWindowRect(rect);
    EXPECT_EQ(rect, CRect(0, 40, 1600, 960));
    EXPECT_TRUE(dialog.GetStyle() & WS_MAXIMIZE);

    QTest::mouseDClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
    dialog.GetWindowRect(rect);
    EXPECT_EQ(rect, before);
    EXPECT_FALSE(dialog.GetStyle() & WS_MAXIMIZE);
}

TEST_F(FramelessTest, ActivatingAnotherWindowSendsNcActivateFalse)
{
    dialog.GetWidget()->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return !dialog.m_vecActivations.empty() && dialog.m_vecActivations.back() == TRUE; }));
    CWnd other;
    ASSERT_TRUE(
        other.CreateEx(0, nullptr, "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(700, 100, 900, 300), nullptr, 0));
    other.GetWidget()->activateWindow();
    EXPECT_TRUE(PumpUntil([&] { return dialog.m_vecActivations.back() == FALSE; }));
    other.DestroyWindow();
}

TEST_F(FramelessTest, NativeDecorationsKeepTheSystemFrame)
{
    platform::SetNativeDecorations(true);
    CWnd framed;
    ASSERT_TRUE(framed.CreateEx(0, nullptr, "native", WS_POPUP | WS_CAPTION | WS_THICKFRAME, CRect(0, 0, 200, 100),
                                nullptr, 0));
    framed.ModifyStyle(WS_CAPTION, 0);
    EXPECT_FALSE(framed.GetWidget()->windowFlags() & Qt::FramelessWindowHint);
    framed.DestroyWindow();
    platform::SetNativeDecorations(false);
}

namespace
{
// Takes a band off the top of its client area and paints its client area's top left red.
class BandWindow : public CWnd
{
public:
    std::vector<CPoint> m_vecClicks;
    bool m_bOwnBand = false;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NCCALCSIZE)
        {
            const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
            reinterpret_cast<RECT*>(lParam)->top += 25;
            return result;
        }
        if (message == WM_NCPAINT && m_bOwnBand)
        {
            CWindowDC dc(this);
            dc.FillSolidRect(0, 0, GetWidget()->width(), 25, RGB(0, 0, 255));
            return 0;
        }
        if (message == WM_LBUTTONDOWN)
            m_vecClicks.emplace_back(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
        if (message == WM_PAINT)
        {
            CPaintDC dc(this);
            dc.FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST_F(FramelessTest, TheNcCalcSizeAnswerIsTheClientAreaAndTheBandAboveItIsPaintedAsNonClient)
{
    BandWindow band;
    ASSERT_TRUE(band.CreateEx(0, nullptr, "band", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE,
                              CRect(100, 100, 500, 400), nullptr, 0));
    band.ModifyStyle(WS_CAPTION, 0);
    platform::SetFramelessMetrics(&band, 4, 20);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(band.GetWidget(), 20000));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &band, 1));

    for (const QSize size : {QSize(400, 300), QSize(420, 350), QSize(300, 200)})
    {
        band.GetWidget()->resize(size);
        CRect client;
        band.GetClientRect(client);
        EXPECT_EQ(client, CRect(0, 0, size.width(), size.height() - 25)) << "the band is taken once per answer";
        EXPECT_EQ(child.GetWidget()->geometry(), QRect(0, 25, 50, 20)) << "client (0, 0) lies below the band";
    }
    CRect childRect;
    child.GetWindowRect(childRect);
    band.ScreenToClient(childRect);
    EXPECT_EQ(childRect, CRect(0, 0, 50, 20));
    child.MoveWindow(10, 5, 50, 20);
    EXPECT_EQ(child.GetWidget()->geometry(), QRect(10, 30, 50, 20));

    QTest::mouseClick(band.GetWidget()->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    ASSERT_EQ(band.m_vecClicks.size(), 1u);
    EXPECT_EQ(band.m_vecClicks[0], CPoint(200, 75)) << "mouse points are client points";

    const QImage image = band.GetWidget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 30), QColor(255, 0, 0)) << "the client paints at its origin";
    EXPECT_EQ(image.pixelColor(5, 10), QColorFromColorRef(GetSysColor(COLOR_BTNFACE))) << "the band is non-client";
    EXPECT_NE(image.pixelColor(5, 5), QColor(255, 0, 0));

    // A window that paints its band itself does so in window coordinates.
    band.m_bOwnBand = true;
    const QImage own = band.GetWidget()->grab().toImage();
    EXPECT_EQ(own.pixelColor(5, 10), QColor(0, 0, 255));
    EXPECT_EQ(own.pixelColor(5, 30), QColor(255, 0, 0)) << "the client paints over it";
    band.DestroyWindow();
}

TEST(CaptionHitTestTest, TheCaptionButtonsLieRightToLeftInsideTheCaption)
{
    const CRect window(100, 100, 500, 400);
    const DWORD all = WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
    struct Case
    {
        int x;
        int y;
        DWORD style;
        int hit;
    };
    const std::vector<Case> cases = {
        {480, 115, all, HTCLOSE},
        {460, 115, all, HTMAXBUTTON},
        {440, 115, all, HTMINBUTTON},
        {420, 115, all, HTCAPTION},
        {480, 108, all, HTCAPTION},
        {480, 130, all, HTCAPTION},
        {495, 115, all, HTRIGHT},
        {480, 115, WS_MAXIMIZEBOX, HTCAPTION},
        {460, 115, WS_SYSMENU | WS_MINIMIZEBOX, HTMINBUTTON},
        {440, 115, WS_SYSMENU | WS_MINIMIZEBOX, HTCAPTION},
        {480, 200, all, HTCLIENT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::CaptionHitTest(window, POINT{c.x, c.y}, 8, 23, c.style), c.hit) << c.x << "," << c.y;
    EXPECT_TRUE(platform::CaptionButtons(window, 8, 1, all).empty()) << "no room";
}

namespace
{
class CaptionManager : public CMFCVisualManagerWindows7
{
    DECLARE_DYNCREATE(CaptionManager)
public:
    static std::vector<std::pair<UINT, CMFCVisualManager::AFX_BUTTON_STATE>> s_buttons;
    static std::vector<CString> s_titles;
    void DrawNcBtn(CDC* dc, const CRect& rect, UINT command, AFX_BUTTON_STATE state, BOOL small, BOOL active,
                   BOOL mdi) override
    {
        s_buttons.emplace_back(command, state);
        CMFCVisualManagerWindows7::DrawNcBtn(dc, rect, command, state, small, active, mdi);
    }
    void DrawNcText(CDC* dc, CRect& rect, const CString& title, BOOL active, BOOL rightToLeft, BOOL centred, BOOL glass,
                    int glow, COLORREF glassText) override
    {
        s_titles.push_back(title);
        CMFCVisualManagerWindows7::DrawNcText(dc, rect, title, active, rightToLeft, centred, glass, glow, glassText);
    }
};
IMPLEMENT_DYNCREATE(CaptionManager, CMFCVisualManagerWindows7)
std::vector<std::pair<UINT, CMFCVisualManager::AFX_BUTTON_STATE>> CaptionManager::s_buttons;
std::vector<CString> CaptionManager::s_titles;

// Records the system commands and keeps the window (no minimise, no close).
class CommandRecorder : public CWnd
{
public:
    std::vector<UINT> m_vecCommands;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SYSCOMMAND)
        {
            m_vecCommands.push_back(static_cast<UINT>(wParam & 0xFFF0));
            if ((wParam & 0xFFF0) == SC_MINIMIZE || (wParam & 0xFFF0) == SC_CLOSE)
                return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST_F(FramelessTest, TheCaptionButtonsAreDrawnByTheVisualManagerAndAClickOnOneIsItsSystemCommand)
{
    ASSERT_TRUE(CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CaptionManager)));
    CommandRecorder window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Buttons",
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_VISIBLE,
                                CRect(100, 100, 500, 400), nullptr, 0));
    window.ModifyStyle(WS_CAPTION, 0);
    platform::SetFramelessMetrics(&window, 8, 23);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.GetWidget(), 20000));
    window.MoveWindow(100, 100, 400, 300);
    QCoreApplication::processEvents();
    CRect before;
    window.GetWindowRect(before);
    QWindow* handle = window.GetWidget()->windowHandle();
    const auto drawn = [](UINT command, CMFCVisualManager::AFX_BUTTON_STATE state)
    {
        return std::count(CaptionManager::s_buttons.begin(), CaptionManager::s_buttons.end(),
                          std::make_pair(command, state));
    };
    const auto repaint = [&]
    {
        CaptionManager::s_buttons.clear();
        CaptionManager::s_titles.clear();
        window.GetWidget()->grab();
    };

    repaint();
    EXPECT_EQ(CaptionManager::s_buttons.size(), 3u) << "once per button";
    EXPECT_EQ(drawn(SC_CLOSE, CMFCVisualManager::ButtonsIsRegular), 1);
    EXPECT_EQ(drawn(SC_MAXIMIZE, CMFCVisualManager::ButtonsIsRegular), 1);
    EXPECT_EQ(drawn(SC_MINIMIZE, CMFCVisualManager::ButtonsIsRegular), 1);
    EXPECT_THAT(CaptionManager::s_titles, ::testing::ElementsAre(CString("Buttons")));

    // Window points of the buttons (window 396 wide here, border 8, buttons 21 square).
    const QPoint close(380, 15);
    const QPoint maximize(360, 15);
    const QPoint minimize(340, 15);
    QTest::mouseMove(handle, close);
    repaint();
    EXPECT_EQ(drawn(SC_CLOSE, CMFCVisualManager::ButtonsIsHighlighted), 1);

    // Pressed on a button and released elsewhere: no command.
    QTest::mousePress(handle, Qt::LeftButton, {}, close);
    repaint();
    EXPECT_EQ(drawn(SC_CLOSE, CMFCVisualManager::ButtonsIsPressed), 1);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_TRUE(window.m_vecCommands.empty());

    QTest::mouseClick(handle, Qt::LeftButton, {}, minimize);
    QTest::mouseClick(handle, Qt::LeftButton, {}, close);
    EXPECT_THAT(window.m_vecCommands, ::testing::ElementsAre(SC_MINIMIZE, SC_CLOSE));
    EXPECT_TRUE(IsWindow(window.GetSafeHwnd()));

    // The maximise button fills the work area and becomes the restore button.
    QTest::mouseClick(handle, Qt::LeftButton, {}, maximize);
    CRect rect;
    window.GetWindowRect(rect);
    EXPECT_EQ(rect, CRect(0, 40, 1600, 960));
    repaint();
    EXPECT_EQ(drawn(SC_RESTORE, CMFCVisualManager::ButtonsIsRegular) +
                  drawn(SC_RESTORE, CMFCVisualManager::ButtonsIsHighlighted),
              1);
    // Maximised there is no border: the restore button sits one pixel in from the corner.
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(1600 - 1 - 21 - 10, 10));
    window.GetWindowRect(rect);
    EXPECT_EQ(rect, before);
    EXPECT_THAT(window.m_vecCommands, ::testing::ElementsAre(SC_MINIMIZE, SC_CLOSE, SC_MAXIMIZE, SC_RESTORE));

    window.DestroyWindow();
    CMFCVisualManager::SetInstance(nullptr);
}
