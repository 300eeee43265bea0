#pragma once
// The statements of the interval summary sheet's totals pages: counters summed over the
// threads and tasks of one interval, the wait-bucket totals, the interval's situations and
// the jobs in a bad current wait. "<<INTERVAL>>" and "<<FIELDNUM>>" stay in the template.
#include "CString.h"

#include <vector>

namespace IntervalTotals
{
enum Kind
{
    kPhysicalDisk = 0,
    kBucketTotals = 2,
    kIfs = 6,
    kLogicalDb = 7,
    kSituations = 10,
    kBadCurrentWaits = 11,
};

struct Bucket
{
    int number = 0;
    CString description;
};

struct Input
{
    int kind = kPhysicalDisk;
    bool jobWait = true;
    bool summarized = false;
    // The collection's member name as the tables of the analyses carry it.
    CString member;
    int vrm = 0;
    // Entry n is bucket n; entry 0 is not used.
    std::vector<Bucket> buckets;
};

// The sheet's caption of the kind's page.
CString Caption(int kind);
// "Interval summary - " and the caption; the ranked jobs' ends in " - Job rankings".
CString ReportDescription(int kind);
// The current-wait buckets of the bad-wait list; 20 from release 7.3 on.
std::vector<int> CurrentWaitBuckets(int vrm);
CString BuildTemplate(const Input& input);

struct SortOrder
{
    int column = -1;
    bool ascending = true;
};
// The kind's order while the list has none of its own; column -1 leaves the first column.
SortOrder DefaultSort(int kind);
// "<<FIELDNUM>>": the sort column from 1, " DESC" when descending; "1" without one.
CString FieldNumber(const SortOrder& order);
} // namespace IntervalTotals
