// The visual manager's caption glyphs and tab rules, the status bar's two-part panes and
// progress panes, and the dimming panel over a window.
#include "CaptionBarOwner.h"
#include "ChromeTestSupport.h"
#include "DimmingPanel.h"
#include "StatusPaneText.h"
#include "VantrelCaptionBar.h"
#include "VantrelMFCVisualManager.h"
#include "VantrelPreferences.h"
#include "VantrelStatusBar.h"

#include "CDC.h"
#include "CMFCTabCtrl.h"
#include "DrawingObjects.h"
#include "GdiImages.h"
#include "Screen.h"
#include "UxTheme.h"
#include "WinMessages.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
TEST(VisualManagerTest, CaptionGlyphSizeFollowsTheButtonsShape)
{
    struct Case
    {
        int width;
        int height;
        double size;
    };
    for (const Case& c : {Case{30, 20, 10.2}, Case{40, 12, 12}, Case{50, 12, 10}, Case{36, 32, 12.24}})
        EXPECT_NEAR(CVantrelMFCVisualManager::CaptionGlyphSize(c.width, c.height), c.size, 1e-9)
            << c.width << " x " << c.height;
}

TEST(VisualManagerTest, TabCloseButtonPartFollowsIconsAndResolution)
{
    struct Case
    {
        int icons;
        int dpi;
        int part;
    };
    for (const Case& c :
         {Case{2, 168, 19}, Case{2, 96, 19}, Case{1, 96, 18}, Case{0, 168, 18}, Case{0, 167, 19}, Case{-1, 200, 19}})
        EXPECT_EQ(CVantrelMFCVisualManager::TabCloseButtonPart(c.icons, c.dpi), c.part) << c.icons << " " << c.dpi;
}

// The dark columns of the maximise glyph drawn for an owner of the style.
int MaximiseGlyphEdges(DWORD ownerStyle)
{
    CWnd owner;
    EXPECT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | ownerStyle, CRect(0, 0, 300, 100), nullptr, 0));
    CVantrelMFCCaptionBar bar(CVantrelMFCCaptionBar::kOwnerMDIChild, &owner);
    EXPECT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, &owner, CVantrelMFCCaptionBar::kBarId, -1, FALSE));
    bar.SetCaptionButton(1, "   ", CVantrelMFCCaptionBar::kMaximizeCommand, CMFCCaptionBar::ALIGN_RIGHT);
    bar.m_nCurrentElement = 1;
    QImage image(40, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CDC dc(&painter);
        CVantrelMFCVisualManager manager;
        manager.OnFillCaptionBarButton(&dc, &bar, CRect(0, 0, 40, 32), FALSE, FALSE, FALSE, FALSE, FALSE);
    }
    int edges = 0;
    for (int x = 0; x < image.width(); ++x)
    {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            dark += qGray(image.pixel(x, y)) < 100;
        edges += dark >= 4;
    }
    owner.DestroyWindow();
    return edges;
}

TEST(VisualManagerTest, MaximisedOwnersShowTwoSquares)
{
    EXPECT_EQ(MaximiseGlyphEdges(0), 2);
    EXPECT_EQ(MaximiseGlyphEdges(WS_MAXIMIZE), 4);
}

TEST(StatusPaneTextTest, TwoPartTextsFormTheirLabel)
{
    struct Case
    {
        const char* text;
        bool twoPart;
        const char* label;
        const char* value;
    };
    for (const Case& c :
         {Case{"1234\nRows", true, "Rows: ", "1234"}, Case{" 12 \nCPU%", true, "CPU% ", "12"},
          Case{"7\nTotal:", true, "Total: ", "7"}, Case{"\nRows", true, "Rows", ""},
          Case{"5\nRows\tall", true, "Rows: (all) ", "5"}, Case{"\nRows\tall", true, "Rows: (all) ", ""},
          Case{"3\n&Save", true, "Save: ", "3"}, Case{"Ready", false, "", ""}})
    {
        const StatusPaneText parts = SplitStatusPaneText(c.text);
        EXPECT_EQ(parts.m_bTwoPart, c.twoPart) << c.text;
        EXPECT_EQ(parts.m_strLabel, c.label) << c.text;
        EXPECT_EQ(parts.m_strValue, c.value) << c.text;
    }
}

struct StatusBarTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 200), nullptr, 0));
        ASSERT_TRUE(status.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 170, 500, 200), &frame, 0xE801));
        const UINT panes[] = {0, 0};
        ASSERT_TRUE(status.SetIndicators(panes, 2));
        status.SetPaneText(1, "1234\nRows");
        status.SetPaneText(0, "Ready");
        status.MoveWindow(0, 170, 500, 30);
        // Laid out: the panes side by side, the first one stretched.
        ASSERT_TRUE(PumpUntil([&] { return PaneRect(1).Width() > 0 && PaneRect(1).left >= PaneRect(0).right; }));
    }
    void TearDown() override { frame.DestroyWindow(); }
    CRect PaneRect(int index)
    {
        CRect rect;
        status.GetItemRect(index, &rect);
        return rect;
    }
    int TextPixels(const QImage& image, const CRect& rect)
    {
        int count = 0;
        for (int x = std::max<int>(0, rect.left + 3); x < std::min<int>(image.width(), rect.right - 3); ++x)
            for (int y = std::max<int>(0, rect.top + 2); y < std::min<int>(image.height(), rect.bottom - 2); ++y)
                count += qGray(image.pixel(x, y)) < 80;
        return count;
    }

    ChromeFrame frame;
    CVantrelStatusBar status;
};

TEST_F(StatusBarTest, TwoPartPaneDrawsBoldLabelThenValueAndProgressPanesOnlyTheirBar)
{
    const QImage texts = Grab(status);
    EXPECT_GT(TextPixels(texts, PaneRect(1)), 0) << "the program draws the pane text";
    EXPECT_GT(TextPixels(texts, PaneRect(0)), 0);

    status.EnablePaneProgressBar(1, 100, FALSE, RGB(0, 160, 0));
    status.SetPaneProgress(1, 50);
    const QImage progress = Grab(status);
    EXPECT_EQ(TextPixels(progress, PaneRect(1)), 0) << "a progress pane shows no text";
    const CRect pane = PaneRect(1);
    EXPECT_EQ(PixelColor(progress, pane.left + 6, pane.CenterPoint().y), RGB(0, 160, 0));
    EXPECT_NE(PixelColor(progress, pane.right - 6, pane.CenterPoint().y), RGB(0, 160, 0)) << "half the bar";
}

TEST_F(StatusBarTest, PaneIconSitsAtTheLeftAndTheTextAfterIt)
{
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(QColor(200, 0, 0));
    HICON icon = platform::CreateIconFromImage(red);
    ASSERT_TRUE(status.SetPaneIcon(0, icon));
    const QImage image = Grab(status);
    CRect inner = PaneRect(0);
    inner.DeflateRect(2, 1);
    const int top = std::max<int>(inner.top, inner.top + (inner.Height() - 16) / 2);
    EXPECT_EQ(PixelColor(image, inner.left, top), RGB(200, 0, 0));
    EXPECT_EQ(PixelColor(image, inner.left + 15, std::min(top + 15, image.height() - 1)), RGB(200, 0, 0));
    EXPECT_NE(PixelColor(image, inner.left + 16, top + 4), RGB(200, 0, 0));
    int firstText = -1;
    for (int x = inner.left + 16; x < inner.right && firstText < 0; ++x)
        for (int y = inner.top; y < inner.bottom; ++y)
            if (qGray(image.pixel(x, y)) < 80)
            {
                firstText = x;
                break;
            }
    EXPECT_GE(firstText, inner.left + 16 + 4) << "the text starts 4 pixels after the icon";
    status.SetPaneIcon(0, nullptr);
    DestroyIcon(icon);
}

TEST(VisualManagerTest, AccentStripLiesAlongTheEdgeTowardsTheWindow)
{
    struct Case
    {
        BOOL top;
        BOOL oneNote;
        BOOL vs2005;
        CRect strip;
    };
    const CRect tab(10, 0, 60, 20);
    for (const Case& c :
         {Case{TRUE, FALSE, FALSE, CRect(10, 18, 60, 20)}, Case{FALSE, FALSE, FALSE, CRect(10, -2, 60, 0)},
          Case{TRUE, FALSE, TRUE, CRect(13, 18, 60, 20)}, Case{TRUE, TRUE, FALSE, CRect(12, 18, 61, 20)}})
        EXPECT_EQ(CVantrelMFCVisualManager::AccentStrip(tab, c.top, c.oneNote, c.vs2005), c.strip)
            << c.top << c.oneNote << c.vs2005;
}

TEST(VisualManagerTest, NonClientButtonsTakeTheirThemePartAndState)
{
    struct Case
    {
        UINT command;
        BOOL small;
        BOOL mdi;
        int part;
    };
    for (const Case& c :
         {Case{SC_MINIMIZE, FALSE, FALSE, 15}, Case{SC_MINIMIZE, FALSE, TRUE, 16}, Case{SC_MINIMIZE, TRUE, FALSE, 0},
          Case{SC_MAXIMIZE, FALSE, FALSE, 17}, Case{SC_MAXIMIZE, FALSE, TRUE, 0}, Case{SC_MAXIMIZE, TRUE, FALSE, 0},
          Case{SC_CLOSE, FALSE, FALSE, 18}, Case{SC_CLOSE, TRUE, FALSE, 19}, Case{SC_CLOSE, TRUE, TRUE, 20},
          Case{SC_RESTORE, FALSE, FALSE, 21}, Case{SC_RESTORE, TRUE, TRUE, 22}, Case{0xF180, FALSE, FALSE, 23},
          Case{0xF180, FALSE, TRUE, 24}, Case{0xF180, TRUE, FALSE, 0}, Case{0xF090, FALSE, FALSE, -1}})
        EXPECT_EQ(CVantrelMFCVisualManager::NcButtonPart(c.command, c.small, c.mdi), c.part)
            << std::hex << c.command << " " << c.small << c.mdi;
    using Manager = CVantrelMFCVisualManager;
    EXPECT_EQ(Manager::NcButtonState(Manager::ButtonsIsPressed, FALSE), CBS_PUSHED);
    EXPECT_EQ(Manager::NcButtonState(Manager::ButtonsIsHighlighted, FALSE), CBS_HOT);
    EXPECT_EQ(Manager::NcButtonState(Manager::ButtonsIsRegular, TRUE), CBS_NORMAL);
    EXPECT_EQ(Manager::NcButtonState(Manager::ButtonsIsRegular, FALSE), CBS_DISABLED);
}

TEST(VisualManagerTest, TooltipsTakeTheThemesFillAndColours)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    COLORREF text = RGB(1, 2, 3);
    COLORREF line = RGB(4, 5, 6);
    {
        QPainter painter(&image);
        CDC dc(&painter);
        CVantrelMFCVisualManager manager;
        manager.OnFillToolTip(&dc, nullptr, CRect(0, 0, 40, 20), text, line);
    }
    HTHEME theme = OpenThemeData(nullptr, "TOOLTIP");
    COLORREF themeText = 0;
    COLORREF themeLine = 0;
    GetThemeColor(theme, TTP_STANDARD, 0, TMT_TEXTCOLOR, &themeText);
    GetThemeColor(theme, TTP_STANDARD, 0, TMT_EDGEDKSHADOWCOLOR, &themeLine);
    CloseThemeData(theme);
    EXPECT_EQ(text, themeText);
    EXPECT_EQ(line, themeLine);
    EXPECT_EQ(PixelColor(image, 20, 10), GetSysColor(COLOR_INFOBK)) << "the theme's tip part";
}

TEST(VisualManagerTest, CaptionTextIsCentredWhenAskedAndItsRectangleCutToIt)
{
    QImage image(300, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    CVantrelMFCVisualManager manager;
    const int width = dc.GetTextExtent("Title").cx;
    CRect rect(0, 0, 300, 20);
    manager.DrawNcText(&dc, rect, "Title", TRUE, FALSE, TRUE);
    EXPECT_EQ(rect.left, (300 - width) / 2);
    EXPECT_EQ(rect.Width(), width);
    CRect left(0, 0, 300, 20);
    manager.DrawNcText(&dc, left, "Title", TRUE, FALSE, FALSE);
    EXPECT_EQ(left, CRect(0, 0, width, 20));
    CRect empty(0, 0, 300, 20);
    manager.DrawNcText(&dc, empty, "", TRUE, FALSE, TRUE);
    EXPECT_EQ(empty, CRect(0, 0, 300, 20)) << "an empty title changes nothing";
}

// An MDI child frame as the tab control sees it, hidden or not.
class TabChild : public CWnd, public IVantrelWindow
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::MDIChildWndEx; }
    bool IsHiddenWindow() const override { return m_bHidden; }
    bool m_bHidden = false;
};

struct TabDrawingTest : ::testing::Test
{
    void SetUp() override
    {
        CVantrelMFCVisualManager::SetInstance(&manager);
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "tabs", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        CVantrelMFCVisualManager::SetInstance(nullptr);
    }
    // The tab control of the style with two tabs, the first active, drawn.
    QImage Draw(CMFCTabCtrl::Style style)
    {
        EXPECT_TRUE(tabs.Create(style, CRect(0, 0, 400, 200), &owner, 101, CMFCTabCtrl::LOCATION_TOP));
        for (TabChild* child : {&first, &second})
            EXPECT_TRUE(child->CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &tabs, 0));
        tabs.AddTab(&first, "First");
        tabs.AddTab(&second, "Second");
        tabs.SetActiveTab(0);
        tabs.RecalcLayout();
        return Grab(tabs);
    }
    CRect TabRect(int tab)
    {
        CRect rect;
        tabs.GetTabRect(tab, rect);
        return rect;
    }

    CVantrelMFCVisualManager manager;
    CWnd owner;
    CMFCTabCtrl tabs;
    TabChild first;
    TabChild second;
};

TEST_F(TabDrawingTest, HiddenWindowsActiveRoundedTabIsLightRedWithItsStrip)
{
    first.m_bHidden = true;
    const QImage image = Draw(CMFCTabCtrl::STYLE_3D_VS2005);
    const CRect active = TabRect(0);
    ASSERT_FALSE(active.IsRectEmpty());
    EXPECT_EQ(PixelColor(image, active.left + 2, active.top + 2), CVantrelMFCVisualManager::kHiddenTabColor);
    // The strip along the bottom edge starts 3 pixels in.
    EXPECT_EQ(PixelColor(image, active.left + 4, active.bottom - 1), CVantrelMFCVisualManager::kHiddenTabColor);
    EXPECT_EQ(PixelColor(image, active.right - 2, active.bottom - 2), CVantrelMFCVisualManager::kHiddenTabColor);
    const CRect inactive = TabRect(1);
    EXPECT_NE(PixelColor(image, inactive.left + 2, inactive.top + 2), CVantrelMFCVisualManager::kHiddenTabColor);
    EXPECT_NE(PixelColor(image, inactive.left + 2, inactive.top + 2), g_crHighlight) << "inactive: not filled";
}

TEST_F(TabDrawingTest, PlainStylesActiveTabIsHighlightedWithTheLibrarysStrip)
{
    const QImage image = Draw(CMFCTabCtrl::STYLE_3D);
    const CRect active = TabRect(0);
    ASSERT_FALSE(active.IsRectEmpty());
    EXPECT_EQ(PixelColor(image, active.left + 2, active.top + 2), g_crHighlight);
    EXPECT_EQ(PixelColor(image, active.left + 2, active.bottom - 1), GetSysColor(COLOR_HIGHLIGHT));
    // The label is drawn in ColorActiveTabText after the 6-pixel gap.
    bool text = false;
    for (int x = active.left + 6; x < active.right - 2; ++x)
        for (int y = active.top + 2; y < active.bottom - 2; ++y)
            text = text || PixelColor(image, x, y) == g_crActiveTabText;
    EXPECT_TRUE(text);
}

struct DimmingTest : ::testing::Test
{
    void SetUp() override
    {
        CVantrelPreferences::Cleanup();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(modal.CreateEx(0, nullptr, "modal", WS_POPUP | WS_VISIBLE, CRect(50, 50, 150, 120), nullptr, 0));
    }
    void TearDown() override
    {
        panel.Hide();
        modal.DestroyWindow();
        owner.DestroyWindow();
        CVantrelPreferences::Cleanup();
    }
    CWnd owner;
    CWnd modal;
    CDimmingPanel panel;
};

TEST_F(DimmingTest, PercentagesBecomeAlpha)
{
    struct Case
    {
        const char* percent;
        int alpha;
    };
    for (const Case& c :
         {Case{"50", 127}, Case{"0", 0}, Case{"30", 76}, Case{"abc", 0}, Case{"-5", 0}, Case{"150", 255}})
        EXPECT_EQ(CDimmingPanel::DimAlpha(c.percent), c.alpha) << c.percent;
}

TEST_F(DimmingTest, AnInvisiblePanelStillSwallowsClicksAndBlinksTheModalWindow)
{
    CVantrelPreferences::SetString("DimPct", "0", FALSE);
    ASSERT_NE(panel.Show(&owner, &modal), nullptr);
    EXPECT_EQ(panel.GetAlpha(), 0);
    EXPECT_EQ(panel.Show(&owner, &modal), nullptr) << "a second Show does nothing";
    CRect area;
    panel.GetClientRect(area);
    EXPECT_EQ(area.Width(), 300);
    // Through the window, so that the click lands on whatever lies at the point.
    QTest::mouseClick(owner.GetWidget()->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_GE(panel.GetBlinkCount(), 1) << "the click reached the panel";
    ASSERT_TRUE(PumpUntil([&] { return panel.GetBlinkCount() >= 2; })) << "the second blink on the timer";
    panel.Hide();
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(DimmingTest, SwitchedOffOrHiddenOwnersGetNoPanel)
{
    CVantrelPreferences::SetInt("DimBackgrounds", 0, FALSE);
    EXPECT_EQ(panel.Show(&owner, &modal), nullptr);
    CVantrelPreferences::SetInt("DimBackgrounds", 1, FALSE);
    EXPECT_EQ(panel.Show(nullptr, &modal), nullptr);
    owner.ShowWindow(SW_HIDE);
    EXPECT_EQ(panel.Show(&owner, &modal), nullptr);
}

class DimFrame : public ChromeFrame
{
public:
    int GetMDIClientTop() const override { return m_nTop; }
    int GetBottomBarHeight() const override { return m_nBottom; }
    int m_nTop = -1;
    int m_nBottom = -1;
};

TEST(DimAreaTest, FramesKeepTheirMDIClientTopAndBottomBar)
{
    DimFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(10, 20, 410, 320), nullptr, 0));
    CRect window;
    frame.GetWindowRect(&window);
    CRect client;
    frame.GetClientRect(&client);
    const int border = (window.Width() - client.Width()) / 2;
    EXPECT_EQ(CDimmingPanel::DimArea(&frame),
              CRect(window.left + border, window.top, window.right - border, window.bottom));
    frame.m_nTop = window.top + 60;
    frame.m_nBottom = 25;
    EXPECT_EQ(CDimmingPanel::DimArea(&frame),
              CRect(window.left + border, window.top + 60, window.right - border, window.bottom - 25 - border));
    frame.DestroyWindow();
}
} // namespace
