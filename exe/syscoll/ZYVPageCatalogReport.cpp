#include "ZYVPageCatalogReport.h"

#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "ZYVDataDefinition.h"

IMPLEMENT_DYNAMIC(CZYVPageCatalogReport, CColPage)

CZYVPageCatalogReport::CZYVPageCatalogReport(CVantrelQueryDefinition* pDefinition, const CString& reportID,
                                             bool clearsMessage)
    : CColPage(pDefinition), m_pCollectionDefinition(pDefinition), m_strReportID(reportID), m_bClearsMessage(clearsMessage)
{
    m_nTemplateID = kTemplate;
}

CZYVPageCatalogReport::~CZYVPageCatalogReport()
{
    // The manager reads its definition while it goes: it goes first.
    ReleaseReport();
}

void CZYVPageCatalogReport::ReleaseReport()
{
    if (m_pDataManager)
    {
        if (m_list.GetSafeHwnd())
            m_list.DetachListWindow();
        delete m_pDataManager;
        m_pDataManager = nullptr;
    }
    m_pReportDefinition.reset();
}

void CZYVPageCatalogReport::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZYV_SYSTEM_LIST, m_list);
}

BOOL CZYVPageCatalogReport::DoInit()
{
    if (const BOOL result = CColPage::DoInit(); !result)
        return result;
    return Refresh();
}

BOOL CZYVPageCatalogReport::Refresh()
{
    if (!CColPage::Refresh() || !m_pCollectionDefinition)
        return FALSE;
    CReportCatalogFilter filter;
    filter.m_strComponentCode = "CS";
    filter.m_strCategory = "COL";
    filter.m_strReportID = m_strReportID;
    const CReportCatalogListPtr list = GetReportCatalog(filter);
    const CReportCatalogEntry* entry = CReportCatalog::FindReportCatalogEntryByID(m_strReportID, list.get());
    if (!entry)
    {
        SetError(kNoStatement, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    // The list keeps the last report's manager until the new one is attached: making the
    // new one connects, and the list may paint meanwhile.
    std::unique_ptr<CZYVDataDefinition> lastDefinition = std::move(m_pReportDefinition);
    std::unique_ptr<CODBCDataManager> lastManager(m_pDataManager);
    m_pDataManager = nullptr;
    m_pReportDefinition = std::make_unique<CZYVDataDefinition>(
        m_pCollectionDefinition->GetSystemName(), m_pCollectionDefinition->GetLibraryName(), entry->m_strFile,
        m_pCollectionDefinition->GetMemberName());
    m_pReportDefinition->SetOwnerWnd(this);
    m_pReportDefinition->SetCollectionAndLibrary(m_pCollectionDefinition->GetMemberName(), m_pCollectionDefinition->GetLibraryName());
    m_pReportDefinition->SetNewSQL(entry->m_strSQL);
    CAppPropertySheet* sheet = GetPropertySheet();
    m_pReportDefinition->SetReportDesc((sheet ? sheet->GetCaptionText() : CString()) + " - " + m_strTitle);
    m_pReportDefinition->PrepareDefinition();
    m_pDataManager = new CODBCDataManager(m_pReportDefinition.get(), this, TRUE, 0, CString(), FALSE, FALSE, nullptr,
                                          nullptr, FALSE);
    m_list.AttachDataManager(m_pDataManager, &m_list, this);
    // The manager reads its definition while it goes: it goes first.
    lastManager.reset();
    lastDefinition.reset();
    const auto failed = [this] { return m_pDataManager->IsCanceled() || m_pDataManager->IsConnectionLost(); };
    if (failed())
    {
        SetError(m_pDataManager->GetLastErrorText(), 0, 0, 0, FALSE, FALSE);
        if (m_pDataManager->IsConnectionLost() && m_nRetries == 0)
        {
            ++m_nRetries;
            m_pDataManager->Reset();
            m_pDataManager->ReconnectIfLost();
            m_list.AttachDataManager(m_pDataManager, &m_list, this);
        }
    }
    if (!failed() && m_bClearsMessage)
        SetError("", 1, 0, 0, FALSE, FALSE);
    return TRUE;
}

void CZYVPageCatalogReport::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    PlaceInRows(IDC_ZYV_SYSTEM_LIST, 0, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}
