#include "SWIntervalReportPageIFS.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageIFS, CSWIntervalReportListPage)
