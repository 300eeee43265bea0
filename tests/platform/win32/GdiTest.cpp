#include "Gdi.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Gdi, ObjectsKeepTheirDescriptionUntilDeleted)
{
    const size_t before = platform::GdiObjectCount();
    LOGFONT font;
    font.lfHeight = -12;
    font.lfWeight = FW_BOLD;
    std::strcpy(font.lfFaceName, "Courier New");
    HFONT hFont = CreateFontIndirect(&font);
    HBRUSH brush = CreateSolidBrush(0x00FAE6D1);
    HPEN pen = CreatePen(PS_SOLID, 2, 0x808080);
    EXPECT_EQ(platform::GdiObjectKind(ToGdiObject(hFont)), platform::GdiKind::Font);
    EXPECT_EQ(platform::GdiObjectKind(ToGdiObject(brush)), platform::GdiKind::Brush);

    LOGFONT back;
    ASSERT_EQ(GetObject(ToGdiObject(hFont), sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, -12);
    EXPECT_STREQ(back.lfFaceName, "Courier New");
    COLORREF color = 0;
    EXPECT_TRUE(platform::GetBrushColor(brush, color));
    EXPECT_EQ(color, 0xFAE6D1u);
    LOGPEN penBack;
    EXPECT_TRUE(platform::GetPenDescription(pen, penBack));
    EXPECT_EQ(penBack.lopnWidth.x, 2);

    EXPECT_TRUE(DeleteObject(ToGdiObject(hFont)));
    EXPECT_FALSE(DeleteObject(ToGdiObject(hFont)));
    DeleteObject(ToGdiObject(brush));
    DeleteObject(ToGdiObject(pen));
    EXPECT_EQ(platform::GdiObjectCount(), before);
}

TEST(Gdi, SystemColoursCanBeReplacedAndMissing)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xF0F0F0u);
    EXPECT_NE(GetSysColorBrush(COLOR_BTNFACE), nullptr);
    platform::SetSysColorProvider([](int index, COLORREF& color) {
        if (index == COLOR_BTNFACE)
            return false;
        color = 0x123456;
        return true;
    });
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), nullptr);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), 0x123456u);
    platform::SetSysColorProvider(nullptr);
}
