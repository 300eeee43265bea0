#include "PexColPageColTasks.h"

#include "CDataExchange.h"
#include "SheetIds.h"
#include "TraceResourceIds.h"

IMPLEMENT_DYNAMIC(CPexColPageColTasks, CPexColReportPage)

CPexColPageColTasks::CPexColPageColTasks(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CPexColReportPage(record, pDefinition, IDD_PEX_COL_PAGE_TASKS, IDC_TWO_PANE_BODY)
{
}

void CPexColPageColTasks::SetHeaderTexts()
{
    m_strTasks =
        !m_record.m_strTasksInCollection.IsEmpty() ? m_record.m_strTasksInCollection : m_record.m_strTotalTasks;
}

void CPexColPageColTasks::DoDataExchange(CDataExchange* pDX)
{
    CPexColReportPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PEX_TASKS_COUNT, m_strTasks);
}

void CPexColPageColTasks::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(2298, 0, Break(1), row, row + 1, bFirstPass);
    PlaceInRows(IDC_PEX_TASKS_COUNT, Break(1), Break(2), row, row + 1, bFirstPass);
    PlaceInRows(IDC_TWO_PANE_BODY, 0, 1, row + 1, m_grid.m_dRows, bFirstPass);
}
