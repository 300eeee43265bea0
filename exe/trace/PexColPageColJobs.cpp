#include "PexColPageColJobs.h"

#include "CDataExchange.h"
#include "SheetIds.h"
#include "TraceResourceIds.h"

IMPLEMENT_DYNAMIC(CPexColPageColJobs, CPexColReportPage)

CPexColPageColJobs::CPexColPageColJobs(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CPexColReportPage(record, pDefinition, IDD_PEX_COL_PAGE_JOBS, IDC_TWO_PANE_BODY)
{
}

void CPexColPageColJobs::SetHeaderTexts()
{
    const bool inCollection = !m_record.m_strJobsInCollection.IsEmpty();
    m_strJobs = Number(inCollection ? m_record.m_strJobsInCollection : m_record.m_strTotalJobs);
    m_strThreads = Number(inCollection ? m_record.m_strThreadsInCollection : m_record.m_strTotalSecondaryThreads);
}

void CPexColPageColJobs::DoDataExchange(CDataExchange* pDX)
{
    CPexColReportPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PEX_JOBS_COUNT, m_strJobs);
    DDX_Text(pDX, IDC_PEX_JOBS_THREADS, m_strThreads);
}

void CPexColPageColJobs::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(2287, 0, Break(1), row, row + 1, bFirstPass);
    PlaceInRows(IDC_PEX_JOBS_COUNT, Break(1), Break(2), row, row + 1, bFirstPass);
    PlaceInRows(2201, Break(2), Break(3), row, row + 1, bFirstPass);
    PlaceInRows(IDC_PEX_JOBS_THREADS, Break(3), Break(4), row, row + 1, bFirstPass);
    PlaceInRows(IDC_TWO_PANE_BODY, 0, 1, row + 1, m_grid.m_dRows, bFirstPass);
}
