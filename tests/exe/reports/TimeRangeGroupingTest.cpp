// Time-range groupings: names, the finest grouping of an interval size, the menu and the
// SQL of the grouping key and the axis label in the three dialects.
#include "TimeRangeGrouping.h"

#include "CMenu.h"
#include "ReportIds.h"
#include "VantrelPreferences.h"
#include "SourcePath.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cmath>

namespace
{
TEST(TimeRangeGroupingTest, NamesAndTheFinestGroupingOfAnIntervalSize)
{
    EXPECT_EQ(CTimeRangeGrouping::GetTimeRangeGroupName(20, false), "");
    EXPECT_EQ(CTimeRangeGrouping::GetTimeRangeGroupName(-1, true), "");
    EXPECT_EQ(CTimeRangeGrouping::GetTimeRangeGroupName(0, true), "[Interval] end time (Collected interval size)");
    EXPECT_EQ(CTimeRangeGrouping::GetTimeRangeGroupName(17, true), "Interval end date (24 hour intervals)");
    EXPECT_EQ(CTimeRangeGrouping::GetTimeRangeGroupName(19, false), "All data");
    EXPECT_EQ(CTimeRangeGrouping::GetMaxTimeRangeGroup(), 19);

    const struct
    {
        double seconds;
        int group;
    } cases[] = {{0.01, 1},     {0.0089, 0},  {0.1, 2},     {1.0, 3},    {5.0, 4},      {10.0, 5},     {15.0, 6},
                 {15.1, 0},     {14.9, 6},    {30.0, 7},    {60.0, 8},   {61.0, 0},     {300.0, 9},    {600.0, 10},
                 {900.0, 11},   {1800.0, 12}, {3600.0, 13}, {4000.0, 0}, {14400.0, 14}, {28800.0, 15}, {43200.0, 16},
                 {86400.0, 17}, {1e9, 17},    {0.0, 0},     {-15.0, 0},  {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CTimeRangeGrouping::GetMinTimeRangeGroup(c.seconds), c.group) << c.seconds;
}

std::vector<UINT> Commands(const CMenu& menu)
{
    std::vector<UINT> ids;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        ids.push_back(menu.GetMenuItemID(i));
    return ids;
}

TEST(TimeRangeGroupingTest, TheMenuOffersWhatTheCollectionAllows)
{
    const CTimeRangeGrouping grouping(0);
    CMenu menu;
    menu.CreatePopupMenu();
    grouping.BuildTimeRangeGroupMenu(&menu, 3, 300);
    std::vector<UINT> expected = {ID_TIMERANGE_SET_DEFAULT, 0, ID_TIMERANGE_GROUP_FIRST};
    for (UINT k = 9; k <= 19; ++k)
        expected.push_back(ID_TIMERANGE_GROUP_FIRST + k);
    EXPECT_EQ(Commands(menu), expected);
    EXPECT_EQ(menu.GetMenuDefaultItem(0), ID_TIMERANGE_GROUP_FIRST + 9);
    CString text;
    menu.GetMenuString(ID_TIMERANGE_GROUP_FIRST + 9, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "5 minute intervals");

    CMenu zero;
    zero.CreatePopupMenu();
    grouping.BuildTimeRangeGroupMenu(&zero, 0, 300);
    EXPECT_EQ(zero.GetMenuDefaultItem(0), ID_TIMERANGE_GROUP_FIRST);

    // Without a current grouping the preference is the default and nothing can be set.
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", 11, FALSE);
    CMenu all;
    all.CreatePopupMenu();
    grouping.BuildTimeRangeGroupMenu(&all, -1, -1);
    EXPECT_EQ(all.GetMenuItemCount(), 20);
    EXPECT_EQ(all.GetMenuItemID(0), ID_TIMERANGE_GROUP_FIRST);
    EXPECT_EQ(all.GetMenuDefaultItem(0), ID_TIMERANGE_GROUP_FIRST + 11);
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", 0, FALSE);

    CMenu day;
    day.CreatePopupMenu();
    grouping.BuildTimeRangeGroupMenu(&day, 25, 86400);
    EXPECT_EQ(day.GetMenuItemCount(), 2 + 4);
    EXPECT_EQ(day.GetMenuDefaultItem(0), static_cast<UINT>(-1)) << "a grouping above 19 marks nothing";
}

TEST(TimeRangeGroupingTest, DialectRewritesOfTheFiveSecondKey)
{
    const CString host = CTimeRangeGrouping(0).BuildTimeRangeGroupBy(4, "INTENDSTR");
    EXPECT_EQ(host, "SUBSTR(CHAR(INTENDSTR), 1, 16) CONCAT CHAR(INTEGER(INTEGER(SUBSTR(CHAR(INTENDSTR), 18, 2)) / "
                    "DOUBLE(5)))");
    EXPECT_EQ(CTimeRangeGrouping(1).BuildTimeRangeGroupBy(4, "INTENDSTR"),
              "SUBSTR((INTENDSTR), 1, 16) || (((SUBSTR((INTENDSTR), 18, 2)) / (5)))");
    EXPECT_EQ(CTimeRangeGrouping(2).BuildTimeRangeGroupBy(4, "INTENDSTR"),
              "SUBSTR(TO_CHAR(INTENDSTR), 1, 16) CONCAT TO_CHAR(((SUBSTR(TO_CHAR(INTENDSTR), 18, 2)) / (5)))");
    EXPECT_EQ(CTimeRangeGrouping(5).BuildTimeRangeGroupBy(4, "INTENDSTR"), host);
    for (int kind : {0, 1, 2})
    {
        EXPECT_EQ(CTimeRangeGrouping(kind).BuildTimeRangeGroupBy(19, "INTENDSTR"), "1");
        EXPECT_EQ(CTimeRangeGrouping(kind).BuildTimeRangeGroupBy(20, "INTENDSTR"), "");
        EXPECT_EQ(CTimeRangeGrouping(kind).BuildTimeRangeLabel(-1), "");
    }
    EXPECT_EQ(CTimeRangeGrouping(0).BuildTimeRangeGroupBy(0, "INTENDSTR"), "INTENDSTR");
    EXPECT_EQ(CTimeRangeGrouping(2).BuildTimeRangeGroupBy(0, "CHAR(X)"), "TO_CHAR(X)");
}

TEST(TimeRangeGroupingTest, LabelsFollowTheDisplayPreferences)
{
    const CTimeRangeGrouping grouping(0);
    EXPECT_TRUE(grouping.BuildTimeRangeLabel(0).Q().endsWith(QStringLiteral(", 18, 2) ")));
    EXPECT_TRUE(grouping.BuildTimeRangeLabel(1).Q().endsWith(QStringLiteral(", 18, 6) ")));
    CVantrelPreferences::SetInt("ShowMilliseconds", 1, FALSE);
    EXPECT_TRUE(grouping.BuildTimeRangeLabel(0).Q().endsWith(QStringLiteral(", 18, 6) ")));
    CVantrelPreferences::SetInt("ShowMilliseconds", 0, FALSE);
    CVantrelPreferences::SetInt("XAxisDates", 0, FALSE);
    EXPECT_EQ(grouping.BuildTimeRangeLabel(5), "SUBSTR(CHAR(MAX(INTENDSTR)), 12, 2) CONCAT ':' CONCAT "
                                               "SUBSTR(CHAR(MAX(INTENDSTR)), 15, 2) CONCAT ':' CONCAT "
                                               "SUBSTR(CHAR(MAX(INTENDSTR)), 18, 2) ");
    EXPECT_TRUE(grouping.BuildTimeRangeLabel(10).Q().startsWith(QStringLiteral("SUBSTR(CHAR(MAX(INTENDSTR)), 6, 2)")))
        << "month and day whatever the preference";
    CVantrelPreferences::SetInt("XAxisDates", 1, FALSE);
}

// Every key and label of the 20 groupings in the three dialects against the file beside
// the test (the defaults of the display preferences).
TEST(TimeRangeGroupingTest, KeysAndLabelsOfEveryGrouping)
{
    QString written;
    for (int kind : {0, 1, 2})
    {
        const CTimeRangeGrouping grouping(kind);
        for (int number = 0; number <= 19; ++number)
        {
            written += QStringLiteral("%1 %2 key   %3\n")
                           .arg(kind)
                           .arg(number)
                           .arg(grouping.BuildTimeRangeGroupBy(number, "INTENDSTR").Q());
            written +=
                QStringLiteral("%1 %2 label %3\n").arg(kind).arg(number).arg(grouping.BuildTimeRangeLabel(number).Q());
        }
    }
    QFile golden(QString::fromStdString(SourcePath(VANTREL_REPORTS_GOLDEN_DIR "/time_range_sql.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(written.toStdString(), QString::fromUtf8(golden.readAll()).toStdString());
}
} // namespace
