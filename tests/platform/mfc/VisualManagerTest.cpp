// The visual manager the frames draw through: a manager made by SetDefaultManager is
// called per visible caption button, per tab and per bar fill when a frame paints.
#include "CDC.h"
#include "CDockablePane.h"
#include "CMDIChildWndEx.h"
#include "CMDIFrameWndEx.h"
#include "CMFCCaptionBar.h"
#include "CMFCMenuBar.h"
#include "CMFCStatusBar.h"
#include "CMFCToolBar.h"
#include "CMFCVisualManager.h"
#include "CMenu.h"
#include "CToolBar.h"
#include "GdiImages.h"
#include "RectPrinter.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <map>

namespace
{
class CountingManager : public CMFCVisualManagerWindows7
{
    DECLARE_DYNCREATE(CountingManager)
public:
    static std::map<std::string, int> s_calls;
    static std::map<const void*, int> s_barFills;

    void OnFillBarBackground(CDC* dc, CBasePane* bar, CRect client, CRect clip, BOOL ncArea) override
    {
        ++s_calls["OnFillBarBackground"];
        ++s_barFills[bar];
        CMFCVisualManagerWindows7::OnFillBarBackground(dc, bar, client, clip, ncArea);
    }
    COLORREF OnFillCaptionBarButton(CDC* dc, CMFCCaptionBar* bar, CRect rect, BOOL pressed, BOOL highlighted,
                                    BOOL disabled, BOOL arrow, BOOL system) override
    {
        ++s_calls["OnFillCaptionBarButton"];
        return CMFCVisualManagerWindows7::OnFillCaptionBarButton(dc, bar, rect, pressed, highlighted, disabled, arrow,
                                                                 system);
    }
    void OnDrawTab(CDC* dc, CRect rect, int tab, BOOL active, const CMFCBaseTabCtrl* tabs) override
    {
        ++s_calls["OnDrawTab"];
        CMFCVisualManagerWindows7::OnDrawTab(dc, rect, tab, active, tabs);
    }
};
IMPLEMENT_DYNCREATE(CountingManager, CMFCVisualManagerWindows7)
std::map<std::string, int> CountingManager::s_calls;
std::map<const void*, int> CountingManager::s_barFills;
} // namespace

TEST(VisualManagerTest, ADefaultManagerIsCalledPerCaptionButtonTabAndBarFill)
{
    EXPECT_FALSE(CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMDIFrameWnd))) << "no visual manager";
    ASSERT_TRUE(CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CountingManager)));
    ASSERT_NE(dynamic_cast<CountingManager*>(CMFCVisualManager::GetInstance()), nullptr);

    CMDIFrameWndEx frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "painted", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, 0));
    CMFCCaptionBar caption;
    ASSERT_TRUE(caption.Create(WS_CHILD | WS_VISIBLE, &frame, 59397, 32));
    caption.SetText("Painted frame");
    caption.SetButton("Close", IDCANCEL, CMFCCaptionBar::ALIGN_RIGHT, FALSE);
    CDockablePane pane;
    ASSERT_TRUE(pane.Create("Pane", &frame, CRect(0, 0, 150, 300), TRUE, 0xE701, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    frame.EnableMDITabs(TRUE);
    for (const char* title : {"First", "Second"})
    {
        auto* child = new CMDIChildWndEx;
        child->m_bDeleteWithWindow = TRUE;
        ASSERT_TRUE(
            child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), &frame));
    }
    frame.ShowWindow(SW_SHOW);
    frame.GetWidget()->resize(800, 600);
    QCoreApplication::processEvents();

    CMFCTabCtrl& strip = frame.m_wndClientArea.GetMDITabs();
    ASSERT_EQ(strip.GetTabsNum(), 2);
    CountingManager::s_calls.clear();
    CountingManager::s_barFills.clear();
    const QImage image = frame.GetWidget()->grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(CountingManager::s_calls["OnFillCaptionBarButton"], 1) << "one visible caption button";
    EXPECT_EQ(CountingManager::s_calls["OnDrawTab"], 2) << "two tabs";
    EXPECT_EQ(CountingManager::s_barFills[static_cast<CBasePane*>(&caption)], 1);
    EXPECT_EQ(CountingManager::s_barFills[static_cast<CBasePane*>(&pane)], 1);

    frame.DestroyWindow();
    CMFCVisualManager::SetInstance(nullptr);
    EXPECT_EQ(dynamic_cast<CountingManager*>(CMFCVisualManager::GetInstance()), nullptr);
}

namespace
{
// Fills every bar (and everything inside it) in the colour given to it, tabs by state.
class BandManager : public CMFCVisualManagerWindows7
{
    DECLARE_DYNCREATE(BandManager)
public:
    static std::map<const CWnd*, COLORREF> s_bands;
    static constexpr COLORREF kActiveTab = RGB(255, 0, 255);
    static constexpr COLORREF kInactiveTab = RGB(255, 255, 0);
    static constexpr COLORREF kOther = RGB(128, 128, 128);

    static COLORREF BandOf(const CWnd* window)
    {
        for (const CWnd* w = window; w; w = w->GetParent())
            if (auto found = s_bands.find(w); found != s_bands.end())
                return found->second;
        return kOther;
    }
    void OnFillBarBackground(CDC* dc, CBasePane* bar, CRect client, CRect, BOOL) override
    {
        dc->FillSolidRect(&client, BandOf(bar));
    }
    void OnEraseTabsArea(CDC* dc, CRect rect, const CMFCBaseTabCtrl* tabs) override
    {
        dc->FillSolidRect(&rect, BandOf(static_cast<const CWnd*>(tabs)));
    }
    void OnFillTab(CDC* dc, CRect rect, CBrush*, int, BOOL active, const CMFCBaseTabCtrl*) override
    {
        dc->FillSolidRect(&rect, active ? kActiveTab : kInactiveTab);
    }
};
IMPLEMENT_DYNCREATE(BandManager, CMFCVisualManagerWindows7)
std::map<const CWnd*, COLORREF> BandManager::s_bands;

COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QColor color = image.pixelColor(x, y);
    return RGB(color.red(), color.green(), color.blue());
}

CRect RectIn(CWnd& window, CWnd& frame)
{
    CRect rect;
    window.GetWindowRect(rect);
    frame.ScreenToClient(rect);
    return rect;
}
} // namespace

TEST(VisualManagerTest, AGrabbedFrameShowsEachBarsBandAtItsWindowRectangle)
{
    QString error;
    ASSERT_TRUE(
        resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
    ASSERT_TRUE(CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(BandManager)));
    CMDIFrameWndEx frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "grabbed", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 640), nullptr, 0));
    CMFCCaptionBar caption;
    ASSERT_TRUE(caption.Create(WS_CHILD | WS_VISIBLE, &frame, 59397, 32));
    caption.m_bFlatBorder = TRUE;
    caption.SetText("Grabbed");
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_SAMPLE_MENU));
    frame.SetMenu(&menu);
    CMFCMenuBar menuBar;
    ASSERT_TRUE(menuBar.CreateEx(&frame));
    frame.m_Impl.SetMenuBar(&menuBar);
    CMFCToolBar toolbar;
    ASSERT_TRUE(toolbar.CreateEx(&frame));
    ASSERT_TRUE(toolbar.LoadToolBar(IDR_SAMPLE_TOOLBAR));
    CMFCStatusBar status;
    ASSERT_TRUE(status.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(), &frame, 0xE801));
    const UINT indicators[] = {0, ID_SAMPLE_OPEN, ID_SAMPLE_SAVE, ID_SAMPLE_REFRESH};
    ASSERT_TRUE(status.SetIndicators(indicators, 4));
    CDockablePane systems;
    CDockablePane search;
    ASSERT_TRUE(
        systems.Create("Systems", &frame, CRect(0, 0, 180, 300), TRUE, 0xE701, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    ASSERT_TRUE(
        search.Create("Search", &frame, CRect(0, 0, 180, 300), TRUE, 0xE702, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CDockablePane* container = nullptr;
    ASSERT_NE(search.AttachToTabWnd(&systems, DM_SHOW, TRUE, &container), nullptr);
    frame.EnableMDITabs(TRUE);
    for (const char* title : {"First", "Second"})
    {
        auto* child = new CMDIChildWndEx;
        child->m_bDeleteWithWindow = TRUE;
        ASSERT_TRUE(
            child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), &frame));
    }
    CMFCTabCtrl& strip = frame.m_wndClientArea.GetMDITabs();
    BandManager::s_bands = {{&caption, RGB(200, 0, 0)}, {&status, RGB(0, 160, 0)},    {container, RGB(0, 0, 200)},
                            {&strip, RGB(0, 200, 200)}, {&menuBar, RGB(200, 100, 0)}, {&toolbar, RGB(100, 0, 200)}};
    frame.ShowWindow(SW_SHOW);
    frame.GetWidget()->resize(900, 640);
    QCoreApplication::processEvents();
    const QImage image = frame.GetWidget()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(QDir::temp().filePath("grabbed-frame.png")));

    const CRect captionRect = RectIn(caption, frame);
    const CRect menuRect = RectIn(menuBar, frame);
    const CRect toolRect = RectIn(toolbar, frame);
    const CRect statusRect = RectIn(status, frame);
    const CRect paneRect = RectIn(*container, frame);
    const CRect mdiRect = RectIn(*frame.GetMDIClientWnd(), frame);
    // Each band fills its bar's rectangle along a scan line inside it, and stops there.
    struct Band
    {
        const char* name;
        CRect rect;
        COLORREF color;
        int x;
    };
    const std::vector<Band> bands = {{"caption", captionRect, RGB(200, 0, 0), captionRect.left + 1},
                                     {"status bar", statusRect, RGB(0, 160, 0), statusRect.left + 1},
                                     {"tabbed pane", paneRect, RGB(0, 0, 200), paneRect.right - 2},
                                     {"menu bar", menuRect, RGB(200, 100, 0), menuRect.right - 2},
                                     {"toolbar", toolRect, RGB(100, 0, 200), toolRect.right - 2}};
    for (const Band& band : bands)
    {
        ASSERT_FALSE(band.rect.IsRectEmpty()) << band.name;
        EXPECT_EQ(PixelAt(image, band.x, band.rect.top + 1), band.color) << band.name << " top";
        EXPECT_EQ(PixelAt(image, band.x, band.rect.bottom - 2), band.color) << band.name << " bottom";
        if (band.rect.top >= 2)
        {
            EXPECT_NE(PixelAt(image, band.x, band.rect.top - 2), band.color) << band.name << " above";
        }
        if (band.rect.bottom + 1 < image.height())
        {
            EXPECT_NE(PixelAt(image, band.x, band.rect.bottom + 1), band.color) << band.name << " below";
        }
    }
    // The rows and the column of bars do not overlap, and the MDI client lies between
    // the toolbar and the status bar, beside the pane.
    const std::vector<CRect> all = {captionRect, menuRect, toolRect, statusRect, paneRect, mdiRect};
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
        {
            CRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(all[i], all[j])) << i << " and " << j << " overlap";
        }
    EXPECT_EQ(captionRect.bottom, menuRect.top);
    EXPECT_EQ(menuRect.bottom, toolRect.top);
    EXPECT_EQ(mdiRect.top, toolRect.bottom);
    EXPECT_EQ(mdiRect.bottom, statusRect.top);
    EXPECT_EQ(mdiRect.left, paneRect.right);

    // The active tab's fill differs from the other one's.
    ASSERT_EQ(strip.GetTabsNum(), 2);
    CRect first;
    CRect second;
    ASSERT_TRUE(strip.GetTabRect(0, first));
    ASSERT_TRUE(strip.GetTabRect(1, second));
    strip.MapWindowPoints(&frame, first);
    strip.MapWindowPoints(&frame, second);
    const COLORREF active = PixelAt(image, first.left + 3, first.top + 3);
    const COLORREF other = PixelAt(image, second.left + 3, second.top + 3);
    EXPECT_EQ(strip.GetActiveTab(), 1);
    EXPECT_EQ(other, BandManager::kActiveTab);
    EXPECT_EQ(active, BandManager::kInactiveTab);
    EXPECT_NE(active, other);

    frame.DestroyWindow();
    CMFCVisualManager::SetInstance(nullptr);
    resources::UnloadResourceLibrary();
}

TEST(VisualManagerTest, CaptionAndStatusBarsDrawTheirIcons)
{
    CMFCVisualManager::SetInstance(nullptr);
    CFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "icons", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300), nullptr, 0));
    CMFCCaptionBar caption;
    ASSERT_TRUE(caption.Create(WS_CHILD | WS_VISIBLE, &frame, 59397, 32));
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(Qt::green);
    const HICON icon = platform::CreateIconFromImage(green);
    caption.SetIcon(icon);
    caption.SetText("With an icon");
    CMFCStatusBar status;
    ASSERT_TRUE(status.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(), &frame, 0xE801));
    const UINT indicators[] = {0, 0};
    ASSERT_TRUE(status.SetIndicators(indicators, 2));
    status.SetPaneInfo(1, 0, 0, 80);
    ASSERT_TRUE(status.SetPaneIcon(1, icon));
    EXPECT_FALSE(status.SetPaneIcon(5, icon));
    frame.ShowWindow(SW_SHOW);
    frame.RecalcLayout();
    QCoreApplication::processEvents();

    const QImage shot = frame.GetWidget()->grab().toImage();
    const CRect bar = RectIn(caption, frame);
    bool captionIcon = false;
    for (int x = bar.left; x < bar.left + 40 && !captionIcon; ++x)
        captionIcon = PixelAt(shot, x, bar.CenterPoint().y) == RGB(0, 255, 0);
    EXPECT_TRUE(captionIcon) << "the icon at the caption's left";
    CRect pane;
    status.GetItemRect(1, &pane);
    const CRect statusRect = RectIn(status, frame);
    EXPECT_EQ(PixelAt(shot, statusRect.left + pane.left + 2 + 8, statusRect.top + pane.CenterPoint().y),
              RGB(0, 255, 0));
    EXPECT_NE(PixelAt(shot, statusRect.left + 2 + 8, statusRect.top + pane.CenterPoint().y), RGB(0, 255, 0))
        << "only the pane with the icon";
    frame.DestroyWindow();
    DestroyIcon(icon);
}
