#include "SWIntervalSumReportPageWaitObj.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "NumberText.h"
#include "SWIntervalSumReportPropSheet.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CSWIntervalSumReportPageWaitObj, CSWIntervalSumReportPage)
IMPLEMENT_DYNAMIC(CSWIntervalSumReportPageHolder, CSWIntervalSumReportPageWaitObj)

BEGIN_MESSAGE_MAP(CSWIntervalSumReportPageWaitObj, CSWIntervalSumReportPage)
ON_CBN_SELCHANGE(CSWIntervalSumReportPage::kBucketList, OnSortChanged)
ON_BN_CLICKED(CSWIntervalSumReportPageWaitObj::kIncludeSegments, OnSortChanged)
END_MESSAGE_MAP()

CSWIntervalSumReportPageWaitObj::CSWIntervalSumReportPageWaitObj(CODBCDataManager* pDataManager,
                                                                 const CString& strClassName, UINT nTemplateID,
                                                                 const CString& strReportID)
    : CSWIntervalSumReportPage(pDataManager, nTemplateID, strClassName), m_strReportID(strReportID)
{
}

void CSWIntervalSumReportPageWaitObj::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalSumReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kIncludeSegments))
        DDX_Check(pDX, kIncludeSegments, m_bIncludeSegments);
    if (GetDlgItem(kBucketList) && !m_bucketList.GetSafeHwnd())
        DDX_Control(pDX, kBucketList, m_bucketList);
}

BOOL CSWIntervalSumReportPageWaitObj::DoInit()
{
    if (!CSWIntervalSumReportPage::DoInit())
        return FALSE;
    // Job-wait sheets only.
    if (!m_bVorskerMode)
        return FALSE;
    if (LoadCatalogStatement(m_strReportID))
        FillBucketList(m_bucketList);
    UpdatePageData(FALSE);
    return Refresh();
}

CString CSWIntervalSumReportPageWaitObj::BucketCondition(int bucket)
{
    return bucket >= 1 && bucket <= 3 ? CString(" > 0") : " = " + IntToString(bucket);
}

CString CSWIntervalSumReportPageWaitObj::SubstituteStatement(int bucket) const
{
    CString statement = m_strCatalogSQL;
    statement.Replace("<<INTERVAL>>", m_strInterval);
    statement.Replace("<<INCLUDESEGS>>", m_bIncludeSegments ? "1" : "0");
    statement.Replace("<<BUCKETNUM>>", BucketCondition(bucket));
    statement.Replace("<<ORDERBY>>", m_strSortOrder.IsEmpty() ? CString("CURRWTDUR DESC") : m_strSortOrder);
    return statement;
}

BOOL CSWIntervalSumReportPageWaitObj::Refresh()
{
    const CString interval = m_strInterval;
    const CString lastInterval = m_strLastInterval;
    if (!CSWIntervalSumReportPage::Refresh() || !GetSumSheet() || !m_pReportDefinition)
        return FALSE;
    UpdatePageData(TRUE);
    const int selected = m_bucketList.GetSafeHwnd() ? m_bucketList.GetCurSel() : -1;
    if (selected < 0)
        return FALSE;
    const int bucket = static_cast<int>(m_bucketList.GetItemData(selected));
    if (!CheckLimit())
        return FALSE;
    if (m_bListEmpty || m_list.GetItemCount() == 0)
        m_bForceRefresh = true;
    if (!m_bForceRefresh)
    {
        if (m_strCatalogSQL.IsEmpty() || !m_list.GetSafeHwnd())
            return FALSE;
        if (!lastInterval.IsEmpty() && lastInterval == interval && m_iLastBucket == bucket &&
            m_bLastIncludeSegments == m_bIncludeSegments && m_strLimit == m_strLastLimit)
            return FALSE;
    }
    m_iLastBucket = bucket;
    m_bLastIncludeSegments = m_bIncludeSegments;
    m_strLastLimit = m_strLimit;
    m_bForceRefresh = false;
    return RunList(SubstituteStatement(bucket));
}

void CSWIntervalSumReportPageWaitObj::OnSortChanged()
{
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        const CString name = GetRuntimeClass()->m_lpszClassName + CString("::OnSortChanged");
        ShowMessage(CString(kInUse) + name, 0);
        VANTREL_LOG(CString(kInUse) + name, LOG_WARN, name.GetString());
        return;
    }
    m_strSortOrder.Empty();
    m_list.SetSortColumn(-1);
    Refresh();
}
