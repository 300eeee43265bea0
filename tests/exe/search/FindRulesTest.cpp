// The find pane's matching, stepping and status rules.
#include "FindRules.h"

#include <gtest/gtest.h>

using namespace FindRules;

TEST(FindRules, ValuesMatchByTheOptions)
{
    const struct
    {
        const char* value;
        const char* text;
        Options options;
        bool matches;
    } cases[] = {
        {"QPFRDATA", "frd", {}, true},
        {"QPFRDATA", "frd", {true, false, false}, false},
        {"QPFRDATA", "FRD", {true, false, false}, true},
        {"QPFRDATA", "qpfr", {false, false, true}, true},
        {"QPFRDATA", "frd", {false, false, true}, false},
        {"QPFRDATA", "qpfrdata", {false, true, false}, true},
        {"QPFRDATA", "qpfr", {false, true, false}, false},
        // Match cell wins over Starts with.
        {"QPFRDATA", "qpfr", {false, true, true}, false},
        {"", "x", {}, false},
    };
    for (const auto& one : cases)
        EXPECT_EQ(Matches(one.value, one.text, one.options), one.matches) << one.value << " / " << one.text;
}

TEST(FindRules, StepsWrapAtBothEndsAndTheStatusCountsFromOne)
{
    EXPECT_EQ(StepHit(-1, 3, true), 0);
    EXPECT_EQ(StepHit(-1, 3, false), 2);
    EXPECT_EQ(StepHit(2, 3, true), 0);
    EXPECT_EQ(StepHit(0, 3, false), 2);
    EXPECT_EQ(StepHit(1, 3, true), 2);
    EXPECT_EQ(StepHit(0, 0, true), -1);
    EXPECT_EQ(HitStatus(-1, 0), "No hits");
    EXPECT_EQ(HitStatus(2, 17), "3/17");
}

TEST(FindRules, TheColumnOptionNamesTheColumnFromOneAndTakesTheSQLNameFromTheHeading)
{
    const struct
    {
        int column;
        const char* heading;
        const char* caption;
        const char* sqlName;
    } cases[] = {
        {3, "Wait time\n(WAITTIME)", "Column 4 only (Wait time (WAITTIME))", "WAITTIME"},
        {0, "Interval\r\n(INTNUM)", "Column 1 only (Interval (INTNUM))", "INTNUM"},
        {2, "Jobs (all) (JOBCOUNT)", "Column 3 only (Jobs (all) (JOBCOUNT))", "JOBCOUNT"},
        {1, "Task count", "Column 2 only (Task count)", ""},
        {5, "", "Column 6 only", ""},
        {0, "Open (", "Column 1 only (Open ()", ""},
    };
    for (const auto& one : cases)
    {
        CString name = "stale";
        EXPECT_EQ(SelectedColumnCaption(one.column, one.heading, name), one.caption) << one.heading;
        EXPECT_EQ(name, one.sqlName) << one.heading;
    }
}
