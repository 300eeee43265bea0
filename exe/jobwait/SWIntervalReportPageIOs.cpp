#include "SWIntervalReportPageIOs.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageIOs, CSWIntervalReportListPage)
