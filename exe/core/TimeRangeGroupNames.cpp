#include "TimeRangeGroupNames.h"

namespace
{
struct TimeRangeGroupName
{
    const char* choice;
    const char* axisTitle;
};

constexpr TimeRangeGroupName kNames[kTimeRangeGroupCount] = {
    {"Collected interval size", "[Interval] end time (Collected interval size)"},
    {"1/100th second intervals", "Interval end time (1/100th second intervals)"},
    {"1/10th second intervals", "Interval end time (1/10th second intervals)"},
    {"1 second intervals", "Interval end time (1 second intervals)"},
    {"5 second intervals", "Interval end time (5 second intervals)"},
    {"10 second intervals", "Interval end time (10 second intervals)"},
    {"15 second intervals", "Interval end time (15 second intervals)"},
    {"30 second intervals", "Interval end time (30 second intervals)"},
    {"1 minute intervals", "Interval end time (1 minute intervals)"},
    {"5 minute intervals", "Interval end time (5 minute intervals)"},
    {"10 minute intervals", "Interval end time (10 minute intervals)"},
    {"15 minute intervals", "Interval end time (15 minute intervals)"},
    {"30 minute intervals", "Interval end time (30 minute intervals)"},
    {"1 hour intervals", "Interval end time (1 hour intervals)"},
    {"4 hour intervals", "Interval end time (4 hour intervals)"},
    {"8 hour intervals", "Interval end time (8 hour intervals)"},
    {"12 hour intervals", "Interval end time (12 hour intervals)"},
    {"24 hour intervals", "Interval end date (24 hour intervals)"},
    {"Monthly intervals", "Interval end date (Monthly intervals)"},
    {"All data", "Interval end date (All data)"},
};
} // namespace

CString GetTimeRangeGroupName(int grouping, bool axisTitle)
{
    if (grouping < 0 || grouping >= kTimeRangeGroupCount)
        return CString();
    const TimeRangeGroupName& name = kNames[grouping];
    return CString(axisTitle ? name.axisTitle : name.choice);
}
