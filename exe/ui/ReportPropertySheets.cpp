#include "ReportPropertySheets.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "CListCtrl.h"
#include "DataViewCollectionProperties.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "PropertySheetFrame.h"
#include "SheetFactories.h"
#include "VantrelQueryDefinition.h"

#include <map>
#include <memory>

namespace
{
// The frame that hosts a sheet of the list's rows: the list's frame when it hosts sheets,
// else that frame's frame, else the data viewer the main window picks for the report.
CWnd* ReportSheetFrameOf(CListCtrl* list, const CVantrelQueryDefinition& definition)
{
    CWnd* frame = list->GetParentFrame();
    if (frame && !dynamic_cast<IPropertySheetFrame*>(frame))
        frame = frame->GetParentFrame();
    if (frame && dynamic_cast<IPropertySheetFrame*>(frame))
        return frame;
    CVantrelAppWndLink* app = GetAppWnd();
    CMainFrameLink* viewer =
        app ? app->GetDataViewerForReport(definition.m_strSystemName, 0, definition.m_strLibraryName,
                                          definition.m_strCollectionName, CString(), 0)
            : nullptr;
    CWnd* viewerWnd = viewer ? CWnd::FromHandle(viewer->GetWindowHandle()) : nullptr;
    return viewerWnd && dynamic_cast<IPropertySheetFrame*>(viewerWnd) ? viewerWnd : nullptr;
}
} // namespace

BOOL OpenReportPropertySheet(CListCtrl* list, CVantrelQueryDefinition& definition, CODBCDataManager* manager,
                             std::vector<int>& records, int page, const CString& caller, CMainFrameLink* mainFrame,
                             SheetMap& sheets, IPropertySheetOwner* owner, HWND* sheetFrame)
{
    if (!list || records.empty())
        return FALSE;
    CWnd* frame = ReportSheetFrameOf(list, definition);
    const HWND mainHandle = mainFrame ? mainFrame->GetWindowHandle() : nullptr;
    std::unique_ptr<CPropertySheet> made(
        definition.CreateReportPropSheet(list, manager, page, CString(), &records, caller, mainHandle));
    auto* sheet = dynamic_cast<CAppPropertySheet*>(made.get());
    if (!sheet)
    {
        VANTREL_LOG("The report definition made no property sheet", LOG_ERROR, "OpenReportPropertySheet");
        return FALSE;
    }
    // The sheet leaves the owner's map when its window goes.
    sheet->m_pOwnerFolder = owner;
    if (frame && sheet->OpenPropertySheet(frame, &sheets))
    {
        made.release();
        if (sheetFrame)
            *sheetFrame = frame->GetSafeHwnd();
    }
    else
    {
        if (!sheet->Create(nullptr))
        {
            VANTREL_LOG("Cannot create the property sheet", LOG_ERROR, "OpenReportPropertySheet");
            return FALSE;
        }
        made.release();
        sheets[sheet->GetSafeHwnd()] = sheet;
        sheet->ShowWindow(SW_SHOW);
    }
    sheet->ShowRecordQuickView(records, manager, manager ? nullptr : list);
    sheet->SetActivePageIndex(page);
    return TRUE;
}

BOOL OpenCollectionProperties(CVantrelQueryDefinition& definition, IVantrelWindow* view, CWnd* owner,
                              CVirtualDataManager* manager, const CString& system, CMainFrameLink* mainFrame,
                              SheetMap& sheets)
{
    if (const CollectionPropertiesOpener opener = GetCollectionPropertiesOpener(definition.m_iComponentType))
        return opener(definition, view);
    // The collection sheets of the job-wait, system, disk, SQL monitor and plan-cache
    // collections, by class name.
    const std::map<int, const char*> classes = {{1, "CVorskPropertiesSheet"},
                                                {5, "CZYVPropertiesSheet"},
                                                {7, "CQXColPropertiesSheet"},
                                                {8, "CPCColPropertiesSheet"},
                                                {9, "CPCColPropertiesSheet"}};
    const auto sheetClass = classes.find(definition.m_iComponentType);
    const TypedSheetFactory factory =
        sheetClass == classes.end() ? TypedSheetFactory() : GetTypedSheetFactory(sheetClass->second);
    if (!factory || !mainFrame)
        return FALSE;
    SheetRequest request;
    request.m_strSystem = system;
    request.m_pDefinition = &definition;
    request.m_pDataManager = manager;
    CAppPropertySheet* sheet = factory(owner, request);
    if (!sheet)
        return FALSE;
    if (!sheet->OpenPropertySheet(CWnd::FromHandle(mainFrame->GetWindowHandle()), &sheets) && !sheet->GetSafeHwnd())
        delete sheet;
    return TRUE;
}
