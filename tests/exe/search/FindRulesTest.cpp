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
