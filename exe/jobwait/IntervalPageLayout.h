#pragma once
// The rows the interval list and record pages add under the general-information block.
#include "Win32Types.h"

class CSWIntervalReportPage;

// The heading across the page in the first row under the block (when the template has
// one), the list from the row below it to the bottom right corner, growing with the page.
void PlaceHeadingAndList(CSWIntervalReportPage& page, UINT heading, UINT list, BOOL bFirstPass);
