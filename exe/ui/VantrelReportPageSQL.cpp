#include "VantrelReportPageSQL.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "SheetResourceIds.h"
#include "TextHelpers.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportPageSQLColumns.h"

IMPLEMENT_DYNAMIC(CVantrelReportPageSQL, CAppPropertyPage)

CVantrelReportPageSQL::CVantrelReportPageSQL(CODBCDataManager* pDataManager)
    : CAppPropertyPage(pDataManager, IDD_REPORT_PAGE_SQL, CString(), "CVantrelReportPageSQL", "Halvos")
{
    if (m_pSourceDefinition)
        m_strSystemName = CapitalizeFirst(m_pSourceDefinition->m_strSystemName);
}

CWnd* CVantrelReportPageSQL::ReportFrame() const
{
    CAppPropertySheet* sheet = GetPropertySheet();
    CWnd* owner = sheet ? sheet->GetOwnerWindow() : nullptr;
    // The owning view may sit in splitter windows: its frame is the first frame above it.
    return owner ? owner->GetParentFrame() : nullptr;
}

BOOL CVantrelReportPageSQL::DoInit()
{
    CVantrelQueryDefinition* definition = m_pSourceDefinition;
    if (!GetPropertySheet() || !definition || !m_pSourceManager)
        return TRUE;
    m_strDescription = definition->m_strDescription;
    if (m_strDescription.IsEmpty())
        m_strDescription = definition->m_strReportDesc;
    if (m_strDescription.IsEmpty())
        if (CWnd* frame = ReportFrame())
            frame->GetWindowText(m_strDescription);
    m_strStartDescription = m_strDescription;
    m_strStartSQL = m_strSQL = definition->m_strSQL;
    m_strInformation = CVantrelReportPageSQLColumns::SourceAndTablesText(*definition);
    if (CVantrelPreferences::GetInt("OverrideFont", 0))
        for (UINT id : {IDC_REPORT_DESCRIPTION, IDC_REPORT_INFORMATION, IDC_REPORT_SQL})
            if (CWnd* box = GetDlgItem(static_cast<int>(id)))
                box->SetFont(CVantrelPreferences::GetFont());
    SetDlgItemText(IDC_REPORT_DESCRIPTION, m_strDescription.GetString());
    SetDlgItemText(IDC_REPORT_INFORMATION, m_strInformation.GetString());
    SetDlgItemText(IDC_REPORT_SQL, m_strSQL.GetString());
    return TRUE;
}

BOOL CVantrelReportPageSQL::DescriptionChanged()
{
    if (GetSafeHwnd() && GetDlgItem(IDC_REPORT_DESCRIPTION))
        GetDlgItemText(IDC_REPORT_DESCRIPTION, m_strDescription);
    m_strDescription.TrimRight();
    return m_strDescription != m_strStartDescription;
}

BOOL CVantrelReportPageSQL::SaveChanges()
{
    CVantrelQueryDefinition* definition = m_pSourceDefinition;
    if (!GetSafeHwnd() || !definition)
        return TRUE;
    GetDlgItemText(IDC_REPORT_DESCRIPTION, m_strDescription);
    m_strDescription.TrimRight();
    GetDlgItemText(IDC_REPORT_SQL, m_strSQL);
    if (m_strSQL != m_strStartSQL)
    {
        definition->SetSQL(m_strSQL);
        definition->ParameterizeSQL();
        // The tables, filters and sorts now come from the new statement.
        definition->ClearTableRefs();
        definition->AnalyseSQL(definition->m_strSQL);
        definition->PrepareFieldCriteria();
    }
    return TRUE;
}

BOOL CVantrelReportPageSQL::CanRunCommand(const char* command)
{
    if (!m_bInitDone)
        return FALSE;
    if (!IsBusy() && !IsDataBusy())
        return TRUE;
    const CString text = CString("Interface already in use.") + command;
    SetError(text, 2, 0, 0, FALSE, TRUE);
    VANTREL_LOG(text, LOG_ERROR, command);
    return FALSE;
}

void CVantrelReportPageSQL::OnApplyChanges()
{
    if (!CanRunCommand("CVantrelReportPageSQL::OnApplyChanges"))
        return;
    CBusyGuard<CAppPropertyPage> guard(this, TRUE);
    if (!GetPropertySheet() || !m_pSourceDefinition)
        return;
    SaveChanges();
    if (m_strDescription != m_strStartDescription)
    {
        if (CWnd* frame = ReportFrame())
            frame->SetWindowText(m_strDescription.GetString());
        m_pSourceDefinition->m_strDescription = m_strDescription;
    }
    else
        SetError("The description has not changed", 2, 0, 0, FALSE, TRUE);
}

void CVantrelReportPageSQL::OnOpenInDV()
{
    if (!CanRunCommand("CVantrelReportPageSQL::OnOpenInDV"))
        return;
    CBusyGuard<CAppPropertyPage> guard(this, TRUE);
    SaveChanges();
    CVantrelQueryDefinition* definition = m_pSourceDefinition;
    if (!definition || !m_pSourceManager)
        return;
    CVantrelAppWndLink* app = GetAppWnd();
    CMainFrameLink* viewer =
        app ? app->GetDataViewerForReport(definition->m_strSystemName, 0, CString(), definition->m_strLibraryName,
                                          definition->m_strCollectionName, definition->m_iComponentType)
            : nullptr;
    CVantrelQueryDefinition* copy = viewer ? m_pSourceManager->CloneDefinition() : nullptr;
    if (!copy)
    {
        SetError("Unable to create report because a Data Viewer window could not be created", 2, 0, 0, FALSE, TRUE);
        return;
    }
    // A list, even when the sheet belongs to a graph.
    copy->m_bGraphMode = false;
    copy->m_bParseSQL = false;
    // Unparsed, the copy keeps the tables it was made with: without them its window could
    // not describe the statement's columns and stayed empty.
    copy->m_bRebuildTableRefs = false;
    if (!PostOpenReportWindow(viewer->GetWindowHandle(), GetSafeHwnd(), copy))
        delete copy;
}

BOOL CVantrelReportPageSQL::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        switch (LOWORD(wParam))
        {
        case IDC_REPORT_APPLY:
            OnApplyChanges();
            return TRUE;
        case IDC_REPORT_OPEN_IN_DV:
            OnOpenInDV();
            return TRUE;
        default:
            break;
        }
    return CAppPropertyPage::OnCommand(wParam, lParam);
}

void CVantrelReportPageSQL::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    const double f = m_grid.m_dRowFraction;
    PlaceControl(IDC_REPORT_DESCRIPTION_LABEL, 0, row * f, 0.8, (row + 1) * f, bFirstPass, row);
    PlaceControl(IDC_REPORT_APPLY, 0.8, row * f, 1, (row + 1) * f, bFirstPass, row);
    PlaceControl(IDC_REPORT_DESCRIPTION, 0, (row + 1) * f, 1, (row + 2) * f, bFirstPass, row + 1);
    PlaceControl(IDC_REPORT_INFORMATION, 0, (row + 2) * f, 1, (row + 5) * f, bFirstPass, row + 2);
    PlaceControl(IDC_REPORT_SQL_LABEL, 0, (row + 5) * f, 0.7, (row + 6) * f, bFirstPass, row + 5);
    PlaceControl(IDC_REPORT_OPEN_IN_DV, 0.7, (row + 5) * f, 1, (row + 6) * f, bFirstPass, row + 5);
    PlaceControl(IDC_REPORT_SQL, 0, (row + 6) * f, 1, 1, bFirstPass, row + 6);
}
