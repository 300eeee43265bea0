#include "SWIntervalSumReportPage.h"

#include "AppLog.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CollectionPageEntry.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ReportParameterSubstitution.h"
#include "SWIntervalSumReportPropSheet.h"
#include "TextHelpers.h"
#include "UiIds.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"
#include "WaitBuckets.h"

#include <cstdlib>
#include <memory>
#include <span>

IMPLEMENT_DYNAMIC(CSWIntervalSumReportPage, CAppPropertyPage)

BEGIN_MESSAGE_MAP(CSWIntervalSumReportPage, CAppPropertyPage)
ON_NOTIFY(UDN_DELTAPOS, CSWIntervalSumReportPage::kIntervalSpin, OnIntervalDeltaPos)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kSumBadLimit = "The limit must be a whole number of 0 or more";

struct SumTip
{
    int label;
    int value;
    const char* text;
};

// The general figures of a job-wait interval: label, value control and tool tip.
const SumTip kSumJobWaitTips[] = {
    {2333, 4043,
     "The total number of threads and systems tasks that used some CPU in the interval captured by Vorsker.  The "
     "actual number may be higher since some short-lived processes will be missed."},
    {2166, 1692, "The current time period being viewed.  Use the arrows to move to the previous or next time period."},
    {3467, 2334, "The total threads or tasks that used zero CPU in the interval."},
    {3258, 2339,
     "The percent of processing unit time attributed to all tasks/threads on the system during the time interval."},
    {2337, 2335,
     "This is the total jobs having a wait object identified during the time interval.  This excludes jobs that only "
     "identified a segment type."},
    {2340, 4044,
     "This is the total CPU time used on the system during the time interval (in seconds).  This excludes virtual "
     "CPU delays."},
    {2338, 2336,
     "This is the total jobs/threads in the collection that had a holder identified during the time interval."},
    {3480, 4149,
     "This is the time between 2 snapshots for all jobs collected.  In rare cases, this can exceed the requested "
     "duration specified in the Vorsker definition if the time it took Vorsker to collect data exceeded this time.  "
     "Disabling JVM data collection in some cases will help avoid this problem."},
    {3868, 4374, "This is the total space consumed in the system ASP by temporary storage allocations (in gigabytes.)"},
    {3484, 4153, "This is the time of the ending snapshot for this Vorsker interval."},
};

// The general figures of a system collection's interval.
const SumTip kSumSystemTips[] = {
    {2315, 2314, "The rate of full opens per second in the time interval listed."},
    {2166, 1692,
     "This shows the current interval being viewed.  You can type a new value and press enter or use the arrows to "
     "navigate to another interval."},
    {2317, 2318, "This is how much faulting is happening in the machine pool as a rate per second.  Recommended < 10."},
    {3869, 2324, "This value indicates how much temporary storage is consuming of available in the system ASP."},
    {3258, 2339, "Indicates CPU usage on the system as a percentage for this interval."},
    {3259, 4036, "The current processing capacity specifies the processor units that are being used in the partition."},
    {7139, 7140, "This is the total space consumed in the system ASP by temporary storage allocations (in GBs.)"},
    {3225, 4034, "Indicates SQL-related CPU use on the system as a percentage for this interval."},
    {3260, 4037, "The number of virtual processors currently used by this partition."},
    {3868, 4374, "Current temporary storage charged to active jobs."},
    {3256, 4040, "This value shows the effect of CPU power saving, also known as CPU scaling that occurred over time."},
    {2332, 7146, "This shows disk average read response time in milliseconds."},
    {3480, 4149, "The elapsed time during the current interval."},
    {2333, 2334, "This shows disk average write response time in milliseconds."},
    {3484, 4153, "This is the timestamp for the end of the interval."},
};
} // namespace

CSWIntervalSumReportPage::CSWIntervalSumReportPage(CODBCDataManager* pDataManager, UINT nTemplateID,
                                                   const CString& strClassName)
    : CAppPropertyPage(pDataManager, nTemplateID, CString(), strClassName, "Halvos")
{
    m_strLimit = CVantrelPreferences::GetString(kLimitPreference, "35");
    m_strLimitAtStart = m_strLimit;
    if (pDataManager && pDataManager->m_pDefinition)
        m_pParentQD = pDataManager->m_pDefinition;
}

CSWIntervalSumReportPage::~CSWIntervalSumReportPage()
{
    if (m_strLimit != m_strLimitAtStart)
        CVantrelPreferences::SetString(kLimitPreference, m_strLimit, TRUE);
    // The manager reads its definition while it goes: it goes first.
    if (m_pListDM)
    {
        if (m_list.GetSafeHwnd())
            m_list.DetachListWindow();
        delete m_pListDM;
        m_pListDM = nullptr;
    }
    m_pReportDefinition.reset();
}

CSWIntervalSumReportPropSheet* CSWIntervalSumReportPage::GetSumSheet() const
{
    return dynamic_cast<CSWIntervalSumReportPropSheet*>(GetPropertySheet());
}

UINT CSWIntervalSumReportPage::StatisticsTemplateID(UINT nJobWaitID, UINT nSystemID) const
{
    const CVantrelQueryDefinition* definition = m_pParentQD;
    if (const CSWIntervalSumReportPropSheet* sheet = definition ? nullptr : GetSumSheet())
        definition = sheet->m_pDefinition;
    return definition && !definition->IsVorskerComponent() ? nSystemID : nJobWaitID;
}

BOOL CSWIntervalSumReportPage::IsSQLRunning()
{
    return CAppPropertyPage::IsSQLRunning() || (m_pListDM && (m_pListDM->IsRunning() || m_pListDM->IsBusy()));
}

BOOL CSWIntervalSumReportPage::IsBusy() const
{
    return CAppPropertyPage::IsBusy() || (m_pListDM && m_pListDM->IsBusy());
}

void CSWIntervalSumReportPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (!sheet || !sheet->GetSafeHwnd() || IsSQLRunning())
        return;
    // Each step writes every figure again; a text kept as it is is not laid out again.
    auto set = [this](int id, const CString& text)
    {
        CWnd* control = GetDlgItem(id);
        CString shown;
        if (control)
            control->GetWindowText(shown);
        if (control && shown != text)
            control->SetWindowText(text);
    };
    auto exchange = [&](int id, CString& text)
    {
        if (!GetDlgItem(id))
            return;
        if (pDX->m_bSaveAndValidate)
            DDX_Text(pDX, id, text);
        else
            set(id, text);
    };
    exchange(kLimitEdit, m_strLimit);
    if (GetDlgItem(kList) && !m_list.GetSafeHwnd())
        DDX_Control(pDX, kList, m_list);
    if (GetDlgItem(kIntervalSpin) && !m_spin.GetSafeHwnd())
        DDX_Control(pDX, kIntervalSpin, m_spin);
    exchange(kIntervalEdit, m_strInterval);
    if (m_list.GetSafeHwnd() && m_bInitDone)
        m_bListEmpty = m_list.GetItemCount() == 0;
    if (pDX->m_bSaveAndValidate)
        return;
    if (m_bVorskerMode)
    {
        set(4043, sheet->m_strTOTACT);
        set(2334, sheet->m_strTOTIDL);
        set(2335, sheet->m_strWAITJOBS);
        set(2336, sheet->m_strHELDJOBS);
        set(4374, sheet->m_strSYAJOBTMPGB);
        set(2339, sheet->m_strPCTSYSCPU);
        set(4044, sheet->m_strINTTOTCPU);
    }
    else
    {
        set(2339, sheet->m_strPCTTOTCPU);
        set(4034, sheet->m_strPCTSQLCPU);
        set(4040, sheet->m_strSCALEDCPU);
        set(2314, sheet->m_strOPENRATE);
        set(2318, sheet->m_strMCHPOOLFLT);
        set(7146, sheet->m_strRDAVGRSP);
        set(2334, sheet->m_strWRTAVGRSP);
        set(7149, sheet->m_strPCTWRTOVER);
        set(7140, sheet->m_strTOTTMPGB);
        set(4374, sheet->m_strSYAJOBTMPGB);
        set(2324, sheet->m_strTMPPCTUSED);
        set(4036, sheet->m_strCPC);
        set(4037, sheet->m_strVP);
    }
    set(4153, sheet->m_strISTARTTOD);
    set(4149, sheet->m_strAVGINTDUR);
}

BOOL CSWIntervalSumReportPage::DoInit()
{
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    const BOOL running = IsSQLRunning();
    if (running || !sheet || !sheet->GetSafeHwnd())
    {
        if (running)
            ShowMessage(kInUse, 2);
        VANTREL_LOG(kInUse, LOG_WARN, "CSWIntervalSumReportPage::DoInit");
        return FALSE;
    }
    if (!m_pParentQD)
        m_pParentQD = sheet->m_pDefinition;
    if (m_pParentQD)
    {
        m_bVorskerMode = sheet->m_bIsVorsker;
        m_strLibrary = m_pParentQD->GetLibraryName();
        m_strMember =
            m_pParentQD->m_strCurMember.IsEmpty() ? m_pParentQD->GetMemberName() : m_pParentQD->m_strCurMember;
        m_strReportVRM = m_pParentQD->GetReportVRM();
    }
    UpdatePageData(FALSE);
    for (const SumTip& tip :
         m_bVorskerMode ? std::span<const SumTip>(kSumJobWaitTips) : std::span<const SumTip>(kSumSystemTips))
    {
        AddToolTip(tip.label, tip.text, 0);
        AddToolTip(tip.value, tip.text, 0);
        // The interval's arrows say what its field says.
        if (tip.value == static_cast<int>(kIntervalEdit))
            AddToolTip(kIntervalSpin, tip.text, 0);
    }
    m_pBuckets = GetWaitBuckets(m_strReportVRM, this);
    const char* limitTip = "This limits the results in the list to the top N only for performance reasons.";
    AddToolTip(kLimitLabel, limitTip, 0);
    AddToolTip(kLimitEdit, limitTip, 0);
    const char* listTip =
        GetTemplateID() == kDisksTemplateID
            ? "Sort and filter the list of disk units by the ASP they reside in."
            : "Sort and filter the list of jobs by those experiencing the most time in the selected wait bucket..";
    AddToolTip(7170, listTip, 0);
    AddToolTip(kBucketList, listTip, 0);
    // One interval per step, from the first step on.
    if (CWnd* spin = GetDlgItem(kIntervalSpin))
    {
        UDACCEL accel{0, 1};
        spin->SendMessage(UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    }
    m_strInterval = sheet->m_strInterval;
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalSumReportPage::Refresh()
{
    if (!CAppPropertyPage::Refresh())
        return FALSE;
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (!sheet)
        return FALSE;
    const BOOL shown = UpdateGeneralInfo();
    m_strLastInterval = m_strInterval;
    m_strLastDSASP = sheet->m_strDSASP;
    return shown;
}

BOOL CSWIntervalSumReportPage::UpdateGeneralInfo()
{
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (!sheet)
    {
        VANTREL_LOG("CSWIntervalSumReportPropSheet::UpdateGeneralInfo() - pSheet is NULL", LOG_WARN,
                    "CSWIntervalSumReportPage::UpdateGeneralInfo");
        return FALSE;
    }
    CString error;
    if (!sheet->SetGeneralInfo(m_strInterval, sheet->m_strDSASP, error))
    {
        ShowMessage(error, 0);
        return FALSE;
    }
    m_strInterval = sheet->m_strInterval;
    int low = 1;
    int high = 1;
    if (CODBCDataManager* general = sheet->GetDataManager())
    {
        low = std::max(1, TextToInt(sheet->m_strFirstInterval));
        high = std::max(low, low + static_cast<int>(general->GetRecordCount()) - 1);
    }
    if (m_spin.GetSafeHwnd())
        m_spin.SetRange32(low, high);
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalSumReportPage::UpdateFromSheetAndRefresh()
{
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (!GetSafeHwnd() || !sheet || !m_bInitDone)
        return FALSE;
    if (IsBusy())
    {
        ShowMessage(kInUse, 2);
        VANTREL_LOG(kInUse, LOG_WARN, "CSWIntervalSumReportPage::UpdateFromSheetAndRefresh");
        return FALSE;
    }
    m_strInterval = sheet->m_strInterval;
    UpdatePageData(FALSE);
    return sheet->DoRefresh(this);
}

BOOL CSWIntervalSumReportPage::OnSetActive()
{
    // Taken before the base's own refresh on activation, which would run the old interval.
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    const bool moved = sheet && GetSafeHwnd() && m_bInitDone && !sheet->m_strInterval.IsEmpty() &&
                       sheet->m_strInterval != m_strLastInterval && !IsBusy();
    if (moved)
    {
        m_strInterval = sheet->m_strInterval;
        UpdatePageData(FALSE);
    }
    if (!CAppPropertyPage::OnSetActive())
        return FALSE;
    if (moved && m_strLastInterval != m_strInterval)
        sheet->DoRefresh(this);
    return TRUE;
}

LRESULT CSWIntervalSumReportPage::OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam)
{
    if (m_list.GetSafeHwnd())
        m_list.PostMessage(WM_VANTREL_RUN_SQL_FINISHED, wParam, lParam);
    if (m_pListDM)
        m_pListDM->m_bRunning.exchange(false);
    return 0;
}

void CSWIntervalSumReportPage::FillBucketList(CComboBox& list)
{
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (!sheet || !sheet->GetSafeHwnd() || !m_pBuckets || !list.GetSafeHwnd())
        return;
    list.ResetContent();
    const int wanted = TextToInt(sheet->m_strBucketID.Left(2));
    int selected = -1;
    for (int n = 1; n < static_cast<int>(m_pBuckets->size()); ++n)
    {
        if (n == 3)
            continue;
        CString description = (*m_pBuckets)[n].m_strDescription;
        description.TrimRight();
        if (description.IsEmpty() || description == "(reserved)")
            continue;
        CString text = (n < 10 ? "0" : "") + IntToString(n) + " - " + description;
        if (n < 4)
            text += " (includes all)";
        const int index = list.AddString(text.GetString());
        list.SetItemData(index, static_cast<DWORD_PTR>(n));
        if (n == wanted)
            selected = index;
    }
    list.SetCurSel(selected >= 0 ? selected : 0);
}

BOOL CSWIntervalSumReportPage::LoadCatalogStatement(const CString& strReportID)
{
    if (!m_pParentQD)
        return FALSE;
    const CCollectionPageEntry found = FindCollectionPageEntry(*m_pParentQD, strReportID);
    const CReportCatalogEntry* entry = found.m_pEntry;
    if (!entry)
    {
        ShowMessage("Unable to load SQL statement: Category COL, ID " + strReportID, 0);
        return FALSE;
    }
    m_strCatalogSQL = entry->m_strSQL;
    m_pReportDefinition.reset(m_pParentQD->CreateNewDefinition());
    if (!m_pReportDefinition)
        return FALSE;
    m_pReportDefinition->ResetSQL();
    m_pReportDefinition->m_strReportCategory = "SUM";
    m_pReportDefinition->m_strReportRankings = "1";
    m_pReportDefinition->SetReportDesc(entry->m_strTitle);
    m_pReportDefinition->SetReportRecord(entry);
    return TRUE;
}

BOOL CSWIntervalSumReportPage::CheckLimit()
{
    CString limit = m_strLimit;
    limit.Trim();
    if (limit.IsEmpty() || IsDecimalDigits(limit))
    {
        m_strLimit = limit;
        return TRUE;
    }
    ShowMessage(kSumBadLimit, 0);
    return FALSE;
}

BOOL CSWIntervalSumReportPage::RunList(const CString& strStatement, const CString& strIntervalTemplate)
{
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (!sheet || !m_pReportDefinition || !m_list.GetSafeHwnd())
        return FALSE;
    CString statement = strStatement;
    CString templ = strIntervalTemplate;
    CString limit = m_strLimit;
    limit.Trim();
    limit.MakeUpper();
    if (!limit.IsEmpty() && limit != "0")
    {
        statement += " FETCH FIRST " + limit + " ROWS ONLY ";
        if (!templ.IsEmpty())
            templ += " FETCH FIRST " + limit + " ROWS ONLY ";
    }
    m_pReportDefinition->m_strSelectedInterval = m_strInterval;
    m_pReportDefinition->SetReportDesc(m_strReportDescription.IsEmpty() ? sheet->GetCaptionText() + " - " + m_strTitle
                                                                        : m_strReportDescription);
    if (!templ.IsEmpty() && templ == m_strPreparedTemplate)
    {
        CString prepared = m_strPreparedTemplateSQL;
        prepared.Replace("<<INTERVAL>>", m_strInterval);
        m_pReportDefinition->SetSQL(prepared);
        m_pReportDefinition->SetParameter("<<INTSELECTED>>", m_strInterval, 1);
        CReportParameterSubstitution::SetTitles(*m_pReportDefinition);
    }
    else
    {
        m_strPreparedTemplate.Empty();
        m_strPreparedTemplateSQL.Empty();
        m_pReportDefinition->SetSQL(statement);
        m_pReportDefinition->PrepareDefinition();
        if (!templ.IsEmpty())
        {
            // The template prepared on a copy is kept only where it gives this very statement.
            std::unique_ptr<CVantrelQueryDefinition> probe(m_pReportDefinition->CreateNewDefinition());
            if (probe)
            {
                probe->SetSQL(templ);
                probe->PrepareDefinition();
                CString check = probe->m_strSQL;
                check.Replace("<<INTERVAL>>", m_strInterval);
                if (probe->m_strSQL.Find("<<INTERVAL>>") >= 0 && check == m_pReportDefinition->m_strSQL)
                {
                    m_strPreparedTemplate = templ;
                    m_strPreparedTemplateSQL = probe->m_strSQL;
                }
            }
        }
    }
    m_pReportDefinition->SetColumnDesc("OBJNAME", "Job name/user/number: thread ID", true);
    m_pReportDefinition->SetColumnDesc("OBJVALUE", "Taskcount", true);
    // A limit fetches that many rows and counts none; no limit counts and lists every row.
    const int rows = std::atoi(limit.GetString());
    m_pReportDefinition->SetNumberOfRows(rows > 0 ? rows : 0);
    // A step changes the statement's values, never the files it reads: the field definitions
    // of the page's first run stay with the definition.
    if (m_pListDM && m_pReportDefinition->GetFieldDefCount() > 0)
        m_pListDM->m_bInitFieldDefs = FALSE;
    if (!m_pListDM)
        m_pListDM = new CODBCDataManager(m_pReportDefinition.get(), this, TRUE, 0, CString(), FALSE, FALSE, nullptr,
                                         nullptr, FALSE);
    else
        m_list.DetachListWindow();
    ++m_nListRuns;
    m_strLastStatement = m_pReportDefinition->m_strSQL;
    m_list.AttachDataManager(m_pListDM, &m_list, this);
    if (m_pListDM->IsCanceled())
        ShowMessage(m_pListDM->GetLastErrorText(), 0);
    m_bPageLoaded = true;
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalSumReportPage::PreTranslateMessage(MSG* pMsg)
{
    if (!GetSafeHwnd() || m_bClosing)
        return FALSE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        for (UINT id : {kIntervalEdit, kLimitEdit, kOtherEnterEdit})
            if (CWnd* edit = GetDlgItem(id); edit && edit->GetSafeHwnd() == pMsg->hwnd)
            {
                ApplyTypedValues();
                return TRUE;
            }
    return CAppPropertyPage::PreTranslateMessage(pMsg);
}

void CSWIntervalSumReportPage::ApplyTypedValues()
{
    if (IsBusy())
    {
        ShowMessage(CSWIntervalSumReportPropSheet::kLoading, 2);
        return;
    }
    if (!m_spin.GetSafeHwnd())
        return;
    UpdatePageData(TRUE);
    Refresh();
}

void CSWIntervalSumReportPage::OnIntervalDeltaPos(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    if (IsBusy())
    {
        ShowMessage(CSWIntervalSumReportPropSheet::kLoading, 2);
        return;
    }
    const auto* change = reinterpret_cast<NMUPDOWN*>(pNotify);
    if (change->iDelta > 0)
        StepInterval(true);
    else if (change->iDelta < 0)
        StepInterval(false);
}

BOOL CSWIntervalSumReportPage::StepInterval(bool bNext)
{
    CSWIntervalSumReportPropSheet* sheet = GetSumSheet();
    if (IsBusy() || !sheet || !sheet->GetSafeHwnd())
    {
        ShowMessage(CSWIntervalSumReportPropSheet::kLoading, 2);
        return FALSE;
    }
    SetBusy(TRUE, FALSE);
    ShowMessage(CString(), 1);
    CString message;
    const BOOL moved = bNext ? sheet->NextInterval(message) : sheet->PreviousInterval(message);
    SetBusy(FALSE, FALSE);
    if (!moved)
    {
        ShowMessage(message, sheet->m_iNavMessageKind);
        return FALSE;
    }
    m_strInterval = sheet->m_strInterval;
    UpdatePageData(FALSE);
    return Refresh();
}
