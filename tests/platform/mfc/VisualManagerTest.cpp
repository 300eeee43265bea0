// The visual manager the frames draw through: a manager made by SetDefaultManager is
// called per visible caption button, per tab and per bar fill when a frame paints.
#include "CDockablePane.h"
#include "CMDIChildWndEx.h"
#include "CMDIFrameWndEx.h"
#include "CMFCCaptionBar.h"
#include "CMFCVisualManager.h"

#include <QtCore/QCoreApplication>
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
