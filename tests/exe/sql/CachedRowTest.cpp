#include "CachedRow.h"

#include <gtest/gtest.h>

#include <string>

TEST(CachedRow, BuilderKeepsEveryCellAsWritten)
{
    CCachedRowBuilder builder;
    builder.Append(CString("Zürich €"));
    builder.AppendEmpty();
    builder.AppendLatin1("-12.5", 5);
    const char withNul[] = {'A', '\0', 'B'};
    builder.AppendAscii(withNul, 3);
    // Long enough to grow the builder's buffer while the row is built.
    const std::string longText(1000, 'x');
    builder.AppendLatin1(longText.data(), longText.size());
    const CCachedRow row = builder.Take(7);
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[0], "Zürich €");
    EXPECT_EQ(row[1], "");
    EXPECT_EQ(row[2], "-12.5");
    EXPECT_EQ(row[3], "A B");
    EXPECT_EQ(row[4], CString(longText));
    EXPECT_EQ(row[5], "") << "padded to the cell count";
    EXPECT_EQ(row[6], "");

    // The builder starts the next row empty.
    builder.AppendLatin1("n", 1);
    const CCachedRow next = builder.Take(1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0], "n");
    EXPECT_EQ(row[2], "-12.5") << "a taken row owns its texts";
}

TEST(CachedRow, CopiesAndEmptyRowsStandAlone)
{
    CCachedRow empty;
    EXPECT_TRUE(empty.empty());
    const CCachedRow made{"a", "", "ccc"};
    CCachedRow copy = made;
    CCachedRow assigned;
    assigned = made;
    for (const CCachedRow* row : std::initializer_list<const CCachedRow*>{&made, &copy, &assigned})
    {
        ASSERT_EQ(row->size(), 3u);
        EXPECT_EQ(row->Cells(), (std::vector<CString>{"a", "", "ccc"}));
    }
    copy = empty;
    EXPECT_TRUE(copy.empty());
    CCachedRow moved = std::move(assigned);
    EXPECT_EQ(moved[1], "");
    EXPECT_EQ(moved[2], "ccc");
    EXPECT_TRUE(assigned.empty()) << "a row moved from reads as empty";
    EXPECT_EQ(made[2], "ccc");
    const CCachedRow blanks{"", ""};
    EXPECT_EQ(blanks.Cells(), (std::vector<CString>{"", ""}));
}
