// The call-stack rows' program and module commands: the host object's sheet.
#include "VirtualListCtrl.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "HostApi.h"
#include "MainFrameLink.h"
#include "SheetFactories.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

namespace
{
constexpr const char* kObjectSheetClass = "CVantrelObjectPropertiesSheet";
constexpr const char* kCallStackCaption = "KVD Vantrel for Halvos";
} // namespace

void CVirtualListCtrl::ShowCallStackObject(bool bModule)
{
    const char* handler = bModule ? "CVirtualListCtrl::OnViewModule" : "CVirtualListCtrl::OnViewCallStackPgm";
    if (RefuseWhenBusy(handler))
        return;
    const CString type = bModule ? "*MODULE" : "*PGM";
    std::vector<int> rows;
    GetSelectedRows(rows);
    for (int row : rows)
    {
        const CString text = GetListCellText(this, row, bModule ? m_nCallStackModuleColumn : m_nCallStackProgramColumn);
        const int slash = text.Find('/');
        if (slash < 1)
            continue;
        const CString library = text.Left(slash);
        const CString object = text.Mid(slash + 1);
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(CVirtualList::GetSystemName(), this, error, 0);
        if (!session)
        {
            if (bModule)
                continue;
            return;
        }
        if (!CheckObject_CHKOBJ(session, library, object, type, CString(), FALSE))
            continue;
        if (!bModule)
            VANTREL_LOG(handler, LOG_DEBUG, handler);
        SheetRequest request;
        request.m_strSystem = CVirtualList::GetSystemName();
        request.m_strObjectType = type;
        request.m_strLibrary = library;
        request.m_strObject = object;
        const TypedSheetFactory factory = GetTypedSheetFactory(kObjectSheetClass);
        std::unique_ptr<CAppPropertySheet> sheet(factory ? factory(this, request) : nullptr);
        if (!sheet)
        {
            VANTREL_LOG("The object properties sheet is not available", LOG_ERROR, handler);
            return;
        }
        // Both variants show the sheet as a view of the main frame when there is one.
        CMainFrameLink* frame = GetMainFrame();
        CWnd* frameWnd = frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr;
        if (frameWnd && sheet->OpenPropertySheet(frameWnd, &m_mapSheets))
        {
            sheet.release();
            return;
        }
        if (sheet->Create(nullptr))
        {
            CAppPropertySheet* shown = sheet.release();
            m_mapSheets[shown->GetSafeHwnd()] = shown;
            shown->ShowWindow(SW_SHOW);
        }
        return;
    }
    const CString text = bModule ? "The selected module does not exist on the system."
                                 : "The selected program does not exist on the system.";
    // The information box goes to the owner's message line, else the main window's.
    auto* owner = dynamic_cast<IVantrelWindow*>(CWnd::FromHandle(GetMessageOwner()));
    if (IErrorLine* line = owner ? owner->GetErrorLine() : nullptr)
        line->ShowMessageBox(owner->GetWindowHandle(), text, MB_ICONINFORMATION, kCallStackCaption, 0, 0, FALSE);
    else if (CVantrelAppWndLink* app = GetAppWnd())
        app->ShowMessageBox(GetSafeHwnd(), text, MB_ICONINFORMATION, kCallStackCaption, 0, 0, FALSE);
}
