#pragma once
// The collection properties of a graph view's report: the sheet registered under the
// collection kind's class name opens with the view, its report and its data manager.
#include "CString.h"

class CVantrelSRGraphView;

// A busy view (or one whose statement still runs) refuses with "Interface already in use."
// and the method's name, on the error line and in the log. No sheet registered: nothing opens.
void OpenGraphCollectionSheet(CVantrelSRGraphView* view, const char* method, const char* sheetClass);

// The wait bucket of a selected series: "01" for JBVPDLY_SEC or a name ending 01E, the
// suffixes 01T, 02A and 02D, a last two digits 1 to 32 without a leading zero; any other
// name longer than three characters, or a shorter one, keeps the current id.
CString WaitBucketOfSeries(const CString& fieldName, const CString& current);

// The record a system-collection graph starts at for a fixed range starting at an interval:
// fixed start - first interval + 1, the first interval being the starting one when above
// 1, else that of the first row. Below 1 stays at the first record.
int FixedRangeStartRecord(int fixedStart, int startingInterval, int firstRowInterval);
