#include "VantrelLibPageCrossCheck.h"

#include "CDataExchange.h"
#include "ComponentTypes.h"
#include "ObjectPropertiesIds.h"
#include "ODBCDataManager.h"
#include "PageListQuery.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelLibPageCrossCheck, CAppPropertyPage)

CVantrelLibPageCrossCheck::CVantrelLibPageCrossCheck(const CString& system, const CString& library,
                                                     int componentType)
    : CAppPropertyPage(nullptr, 1, system, "CVantrelLibPageCrossCheck", "Halvos"), m_nComponentType(componentType),
      m_strLibraryName(library)
{
    m_nTemplateID = IDD_LIB_PAGE_CROSS_CHECK;
}

CVantrelLibPageCrossCheck::~CVantrelLibPageCrossCheck()
{
    ReleaseCheck();
}

void CVantrelLibPageCrossCheck::ReleaseCheck()
{
    ReleaseListQuery(m_list, m_pDataManager, m_pDefinition);
}

CString CVantrelLibPageCrossCheck::LibraryStatement(CString statement, const CString& library)
{
    statement.Replace("<<LIB>>", library);
    return statement;
}

BOOL CVantrelLibPageCrossCheck::OnInitDialog()
{
    // The list first, so that the page's layout places it.
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_OBJECT_ATTRIBUTES, this))
        m_list.Init(this);
    return CAppPropertyPage::OnInitDialog();
}

void CVantrelLibPageCrossCheck::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OBJECT_PATH, m_strLibraryName);
}

void CVantrelLibPageCrossCheck::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dColumns = 20;
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_OBJECT_PATH_LABEL, 0, Break(3), row, row + 1, bFirstPass);
    PlaceInRows(IDC_OBJECT_PATH, Break(3), Break(12), row, row + 1, bFirstPass);
    if (GetDlgItem(IDC_CROSS_CHECK_NOTE))
        PlaceInRows(IDC_CROSS_CHECK_NOTE, 0, 1, row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_OBJECT_ATTRIBUTES, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2, &m_list);
}

BOOL CVantrelLibPageCrossCheck::DoInit()
{
    Refresh();
    return TRUE;
}

BOOL CVantrelLibPageCrossCheck::DoInitEnd()
{
    CAppPropertyPage::DoInitEnd();
    // Until the initialisation ends the page's own line shows only wait texts.
    if (!m_strFailure.IsEmpty())
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
    return TRUE;
}

BOOL CVantrelLibPageCrossCheck::Refresh()
{
    CReportCatalogFilter filter;
    filter.m_strComponentCode = GetComponentCode(m_nComponentType);
    filter.m_strCategory = "COL";
    filter.m_strReportID = kReportID;
    const CReportCatalogListPtr list = GetReportCatalog(filter);
    const CReportCatalogEntry* entry = CReportCatalog::FindReportCatalogEntryByID(kReportID, list.get());
    m_strFailure.Empty();
    if (!entry)
    {
        m_strFailure = kNoStatement;
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    m_strTitle = entry->m_strTitle;
    m_strStatement = LibraryStatement(entry->m_strSQL, m_strLibraryName);
    m_nAttempt = 0;
    StartCheck();
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelLibPageCrossCheck::StartCheck()
{
    ReleaseCheck();
    m_pDefinition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
    m_pDefinition->SetReportDesc(m_strTitle);
    m_pDefinition->SetNewSQL(m_strStatement);
    m_pDataManager = new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), TRUE, FALSE, nullptr, nullptr, FALSE);
    if (m_list.GetSafeHwnd())
        m_list.AttachDataManager(m_pDataManager, &m_list, this);
    // A run that could not start ends here; a started one ends with its finish message.
    if (m_pDataManager->IsCanceled() || !m_pDataManager->HasConnection())
        CheckEnded();
}

void CVantrelLibPageCrossCheck::CheckEnded()
{
    if (!m_pDataManager || (!m_pDataManager->IsCanceled() && m_pDataManager->HasConnection()))
        return;
    m_strFailure = m_pDataManager->GetLastErrorText();
    SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
    if (m_pDataManager->HasConnection() || m_nAttempt > 0)
        return;
    // A lost link is made again once and the statement run once more, with a new manager.
    ++m_nAttempt;
    m_pDataManager->Reset();
    m_pDataManager->ReconnectIfLost();
    StartCheck();
}

LRESULT CVantrelLibPageCrossCheck::OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CAppPropertyPage::OnRunSQLThreadFinished(wParam, lParam);
    CheckEnded();
    return result;
}
