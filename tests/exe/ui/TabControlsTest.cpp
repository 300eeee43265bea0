// The program's tab controls: a sheet's tabs drawn by the owner-drawn tab control.
#include "CPropertySheet.h"
#include "DialogTestSupport.h"
#include "DrawingObjects.h"
#include "UiColors.h"
#include "UiResourceIds.h"
#include "VantrelTabCtrl.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace
{
struct TabControlsTest : DialogFixture
{
    // The pixels of the tab's rectangle in the colour.
    static int CountColour(const QImage& image, const CRect& rect, COLORREF colour)
    {
        const QRgb wanted = ColorRefToQColor(colour).rgb();
        int count = 0;
        for (int y = std::max<int>(0, rect.top); y < std::min<int>(image.height(), rect.bottom); ++y)
            for (int x = std::max<int>(0, rect.left); x < std::min<int>(image.width(), rect.right); ++x)
                count += image.pixel(x, y) == wanted ? 1 : 0;
        return count;
    }
    static QImage Grab(CWnd& window)
    {
        return window.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};
} // namespace

TEST_F(TabControlsTest, SheetTabsDrawTheSelectedTabOnTheHighlightColour)
{
    CPropertySheet sheet("Sheet");
    CPropertyPage first(IDD_INPUT_SINGLE_LINE);
    CPropertyPage second(IDD_INPUT_SINGLE_LINE);
    CPropertyPage third(IDD_INPUT_SINGLE_LINE);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);
    ASSERT_TRUE(sheet.Create());
    sheet.ShowWindow(SW_SHOW);
    CVantrelTabCtrl tabs;
    ASSERT_TRUE(tabs.SubclassWindow(sheet.GetTabControl()->GetSafeHwnd()));
    EXPECT_EQ(sheet.GetTabControl(), &tabs) << "the sheet uses the control that took its window over";
    tabs.ModifyStyle(0, TCS_OWNERDRAWFIXED);
    sheet.SetActivePage(1);
    ASSERT_EQ(tabs.GetCurSel(), 1);

    auto highlighted = [&tabs](int selected)
    {
        const QImage image = Grab(tabs);
        for (int i = 0; i < tabs.GetItemCount(); ++i)
        {
            CRect rect;
            ASSERT_TRUE(tabs.GetItemRect(i, &rect));
            const int count = CountColour(image, rect, g_crHighlight);
            if (i == selected)
            {
                EXPECT_GT(count, 20) << "tab " << i << " is on the highlight colour";
                EXPECT_EQ(image.pixel(rect.right - 1, rect.CenterPoint().y), ColorRefToQColor(g_crHighlight).rgb())
                    << "its frame's right edge";
            }
            else
                EXPECT_EQ(count, 0) << "tab " << i;
        }
    };
    highlighted(1);

    // A click on a tab moves the page and the highlight with it.
    CRect third_rect;
    ASSERT_TRUE(tabs.GetItemRect(2, &third_rect));
    QTest::mouseClick(tabs.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(third_rect.CenterPoint().x, third_rect.CenterPoint().y));
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    highlighted(2);

    // Without the owner-draw style the control draws its own tabs.
    tabs.ModifyStyle(TCS_OWNERDRAWFIXED, 0);
    const QImage plain = Grab(tabs);
    CRect rect;
    ASSERT_TRUE(tabs.GetItemRect(2, &rect));
    EXPECT_EQ(CountColour(plain, rect, g_crHighlight), 0);

    sheet.DestroyWindow();
}

TEST_F(TabControlsTest, TabTextComesBackThroughGetItemCutToTheBuffer)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    CVantrelTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), &parent, 77));
    tabs.InsertItem(0, "Statistics");
    char text[5] = {};
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 5;
    EXPECT_TRUE(tabs.GetItem(0, &item));
    EXPECT_STREQ(text, "Stat");
    EXPECT_FALSE(tabs.GetItem(1, &item)) << "no such tab";
    parent.DestroyWindow();
}
