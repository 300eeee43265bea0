// The job-wait graph view's rules for the bar under the mouse: the wait bucket of its series
// and the thread type of its row.
#include "VantrelVKGraphView.h"

#include <gtest/gtest.h>

TEST(VKGraphViewRules, TheSeriesNameGivesTheWaitBucketOrKeepsTheCurrentOne)
{
    struct Case
    {
        const char* field;
        const char* current;
        const char* bucket;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"TVPDLY_SEC", "7", "01"},
             {"JBVPDLY_SEC", "7", "01"},
             {"CPU01E", "7", "01"},
             {"QTIME01T", "7", "01T"},
             {"QTIME02A", "", "02A"},
             {"QTIME02D", "", "02D"},
             {"QTIME05", "", "5"},
             {"QTIME32", "", "32"},
             {"QTIME33", "9", "9"},
             {"QTIME00", "9", "9"},
             {"T05", "9", "9"},
             {"WAITSECS", "9", "9"},
         })
        EXPECT_EQ(JobWaitBucketOfSeries(c.field, c.current), c.bucket) << c.field;
}

TEST(VKGraphViewRules, TheFlagsGiveTheThreadTypeBeforeTheRowsOwn)
{
    struct Case
    {
        const char* flags;
        const char* tdeType;
        const char* type;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"TP", "S", "P"},
             {"ST", "P", "S"},
             {"T", "P", "T"},
             {"", "S", "S"},
             {"X", "", ""},
         })
        EXPECT_EQ(JobWaitTaskType(c.flags, c.tdeType), c.type) << c.flags << "/" << c.tdeType;
}
