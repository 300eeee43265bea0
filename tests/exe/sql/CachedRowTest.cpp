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
    EXPECT_TRUE(builder.AppendAscii(withNul, 3));
    // A byte above ASCII leaves the cell to the caller: nothing of it stays.
    const char latin[] = {'a', '\xE9', 'b'};
    EXPECT_FALSE(builder.AppendAscii(latin, 3));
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

// Texts are widened in pieces of sixteen, eight and four bytes: every length reads back whole,
// a NUL or a byte above ASCII anywhere in it is found.
TEST(CachedRow, AsciiTextsOfEveryLength)
{
    CCachedRowBuilder builder;
    for (size_t length = 0; length <= 40; ++length)
    {
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text.push_back(static_cast<char>('a' + i % 26));
        ASSERT_TRUE(builder.AppendAscii(text.data(), text.size()));
        for (size_t at = 0; at < length; ++at)
        {
            std::string high = text;
            high[at] = '\xE9';
            ASSERT_FALSE(builder.AppendAscii(high.data(), high.size())) << length << " / " << at;
            std::string nul = text;
            nul[at] = '\0';
            ASSERT_TRUE(builder.AppendAscii(nul.data(), nul.size()));
        }
        const CCachedRow row = builder.Take(0);
        ASSERT_EQ(row.size(), length + 1);
        EXPECT_EQ(row[0], CString(text));
        for (size_t at = 0; at < length; ++at)
        {
            std::string blanked = text;
            blanked[at] = ' ';
            EXPECT_EQ(row[at + 1], CString(blanked)) << length << " / " << at;
        }
    }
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

TEST(CachedRow, ARowSetSharesOneBlockThatOutlivesTheBuilder)
{
    std::vector<CCachedRow> kept;
    {
        CCachedRowBuilder builder;
        // Two row sets through one builder: the second starts with the first one's size.
        for (int set = 0; set < 2; ++set)
        {
            for (int row = 0; row < 300; ++row)
            {
                const std::string number = std::to_string(set * 1000 + row);
                builder.AppendLatin1(number.data(), number.size());
                if (row % 3 == 0)
                    builder.AppendEmpty();
                else
                    builder.Append(CString("é") + CString(number));
                builder.EndRow(row % 7 == 0 ? 4 : 2);
            }
            // A row without cells stays an empty row.
            builder.EndRow(0);
            std::vector<CCachedRow> rows = builder.TakeRows();
            ASSERT_EQ(rows.size(), 301u);
            EXPECT_TRUE(rows.back().empty());
            // Every other row goes, the rest keep the block.
            for (size_t k = 0; k < 300; k += 2)
                kept.push_back(std::move(rows[k]));
        }
        builder.AppendLatin1("x", 1);
        EXPECT_EQ(builder.Take(1)[0], "x") << "a single row after row sets";
    }
    ASSERT_EQ(kept.size(), 300u);
    for (size_t k = 0; k < kept.size(); ++k)
    {
        const int set = k < 150 ? 0 : 1;
        const int row = static_cast<int>(k % 150) * 2;
        const CString number(std::to_string(set * 1000 + row));
        const CCachedRow copy = kept[k];
        kept[k] = CCachedRow();
        ASSERT_EQ(copy.size(), row % 7 == 0 ? 4u : 2u) << k;
        EXPECT_EQ(copy[0], number);
        EXPECT_EQ(copy[1], row % 3 == 0 ? CString() : CString("é") + number);
        if (copy.size() == 4)
        {
            EXPECT_EQ(copy[3], "");
        }
    }
}
