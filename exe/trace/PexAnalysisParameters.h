#pragma once
// The parameter texts of the trace analysis programs built from their option dialogs'
// results; <<LIBRARYXYZ>> and <<COLLECTION>> are filled in by the caller.
#include "CString.h"

class CPexBrowseJobsParms;
class CPexGenerateCallStacksDlg;
class CPexGenerateHotDataReportsDlg;
class CPexGeneratePDIOReportsDlg;
class CPexGenerateStatsDlg;
class CPexGenerateTCPIPReportsDlg;
class CPexGenerateTPROFReportsDlg;
class CPexTimeFilteringDlg;

namespace PexAnalysisParameters
{
CString CallStacks(const CPexGenerateCallStacksDlg& dialog);
CString HotData(const CPexGenerateHotDataReportsDlg& dialog);
CString DiskIO(const CPexGeneratePDIOReportsDlg& dialog);
CString Statistics(const CPexGenerateStatsDlg& dialog);
CString TCPIP(const CPexGenerateTCPIPReportsDlg& dialog);
CString Profile(const CPexGenerateTPROFReportsDlg& dialog);
CString TimeFilter(const CPexTimeFilteringDlg& dialog);
// A range analysis run without asking: the range and range size 1.
CString TimeRange(const CString& start, const CString& end);

// The same texts from the values themselves, for the runs that do not ask.
CString CallStacks(const CString& options, const CString& start, const CString& end);
CString HotData(const CString& value);
CString DiskIO(const CString& start, const CString& end, const CString& mapping, int rangeSize);
CString TCPIP(const CString& start, const CString& end, const CString& options);
CString Profile(const CString& value, const CString& start, const CString& end);

// A job's key: name, user, number, thread identifier and task count, padded or cut to
// 10, 10, 6, 16 and 16 characters.
CString JobKey(const CString& name, const CString& user, const CString& number, const CString& thread,
               const CString& taskCount);
// The selected jobs of the job browser: one call's line per job, in the browser's order.
CString SelectedJobs(const CPexBrowseJobsParms& parms);
} // namespace PexAnalysisParameters
