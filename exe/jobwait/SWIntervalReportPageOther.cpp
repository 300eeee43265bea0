#include "SWIntervalReportPageOther.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageOther, CSWIntervalReportListPage)
