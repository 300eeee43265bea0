#pragma once
// What the job-wait definition reaches of higher subsystems: each owner registers its
// maker at start; until then the definition answers as the base definition does.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

class CODBCDataManager;
class CPropertySheet;
class CVorskDataDefinition;
class CWnd;

struct CIntervalSheetRequest
{
    CVorskDataDefinition* pDefinition = nullptr;
    CWnd* pParent = nullptr;
    CODBCDataManager* pManager = nullptr;
    int nStartPage = 0;
    CString strInterval;
    const std::vector<int>* pSelectedRows = nullptr;
    CString strStartPageTitle;
    HWND hMainFrame = nullptr;
};

// The interval detail sheet of one thread or task, and the interval summary sheet.
using IntervalSheetMaker = std::function<CPropertySheet*(const CIntervalSheetRequest& request)>;
void SetIntervalDetailSheetMaker(IntervalSheetMaker maker);
IntervalSheetMaker GetIntervalDetailSheetMaker();
void SetIntervalSummarySheetMaker(IntervalSheetMaker maker);
IntervalSheetMaker GetIntervalSummarySheetMaker();

// Opens a new report: hands the definition to the data viewer of its collection, which
// then owns it. FALSE, with the definition still the caller's, when no viewer took it.
using JobWaitReportOpener = std::function<BOOL(CVorskDataDefinition* definition)>;
void SetJobWaitReportOpener(JobWaitReportOpener opener);
BOOL OpenJobWaitReport(CVorskDataDefinition* definition);
