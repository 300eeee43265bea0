#include "SWIntervalSumReportPageDisks.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SWIntervalSumReportPropSheet.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <map>

IMPLEMENT_DYNAMIC(CSWIntervalSumReportPageDisks, CSWIntervalSumReportPage)

BEGIN_MESSAGE_MAP(CSWIntervalSumReportPageDisks, CSWIntervalSumReportPage)
ON_CBN_SELCHANGE(CSWIntervalSumReportPage::kBucketList, OnFilterChanged)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kAspStatement =
    "SELECT DSASP AS ASP, DSTYPE FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> GROUP BY DSASP, DSTYPE ORDER BY 1";
}

CSWIntervalSumReportPageDisks::CSWIntervalSumReportPageDisks(CODBCDataManager* pDataManager)
    : CSWIntervalSumReportPage(pDataManager, kTemplateID, "CSWIntervalSumReportPageDisks")
{
}

void CSWIntervalSumReportPageDisks::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalSumReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kBucketList) && !m_aspList.GetSafeHwnd())
        DDX_Control(pDX, kBucketList, m_aspList);
}

BOOL CSWIntervalSumReportPageDisks::DoInit()
{
    if (!CSWIntervalSumReportPage::DoInit())
        return FALSE;
    // System collections only.
    if (m_bVorskerMode)
        return FALSE;
    if (LoadCatalogStatement(kReportID))
        FillAspList(ReadAsps());
    UpdatePageData(FALSE);
    return Refresh();
}

std::vector<CString> CSWIntervalSumReportPageDisks::ReadAsps()
{
    std::vector<CString> asps;
    if (!m_pParentQD)
        return asps;
    std::unique_ptr<CVantrelQueryDefinition> definition(m_pParentQD->CreateNewDefinition());
    if (!definition)
        return asps;
    definition->m_strReportCategory = "SUM";
    definition->SetParameterizedSQL(kAspStatement);
    definition->SetNewSQL(kAspStatement);
    definition->PrepareDefinition();
    // The manager reads its definition while it goes: it goes first.
    {
        CODBCDataManager manager(definition.get(), this, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
        manager.RetrieveAllRecordsIntoCache(FALSE, 100, FALSE, FALSE, FALSE, -1);
        manager.m_bRunning.exchange(false);
        if (manager.IsCanceled())
            VANTREL_LOG("The ASPs of the collection's disks: " + manager.GetLastErrorText(), LOG_ERROR,
                        "CSWIntervalSumReportPageDisks::ReadAsps");
        else
            for (long row = 0; row < manager.GetRecordCount(); ++row)
            {
                CString asp;
                manager.GetFieldValue("ASP", asp, row);
                asps.push_back(asp.Trim());
            }
    }
    return asps;
}

void CSWIntervalSumReportPageDisks::FillAspList(const std::vector<CString>& asps)
{
    if (!m_aspList.GetSafeHwnd())
        return;
    m_aspList.ResetContent();
    std::map<int, CString> found;
    for (const CString& asp : asps)
        if (!asp.IsEmpty())
            found.emplace(TextToInt(asp), asp);
    CString all;
    for (const auto& [number, text] : found)
    {
        const int index = m_aspList.AddString(text.GetString());
        m_aspList.SetItemData(index, static_cast<DWORD_PTR>(number));
        all += text + ", ";
    }
    if (all.Right(2) == ", ")
        all = all.Left(all.GetLength() - 2);
    if (all.Find(',') >= 0)
    {
        const int index = m_aspList.AddString(all.GetString());
        m_aspList.SetItemData(index, static_cast<DWORD_PTR>(kAllAsps));
    }
    if (m_aspList.GetCount() > 0)
        m_aspList.SetCurSel(0);
}

CString CSWIntervalSumReportPageDisks::FieldNumber(int sortColumn, bool ascending)
{
    if (sortColumn < 0)
        return "6 DESC";
    return IntToString(sortColumn + 1) + (ascending ? "" : " DESC");
}

CString CSWIntervalSumReportPageDisks::SubstituteStatement(const CString& asp) const
{
    CString statement = m_strCatalogSQL;
    statement.Replace("<<INTERVAL>>", m_strInterval);
    statement.Replace("<<ASP>>", asp);
    statement.Replace("<<FIELDNUM>>", FieldNumber(m_list.GetSortColumn(), m_list.IsSortAscending() != FALSE));
    return statement;
}

BOOL CSWIntervalSumReportPageDisks::Refresh()
{
    const CString interval = m_strInterval;
    const CString lastInterval = m_strLastInterval;
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (!CSWIntervalSumReportPage::Refresh() || !sheet || !m_pReportDefinition)
        return FALSE;
    UpdatePageData(TRUE);
    const int selected = m_aspList.GetSafeHwnd() ? m_aspList.GetCurSel() : -1;
    if (selected < 0)
        return FALSE;
    const int item = static_cast<int>(m_aspList.GetItemData(selected));
    CString asp;
    m_aspList.GetLBText(selected, asp);
    if (!CheckLimit())
        return FALSE;
    if (m_list.GetItemCount() == 0)
        m_bForceRefresh = true;
    if (!m_bForceRefresh && !lastInterval.IsEmpty() && lastInterval == interval && m_iLastBucket == item &&
        m_strLastDSASPRun == sheet->m_strDSASP && m_strLimit == m_strLastLimit)
        return FALSE;
    m_iLastBucket = item;
    m_strLastDSASPRun = sheet->m_strDSASP;
    m_strLastLimit = m_strLimit;
    m_bForceRefresh = false;
    return RunList(SubstituteStatement(asp));
}

void CSWIntervalSumReportPageDisks::OnFilterChanged()
{
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        const CString text = CString(kInUse) + "CSWIntervalSumReportPageDisks::OnFilterChanged";
        ShowMessage(text, 0);
        VANTREL_LOG(text, LOG_WARN, "CSWIntervalSumReportPageDisks::OnFilterChanged");
        return;
    }
    CWaitCursorOnUIThread wait(this);
    Refresh();
}
