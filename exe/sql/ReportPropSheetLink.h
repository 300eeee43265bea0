#pragma once
// The report properties sheet that a report definition makes for a row of its report.
// The user-interface layer registers the sheet's maker at start; until then a definition
// makes no sheet.
#include "Hook.h"
#include "Win32Types.h"

#include <vector>

class CODBCDataManager;
class CPropertySheet;
class CString;
class CWnd;

// (parent, data manager, start page, selected rows, start page title, main frame).
using ReportPropSheetMaker = CPropertySheet*(CWnd*, CODBCDataManager*, int, const std::vector<int>*, const CString&,
                                             HWND);
platform::Hook<ReportPropSheetMaker>& ReportPropSheetFactory();
