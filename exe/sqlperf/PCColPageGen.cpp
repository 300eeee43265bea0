#include "PCColPageGen.h"

#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CPCColPageGen, CAppPropertyPage)

namespace
{
constexpr const char* kFactsReport = "1";
} // namespace

CPCColPageGen::CPCColPageGen(const CString& system, const CString& snapshotName, const CString& library,
                             const CString& table, const CString& description)
    : CAppPropertyPage(nullptr, IDD_PC_COL_PAGE, system, "CPCColPageGen", "Halvos"), m_strName(snapshotName),
      m_strDescription(description), m_strLibrary(CapitalizeFirst(library)), m_strTable(table)
{
    m_strLibraryTable = library + "/" + table;
    TrimUpper(m_strLibraryTable);
}

CPCColPageGen::~CPCColPageGen()
{
    // The manager reads its definition while it goes: it goes first.
    ReleaseReport();
}

void CPCColPageGen::ReleaseReport()
{
    ReleaseListReport(m_list);
}

CPlanCacheDataDefinition* CPCColPageGen::GetReportDefinition() const
{
    return dynamic_cast<CPlanCacheDataDefinition*>(m_pDefinition);
}

void CPCColPageGen::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PCP_NAME, m_strName);
    DDX_Text(pDX, IDC_PCP_TABLE, m_strLibraryTable);
    DDX_Text(pDX, IDC_PCP_TEXT, m_strDescription);
    DDX_Control(pDX, IDC_PCP_LIST, m_list);
}

BOOL CPCColPageGen::DoInit()
{
    Refresh();
    return TRUE;
}

BOOL CPCColPageGen::DoInitEnd()
{
    const BOOL done = CAppPropertyPage::DoInitEnd();
    if (!m_strPendingMessage.IsEmpty())
    {
        const CString pending = m_strPendingMessage;
        m_strPendingMessage.Empty();
        SetError(pending, 0, 0, 0, FALSE, FALSE);
    }
    return done;
}

BOOL CPCColPageGen::Refresh()
{
    if (!CAppPropertyPage::Refresh())
        return FALSE;
    CReportCatalogFilter filter;
    filter.m_strComponentCode = SqlPerfIds::kPlanCacheCode;
    filter.m_strCategory = "COL";
    filter.m_strReportID = kFactsReport;
    const CReportCatalogListPtr list = GetReportCatalog(filter);
    const CReportCatalogEntry* entry = CReportCatalog::FindReportCatalogEntryByID(kFactsReport, list.get());
    if (!entry)
    {
        if (m_bInitDone)
            SetError(kNoStatement, 0, 0, 0, FALSE, FALSE);
        else
            m_strPendingMessage = kNoStatement;
        return FALSE;
    }
    ReleaseReport();
    auto* definition = new CPlanCacheDataDefinition(m_strSystemName, m_strLibrary, m_strTable, m_strTable);
    m_pDefinition = definition;
    definition->SetOwnerWnd(this);
    definition->SetSnapshotName(m_strName);
    definition->m_bSnapshotCollection = true;
    SetReportSQL(entry->m_strSQL);
    definition->m_strReportCategory = "COL";
    definition->PrepareDefinition();
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (!m_pDataManager)
            m_pDataManager = new CODBCDataManager(definition, this, TRUE, 0, CString(), FALSE, FALSE,
                                                  nullptr, nullptr, FALSE);
        m_list.AttachDataManager(m_pDataManager, &m_list, this);
        if (!m_pDataManager->IsCanceled() && !m_pDataManager->IsConnectionLost())
            return TRUE;
        SetError(m_pDataManager->GetLastErrorText(), 0, 0, 0, FALSE, FALSE);
        if (!m_pDataManager->IsConnectionLost() || m_nAttempts > 0)
            return TRUE;
        // A lost connection is made again once and the query repeated.
        ++m_nAttempts;
        m_pDataManager->Reset();
        m_pDataManager->ReconnectIfLost();
    }
    return TRUE;
}

void CPCColPageGen::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 12;
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    const UINT pairs[][2] = {{IDC_PCP_NAME_LABEL, IDC_PCP_NAME},
                             {IDC_PCP_TABLE_LABEL, IDC_PCP_TABLE},
                             {IDC_PCP_TEXT_LABEL, IDC_PCP_TEXT}};
    for (int i = 0; i < 3; ++i)
    {
        PlaceInRows(static_cast<int>(pairs[i][0]), 0, 0.25, row + i, row + i + 1, bFirstPass);
        PlaceInRows(static_cast<int>(pairs[i][1]), 0.25, 1, row + i, row + i + 1, bFirstPass);
    }
    PlaceInRows(IDC_PCP_LIST, 0, 1, row + 3, m_grid.m_dRows, bFirstPass);
}
