#include "SWIntervalReportPageCPU.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageCPU, CSWIntervalReportListPage)
