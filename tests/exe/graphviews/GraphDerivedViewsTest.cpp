// The rules of the collection kinds' graph views and of a graph's capture.
#include "GraphCollectionSheet.h"
#include "VantrelSRGraphView.h"

#include <gtest/gtest.h>

TEST(GraphDerivedViews, TheWaitBucketOfASeriesComesFromItsName)
{
    struct Case
    {
        const char* name;
        const char* current;
        const char* bucket;
    };
    const Case cases[] = {
        {"JBVPDLY_SEC", "9", "01"}, {"WAIT01E", "9", "01"},  {"BKT_01T", "9", "01T"}, {"BKT_02A", "", "02A"},
        {"BKT_02D", "", "02D"},     {"WAITB07", "", "7"},    {"WAITB32", "", "32"},   {"WAITB01", "", "1"},
        {"WAITB33", "5", "5"},      {"WAITB00", "5", "5"},   {"W07", "5", "5"},       {"CPUSEC", "5", "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaitBucketOfSeries(c.name, c.current), c.bucket) << c.name;
}

TEST(GraphDerivedViews, AFixedRangeStartsAtItsIntervalCountedFromTheFirst)
{
    struct Case
    {
        int fixedStart;
        int startingInterval;
        int firstRowInterval;
        int record;
    };
    const Case cases[] = {
        {12, 5, 0, 8},  // the starting interval counts
        {12, 1, 3, 10}, // a starting interval of 1: the first row's
        {12, 0, 3, 10},
        {2, 5, 0, 1}, // before the first interval: the first record
        {5, 5, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedRangeStartRecord(c.fixedStart, c.startingInterval, c.firstRowInterval), c.record)
            << c.fixedStart << " " << c.startingInterval << " " << c.firstRowInterval;
}

TEST(GraphDerivedViews, TheCapturesZoomFollowsTheWindowsWidthUpToFullHd)
{
    EXPECT_EQ(GraphCaptureZoomText(1300), "50");
    EXPECT_EQ(GraphCaptureZoomText(1920), "34");
    EXPECT_EQ(GraphCaptureZoomText(3840), "34");
    EXPECT_EQ(GraphCaptureZoomText(0), "0");
    EXPECT_EQ(GraphCaptureZoomText(-5), "0");
}

TEST(GraphDerivedViews, AGraphImageIsWrittenAtTheChosenNameWithJpgOnlyWhenItHasNoExtension)
{
    EXPECT_EQ(GraphImageFilePath("/tmp/out/cpu.jpg"), "/tmp/out/cpu.jpg");
    EXPECT_EQ(GraphImageFilePath("/tmp/out/cpu"), "/tmp/out/cpu.jpg");
    EXPECT_EQ(GraphImageFilePath("/tmp/out/cpu.JPG"), "/tmp/out/cpu.JPG");
    EXPECT_EQ(GraphImageFilePath("/tmp/v1.2/cpu"), "/tmp/v1.2/cpu.jpg");
}
