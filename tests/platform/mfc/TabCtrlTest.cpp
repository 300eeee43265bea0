// The feature pack's tab control: a row too narrow for its tabs scrolls, tabs show their
// icons before the label, and a tooltip names the tab under the mouse.
#include "AfxMessages.h"
#include "CMFCTabCtrl.h"
#include "CToolTipCtrl.h"
#include "GdiImages.h"
#include "RectPrinter.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

namespace
{
class TabParent : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == AFX_WM_ON_GET_TAB_TOOLTIP)
        {
            auto* request = reinterpret_cast<CMFCTabToolTipInfo*>(lParam);
            request->m_strText.Format("Tip %d", request->m_nTabIndex);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

QImage TabFilled(QColor color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

struct TabCtrlTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
        ASSERT_TRUE(
            tabs.Create(CMFCTabCtrl::STYLE_3D_SCROLLED, CRect(0, 0, 220, 60), &parent, 1, CMFCTabCtrl::LOCATION_TOP));
        for (int i = 0; i < 6; ++i)
        {
            CString label;
            label.Format("Tab number %d", i);
            tabs.AddTab(nullptr, label.GetString());
        }
    }
    void TearDown() override { parent.DestroyWindow(); }
    void Click(const CRect& rect)
    {
        QTest::mouseClick(tabs.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(rect.CenterPoint().x, rect.CenterPoint().y));
    }
    CRect TabRect(int tab)
    {
        CRect rect;
        tabs.GetTabRect(tab, rect);
        return rect;
    }

    TabParent parent;
    CMFCTabCtrl tabs;
};
} // namespace

TEST_F(TabCtrlTest, ARowTooNarrowScrollsByTabsAndKeepsTheActiveTabInView)
{
    ASSERT_TRUE(tabs.HasScrollButtons());
    const CRect right = tabs.GetScrollButtonRect(TRUE);
    const CRect left = tabs.GetScrollButtonRect(FALSE);
    EXPECT_EQ(right.right, 220);
    EXPECT_EQ(left.right, right.left);
    EXPECT_EQ(TabRect(0).left, 0);
    EXPECT_LE(TabRect(1).right, left.left) << "no tab reaches under the buttons";
    EXPECT_TRUE(TabRect(5).IsRectEmpty()) << "the last tab is out of view";

    const int firstWidth = TabRect(0).Width();
    const int secondLeft = TabRect(1).left;
    Click(right);
    EXPECT_EQ(tabs.GetFirstVisibleTab(), 1);
    EXPECT_TRUE(TabRect(0).IsRectEmpty());
    EXPECT_EQ(TabRect(1).left, secondLeft - firstWidth);
    EXPECT_EQ(tabs.GetTabFromPoint(CPoint(5, 10)), 1);

    while (tabs.ScrollTabs(1))
        ;
    const int last = tabs.GetFirstVisibleTab();
    EXPECT_GT(last, 1);
    EXPECT_FALSE(tabs.ScrollTabs(1)) << "not past the last tab";
    CRect whole;
    tabs.GetTabRect(5, whole);
    EXPECT_LE(whole.right, left.left);

    ASSERT_TRUE(tabs.SetActiveTab(0));
    EXPECT_EQ(tabs.GetFirstVisibleTab(), 0) << "activating a tab scrolls it into view";
    ASSERT_TRUE(tabs.SetActiveTab(5));
    EXPECT_FALSE(TabRect(5).IsRectEmpty());
    EXPECT_LE(TabRect(5).right, left.left);
    Click(left);
    EXPECT_EQ(tabs.GetFirstVisibleTab(), last - 1);

    // The plain 3D style and a wide enough row have no buttons.
    CMFCTabCtrl plain;
    ASSERT_TRUE(plain.Create(CMFCTabCtrl::STYLE_3D, CRect(0, 60, 220, 120), &parent, 2, CMFCTabCtrl::LOCATION_TOP));
    for (int i = 0; i < 6; ++i)
        plain.AddTab(nullptr, "Tab number");
    EXPECT_FALSE(plain.HasScrollButtons());
    EXPECT_TRUE(plain.GetScrollButtonRect(TRUE).IsRectEmpty());
    tabs.MoveWindow(0, 0, 2000, 60);
    EXPECT_FALSE(tabs.HasScrollButtons());
    EXPECT_EQ(tabs.GetFirstVisibleTab(), 0);
}

TEST_F(TabCtrlTest, TabsShowTheirImageOrOwnIconBeforeTheLabel)
{
    tabs.MoveWindow(0, 0, 2000, 60);
    const int plainWidth = TabRect(0).Width();
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 0, 0));
    images.Add(TabFilled(Qt::red));
    images.Add(TabFilled(Qt::blue));
    ASSERT_TRUE(tabs.SetImageList(images));
    EXPECT_EQ(tabs.GetImageSize(), CSize(16, 16));
    ASSERT_TRUE(tabs.SetTabIcon(0, 1));
    EXPECT_FALSE(tabs.SetTabIcon(9, 1));
    ASSERT_TRUE(tabs.SetTabHicon(1, platform::CreateIconFromImage(TabFilled(Qt::green))));
    tabs.SetTabIcon(2, 7); // no such image: no icon
    EXPECT_GT(TabRect(0).Width(), plainWidth) << "room for the icon";
    EXPECT_EQ(TabRect(2).Width(), plainWidth);

    const QImage shot = tabs.GetWidget()->grab().toImage();
    const int middle = TabRect(0).CenterPoint().y;
    EXPECT_EQ(shot.pixelColor(TabRect(0).left + 4 + 8, middle), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(TabRect(1).left + 4 + 8, middle), QColor(Qt::green));
    EXPECT_NE(shot.pixelColor(TabRect(2).left + 4 + 8, middle), QColor(Qt::red));
}

TEST_F(TabCtrlTest, ATooltipNamesAPartlyHiddenTabOrGivesTheParentsText)
{
    // Two and a half tabs fit beside the scroll buttons.
    const int tabWidth = TabRect(0).Width();
    tabs.MoveWindow(0, 0, 2 * tabWidth + tabWidth / 2 + tabs.GetScrollButtonRect(TRUE).Width() * 2, 60);
    CString text;
    EXPECT_FALSE(tabs.GetTabToolTipText(0, text)) << "a whole label needs no tip";
    // The third tab runs into the scroll buttons.
    ASSERT_FALSE(TabRect(2).IsRectEmpty());
    ASSERT_LT(TabRect(2).Width(), TabRect(1).Width());
    ASSERT_TRUE(tabs.GetTabToolTipText(2, text));
    EXPECT_EQ(text, CString("Tab number 2"));
    EXPECT_FALSE(tabs.GetTabToolTipText(9, text));

    tabs.EnableCustomToolTips(TRUE);
    ASSERT_NE(tabs.GetToolTip(), nullptr);
    QWidget* tip = tabs.GetToolTip()->GetWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.GetWidget(), 20000));
    const CRect first = TabRect(0);
    QTest::mouseMove(tabs.GetWidget(), QPoint(first.CenterPoint().x, first.CenterPoint().y));
    QTest::mouseMove(tabs.GetWidget(), QPoint(first.CenterPoint().x + 1, first.CenterPoint().y));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 20000));
    EXPECT_EQ(tabs.GetToolTip()->GetTipText(), CString("Tip 0"));
}

TEST_F(TabCtrlTest, AMaximumTabWidthNarrowsWiderTabsOnly)
{
    tabs.MoveWindow(0, 0, 2000, 60);
    tabs.RecalcLayout();
    const int full = TabRect(0).Width();
    ASSERT_GT(full, 30);
    tabs.SetTabMaxWidth(30);
    tabs.RecalcLayout();
    EXPECT_EQ(TabRect(0).Width(), 30);
    tabs.SetTabMaxWidth(full + 50);
    tabs.RecalcLayout();
    EXPECT_EQ(TabRect(0).Width(), full) << "a narrower label keeps its width";
    tabs.SetTabMaxWidth(-4);
    EXPECT_EQ(tabs.GetTabMaxWidth(), 0);
}
