// The job-wait graph view's rules for the bar under the mouse: the wait bucket of its series
// and the thread type of its row.
#include "VantrelVKGraphView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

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

TEST(VKGraphViewRules, TheBarsRowGivesItsIdentityKeepingTheJobThreadWhenTheRowHasNone)
{
    struct Case
    {
        const char* what;
        std::map<std::string, const char*> row;
        const char* currentJobThread;
        const char* jobThread;
        const char* objectValue;
    };
    const Case cases[] = {
        {"the row's own",
         {{"TASKCOUNT", "12"}, {"JTTHREAD", "QZDASOINIT/QUSER/123456: 0000000A"}, {"OBJVALUE", "ORD"}},
         "OLD",
         "QZDASOINIT/QUSER/123456: 0000000A",
         "ORD"},
        {"empty job thread and object value",
         {{"TASKCOUNT", "12"}, {"JTTHREAD", ""}, {"OBJVALUE", ""}},
         "OLD",
         "OLD",
         "12"},
        {"no such columns", {{"TASKCOUNT", "37"}}, "", "", "37"},
        {"no task count", {{"TASKCOUNT", ""}}, "OLD", "OLD", ""},
        {"task count 0", {{"TASKCOUNT", "0"}}, "", "", ""},
    };
    for (const Case& c : cases)
    {
        const JobWaitBarIdentity bar = JobWaitBarOfRow(
            [&c](const char* column)
            {
                const auto found = c.row.find(column);
                return found == c.row.end() ? CString() : CString(found->second);
            },
            c.currentJobThread);
        EXPECT_EQ(bar.jobThread, c.jobThread) << c.what;
        EXPECT_EQ(bar.objectValue, c.objectValue) << c.what;
        EXPECT_EQ(bar.taskCount, c.row.count("TASKCOUNT") ? CString(c.row.at("TASKCOUNT")) : CString()) << c.what;
    }
}

TEST(VKGraphViewRules, AHitPastTheY1ListClearsTheBucket)
{
    const std::vector<CString> y1 = {"TVPDLY_SEC", "QTIME05", "WAITSECS"};
    EXPECT_EQ(JobWaitBucketOfHit(y1, 0, "7"), "01");
    EXPECT_EQ(JobWaitBucketOfHit(y1, 1, "7"), "5");
    EXPECT_EQ(JobWaitBucketOfHit(y1, 2, "7"), "7") << "a name without a bucket keeps the current one";
    EXPECT_EQ(JobWaitBucketOfHit(y1, 3, "7"), "");
    EXPECT_EQ(JobWaitBucketOfHit(y1, -1, "7"), "");
}
