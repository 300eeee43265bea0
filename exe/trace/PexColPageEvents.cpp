#include "PexColPageEvents.h"

#include "CDataExchange.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "TraceResourceIds.h"

IMPLEMENT_DYNAMIC(CPexColPageEvents, CPexColReportPage)

CPexColPageEvents::CPexColPageEvents(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CPexColReportPage(record, pDefinition, IDD_PEX_COL_PAGE_EVENTS, IDC_PEX_EVENTS_LIST)
{
}

CString CPexColPageEvents::ReportFor(const CString& kind)
{
    const int type = TextToInt(kind);
    if (type >= 2 && type <= 4)
        return "408";
    return type == 1 ? "410" : "407";
}

UINT CPexColPageEvents::GetHelpTopicID() const
{
    return IDS_PEX_HELP_EVENTS;
}

void CPexColPageEvents::SetHeaderTexts()
{
    m_strEvents = Number(m_record.m_strTotalEvents);
    m_strMissed = Number(m_record.m_strEventsMissed);
    m_strSampling = Number(m_record.m_strPMCOIntervals);
    m_strSamplingLabel.Empty();
    if (m_strSampling == "0")
        m_strSampling.Empty();
    else if (m_record.m_strSysVersion.GetLength() >= 2)
    {
        m_strSamplingLabel = "Sampling interval (ms):";
        m_strSampling = CString::Formatted("%.1f", TextToDouble(m_record.m_strPMCOIntervals));
    }
}

void CPexColPageEvents::DoDataExchange(CDataExchange* pDX)
{
    CPexColReportPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PEX_EVENTS_COUNT, m_strEvents);
    DDX_Text(pDX, IDC_PEX_EVENTS_MISSED, m_strMissed);
    DDX_Text(pDX, IDC_PEX_EVENTS_SAMPLING_LABEL, m_strSamplingLabel);
    DDX_Text(pDX, IDC_PEX_EVENTS_SAMPLING, m_strSampling);
}

void CPexColPageEvents::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(2260, 0, Break(1), row, row + 1, bFirstPass);
    PlaceInRows(IDC_PEX_EVENTS_COUNT, Break(1), Break(2), row, row + 1, bFirstPass);
    PlaceInRows(2097, Break(2), Break(3), row, row + 1, bFirstPass);
    PlaceInRows(IDC_PEX_EVENTS_MISSED, Break(3), Break(4), row, row + 1, bFirstPass);
    PlaceInRows(IDC_PEX_EVENTS_SAMPLING_LABEL, Break(4), Break(5), row, row + 1, bFirstPass);
    PlaceInRows(IDC_PEX_EVENTS_SAMPLING, Break(5), Break(6), row, row + 1, bFirstPass);
    PlaceInRows(IDC_PEX_EVENTS_LIST, 0, 1, row + 1, m_grid.m_dRows, bFirstPass);
}
