// The theme parts the layer draws itself: caption buttons (the close button large and
// small) and the standard tooltip, with their colours.
#include "UxTheme.h"
#include "CDC.h"
#include "QtColors.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gmock/gmock.h>

namespace
{
// The part drawn on white; its pixels.
QImage Drawn(HTHEME theme, int part, int state, HRESULT* result = nullptr)
{
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    const RECT rect{0, 0, 30, 30};
    const HRESULT drawn = DrawThemeBackground(theme, dc.GetSafeHdc(), part, state, &rect, nullptr);
    if (result)
        *result = drawn;
    return image;
}

int Inked(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    return count;
}
} // namespace

TEST(UxThemeTest, WindowAndTooltipThemesDrawTheirPartsAndOtherClassesHaveNone)
{
    const HTHEME window = OpenThemeData(nullptr, "WINDOW");
    const HTHEME tip = OpenThemeData(nullptr, "Explorer;tooltip");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(OpenThemeData(nullptr, "BUTTON"), nullptr);
    EXPECT_EQ(OpenThemeData(nullptr, nullptr), nullptr);

    // A hot close button is red with a light cross; normal, only the cross shows.
    const QImage hot = Drawn(window, WP_CLOSEBUTTON, CBS_HOT);
    EXPECT_EQ(hot.pixelColor(1, 1), QColor(232, 17, 35));
    const QImage normal = Drawn(window, WP_CLOSEBUTTON, CBS_NORMAL);
    EXPECT_EQ(normal.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_GT(Inked(normal), 0);
    EXPECT_LT(Inked(Drawn(window, WP_SMALLCLOSEBUTTON, CBS_NORMAL)), Inked(normal)) << "the small glyph is smaller";

    const QImage standard = Drawn(tip, TTP_STANDARD, 0);
    EXPECT_EQ(standard.pixelColor(15, 15), QColorFromColorRef(GetSysColor(COLOR_INFOBK)));
    COLORREF text = 0;
    ASSERT_EQ(GetThemeColor(tip, TTP_STANDARD, 0, TMT_TEXTCOLOR, &text), S_OK);
    EXPECT_EQ(text, GetSysColor(COLOR_INFOTEXT));
    COLORREF edge = 0;
    EXPECT_EQ(GetThemeColor(tip, TTP_STANDARD, 0, TMT_EDGEDKSHADOWCOLOR, &edge), S_OK);

    HRESULT result = S_OK;
    const QImage none = Drawn(window, TTP_STANDARD, 0, &result);
    EXPECT_NE(result, S_OK) << "the WINDOW class has no part 1";
    EXPECT_EQ(Inked(none), 0);
    Drawn(tip, WP_CLOSEBUTTON, CBS_NORMAL, &result);
    EXPECT_NE(result, S_OK);
    int bogus = 0;
    EXPECT_EQ(CloseThemeData(reinterpret_cast<HTHEME>(&bogus)), E_HANDLE);
    EXPECT_EQ(CloseThemeData(window), S_OK);
}
