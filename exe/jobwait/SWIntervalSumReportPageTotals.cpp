#include "SWIntervalSumReportPageTotals.h"

#include "NumberText.h"
#include "SWIntervalSumReportPropSheet.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "WaitBuckets.h"

IMPLEMENT_DYNAMIC(CSWIntervalSumReportPageTotals, CSWIntervalSumReportPage)

CSWIntervalSumReportPageTotals::CSWIntervalSumReportPageTotals(CODBCDataManager* pDataManager, int iTotalsType)
    : CSWIntervalSumReportPage(pDataManager, kJobWaitTemplateID, "CSWIntervalSumReportPageTotals"),
      m_iTotalsType(iTotalsType)
{
    m_nTemplateID = GetTemplateID();
}

UINT CSWIntervalSumReportPageTotals::GetTemplateID() const
{
    return StatisticsTemplateID(kJobWaitTemplateID, kSystemTemplateID);
}

BOOL CSWIntervalSumReportPageTotals::DoInit()
{
    if (!CSWIntervalSumReportPage::DoInit())
        return FALSE;
    m_strTotalsSQL.Empty();
    // Only the ranked lists are cut to a top N.
    if (m_iTotalsType != IntervalTotals::kSituations && m_iTotalsType != IntervalTotals::kBadCurrentWaits)
        for (UINT id : {kLimitLabel, kLimitEdit})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (!m_pParentQD || !sheet)
        return TRUE;
    m_pReportDefinition.reset(m_pParentQD->CreateNewDefinition());
    if (!m_pReportDefinition)
        return TRUE;
    m_pReportDefinition->m_strReportCategory = "SUM";
    if (!m_bVorskerMode)
        m_pReportDefinition->m_strReportRankings = "1";
    m_strReportDescription = IntervalTotals::ReportDescription(m_iTotalsType);
    m_pReportDefinition->SetReportDesc(m_strReportDescription);

    IntervalTotals::Input input;
    input.kind = m_iTotalsType;
    input.jobWait = m_bVorskerMode;
    input.summarized = m_pParentQD->m_bSummarized;
    input.member = m_pParentQD->GetMemberName();
    input.vrm = TextToInt(m_pParentQD->GetReportVRM());
    if (m_pBuckets)
        for (size_t n = 0; n < m_pBuckets->size(); ++n)
            input.buckets.push_back({static_cast<int>(n), (*m_pBuckets)[n].m_strDescription});
    m_strTotalsSQL = IntervalTotals::BuildTemplate(input);
    if (m_iTotalsType == IntervalTotals::kBadCurrentWaits)
    {
        m_pReportDefinition->SetColumnDesc("BUCKETDESC", "Wait bucket description", false);
        m_pReportDefinition->SetColumnDesc("WAITINFO", "Current wait (enum) description", false);
        m_pReportDefinition->SetColumnDesc("BLOCKBCKT", "Current wait bucket", false);
        m_pReportDefinition->SetColumnDesc("CURRWTDUR", "Current wait time (us)", false);
    }
    m_pReportDefinition->ResetSQL();
    UpdatePageData(FALSE);
    Refresh();
    return TRUE;
}

CString CSWIntervalSumReportPageTotals::SubstituteStatement() const
{
    IntervalTotals::SortOrder order = IntervalTotals::DefaultSort(m_iTotalsType);
    if (m_list.GetSortColumn() >= 0)
        order = {m_list.GetSortColumn(), m_list.IsSortAscending() != FALSE};
    CString statement = m_strTotalsSQL;
    statement.Replace("<<INTERVAL>>", m_strInterval);
    statement.Replace("<<FIELDNUM>>", IntervalTotals::FieldNumber(order));
    return statement;
}

BOOL CSWIntervalSumReportPageTotals::Refresh()
{
    const CString interval = m_strInterval;
    const CString lastInterval = m_strLastInterval;
    if (!CSWIntervalSumReportPage::Refresh() || !GetSumSheet() || !m_pReportDefinition)
        return FALSE;
    UpdatePageData(TRUE);
    if (!CheckLimit())
        return FALSE;
    const bool forced = m_bListEmpty || m_bForceRefresh;
    if (!forced)
    {
        if (m_strTotalsSQL.IsEmpty() || !m_list.GetSafeHwnd())
            return FALSE;
        if (!lastInterval.IsEmpty() && lastInterval == interval && m_strLimit == m_strLastLimit)
            return FALSE;
    }
    m_bForceRefresh = false;
    m_strLastLimit = m_strLimit;
    return RunList(SubstituteStatement());
}
