#include "SWIntervalSumReportPageBuckets.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "NumberText.h"
#include "SWIntervalSumReportPropSheet.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CSWIntervalSumReportPageBuckets, CSWIntervalSumReportPage)

BEGIN_MESSAGE_MAP(CSWIntervalSumReportPageBuckets, CSWIntervalSumReportPage)
ON_CBN_SELCHANGE(CSWIntervalSumReportPage::kBucketList, OnSortChanged)
ON_BN_CLICKED(CSWIntervalSumReportPageBuckets::kCurrentWaitOnly, OnExcludeClicked)
END_MESSAGE_MAP()

namespace
{
constexpr int kSumSystemComponentType = 5;
}

CSWIntervalSumReportPageBuckets::CSWIntervalSumReportPageBuckets(CODBCDataManager* pDataManager)
    : CSWIntervalSumReportPage(pDataManager, kJobWaitTemplateID, "CSWIntervalSumReportPageBuckets")
{
    m_nTemplateID = GetTemplateID();
}

UINT CSWIntervalSumReportPageBuckets::GetTemplateID() const
{
    return m_pParentQD && m_pParentQD->m_iComponentType == kSumSystemComponentType ? kSystemTemplateID
                                                                                : kJobWaitTemplateID;
}

void CSWIntervalSumReportPageBuckets::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalSumReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kCurrentWaitOnly))
        DDX_Check(pDX, kCurrentWaitOnly, m_bCurrentWaitOnly);
    if (GetDlgItem(kBucketList) && !m_bucketList.GetSafeHwnd())
        DDX_Control(pDX, kBucketList, m_bucketList);
}

BOOL CSWIntervalSumReportPageBuckets::DoInit()
{
    if (!CSWIntervalSumReportPage::DoInit())
        return FALSE;
    if (!m_pReportDefinition && LoadCatalogStatement(kReportID))
        FillBucketList(m_bucketList);
    AddToolTip(kCurrentWaitOnly,
               "Use this option to only show work that was in the selected wait bucket when the snapshot was taken at "
               "the end of the time interval.",
               0);
    UpdatePageData(FALSE);
    return Refresh();
}

CString CSWIntervalSumReportPageBuckets::SubstituteStatement(int bucket, const CString& interval) const
{
    CString order = m_strSortOrder;
    if (order.IsEmpty())
        order = m_bVorskerMode && m_bCurrentWaitOnly ? "CURRWTDUR DESC" : "TIME<<BUCKETNUM>> DESC";
    else if (!m_bVorskerMode)
        order += ", OBJNAME";
    CString statement = m_strCatalogSQL;
    statement.Replace("<<ORDERBY>>", order);
    statement.Replace("<<INTERVAL>>", interval);
    const CString number = bucket < 1 ? CString("01") : (bucket < 10 ? "0" : "") + IntToString(bucket);
    statement.Replace("<<BUCKETNUM>>", number);
    statement.Replace("<<CURWAITFLAG>>", m_bCurrentWaitOnly ? "1" : "0");
    return statement;
}

BOOL CSWIntervalSumReportPageBuckets::Refresh()
{
    const CString interval = m_strInterval;
    const CString lastInterval = m_strLastInterval;
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (!CSWIntervalSumReportPage::Refresh() || !sheet || !m_pReportDefinition)
        return FALSE;
    UpdatePageData(TRUE);
    const int selected = m_bucketList.GetSafeHwnd() ? m_bucketList.GetCurSel() : -1;
    if (selected < 0)
        return FALSE;
    const int bucket = static_cast<int>(m_bucketList.GetItemData(selected));
    if (!CheckLimit())
        return FALSE;
    if (m_bListEmpty || m_bForceRefresh || m_list.GetItemCount() == 0)
        m_bForceRefresh = true;
    if (!m_bForceRefresh)
    {
        if (m_strCatalogSQL.IsEmpty() || !m_list.GetSafeHwnd())
            return FALSE;
        if (!lastInterval.IsEmpty() && lastInterval == interval && m_iLastBucket == bucket &&
            m_bLastCurrentWaitOnly == m_bCurrentWaitOnly && m_strLastDSASPRun == sheet->m_strDSASP &&
            m_strLimit == m_strLastLimit)
            return FALSE;
    }
    m_iLastBucket = bucket;
    m_bLastCurrentWaitOnly = m_bCurrentWaitOnly;
    m_strLastDSASPRun = sheet->m_strDSASP;
    m_strLastLimit = m_strLimit;
    m_bForceRefresh = false;
    return RunList(SubstituteStatement(bucket), SubstituteStatement(bucket, "<<INTERVAL>>"));
}

void CSWIntervalSumReportPageBuckets::OnSortChanged()
{
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        const CString text = CString(kInUse) + "CSWIntervalSumReportPageBuckets::OnSortChanged";
        ShowMessage(text, 0);
        VANTREL_LOG(text, LOG_WARN, "CSWIntervalSumReportPageBuckets::OnSortChanged");
        return;
    }
    m_strSortOrder.Empty();
    m_list.SetSortColumn(-1);
    Refresh();
}

void CSWIntervalSumReportPageBuckets::OnExcludeClicked()
{
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        const CString text = CString(kInUse) + "CSWIntervalSumReportPageBuckets::OnExcludeClicked";
        ShowMessage(text, 0);
        VANTREL_LOG(text, LOG_WARN, "CSWIntervalSumReportPageBuckets::OnExcludeClicked");
        return;
    }
    UpdatePageData(TRUE);
    const int chosen = m_bCurrentWaitOnly;
    Refresh();
    if (m_bCurrentWaitOnly != chosen)
    {
        m_bCurrentWaitOnly = chosen;
        UpdatePageData(FALSE);
    }
}
