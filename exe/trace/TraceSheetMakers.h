#pragma once
// The makers of the trace collection's properties sheet and of the trace report
// properties sheet; the sheets' own library registers them. Without a maker the
// collection's properties are not shown (logged) and a report has no sheet.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <map>
#include <vector>

class CAppPropertySheet;
class CODBCDataManager;
class IPropertySheetOwner;
class CPexColData;
class CPexDataDefinition;
class CPropertySheet;
class CWnd;
class IVantrelWindow;

struct PexCollectionSheetArgs
{
    const CPexColData* record = nullptr;
    IVantrelWindow* owner = nullptr;
    CPexDataDefinition* definition = nullptr; // the sheet owns it
    CODBCDataManager* manager = nullptr;
    // The folder that opened the sheet and the map that keeps it; null from elsewhere.
    IPropertySheetOwner* folder = nullptr;
    std::map<HWND, CAppPropertySheet*>* openSheets = nullptr;
    int startPage = 0;
};
struct PexReportSheetArgs
{
    CPexDataDefinition* definition = nullptr;
    CWnd* parent = nullptr;
    CODBCDataManager* manager = nullptr;
    int startPage = 0;
    CString recordKey;
    const std::vector<int>* selectedRows = nullptr;
    CString startPageTitle;
    HWND mainFrame = nullptr;
};

namespace TraceSheetMakers
{
// Opens the sheet; 0 when it was opened.
using CollectionSheetMaker = std::function<int(const PexCollectionSheetArgs& args)>;
using ReportSheetMaker = std::function<CPropertySheet*(const PexReportSheetArgs& args)>;
void RegisterCollectionSheet(CollectionSheetMaker maker);
void RegisterReportSheet(ReportSheetMaker maker);
const CollectionSheetMaker& CollectionSheet();
const ReportSheetMaker& ReportSheet();
} // namespace TraceSheetMakers
