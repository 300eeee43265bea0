#include "IntervalPageLayout.h"

#include "SWIntervalReportPage.h"

double IntervalColumnStop(int stop)
{
    // Labels, the first values, the status labels, the job button's end, the primary button,
    // the second labels, the refresh button and short values, the interval edit, the previous
    // button, the spinner and the next button.
    static constexpr double kStops[] = {0, 0.155, 0.32, 0.395, 0.555, 0.6, 0.725, 0.8, 0.88, 0.92, 0.95, 1, 1};
    return stop <= 0 ? 0 : stop >= kRightEdge ? 1 : kStops[stop];
}

const std::vector<std::vector<IntervalBlockCell>>& IntervalBlockRows(bool bJobWait)
{
    // The first row, the thread's and the interval's controls, is that of both kinds of page.
    static const std::vector<IntervalBlockCell> kFirstRow = {
        {IDC_ITV_TYPE_LABEL, 0, 1},     {IDC_ITV_JOB, 1, 4},      {IDC_ITV_PRIMARY, 4, 5},
        {IDC_ITV_INTERVAL_LABEL, 5, 6}, {IDC_ITV_REFRESH, 6, 7},  {IDC_ITV_INTERVAL, 7, 8},
        {IDC_ITV_PREVIOUS, 8, 9},       {IDC_ITV_SPIN, 9, 10},    {IDC_ITV_NEXT, 10, 11}};
    static const std::vector<std::vector<IntervalBlockCell>> kJobWait = {
        kFirstRow,
        {{IDC_ITV_SUBSYSTEM_LABEL, 0, 1}, {IDC_ITV_SUBSYSTEM, 1, 2}, {IDC_ITV_STATUS_LABEL, 2, 3},
         {IDC_ITV_STATUS, 3, 5}, {IDC_ITV_FUNCTION_LABEL, 5, 6}, {IDC_ITV_FUNCTION, 6, 7}, {IDC_ITV_POOL_LABEL, 7, 8},
         {IDC_ITV_POOL, 8, 9}},
        {{IDC_ITV_USER_LABEL, 0, 1}, {IDC_ITV_USER, 1, 2}, {IDC_ITV_STATE_LABEL, 2, 3}, {IDC_ITV_STATE, 3, 5},
         {IDC_ITV_CPU_LABEL, 5, 6}, {IDC_ITV_CPU, 6, 7}, {IDC_ITV_PRIORITY_LABEL, 7, 8}, {IDC_ITV_PRIORITY, 8, 9}},
        {{IDC_ITV_WAIT_LABEL, 0, 1}, {IDC_ITV_WAIT, 1, 5}, {IDC_ITV_WAIT_DURATION_LABEL, 5, 6},
         {IDC_ITV_WAIT_DURATION, 6, 9}},
        {{IDC_ITV_WAIT_OBJECT_LABEL, 0, 1}, {IDC_ITV_WAIT_OBJECT, 1, 5}, {IDC_ITV_DURATION_LABEL, 5, 6},
         {IDC_ITV_DURATION, 6, 9}},
        {{IDC_ITV_HOLDER_LABEL, 0, 1}, {IDC_ITV_HOLDER, 1, 5}, {IDC_ITV_END_LABEL, 5, 6}, {IDC_ITV_END, 6, 9}},
        {{IDC_ITV_CLIENT_CHOICE, 0, 1}, {IDC_ITV_CLIENT, 1, 5}, {IDC_ITV_TEMP_STORAGE_LABEL, 5, 6},
         {IDC_ITV_TEMP_STORAGE, 6, 9}}};
    static const std::vector<std::vector<IntervalBlockCell>> kSystem = {
        kFirstRow,
        {{IDC_ITV_SUBSYSTEM_LABEL, 0, 1}, {IDC_ITV_SUBSYSTEM, 1, 2}, {IDC_ITV_THREAD_NAME, 2, 5},
         {IDC_ITV_JOB_TYPE_LABEL, 5, 6}, {IDC_ITV_JOB_TYPE, 6, 7}, {IDC_ITV_POOL_LABEL, 7, 8}, {IDC_ITV_POOL, 8, 9}},
        {{IDC_ITV_USER_LABEL, 0, 1}, {IDC_ITV_USER, 1, 2}, {IDC_ITV_STATE_LABEL, 2, 3}, {IDC_ITV_STATE, 3, 4},
         {IDC_ITV_CPU_LABEL, 5, 6}, {IDC_ITV_CPU, 6, 7}, {IDC_ITV_PRIORITY_LABEL, 7, 8}, {IDC_ITV_PRIORITY, 8, 9}},
        {{IDC_ITV_WAIT_LABEL, 0, 1}, {IDC_ITV_WAIT, 1, 2}, {IDC_ITV_WAIT_DURATION_LABEL, 5, 6},
         {IDC_ITV_WAIT_DURATION, 6, 11}},
        {{IDC_ITV_ACTIVE_THREADS_LABEL, 0, 1}, {IDC_ITV_ACTIVE_THREADS, 1, 2}, {IDC_ITV_THREAD_COUNT_LABEL, 2, 3},
         {IDC_ITV_THREAD_COUNT, 3, 4}, {IDC_ITV_DURATION_LABEL, 5, 6}, {IDC_ITV_DURATION, 6, 11}},
        {{IDC_ITV_TEMP_STORAGE_LABEL, 0, 1}, {IDC_ITV_TEMP_STORAGE, 1, 5}, {IDC_ITV_END_LABEL, 5, 6},
         {IDC_ITV_END, 6, kRightEdge}}};
    return bJobWait ? kJobWait : kSystem;
}

void PlaceIntervalBlock(CSWIntervalReportPage& page, bool bJobWait, double firstRow, BOOL bFirstPass)
{
    double row = firstRow;
    for (const auto& cells : IntervalBlockRows(bJobWait))
    {
        for (const IntervalBlockCell& cell : cells)
            if (page.GetDlgItem(cell.id))
                page.PlaceInRows(static_cast<int>(cell.id), IntervalColumnStop(cell.left),
                                 IntervalColumnStop(cell.right), row, row + 1, bFirstPass);
        ++row;
    }
}

void PlaceHeadingAndList(CSWIntervalReportPage& page, UINT heading, UINT list, BOOL bFirstPass)
{
    const double row = page.m_dCurrentRow + page.GeneralInfoRows();
    if (page.GetDlgItem(heading))
        page.PlaceInRows(static_cast<int>(heading), 0, 1, row, row + 1, bFirstPass);
    if (page.GetDlgItem(list))
        page.PlaceInRows(static_cast<int>(list), 0, 1, row + 1, page.m_grid.m_dRows, bFirstPass);
}
