#pragma once
// The general-information block of the interval detail pages and the rows the list and
// record pages add under it.
#include "Win32Types.h"

#include <vector>

class CSWIntervalReportPage;

// Controls of the general-information block: labels, then values and buttons.
enum IntervalBlockId : UINT
{
    IDC_ITV_TYPE_LABEL = 3503,
    IDC_ITV_INTERVAL_LABEL = 2166,
    IDC_ITV_SUBSYSTEM_LABEL = 3514,
    IDC_ITV_STATUS_LABEL = 3515,
    IDC_ITV_FUNCTION_LABEL = 3501,
    IDC_ITV_POOL_LABEL = 3711,
    IDC_ITV_USER_LABEL = 3263,
    IDC_ITV_STATE_LABEL = 3262,
    IDC_ITV_CPU_LABEL = 3265,
    IDC_ITV_PRIORITY_LABEL = 3714,
    IDC_ITV_WAIT_LABEL = 3264,
    IDC_ITV_WAIT_DURATION_LABEL = 7339,
    IDC_ITV_WAIT_OBJECT_LABEL = 3902,
    IDC_ITV_DURATION_LABEL = 3480,
    IDC_ITV_HOLDER_LABEL = 3461,
    IDC_ITV_END_LABEL = 3484,
    IDC_ITV_TEMP_STORAGE_LABEL = 3868,
    IDC_ITV_CLIENT_LABEL = 3462,
    IDC_ITV_JOB_TYPE_LABEL = 3520,
    IDC_ITV_ACTIVE_THREADS_LABEL = 3849,
    IDC_ITV_THREAD_COUNT_LABEL = 3848,
    IDC_ITV_JOB = 1114,
    IDC_ITV_PRIMARY = 1098,
    IDC_ITV_REFRESH = 1767,
    IDC_ITV_INTERVAL = 1692,
    IDC_ITV_PREVIOUS = 1097,
    IDC_ITV_SPIN = 1765,
    IDC_ITV_NEXT = 1096,
    IDC_ITV_SUBSYSTEM = 4162,
    IDC_ITV_STATUS = 4163,
    IDC_ITV_FUNCTION = 4157,
    IDC_ITV_POOL = 4265,
    IDC_ITV_USER = 4051,
    IDC_ITV_STATE = 4050,
    IDC_ITV_CPU = 4158,
    IDC_ITV_PRIORITY = 4268,
    IDC_ITV_WAIT = 2172,
    IDC_ITV_WAIT_DURATION = 4052,
    IDC_ITV_WAIT_OBJECT = 1168,
    IDC_ITV_DURATION = 4149,
    IDC_ITV_HOLDER = 2482,
    IDC_ITV_END = 4153,
    IDC_ITV_CLIENT_CHOICE = 7393,
    IDC_ITV_CLIENT = 2852,
    IDC_ITV_TEMP_STORAGE = 4374,
    // A system collection's job values: the thread's name, the job type, its active
    // threads and its thread count.
    IDC_ITV_THREAD_NAME = 4368,
    IDC_ITV_JOB_TYPE = 2886,
    IDC_ITV_ACTIVE_THREADS = 4371,
    IDC_ITV_THREAD_COUNT = 4370,
};

// The block's column stops c1 … c11 as fractions of the page's width; stop 0 is the left
// edge and kRightEdge the right one.
inline constexpr int kRightEdge = 12;
double IntervalColumnStop(int stop);

// A control of the block between two stops of one grid row.
struct IntervalBlockCell
{
    UINT id;
    int left;
    int right;
};
// The block's rows, top to bottom: seven on a job-wait page, six on a system collection's.
const std::vector<std::vector<IntervalBlockCell>>& IntervalBlockRows(bool bJobWait);

// The block's controls that the template has, from the grid row given down, one row each.
void PlaceIntervalBlock(CSWIntervalReportPage& page, bool bJobWait, double firstRow, BOOL bFirstPass);

// The heading across the page in the first row under the block (when the template has
// one), the list from the row below it to the bottom right corner, growing with the page.
void PlaceHeadingAndList(CSWIntervalReportPage& page, UINT heading, UINT list, BOOL bFirstPass);
