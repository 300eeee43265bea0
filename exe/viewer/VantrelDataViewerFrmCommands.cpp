// The Data Viewer's own commands: its Data pane, the real-time refresh settings, closing the
// active window, report windows that remember which viewer shows them, and spooled files.
#include "VantrelDataViewerFrm.h"

#include "AppWndLink.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "ControlMessages.h"
#include "Cursor.h"
#include "CRuntimeClass.h"
#include "CView.h"
#include "ChildFrameView.h"
#include "ODBCDataManager.h"
#include "Clock.h"
#include "ThreadHelpers.h"
#include "SpoolFileDocument.h"
#include "VantrelChildWnd.h"
#include "FrameInUseGuard.h"
#include "MessageRouting.h"
#include "NumberReleaseText.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

void CVantrelDataViewerFrm::OnToolbarDropDown(NMHDR* header, LRESULT* result)
{
    if (result)
        *result = 0;
    const auto* info = reinterpret_cast<const NMTOOLBAR*>(header);
    if (!info || !IsValidFrame())
        return;
    const UINT button = static_cast<UINT>(info->iItem);
    const UINT menuId = button == kQuickViewButton ? kQuickViewMenu : button == kSaveAsButton ? kSaveAsMenu : 0;
    CMenu menu;
    if (!menuId || !menu.LoadMenu(menuId))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    TrackContextMenu(popup, this, cursor.x, cursor.y, FALSE, FALSE);
}

void CVantrelDataViewerFrm::OnChooseFont()
{
    if (!CVantrelPreferences::ChooseFont(this))
        return;
    if (auto* main = dynamic_cast<CMainFrame*>(GetAppWnd()))
        main->ApplyFontToBars(CVantrelPreferences::GetFont());
}

BOOL CVantrelDataViewerFrm::OnToolTipText(UINT id, NMHDR* header, LRESULT* result)
{
    CString command;
    if (header && command.LoadString(static_cast<UINT>(header->idFrom)))
        SetStatusBarText(command, 0, TRUE);
    return CMainFrame::OnToolTipText(id, header, result);
}

void CVantrelDataViewerFrm::OnViewDATA()
{
    if (!IsValidFrame())
        return;
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, "CVantrelDataViewerFrm::OnViewDATA");
        return;
    }
    FrameInUseGuard guard(this);
    CWaitCursorOnUIThread wait(this);
    CVantrelPane* pane = m_dataPane.Get();
    if (!pane)
    {
        SetError("Data pane is not available", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (pane->IsAutoHideMode())
        pane->SetAutoHideMode(FALSE, 0);
    ShowPane(pane, pane->IsPaneShown() ? FALSE : TRUE, FALSE, TRUE);
    HandActiveViewsToPane(pane);
}

void CVantrelDataViewerFrm::OnUpdateViewDATA(CCmdUI* ui)
{
    CVantrelPane* pane = m_dataPane.Get();
    ui->Enable(pane != nullptr);
    ui->SetCheck(pane && pane->IsPaneShown() && !pane->IsAutoHideMode() ? 1 : 0);
}

void CVantrelDataViewerFrm::ToggleShowNewRealTimeData()
{
    CVantrelPreferences::SetInt("ShowNewRealTimeData", IsShowNewRealTimeData() ? 0 : 1, TRUE);
}

void CVantrelDataViewerFrm::OnUpdateRealTimeCommand(CCmdUI* ui)
{
    ui->Enable(TRUE);
    ui->SetCheck((ui->m_nID == kAutoRefreshCommand ? IsRefreshRealTimeData() : IsShowNewRealTimeData()) ? 1 : 0);
}

void CVantrelDataViewerFrm::OnCloseActiveView()
{
    CVantrelMDIChildWndEx* child = GetActiveChild();
    if (!child)
        return;
    // A report run's hold ends with the window it asked to stop.
    if (g_bGeneratingReports.load())
    {
        child->CancelRunningSQL();
        g_bGeneratingReports = false;
    }
    CloseActiveWindow();
}

CMDIChildWnd* CVantrelDataViewerFrm::CreateReportWindow(CVantrelQueryDefinition* definition)
{
    if (!IsWindow(GetSafeHwnd()))
    {
        DisposeReportDefinition(definition);
        return nullptr;
    }
    bool table = false;
    if (definition)
    {
        definition->m_iDataViewerNumber = m_nFrameNumber;
        table = !definition->m_bGraphMode && !definition->m_ReportRecord.m_bHierarchical;
    }
    CMDIChildWnd* child = CMainFrame::CreateReportWindow(definition);
    if (child && table)
        SetRecPositionText("0");
    return child;
}

BOOL CVantrelDataViewerFrm::CreateSpoolFileView(CDocument* document)
{
    auto* spool = dynamic_cast<ISpoolFileDocument*>(document);
    const CRuntimeClass* viewClass = CRuntimeClass::FromName(kSpoolFileViewClass);
    if (!IsWindow(GetSafeHwnd()) || !spool || !viewClass)
    {
        delete document;
        return FALSE;
    }
    SetCompareMode(FALSE);
    const CString description = SpoolFileViewTitle(spool->GetSpooledFileName(), spool->GetQualifiedJob());
    spool->SetSpoolTitle(description);
    const CString title = NextWindowNumber() + " " + description;
    CVantrelChildWnd* child = LoadDocumentChild(viewClass, document, title, kFrameResource,
                                                static_cast<int>(kSpoolFileIcon), "Cannot create spool file view");
    if (!child)
        return FALSE;
    child->SetWindowTitle(title.GetString());
    child->InitialUpdateFrame(document, TRUE);
    child->ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CVantrelDataViewerFrm::WaitForActiveView(BOOL withSystem, CString& system)
{
    system.Empty();
    const HWND self = GetSafeHwnd();
    if (IsClosingOrInvalidWindow(self))
        return FALSE;
    CMDIChildWnd* child = MDIGetActive();
    CView* view = child ? child->GetActiveView() : nullptr;
    auto* frameView = dynamic_cast<IChildFrameView*>(view);
    if (!frameView || !IsWindow(view->GetSafeHwnd()))
        return FALSE;
    const HWND viewHandle = view->GetSafeHwnd();
    CWnd* cancelTarget = nullptr;
    CVirtualDataManager* manager = frameView->GetCloseDataManager(cancelTarget);
    if (!manager)
        return FALSE;
    // The view may go while the wait pumps; its manager goes with it.
    while (IsWindow(viewHandle) && manager->IsRunning())
    {
        Sleep(100);
        PeekAndPump();
    }
    PeekAndPump();
    Sleep(100);
    if (IsClosingOrInvalidWindow(self) || !IsWindow(viewHandle))
        return FALSE;
    SetFocus();
    if (withSystem)
    {
        auto* odbc = dynamic_cast<CODBCDataManager*>(manager);
        if (!manager->IsCanceling() && !manager->IsCanceled() && odbc && odbc->HasConnection())
            return FALSE;
        if (manager->m_pDefinition)
            system = manager->m_pDefinition->m_strSystemName;
    }
    return TRUE;
}
