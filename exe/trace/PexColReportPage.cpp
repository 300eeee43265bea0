#include "PexColReportPage.h"

#include "AppPropertySheet.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "PexDataDefinition.h"
#include "RedrawLock.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "SheetIds.h"
#include "WindowRouting.h"

#include <memory>

IMPLEMENT_DYNAMIC(CPexColReportPage, CColPage)

CPexColReportPage::CPexColReportPage(const CPexColData& record, CPexDataDefinition* pDefinition, UINT nTemplate,
                                     int nListID)
    : CColPage(pDefinition), m_record(record), m_nListID(nListID), m_nTemplate(nTemplate)
{
    m_nTemplateID = nTemplate;
    m_strLibrary = record.m_strLibraryName;
    m_strCollection = record.m_strCollectionName;
}

CPexColReportPage::~CPexColReportPage()
{
    ReleaseReport();
}

CString CPexColReportPage::Number(const CString& text)
{
    return FormatNumberText(text, TRUE);
}

CPexDataDefinition* CPexColReportPage::GetReportDefinition() const
{
    return dynamic_cast<CPexDataDefinition*>(m_pDefinition);
}

void CPexColReportPage::ReleaseReport()
{
    ReleaseListReport(m_list);
}

BOOL CPexColReportPage::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(m_nListID, this))
        m_list.Init(this);
    CColPage::OnInitDialog();
    SetHeaderTexts();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPexColReportPage::RunReport()
{
    m_list.AttachDataManager(m_pDataManager, &m_list, this);
    return !m_pDataManager->IsCanceled() && !m_pDataManager->IsConnectionLost();
}

BOOL CPexColReportPage::Refresh()
{
    if (!IsLibraryPage() && !CColPage::Refresh())
        return FALSE;
    std::unique_ptr<CWaitCursorOnUIThread> wait;
    std::unique_ptr<CRedrawLock> lock;
    if (LocksRedraw())
    {
        wait = std::make_unique<CWaitCursorOnUIThread>(this);
        lock = std::make_unique<CRedrawLock>(&m_list);
    }
    if (EmptiesList())
        m_list.DeleteAllItems();
    CReportCatalogFilter filter;
    filter.m_strComponentCode = "GV";
    filter.m_strCategory = "COL";
    filter.m_strReportID = ReportName();
    filter.m_strSubType = "";
    const CReportCatalogListPtr list = GetReportCatalog(filter);
    const CReportCatalogEntry* entry = CReportCatalog::FindReportCatalogEntryByID(ReportName(), list.get());
    if (!entry || !entry->m_strReportSubType.IsEmpty())
    {
        if (IsLibraryPage())
        {
            ShowPageError(kNoStatement);
            return FALSE;
        }
        return TRUE;
    }
    ReleaseReport();
    auto* definition =
        new CPexDataDefinition(m_record.m_strSystemName, m_record.m_strLibraryName, m_record.m_strCollectionName);
    definition->SetCollectionData(m_record);
    definition->SetCollectionAndLibrary(m_record.m_strCollectionName, m_record.m_strLibraryName);
    definition->SetOwnerWnd(this);
    m_pDefinition = definition;
    if (IsLibraryPage())
    {
        if (!SetReportSQL(entry->m_strSQL))
            definition->SetNewSQL(entry->m_strSQL);
    }
    else
    {
        CString statement = entry->m_strSQL;
        statement.Replace("<<LIBNAME>>", m_record.m_strLibraryName);
        definition->SetNewSQL(statement);
    }
    definition->PrepareDefinition();
    m_pDataManager = new CODBCDataManager(definition, this, TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    if (!RunReport())
    {
        ShowPageError(m_pDataManager->GetLastErrorText());
        if (m_pDataManager->IsConnectionLost() && m_nRetries == 0)
        {
            ++m_nRetries;
            m_pDataManager->Reset();
            m_pDataManager->ReconnectIfLost();
            if (!RunReport())
                ShowPageError(m_pDataManager->GetLastErrorText());
        }
    }
    if (LocksRedraw())
        UpdateData(FALSE);
    return TRUE;
}

void CPexColReportPage::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    PlaceInRows(m_nListID, 0, 1, m_dCurrentRow + (m_nTemplate == IDD_TWO_PANE_PAGE ? 0 : 1), m_grid.m_dRows,
                bFirstPass);
}
