// The ASP list's cells of a YASP0200 record, without a host.
#include "VantrelSelectASPDlg.h"

#include "BigEndianBytes.h"

#include <gtest/gtest.h>

#include <vector>

// Capacity and available megabytes as the list shows them: an available -1 or 0, or no
// capacity, gives 0 percent; the type codes give their texts.
TEST(SelectASPRowsTest, UsageCellsOfARecord)
{
    struct Case
    {
        int capacity;
        int available;
        const char* type;
        const char* size;
        const char* used;
        const char* typeText;
    } const cases[] = {
        {200000, 50000, "00", "200", "75", "System ASP"},
        {200000, 150500, "10", "200", "24.8", "User ASP (no libraries)"},
        {200000, -1, "20", "200", "0", "User ASP"},
        {200000, 0, "11", "200", "0", "User ASP"},
        {-1, 100, "10", "0", "0", "User ASP (no libraries)"},
    };
    for (const Case& c : cases)
    {
        std::vector<BYTE> raw(68, 0);
        PutBigEndian4(raw, 0, 7);
        PutBigEndian4(raw, 4, 3);
        PutBigEndian4(raw, 8, c.capacity);
        PutBigEndian4(raw, 12, c.available);
        PutBigEndian4(raw, 60, 85);
        std::vector<BYTE> text = raw;
        text[64] = static_cast<BYTE>(c.type[0]);
        text[65] = static_cast<BYTE>(c.type[1]);
        const std::vector<CString> cells = CVantrelSelectASPDlg::UsageRowCells(raw.data(), text.data());
        EXPECT_EQ(cells, (std::vector<CString>{"7", "", "3", c.size, c.used, "85", c.typeText}))
            << c.capacity << " " << c.available;
    }
    EXPECT_EQ(CVantrelSelectASPDlg::IndependentStatusText(4), "Available");
    EXPECT_EQ(CVantrelSelectASPDlg::IndependentStatusText(1), "Off");
    EXPECT_EQ(CVantrelSelectASPDlg::IndependentStatusText(0), "");
}
