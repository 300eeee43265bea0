#pragma once
// Opening the property sheets of a report's rows from a view: the report definition's
// properties sheet over the selected records, and the sheet of the report's collection.
// User-interface thread only.
#include "CString.h"
#include "PropertySheetOwner.h"

#include <vector>

class CListCtrl;
class CMainFrameLink;
class CODBCDataManager;
class CVantrelQueryDefinition;
class CVirtualDataManager;
class CWnd;
class IVantrelWindow;

// The report properties sheet of the records (not empty), started on the page: shown in
// the frame that hosts sheets of the list, else on its own; kept in the map until its
// window goes. FALSE when the definition made no sheet. The hosting frame's handle goes
// to sheetFrame when there is one.
BOOL OpenReportPropertySheet(CListCtrl* list, CVantrelQueryDefinition& definition, CODBCDataManager* manager,
                             std::vector<int>& records, int page, const CString& caller, CMainFrameLink* mainFrame,
                             SheetMap& sheets, IPropertySheetOwner* owner, HWND* sheetFrame);

// The collection's properties: the opener of the report's component, else the
// component's collection sheet by class name, opened over the main frame. FALSE when the
// component has neither.
BOOL OpenCollectionProperties(CVantrelQueryDefinition& definition, IVantrelWindow* view, CWnd* owner,
                              CVirtualDataManager* manager, const CString& system, CMainFrameLink* mainFrame,
                              SheetMap& sheets);
