#include "SWIntervalReportListPage.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "CollectionPageEntry.h"
#include "IntervalPageLayout.h"
#include "UiIds.h"
#include "ODBCDataManager.h"
#include "SWIntervalReportPropSheet.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VorskDataDefinition.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CSWIntervalReportListPage, CSWIntervalReportPage)

namespace
{
constexpr int kDefaultRows = 35;

CString StackSubSelect(const char* column, const CString& rrn)
{
    return CString(" (SELECT ") + column +
           " FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK WHERE RRN(STK) = " + rrn + ") ";
}
} // namespace

CSWIntervalReportListPage::CSWIntervalReportListPage(CODBCDataManager* pDataManager, const CString& strClassName,
                                                     const CString& strReportID)
    : CSWIntervalReportPage(pDataManager, kJobWaitTemplateID, strClassName)
{
    m_strPageReportID = strReportID;
    m_nTemplateID = GetTemplateID();
}

CSWIntervalReportListPage::~CSWIntervalReportListPage()
{
    // The manager reads its definition while it goes: it goes first.
    if (m_pListDM)
    {
        if (m_listCtrl.GetSafeHwnd())
            m_listCtrl.DetachListWindow();
        delete m_pListDM;
        m_pListDM = nullptr;
    }
    m_pReportDefinition.reset();
}

UINT CSWIntervalReportListPage::GetTemplateID() const
{
    return m_pParentQD && m_pParentQD->m_iComponentType == kSystemComponentType ? kSystemTemplateID
                                                                                : kJobWaitTemplateID;
}

void CSWIntervalReportListPage::InitResizeLayout(BOOL bFirstPass)
{
    CSWIntervalReportPage::InitResizeLayout(bFirstPass);
    PlaceHeadingAndList(*this, kHeading, kList, bFirstPass);
}

void CSWIntervalReportListPage::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kList) && !m_listCtrl.GetSafeHwnd())
        DDX_Control(pDX, kList, m_listCtrl);
    if (!pDX->m_bSaveAndValidate)
        if (CWnd* heading = GetDlgItem(kHeading))
            heading->SetWindowText(m_strHeading);
}

BOOL CSWIntervalReportListPage::DoInit()
{
    if (CSWIntervalReportPropSheet* sheet = GetIntervalSheet())
    {
        if (m_strInterval.IsEmpty())
            m_strInterval = sheet->m_strInterval;
        if (m_strPageTaskCount.IsEmpty())
            m_strPageTaskCount = sheet->m_strTaskCount;
    }
    if (!m_strPageReportID.IsEmpty())
        return DoDefaultInitDialog(m_strPageReportID);
    return Refresh();
}

BOOL CSWIntervalReportListPage::DoDefaultInitDialog(const CString& strReportID)
{
    if (!m_pParentQD)
        return FALSE;
    const CCollectionPageEntry found = FindCollectionPageEntry(*m_pParentQD, strReportID);
    const CReportCatalogEntry* entry = found.m_pEntry;
    if (!entry)
        VANTREL_LOG("No catalogue entry COL/" + strReportID + " for the page", LOG_ERROR,
                    "CSWIntervalReportPage::DoDefaultInitDialog");
    else
    {
        m_strPageSQL = entry->m_strSQL;
        m_pReportDefinition.reset(m_pParentQD->CreateNewDefinition());
        if (m_pReportDefinition)
        {
            m_pReportDefinition->m_strReportCategory = "SUM";
            m_pReportDefinition->m_strReportRankings = "1";
            m_pReportDefinition->SetReportDesc(entry->m_strTitle);
            m_pReportDefinition->SetReportRecord(entry);
        }
    }
    if (m_listCtrl.GetSafeHwnd() && m_listCtrl.GetItemCount() == 0)
        return Refresh();
    return TRUE;
}

CString CSWIntervalReportListPage::SubstituteStatement()
{
    CString statement = m_strPageSQL;
    if (m_strInterval.IsEmpty() && !m_strPageStackRRN.IsEmpty())
        m_strInterval = StackSubSelect("INTERVAL", m_strPageStackRRN);
    statement.Replace("<<INTERVAL>>", m_strInterval);
    if (m_strPageTaskCount.IsEmpty() && !m_strPageStackRRN.IsEmpty())
        m_strPageTaskCount = StackSubSelect("TASKCOUNT", m_strPageStackRRN);
    statement.Replace("<<TASKCOUNT>>", m_strPageTaskCount);
    return statement;
}

BOOL CSWIntervalReportListPage::RefreshWithNoSQLCount()
{
    ClearFindMatches(TRUE);
    const CString interval = m_strInterval;
    const CString lastInterval = m_strLastInterval;
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!sheet || !m_listCtrl.GetSafeHwnd())
    {
        VANTREL_LOG("pSheet is NULL or page is NULL", LOG_ERROR, "CSWIntervalReportPage::RefreshWithNoSQLCount");
        return FALSE;
    }
    if (!m_pReportDefinition)
    {
        SetError("m_pReportDefinition is NULL", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    UpdatePageData(TRUE);
    if (m_bListEmpty || m_listCtrl.GetItemCount() == 0)
        m_bForceRefresh = true;
    if (!m_bForceRefresh && !lastInterval.IsEmpty() && lastInterval == interval)
    {
        SetError("Ready", 1, 0, 0, FALSE, TRUE);
        return TRUE;
    }
    if (m_strPageTaskCount.IsEmpty())
        m_strPageTaskCount = sheet->m_strTaskCount;
    // The general information's result does not stop the list.
    CSWIntervalReportPage::Refresh();
    m_bForceRefresh = false;
    m_pReportDefinition->m_strSelectedInterval = m_strInterval;
    m_listCtrl.m_strInterval = m_strInterval;
    const CString statement = SubstituteStatement();
    m_pReportDefinition->SetSQL(statement);
    m_pReportDefinition->SetReportDesc(sheet->GetCaptionText() + " - " + m_strTitle);
    m_pReportDefinition->PrepareDefinition();
    // A limit of 0 lists (and counts) every row; otherwise that many rows, none counted.
    const int limit = std::atoi(m_strRowLimit.GetString());
    m_pReportDefinition->SetNumberOfRows(limit == 0 ? 0 : (limit < 1 ? kDefaultRows : limit));
    if (!m_pListDM)
        m_pListDM = new CODBCDataManager(m_pReportDefinition.get(), this, TRUE, 0, CString(), FALSE, FALSE, nullptr,
                                         nullptr, FALSE);
    else
        m_listCtrl.DetachListWindow();
    ++m_nListRuns;
    m_listCtrl.AttachDataManager(m_pListDM, &m_listCtrl, this);
    if (m_pListDM->IsCanceled())
        SetError(m_pListDM->GetLastErrorText(), 0, 0, 0, FALSE, TRUE);
    m_bPageLoaded = true;
    UpdatePageData(FALSE);
    return TRUE;
}

LRESULT CSWIntervalReportListPage::OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam)
{
    if (m_listCtrl.GetSafeHwnd())
        m_listCtrl.PostMessage(WM_VANTREL_RUN_SQL_FINISHED, wParam, lParam);
    if (m_pListDM)
        m_pListDM->m_bRunning.exchange(false);
    return 0;
}
