#include "SWIntervalReportPageBuckets.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageBuckets, CSWIntervalReportListPage)
