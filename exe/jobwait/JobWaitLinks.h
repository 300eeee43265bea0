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
