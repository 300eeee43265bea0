#include "SWIntervalReportPropSheet.h"

#include "SheetFactories.h"

#include "AppLog.h"
#include "CSpinButtonCtrl.h"
#include "CodeTextLookups.h"
#include "ComponentTypes.h"
#include "JobWaitLinks.h"
#include "JobWaitResourceIds.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SWIntervalGeneralInfo.h"
#include "SheetFactories.h"
#include "TextHelpers.h"
#include "VantrelErrorDlg.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

IMPLEMENT_DYNAMIC(CSWIntervalReportPropSheet, CAppPropertySheet)

namespace
{
constexpr const char* kCaption = "Interval Details";
constexpr const char* kSQLOptionPreference = "SQLOption";
constexpr UINT kSheetIcon = 4774;
// More intervals than a collection has.
constexpr int kMostIntervals = 1000000;

int IntervalNumber(const CString& text)
{
    return std::atoi(text.GetString());
}
} // namespace

CSWIntervalReportPropSheet::CSWIntervalReportPropSheet(const CString& strInterval, CWnd* pParent,
                                                       CVantrelQueryDefinition* pDefinition, int nStartPage,
                                                       const std::vector<int>* pSelectedRows, const CString& /*strText*/,
                                                       HWND hMainFrame)
    : CAppPropertySheet(kCaption, pParent, nullptr, nStartPage, pSelectedRows, CString(), hMainFrame),
      m_pageCallStack(pDefinition), m_pageOther(nullptr), m_pageBuckets(nullptr), m_pageIOs(nullptr),
      m_pageLogicalIOs(nullptr), m_pageCPU(nullptr), m_pageIFS(nullptr), m_pageSQL(nullptr),
      m_pageWaitObj(nullptr), m_pageJVM(nullptr), m_pageCSJVM(nullptr)
{
    m_bOwnsDefinition = true;
    m_pParentQD = pDefinition;
    // The pages have no data manager: they read through the sheet's definition.
    for (CSWIntervalReportPage* page : std::initializer_list<CSWIntervalReportPage*>{
             &m_pageOther, &m_pageBuckets, &m_pageIOs, &m_pageLogicalIOs, &m_pageCPU, &m_pageIFS, &m_pageSQL,
             &m_pageWaitObj, &m_pageJVM, &m_pageCSJVM})
        page->UseSheetDefinition(pDefinition);
    m_strSQLOption = CVantrelPreferences::GetString(kSQLOptionPreference, "QRO hash:");
    InitMembers(strInterval);
    InitFromDefinition(pDefinition);
}

CSWIntervalReportPropSheet::CSWIntervalReportPropSheet(const CString& strInterval, CWnd* pParent,
                                                       CODBCDataManager* pDataManager, int nStartPage,
                                                       const std::vector<int>* pSelectedRows, const CString& strText,
                                                       HWND hMainFrame)
    : CAppPropertySheet(kCaption, pParent, pDataManager, nStartPage, pSelectedRows, strText, hMainFrame),
      m_pageCallStack(pDataManager), m_pageOther(pDataManager), m_pageBuckets(pDataManager), m_pageIOs(pDataManager),
      m_pageLogicalIOs(pDataManager), m_pageCPU(pDataManager), m_pageIFS(pDataManager),
      m_pageSQL(pDataManager), m_pageWaitObj(pDataManager), m_pageJVM(pDataManager), m_pageCSJVM(pDataManager)
{
    m_pParentQD = pDataManager ? pDataManager->m_pDefinition : nullptr;
    InitMembers(strInterval);
    InitFromDefinition(m_pParentQD);
}

CSWIntervalReportPropSheet::~CSWIntervalReportPropSheet()
{
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&m_pageCallStack, &m_pageOther, &m_pageBuckets,
                                                                      &m_pageIOs, &m_pageLogicalIOs, &m_pageCPU,
                                                                      &m_pageIFS, &m_pageSQL, &m_pageWaitObj,
                                                                      &m_pageJVM, &m_pageCSJVM})
        if (const int index = GetPageIndex(page); index >= 0)
            RemovePage(index);
    delete m_pGeneralInfoDM;
    m_pGeneralInfoDM = nullptr;
    delete m_pGeneralInfoQD;
    m_pGeneralInfoQD = nullptr;
    if (!m_strSQLOption.IsEmpty())
        CVantrelPreferences::SetString(kSQLOptionPreference, m_strSQLOption, TRUE);
    if (m_bOwnsDefinition && m_pParentQD && m_pParentQD->IsValid())
        delete m_pParentQD;
    m_pParentQD = nullptr;
}

void CSWIntervalReportPropSheet::InitMembers(const CString& strInterval)
{
    m_strInterval = strInterval;
    m_bJobWaitData = true;
}

ISystemCollectionDefinition* CSWIntervalReportPropSheet::SystemDefinition() const
{
    return dynamic_cast<ISystemCollectionDefinition*>(m_pParentQD);
}

void CSWIntervalReportPropSheet::InitFromDefinition(CVantrelQueryDefinition* pDefinition)
{
    if (!pDefinition)
        return;
    m_strSystem = pDefinition->m_strSystemName;
    m_strSystemName = pDefinition->m_strSystemName;
    m_strLibrary = pDefinition->GetLibraryName();
    m_strMember = pDefinition->GetMemberName();
    auto* vorsk = dynamic_cast<CVorskDataDefinition*>(pDefinition);
    m_bJobWaitData = vorsk && pDefinition->IsVorskerComponent();
    if (m_bJobWaitData)
    {
        m_strTaskCount = vorsk->m_strTaskCount;
        m_strThreadType = vorsk->m_strTDEType;
        if (m_strTaskCount.IsEmpty())
        {
            const CString key = vorsk->GetSelectedJobKey();
            if (TextToInt(key) >= 1 && vorsk->m_strStackRRN.IsEmpty())
                m_strTaskCount = key;
        }
        m_strJobDesc = vorsk->GetJobDesc();
        m_strStackRRN = vorsk->m_strStackRRN;
    }
    else if (ISystemCollectionDefinition* system = SystemDefinition())
    {
        m_strTaskCount = system->GetTDE();
        if (!m_strTaskCount.IsEmpty())
        {
            m_strTaskCount.Replace("'", "");
            m_strTaskCount = "'" + m_strTaskCount + "'";
        }
        m_strJobDesc = system->GetJobDesc();
        if (m_strJobDesc.IsEmpty())
            m_strJobDesc = system->GetJobInfo();
    }
    m_strReportVRM = pDefinition->GetReportVRM();
    m_strSystem = CapitalizeFirst(m_strSystem);
    m_strLibrary = CapitalizeFirst(m_strLibrary);
    m_strMember = CapitalizeFirst(m_strMember);
    CString title = CString(kCaption) + " " + GetComponentCode(pDefinition->m_iComponentType) + " " + m_strLibrary +
                    "/" + m_strMember;
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 0)
        title = m_strSystem + ": " + title;
    SetTitleWithSystem(title);
    CString message;
    SetGeneralInfo(nullptr, m_strInterval, m_strTaskCount, message);
    AddPages();
}

void CSWIntervalReportPropSheet::SetTaskCount(CString strTaskCount)
{
    if (!m_bJobWaitData && strTaskCount.Find('\'') < 0)
        strTaskCount = "'" + strTaskCount + "'";
    m_strTaskCount = strTaskCount;
}

bool CSWIntervalReportPropSheet::IsCollectionFlagSet(const CString& flags, int position)
{
    // A flag counts only when the text reaches one character past it.
    return flags.GetLength() >= position + 2 && flags[position] == '1';
}

void CSWIntervalReportPropSheet::AddPages()
{
    if (m_bPagesAdded)
        return;
    m_bPagesAdded = TRUE;
    if (m_pDataManager && m_pDataManager->m_pDefinition)
        AddRecordQuickViewPage();
    if (m_bJobWaitData)
    {
        if (!m_pDataManager)
        {
            AddPropertyPage(&m_pageCallStack, 0, "Call stack");
            return;
        }
        if ((!m_strTaskCount.IsEmpty() && !m_strInterval.IsEmpty()) || !m_strStackRRN.IsEmpty())
        {
            if (GetPageCount() == 0)
                AddRecordQuickViewPage();
            AddPropertyPage(&m_pageCallStack, 0, "Call stack");
            AddPropertyPage(&m_pageBuckets, 0, "Waits");
            // What the thread waited on.
            AddPropertyPage(&m_pageWaitObj, 0, "Objects waited on");
            AddPropertyPage(&m_pageIOs, 0, "Physical disk I/Os");
            if (m_strThreadType != "T")
            {
                AddPropertyPage(&m_pageLogicalIOs, 0, "Logical DB");
                AddPropertyPage(&m_pageIFS, 0, "IFS");
                // A collection of a JVM tells whether it took the Java stacks too.
                const CString flags = m_pParentQD ? m_pParentQD->m_strCollectionText : CString();
                if (IsCollectionFlagSet(flags, kJVMFlag))
                {
                    m_pageCallStack.m_bJavaStack = IsCollectionFlagSet(flags, kJavaStackFlag) ? 1 : 0;
                    AddPropertyPage(&m_pageJVM, 0, "JVM");
                }
                // The thread's SQL statement and client.
                AddPropertyPage(&m_pageSQL, 0, "SQL/Client");
            }
            AddPropertyPage(&m_pageOther, 0, "Other statistics");
        }
    }
    else if (!m_strTaskCount.IsEmpty() && !m_strInterval.IsEmpty())
    {
        AddPropertyPage(&m_pageBuckets, 0, "Waits");
        AddPropertyPage(&m_pageIOs, 0, "Physical disk I/Os");
        if (m_strThreadType != "T")
            AddPropertyPage(&m_pageLogicalIOs, 0, "Logical DB");
    }
    CAppPropertySheet::AddPages();
}

BOOL CSWIntervalReportPropSheet::OnInitDialog()
{
    SetSmallIcon(kSheetIcon);
    CAppPropertySheet::OnInitDialog();
    return TRUE;
}

BOOL CSWIntervalReportPropSheet::IsSQLRunning()
{
    if (CAppPropertySheet::IsSQLRunning())
        return TRUE;
    // A statement that failed or was cancelled has ended: it no longer keeps the window open.
    return m_pGeneralInfoDM && (m_pGeneralInfoDM->IsBusy() || m_pGeneralInfoDM->IsCanceling());
}

BOOL CSWIntervalReportPropSheet::IsBusy() const
{
    if (CAppPropertySheet::IsBusy() || !m_pParentQD)
        return TRUE;
    return m_pGeneralInfoDM && m_pGeneralInfoDM->IsBusy();
}

BOOL CSWIntervalReportPropSheet::ResetDataManagers(const CString& strSystem)
{
    const BOOL result = CAppPropertySheet::ResetDataManagers(strSystem);
    if (m_pGeneralInfoDM && m_pGeneralInfoDM->GetSystemName().CompareNoCase(strSystem.GetString()) == 0)
        m_pGeneralInfoDM->Reset();
    return result;
}

CString CSWIntervalReportPropSheet::GetBookmarkText()
{
    CVantrelQueryDefinition* d = m_pParentQD;
    if (!d || IsBusy())
        return CString();
    CString taskCount;
    if (m_bJobWaitData)
        taskCount = static_cast<CVorskDataDefinition*>(d)->m_strTaskCount;
    else if (ISystemCollectionDefinition* system = SystemDefinition())
        taskCount = system->GetTDE();
    return "vantrel:///viewinfo1[type=" + CString(kClassName) + ",sys=" + d->m_strSystemName +
           ",comp=" + (m_bJobWaitData ? "VK" : "CS") + ",lib=" + d->GetLibraryName() +
           ",col=" + d->GetCollectionName() + ",page=" + IntToString(GetActiveIndex() - 1) +
           ",interval=" + m_strInterval + ",category=" + d->m_strReportCategory + ",vrm=" + d->GetReportVRM() +
           ",taskcount=" + taskCount + "]";
}

CString CSWIntervalReportPropSheet::BuildStatement() const
{
    CIntervalStatementOptions options;
    options.m_bJobWait = m_bJobWaitData;
    options.m_bSummarized = m_pParentQD && m_pParentQD->m_bSummarized;
    options.m_iRelease = std::atoi(m_strReportVRM.GetString());
    if (!m_bJobWaitData)
        options.m_iRelease = TextToInt(m_strReportVRM) > 709 && options.m_iRelease <= 709 ? 710 : options.m_iRelease;
    options.m_strTaskCount = m_strTaskCount;
    options.m_strStackRRN = m_strStackRRN;
    return BuildIntervalGeneralInfoStatement(options);
}

long CSWIntervalReportPropSheet::RowOfInterval(int interval) const
{
    const auto found = std::lower_bound(m_vecIntervals.begin(), m_vecIntervals.end(), interval);
    if (found == m_vecIntervals.end() || *found != interval)
        return -1;
    return static_cast<long>(found - m_vecIntervals.begin());
}

CString CSWIntervalReportPropSheet::RangeMessage() const
{
    const int first = m_vecIntervals.empty() ? IntervalNumber(m_strFirstInterval) : m_vecIntervals.front();
    const int last = m_vecIntervals.empty() ? first - 1 : m_vecIntervals.back();
    return "Interval must be between " + IntToString(first) + " and " + IntToString(last);
}

CString CSWIntervalReportPropSheet::Field(const CString& column) const
{
    CString value;
    if (m_pGeneralInfoDM)
        m_pGeneralInfoDM->GetFieldValue(column, value);
    return value.Trim();
}

BOOL CSWIntervalReportPropSheet::RunStatement(CString& strMessage)
{
    if (auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD))
        m_pGeneralInfoQD = new CVorskDataDefinition(*vorsk);
    else if (ISystemCollectionDefinition* system = SystemDefinition())
        m_pGeneralInfoQD = system->CloneDefinition();
    else
    {
        m_pGeneralInfoQD = new CVantrelQueryDefinition();
        m_pGeneralInfoQD->CopyDefinition(m_pParentQD);
    }
    const CString sql = BuildStatement();
    m_pGeneralInfoQD->m_strReportCategory = "SUM";
    m_pGeneralInfoQD->SetParameterizedSQL(sql);
    m_pGeneralInfoQD->SetSQL(sql);
    m_pGeneralInfoQD->PrepareDefinition();
    // Before the sheet's window exists, the main window owns its statements.
    m_pGeneralInfoDM = new CODBCDataManager(m_pGeneralInfoQD, GetSafeHwnd() ? this : nullptr, FALSE, 0, CString(), FALSE, TRUE, m_hWndParent,
                                            nullptr, TRUE);
    // Every interval's row: the result is one small row per interval of the thread.
    const BOOL ran = m_pGeneralInfoDM->RetrieveAllRecordsIntoCache(FALSE, kMostIntervals, FALSE, FALSE, FALSE, -1);
    if (!ran || m_pGeneralInfoDM->IsCanceled())
    {
        m_strRunError = "Error: " + m_pGeneralInfoDM->GetLastErrorText() + "\r\n\r\nStatement:" +
                        m_pGeneralInfoQD->m_strSQL;
        VANTREL_LOG(m_strRunError, LOG_ERROR, "CSWIntervalReportPropSheet::SetGeneralInfo");
        strMessage = m_strRunError;
        return FALSE;
    }
    const long count = m_pGeneralInfoDM->GetRecordCount();
    m_vecIntervals.clear();
    for (long row = 0; row < count; ++row)
    {
        CString interval;
        m_pGeneralInfoDM->GetFieldValue("INTERVAL", interval, row);
        m_vecIntervals.push_back(IntervalNumber(interval.Trim()));
    }
    // The statement orders by interval; the search relies on it.
    std::sort(m_vecIntervals.begin(), m_vecIntervals.end());
    m_pGeneralInfoDM->MoveFirstRow();
    if (m_pGeneralInfoDM->IsEOF())
    {
        m_strRunError = "SQL returned no results";
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CSWIntervalReportPropSheet::SetGeneralInfo");
        CVantrelErrorDlg dialog(m_strRunError, "Statement:" + m_pGeneralInfoQD->m_strSQL, IDI_VK_INTERVAL_SQL_ERROR,
                                GetOwnerWindow(), m_pGeneralInfoDM->GetSystemName(), CString());
        dialog.DoModal();
        return FALSE;
    }
    m_strFirstInterval = Field("INTERVAL");
    if (m_strJobName.IsEmpty())
        m_strJobName = Field("TDEJOBNAME");
    if (m_strThreadID.IsEmpty())
        m_strThreadID = Field(m_bJobWaitData ? "THREADID" : "JBTHID");
    if (!m_strStackRRN.IsEmpty())
    {
        m_strInterval = Field("STACK_RRNINT");
        m_strTaskCount = Field("STACK_RRNTKT");
    }
    else if (m_strTaskCount.IsEmpty())
        m_strTaskCount = Field("TASKCOUNT");
    if (m_strFirstInterval.IsEmpty())
        m_strFirstInterval = "1";
    return TRUE;
}

BOOL CSWIntervalReportPropSheet::SetGeneralInfo(CWnd* pPage, CString strInterval, const CString& strTaskCount,
                                                CString& strMessage)
{
    strMessage.Empty();
    m_bRefreshOnActivate = TRUE;
    if (strTaskCount.IsEmpty() && m_strStackRRN.IsEmpty())
    {
        strMessage = "Taskcount (or stack RRN) not set";
        m_nLastMessageKind = 0;
        return FALSE;
    }
    strInterval.Trim();
    if (strInterval == "-1")
        strInterval = "1";
    strInterval.Replace(",", "");
    if (!strInterval.IsEmpty())
        m_strInterval = strInterval;
    if (!strTaskCount.IsEmpty())
        m_strTaskCount = strTaskCount;
    if (!m_pGeneralInfoQD && !RunStatement(strMessage))
    {
        m_nLastMessageKind = 0;
        if (m_vecIntervals.empty())
            ClearForMissingRow(strTaskCount);
        return FALSE;
    }
    if (m_vecIntervals.empty())
    {
        ClearForMissingRow(strTaskCount);
        return FALSE;
    }
    // Rows are found by their interval: a thread need not have a row in every interval.
    const int wanted = IsDecimalDigits(m_strInterval) ? IntervalNumber(m_strInterval) : -1;
    const long row = RowOfInterval(wanted);
    if (wanted < m_vecIntervals.front() || wanted > m_vecIntervals.back() || !IsDecimalDigits(m_strInterval))
    {
        strMessage = RangeMessage();
        m_nLastMessageKind = 0;
        return FALSE;
    }
    if (row < 0)
    {
        strMessage = "No data found";
        m_nLastMessageKind = 0;
        return FALSE;
    }
    m_pGeneralInfoDM->m_lCurrentRow = row;
    if (pPage)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(pPage->GetDlgItem(CSWIntervalReportPage::kIntervalSpin)))
            spin->SetRange32(m_vecIntervals.front(), m_vecIntervals.back());
    ReadRow(pPage);
    return TRUE;
}

void CSWIntervalReportPropSheet::ReadRow(CWnd* pPage)
{
    m_strInterval = Field("INTERVAL");
    m_strTDEInterval = Field("TDEINT");
    if (m_strTDEInterval.IsEmpty())
        m_strTDEInterval = m_strInterval;
    m_strThreadID = Field(m_bJobWaitData ? "THREADID" : "JBTHID");
    m_strCPU = Field("CPUTOTAL");
    if (m_bJobWaitData)
        m_strJobDesc = FormatJobThreadText(m_strJobName, m_strThreadID, m_strTaskCount);
    else
    {
        m_strJobDesc = m_strJobName;
        if (ISystemCollectionDefinition* system = SystemDefinition())
        {
            system->SetTDE(m_strTaskCount);
            system->SetJobInfo(m_strJobName, m_strThreadID);
            system->SetJobDesc(m_strJobName);
        }
    }
    m_strStartTime = Field("STARTTIME");
    m_pParentQD->SetParameter("<<MAXDTETIM>>", m_strStartTime, TRUE);
    m_pParentQD->SetParameter("<<MINDTETIM>>", m_strStartTime, TRUE);
    const CString duration = Field("INTDUR");
    m_iBucketNumber = TextToInt(Field("BUCKETNUM"));

    const CString threadStatus = Field("THRDSTATUS");
    const CString jobStatus = Field("JOBSTATUS");
    m_strStatus = threadStatus;
    if (!jobStatus.IsEmpty() && jobStatus != threadStatus)
        m_strStatus = jobStatus + " (Thread: " + threadStatus + ")";
    if (const CString priority = Field("PRIORITY"); priority != "-1")
    {
        m_strPriority = priority;
        if (m_bJobWaitData && priority.Find('/') < 0)
            m_strPriority = IntToString(std::max(0, TextToInt(priority) - 140));
    }
    if (const CString pool = Field("POOL"); pool != "-1")
        m_strPool = pool == "-" ? CString() : pool;
    const CString licwo = Field("LICWO");
    if (const CString user = Field("CURRUP"); !user.IsEmpty())
        m_strCurrentUser = user == "-" ? CString() : user;
    const CString objectLibrary = Field("WOOBJLIB");
    m_strWaitObjectName = Field("WOOBJNAM");
    const CString segmentDescription = Field("WOSEGTYPD");
    m_strWaitObjectType = Field("WOOBJTYP");
    const CString recordConflicts = Field("RECCNFLCT");
    m_strWaitObjectHandle = Field("LICWOHNDL");
    CString holderName = Field("HTASKNAME");
    m_strHolderThreadID = Field("HTHREADID");
    m_strHolderTaskCount = Field("HTASKCNT");
    const CString holderType = Field("HTYPE");
    if (const CString subsystem = Field("JOBSBS"); !subsystem.IsEmpty())
        m_strSubsystem = subsystem;
    m_strFunction = Field("JOBFNCTN");
    const CString clientJob = Field("CLIENTJOBN");
    const CString holderClient = Field("HOLDERSQL");
    if (clientJob.IsEmpty() && !holderClient.IsEmpty())
    {
        m_strClientJob = holderClient;
        m_strClientThread = Field("HOLDERTHD");
        m_bClientFromHolder = true;
    }
    else if (!clientJob.IsEmpty())
    {
        m_strClientJob = clientJob;
        m_strClientThread = Field("CLIENTTHD");
        m_bClientFromHolder = false;
    }
    m_strClientJobDesc = FormatJobThreadText(m_strClientJob, m_strClientThread, CString());
    // Looked up from the collection when a drill-down first needs it.
    m_strClientTaskCount.Empty();
    if (m_bJobWaitData)
    {
        m_strQROHash = Field("QRO_HASH");
        if (m_strQROHash == "0000000000000000")
            m_strQROHash.Empty();
        m_strPlanID = Field("PLANID");
        if (m_strPlanID == "0")
            m_strPlanID.Empty();
    }
    if (const CString current = Field("CURTMPSTG"); !current.IsEmpty())
        m_strTempStorage = current + " / " + Field("PEAKTMPSTG") + " (peak)";

    const CString waitEnum = Field("ENUM");
    if (!waitEnum.IsEmpty() && std::atoi(waitEnum.GetString()) != m_iWaitEnum)
    {
        // The sheet's window, or its parent's while the sheet has none yet (the first
        // reading runs as the sheet is built, before it is shown).
        IVantrelWindow* owner = GetSafeHwnd() || pPage ? static_cast<IVantrelWindow*>(this) : nullptr;
        if (!owner && m_pParentWnd && IsWindow(m_pParentWnd->GetSafeHwnd()))
            owner = dynamic_cast<IVantrelWindow*>(m_pParentWnd);
        CString description;
        if (owner)
            description = GetCodeTextLookups().LookupWaitEnumText(waitEnum, owner);
        if (const int dash = description.Find('-'); dash >= 0)
            description = description.Left(dash);
        description.Trim();
        m_strWaitEnumDesc = CapitalizeFirst(description);
    }
    m_iWaitEnum = TextToInt(waitEnum);
    m_strIPLUSecs = Field("IPLUSECS");
    if (const CString parent = Field("ITASKCOUNT"); !parent.IsEmpty())
        m_strParentTDE = parent == "-" ? CString() : parent;
    if (const CString type = Field("TDETYPE"); !type.IsEmpty())
        m_strThreadType = type;
    const CString waitDuration = Field("CURWAITD");
    m_strState = Field("CURRSTATE");
    if (!m_bJobWaitData)
    {
        if (const CString type = Field("JBTYPE"); !type.IsEmpty())
            m_strJobTypeText = GetCodeTextLookups().LookupJobTypeText(type);
        m_strJBTHAC = Field("JBTHAC");
        m_strJBTHCT = Field("JBTHCT");
        m_strJBTNAME = Field("JBTNAME");
    }
    if (m_strStatus == "-" || m_strThreadType == "T" ||
        ((m_strState == "CPUQ" || m_strState == "RUN") && m_strStatus != "RUN"))
        m_strStatus.Empty();

    if (holderName == "-")
        holderName.Empty();
    if (!holderName.IsEmpty() && holderType != "T" &&
        (m_strHolderThreadID.IsEmpty() || !IsZeroThreadID(m_strHolderThreadID)))
        m_strHolder = FormatJobThreadText(holderName, m_strHolderThreadID, m_strHolderTaskCount);
    else if (!holderName.IsEmpty())
        m_strHolder = holderName + (m_strHolderTaskCount.IsEmpty() ? CString() : ": (" + m_strHolderTaskCount + ")");
    else
    {
        m_strHolder = "None detected this interval";
        m_strHolderTaskCount.Empty();
        if (m_bClientFromHolder)
        {
            m_bClientFromHolder = false;
            m_strClientJob.Empty();
            m_strClientJobDesc.Empty();
            m_strClientThread.Empty();
        }
    }
    m_strLastHolderName = holderName;
    m_strIntervalDuration = duration.IsEmpty() ? CString() : FormatDurationText(TextToInt64(duration), false, 3);
    if (m_iWaitEnum == 0)
    {
        if (m_strState == "TERMINATED")
            m_strCurrentWait.Empty();
        else
            m_strCurrentWait = TextToInt64(waitDuration) > 0 ? "Unknown (enum is not set)" : "Using CPU";
    }
    else
    {
        m_strCurrentWait = "(" + waitEnum + "/" + licwo + ") " + m_strWaitEnumDesc;
        m_strCurrentWait.Replace("/)", ")");
    }
    m_strWaitDuration = FormatDurationText(TextToInt64(waitDuration), false, 3);
    if (!m_strWaitObjectName.IsEmpty())
    {
        m_strWaitObject = objectLibrary.IsEmpty() ? m_strWaitObjectName : objectLibrary + "/" + m_strWaitObjectName;
        if (m_strWaitObjectType == "0B90" && m_strWaitObject.GetLength() > 10)
        {
            CString head = m_strWaitObject.Left(10);
            head.TrimRight();
            m_strWaitObject = head + "/" + m_strWaitObject.Mid(10);
        }
        if (TextToInt(recordConflicts) > 0)
            m_strWaitObject += " (Record #" + recordConflicts + ")";
    }
    else if (!segmentDescription.IsEmpty() && segmentDescription != "-")
        m_strWaitObject = "Segment type " + segmentDescription;
    else
        m_strWaitObject = "None detected this interval";
    m_bSteppingNext = false;
    if (m_strJobName.IsEmpty())
        m_bRefreshOnActivate = TRUE;
}

void CSWIntervalReportPropSheet::ClearForMissingRow(const CString& strTaskCount)
{
    if (m_bJobWaitData)
    {
        if (auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pParentQD))
        {
            vorsk->m_strTaskCount = strTaskCount;
            if (!strTaskCount.IsEmpty() && strTaskCount == m_strHolderTaskCount)
            {
                vorsk->PrepareJobIdentity(m_strLastHolderName, m_strHolderThreadID);
                m_strJobDesc = vorsk->GetJobDesc();
            }
        }
    }
    else if (ISystemCollectionDefinition* system = SystemDefinition())
        system->SetTDE(strTaskCount);
    for (CString* text : {&m_strJobName, &m_strThreadID, &m_strStartTime, &m_strIntervalDuration, &m_strCurrentWait,
                          &m_strCurrentUser, &m_strWaitDuration, &m_strPriority, &m_strParentTDE, &m_strWaitObject,
                          &m_strWaitObjectName, &m_strWaitObjectType, &m_strWaitObjectHandle, &m_strHolder,
                          &m_strHolderThreadID, &m_strHolderTaskCount, &m_strState, &m_strPool, &m_strStatus,
                          &m_strSubsystem, &m_strFunction})
        text->Empty();
    m_bSteppingNext = false;
    m_bRefreshOnActivate = TRUE;
}

BOOL CSWIntervalReportPropSheet::NextInterval(CString& strMessage)
{
    m_nLastMessageKind = 0;
    if (!m_pGeneralInfoDM)
    {
        strMessage = "Property sheet data manager not set";
        return FALSE;
    }
    m_bSteppingNext = true;
    const int current = IntervalNumber(m_strInterval);
    const auto next = std::upper_bound(m_vecIntervals.begin(), m_vecIntervals.end(), current);
    if (next == m_vecIntervals.end())
    {
        strMessage = kNoMoreData;
        return FALSE;
    }
    m_strInterval = IntToString(*next);
    m_pGeneralInfoDM->m_lCurrentRow = static_cast<long>(next - m_vecIntervals.begin());
    return TRUE;
}

BOOL CSWIntervalReportPropSheet::PreviousInterval(CString& strMessage)
{
    m_nLastMessageKind = 0;
    if (!m_pGeneralInfoDM)
    {
        strMessage = "Property sheet data manager not set";
        return FALSE;
    }
    const int current = IntervalNumber(m_strInterval);
    const auto before = std::lower_bound(m_vecIntervals.begin(), m_vecIntervals.end(), current);
    if (before == m_vecIntervals.begin())
    {
        strMessage = kNoMoreData;
        return FALSE;
    }
    m_strInterval = IntToString(*(before - 1));
    m_pGeneralInfoDM->m_lCurrentRow = static_cast<long>(before - 1 - m_vecIntervals.begin());
    return TRUE;
}

void CSWIntervalReportPropSheet::Install()
{
    SetIntervalDetailSheetMaker(
        [](const CIntervalSheetRequest& request) -> CPropertySheet*
        {
            if (request.pManager)
                return new CSWIntervalReportPropSheet(request.strInterval, request.pParent, request.pManager,
                                                      request.nStartPage, request.pSelectedRows,
                                                      request.strStartPageTitle, request.hMainFrame);
            return new CSWIntervalReportPropSheet(request.strInterval, request.pParent, request.pDefinition->Clone(),
                                                  request.nStartPage, request.pSelectedRows,
                                                  request.strStartPageTitle, request.hMainFrame);
        });
    // By name: a system collection's definition and the bookmarks open it so.
    RegisterTypedSheetFactory(kClassName,
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  if (!request.m_pDefinition)
                                      return nullptr;
                                  if (auto* manager = dynamic_cast<CODBCDataManager*>(request.m_pDataManager))
                                      return new CSWIntervalReportPropSheet(request.m_strObject, owner, manager,
                                                                            request.m_nStartPage, nullptr, CString(),
                                                                            nullptr);
                                  return new CSWIntervalReportPropSheet(
                                      request.m_strObject, owner, request.m_pDefinition->CreateNewDefinition(),
                                      request.m_nStartPage, nullptr, CString(), nullptr);
                              });
}
