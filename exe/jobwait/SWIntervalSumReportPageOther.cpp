#include "SWIntervalSumReportPageOther.h"

#include "SWIntervalSumReportPropSheet.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CSWIntervalSumReportPageOther, CSWIntervalSumReportPage)
IMPLEMENT_DYNAMIC(CSWIntervalSumReportPageSQL, CSWIntervalSumReportPageOther)

CSWIntervalSumReportPageOther::CSWIntervalSumReportPageOther(CODBCDataManager* pDataManager,
                                                             const CString& strClassName, const CString& strReportID,
                                                             bool bFirstRefreshForced)
    : CSWIntervalSumReportPage(pDataManager, kJobWaitTemplateID, strClassName), m_strReportID(strReportID),
      m_bFirstRefreshForced(bFirstRefreshForced)
{
    m_nTemplateID = GetTemplateID();
}

UINT CSWIntervalSumReportPageOther::GetTemplateID() const
{
    return StatisticsTemplateID(kJobWaitTemplateID, kSystemTemplateID);
}

BOOL CSWIntervalSumReportPageOther::DoInit()
{
    if (!CSWIntervalSumReportPage::DoInit())
        return FALSE;
    for (UINT id : {kLimitLabel, kLimitEdit})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    LoadCatalogStatement(m_strReportID);
    UpdatePageData(FALSE);
    if (m_bFirstRefreshForced)
        m_bForceRefresh = true;
    Refresh();
    return TRUE;
}

BOOL CSWIntervalSumReportPageOther::Refresh()
{
    const CString interval = m_strInterval;
    const CString lastInterval = m_strLastInterval;
    if (!CSWIntervalSumReportPage::Refresh() || !GetSumSheet() || !m_pReportDefinition)
        return FALSE;
    UpdatePageData(TRUE);
    if (m_bListEmpty)
        m_bForceRefresh = true;
    if (!m_bForceRefresh)
    {
        if (!m_list.GetSafeHwnd())
            return FALSE;
        if (!lastInterval.IsEmpty() && lastInterval == interval)
            return FALSE;
    }
    if (!CheckLimit())
        return FALSE;
    m_bForceRefresh = false;
    CString statement = m_strCatalogSQL;
    statement.Replace("<<INTERVAL>>", m_strInterval);
    return RunList(statement);
}
