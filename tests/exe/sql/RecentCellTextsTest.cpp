#include "RecentCellTexts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The text of a value as the fill would store it: found, or made and put in the slot.
CString Lookup(RecentCellTexts& recent, const char* bytes, const CString& made, bool& found)
{
    CString* slot = recent.Find(reinterpret_cast<const BYTE*>(bytes), static_cast<int>(std::strlen(bytes)), found);
    if (!slot)
        return made;
    if (!found)
        *slot = made;
    return *slot;
}
} // namespace

TEST(RecentCellTexts, FindsTheSameBytesOnlyAndForgetsOnAnotherKind)
{
    RecentCellTexts recent;
    recent.Use(1);
    bool found = false;
    EXPECT_EQ(Lookup(recent, "AB", "ab", found), "ab");
    EXPECT_FALSE(found);
    EXPECT_EQ(Lookup(recent, "AB", "other", found), "ab");
    EXPECT_TRUE(found);
    EXPECT_EQ(Lookup(recent, "A", "a", found), "a");
    EXPECT_FALSE(found);
    EXPECT_EQ(Lookup(recent, "AC", "ac", found), "ac");
    EXPECT_FALSE(found);
    // Too long to be kept: made every time.
    const char* longValue = "0123456789012345678901234";
    EXPECT_EQ(recent.Find(reinterpret_cast<const BYTE*>(longValue), 25, found), nullptr);
    recent.Use(1);
    EXPECT_EQ(Lookup(recent, "AB", "again", found), "ab");
    recent.Use(2);
    EXPECT_EQ(Lookup(recent, "AB", "new kind", found), "new kind");
    EXPECT_FALSE(found);
}

TEST(RecentCellTexts, ColumnsOfUniqueValuesStopLooking)
{
    RecentCellTexts unique;
    RecentCellTexts codes;
    unique.Use(1);
    codes.Use(1);
    bool found = false;
    for (int i = 0; i < 5000; ++i)
    {
        const int code = i % 5;
        const CString text = CString::Formatted("%d", i);
        EXPECT_EQ(Lookup(unique, text.GetString(), text, found), text);
        EXPECT_EQ(Lookup(codes, CString::Formatted("%d", code).GetString(), CString::Formatted("%d", code), found),
                  CString::Formatted("%d", code));
    }
    EXPECT_TRUE(unique.IsOff());
    EXPECT_FALSE(codes.IsOff());
    EXPECT_TRUE(found);
}
