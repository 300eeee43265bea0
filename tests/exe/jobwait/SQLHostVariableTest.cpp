// The thread's statement with its recorded host-variable values in place of its markers.
#include "SQLHostVariable.h"
#include "SWIntervalReportPageJVM.h"
#include "SWIntervalReportPageSQL.h"

#include <gtest/gtest.h>

TEST(SQLHostVariable, TheValuesFillTheMarkersInOrderAsTheirTypesRead)
{
    auto v = [](double type, const char* value) { return SQLHostVariable{1, type, value}; };
    const struct
    {
        const char* part;
        std::vector<SQLHostVariable> values;
        const char* year;
        const char* rendered;
    } cases[] = {
        {"SELECT * FROM T WHERE A = ? AND B = ?", {v(452, "X"), v(496, "5")}, "24",
         "SELECT * FROM T WHERE A = 'X' AND B = 5"},
        // A SELECT INTO fills the markers after its WHERE first.
        {"SELECT C INTO : H FROM T WHERE K = : H", {v(496, "7")}, "24", "SELECT C INTO : H FROM T WHERE K = 7"},
        {"SELECT * FROM T WHERE D = ?", {v(384, "12/31/24")}, "24", "SELECT * FROM T WHERE D = '2024-12-31'"},
        {"SELECT * FROM T WHERE D = ?", {v(384, "12/31/24")}, "25", "SELECT * FROM T WHERE D = '12/31/24'"},
        // Dates not of the form mm/dd/yy stay as recorded, quoted.
        {"SELECT * FROM T WHERE D = ?", {v(384, "2024-12-31")}, "24", "SELECT * FROM T WHERE D = '2024-12-31'"},
        {"SELECT * FROM T WHERE D = ?", {v(384, "1/2/24")}, "24", "SELECT * FROM T WHERE D = '1/2/24'"},
        {"UPDATE T SET A = ?, B = ?, C = ?", {v(452, "*NULL"), v(452, "*N"), v(496, "*N")}, "24",
         "UPDATE T SET A = NULL, B = '', C = "},
        {"SELECT * FROM T WHERE P = ? OR Q = ?", {v(484, "12.50-"), v(488, "12.50-")}, "24",
         "SELECT * FROM T WHERE P = -12.50 OR Q = '12.50-'"},
        // The statement is run as shown: an apostrophe in a value stays inside its literal.
        {"SELECT * FROM T WHERE NAME = ?", {v(452, "O'BRIEN")}, "24", "SELECT * FROM T WHERE NAME = 'O''BRIEN'"},
        // More values than markers: the rest find none.
        {"SELECT * FROM T WHERE A = ?", {v(496, "1"), v(496, "2")}, "24", "SELECT * FROM T WHERE A = 1"},
        {"SELECT * FROM T", {}, "24", "SELECT * FROM T"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenderStatementPart(c.part, c.values, c.year), c.rendered) << c.part;
}

TEST(IntervalSQLPage, TheStatementOpensOnTheCollectionsSystemOnlyWhereTheClientKnowsIt)
{
    const std::vector<CString> known = {"DEMO1", "Prod2"};
    const struct
    {
        const char* collection;
        const char* page;
        const char* chosen;
    } cases[] = {
        {"PROD2", "DEMO1", "Prod2"},   // taken elsewhere, and the environment has that system
        {"OTHER", "DEMO1", "DEMO1"},   // a system the client does not know
        {"", "DEMO1", "DEMO1"},        // no run information
        {"demo1  ", "DEMO1", "DEMO1"}, // the page's own system
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSWIntervalReportPageSQL::ChooseLaunchSystem(c.collection, c.page, known), c.chosen) << c.collection;
}

TEST(IntervalJVMPage, SizesAreKilobytesShownAsMegabytesAndTheCollectorsMarkHasNoMaximum)
{
    const struct
    {
        const char* kilobytes;
        const char* size;
        const char* maximum;
    } cases[] = {
        {"2048", "2 MB", "2 MB"},
        {"1536", "1.5 MB", "1.5 MB"},
        {"240000000", "234375 MB", "No max"},
        {"0", "0", "0"},
        {"", "", ""},
        {"n/a", "n/a", "n/a"}, // no number: shown as recorded
        {"-4", "-4", "-4"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CSWIntervalReportPageJVM::SizeText(c.kilobytes), c.size) << c.kilobytes;
        EXPECT_EQ(CSWIntervalReportPageJVM::MaximumHeapText(c.kilobytes), c.maximum) << c.kilobytes;
    }
}
