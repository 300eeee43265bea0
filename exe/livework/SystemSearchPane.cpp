#include "SystemSearchPane.h"

#include "AppWndLink.h"
#include "BusyGuard.h"
#include "DockingPaneClasses.h"
#include "FrameSettings.h"
#include "SheetIds.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CVantrelSystemSearchPane, CVantrelSysPane)

BEGIN_MESSAGE_MAP(CVantrelSystemSearchPane, CVantrelSysPane)
ON_COMMAND(ID_COPY_BOOKMARK, OnCopyBookmark)
END_MESSAGE_MAP()

CVantrelSystemSearchPane::CVantrelSystemSearchPane(const CString& system, const Layout& layout)
    : CVantrelSysPane(system), m_layout(layout)
{
}

BOOL CVantrelSystemSearchPane::CreatePane(const DockingPaneRequest& request)
{
    return CreateFromTemplate(m_layout.templateId, request.strTitle, request.pParent, request.bGripper,
                              request.nCommandId, request.dwStyle);
}

void CVantrelSystemSearchPane::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelSysPane::InitResizeLayout(bFirstPass);
    PlaceControlRows(m_layout.places, m_layout.count, FrameSettings().bPaneMsgBar, bFirstPass);
}

void CVantrelSystemSearchPane::ExchangeTexts(BOOL save, std::initializer_list<std::pair<int, CString*>> edits)
{
    for (const auto& [id, text] : edits)
        if (CWnd* control = GetControl(id))
        {
            if (save)
                control->GetWindowText(*text);
            else
                control->SetWindowText(*text);
        }
}

BOOL CVantrelSystemSearchPane::FinishInit()
{
    UpdateData(FALSE);
    SetInitComplete(TRUE);
    return TRUE;
}

CVantrelRPC* CVantrelSystemSearchPane::NamedConnection()
{
    CVantrelRPC* session = GetConnection();
    if (session && session->m_strSystem.CompareNoCase(m_strSystemName) != 0)
        m_strSystemName = session->m_strSystem;
    return session;
}

bool CVantrelSystemSearchPane::Refuse(const CString& error, int focus, const CString& caption)
{
    ShowMessageBox(GetSafeHwnd(), error, MB_OK, caption, 0, 0, FALSE);
    if (CWnd* control = focus ? GetDlgItem(focus) : nullptr)
        control->SetFocus();
    return false;
}

CString CVantrelSystemSearchPane::HandlerName(const char* handler) const
{
    return CString(GetRuntimeClass()->m_lpszClassName) + "::" + handler;
}

void CVantrelSystemSearchPane::OnSearch()
{
    if (!GetSafeHwnd() || RefuseWhenBusy(HandlerName("OnSearch").GetString()))
        return;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    UpdateData(TRUE);
    if (GetAppWnd() && PrepareSearch())
        ShowSearchResults();
}

void CVantrelSystemSearchPane::OnSearch2()
{
    if (!GetSafeHwnd() || RefuseWhenBusy(HandlerName("OnSearch2").GetString()))
        return;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    UpdateData(TRUE);
    if (GetAppWnd() && PrepareSearch())
    {
        CString description;
        const CString sql = TableViewStatement(description);
        OpenStatementReport(sql, description);
        UpdateData(FALSE);
    }
}

void CVantrelSystemSearchPane::OnReset()
{
    if (RefuseWhenBusy(HandlerName("OnReset").GetString()))
        return;
    {
        CBusyGuard<CVantrelPane> guard(this, FALSE);
        UpdateData(TRUE);
        ResetCriteria();
        UpdateData(FALSE);
    }
    OnSearch();
}

void CVantrelSystemSearchPane::OnEditFilters()
{
    if (m_layout.filtersFile)
        EditFiltersFile(m_layout.filtersFile);
}

BOOL CVantrelSystemSearchPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        switch (LOWORD(wParam))
        {
        case IDC_SYSPANE_TABLE_VIEW:
            OnSearch2();
            return TRUE;
        case IDC_SYSPANE_RESET:
            OnReset();
            return TRUE;
        case IDC_SYSPANE_SEARCH:
            OnSearch();
            return TRUE;
        case IDC_SYSPANE_FILTERS:
            if (!m_layout.filtersFile)
                break;
            OnEditFilters();
            return TRUE;
        default:
            break;
        }
    return CVantrelSysPane::OnCommand(wParam, lParam);
}
