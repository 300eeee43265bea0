#include "ActiveJobSheet.h"

#include "ApiFormats.h"
#include "AppLog.h"
#include "CComboBox.h"
#include "HostApiWrappers.h"
#include "HostListAPI.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "JobActionText.h"
#include "NumberText.h"
#include "ReportWindowClasses.h"
#include "SheetFactories.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "VirtualDataManager.h"
#include "WindowRouting.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CActiveJobSheet, CAppPropertySheet)

namespace
{
constexpr UINT kSheetIcon = 4774;
constexpr int kJobField = 10;
constexpr int kReceiverLength = 1000;
constexpr int kTempStorageOffset = 124;
constexpr UINT kThreadCombo = 1306;
constexpr int kThreadKey = 305;
// An entry's identifier and handle; the key's value at 120 when the entry reaches it.
constexpr int kThreadEntryMinimum = 12;
constexpr int kThreadKeyOffset = 120;
constexpr int kJvmReportRelease = 730;
constexpr const char* kThreadListFailed = "OpenListOfThreads API failed";
} // namespace

CActiveJobSheet::CActiveJobSheet(CVirtualDataManager* manager, const CString& system, const CActiveJobRecord& record,
                                 CWnd* parent, int startPage, int /*number*/, const CString& /*text*/)
    : CAppPropertySheet(kCaption, parent, nullptr, startPage, nullptr, CString(), nullptr),
      m_pageCallStack(system, &record), m_pageDetails(system, &record), m_pageLibList(system, &record),
      m_pageOpenFiles(system, &record), m_pageOpenIFSFiles(system, &record), m_pageSQL(system, &record),
      m_pageSQLCursors(system, &record), m_pageMsg(system, &record), m_pageJobLocks(system, &record, FALSE),
      m_pageThreadLocks(system, &record, TRUE), m_pageEnvVars(system, &record),
      m_pagePaseEnvVars(system, &record, "*PASEENVVAR"), m_pageJvmArgs(system, &record, "*CRTOPT"),
      m_pageJvmProps(system, &record),
      m_pageJvmLocks(system, &record, "*LCK"), m_pageJvmGC(system, &record, "*GC"),
      m_pageJvmThreads(system, &record, "*THREAD"), m_pCallerManager(manager)
{
    m_strSystemName = system;
    Build(record);
}

CActiveJobSheet::CActiveJobSheet(CActiveJobSheet& other, CWnd* parent)
    : CAppPropertySheet(kCaption,
                        parent                ? parent
                        : other.GetSafeHwnd() ? other.GetParent()
                                              : nullptr,
                        nullptr, other.GetActiveIndex(), nullptr, CString(), nullptr),
      m_pageCallStack(other.m_strSystemName, &other.m_record), m_pageDetails(other.m_strSystemName, &other.m_record),
      m_pageLibList(other.m_strSystemName, &other.m_record), m_pageOpenFiles(other.m_strSystemName, &other.m_record),
      m_pageOpenIFSFiles(other.m_strSystemName, &other.m_record), m_pageSQL(other.m_strSystemName, &other.m_record),
      m_pageSQLCursors(other.m_strSystemName, &other.m_record), m_pageMsg(other.m_strSystemName, &other.m_record),
      m_pageJobLocks(other.m_strSystemName, &other.m_record, FALSE),
      m_pageThreadLocks(other.m_strSystemName, &other.m_record, TRUE),
      m_pageEnvVars(other.m_strSystemName, &other.m_record),
      m_pagePaseEnvVars(other.m_strSystemName, &other.m_record, "*PASEENVVAR"),
      m_pageJvmArgs(other.m_strSystemName, &other.m_record, "*CRTOPT"),
      m_pageJvmProps(other.m_strSystemName, &other.m_record),
      m_pageJvmLocks(other.m_strSystemName, &other.m_record, "*LCK"),
      m_pageJvmGC(other.m_strSystemName, &other.m_record, "*GC"),
      m_pageJvmThreads(other.m_strSystemName, &other.m_record, "*THREAD"), m_pCallerManager(other.m_pCallerManager)
{
    m_strSystemName = other.m_strSystemName;
    Build(other.m_record);
}

CActiveJobSheet::~CActiveJobSheet()
{
    DestroyWithMemberPages();
}

void CActiveJobSheet::Build(const CActiveJobRecord& record)
{
    m_strJobName = record.m_strJobName;
    m_strJobUser = record.m_strJobUser;
    m_strJobNumber = record.m_strJobNumber;
    m_strThread = record.m_strThread;
    m_bJvm = record.m_bJvmPages ? TRUE : FALSE;
    m_bActive = record.m_bActive ? TRUE : FALSE;
    m_strMessageId = record.m_strMessageId;
    // The sheet keeps only what a copy of it needs.
    m_record = CActiveJobRecord();
    m_record.m_strJobName = record.m_strJobName;
    m_record.m_strJobUser = record.m_strJobUser;
    m_record.m_strJobNumber = record.m_strJobNumber;
    m_record.m_strThread = record.m_strThread;
    m_record.m_bJvmPages = m_bJvm;
    m_record.m_bActive = m_bActive;
    m_record.m_strMessageId = record.m_strMessageId;
    m_record.m_strMessageQueueLibrary = record.m_strMessageQueueLibrary;
    m_record.m_strMessageQueue = record.m_strMessageQueue;
    m_record.m_strMessageTime = record.m_strMessageTime;
    m_strQualifiedJob =
        PadOrTruncate(m_strJobName, kJobField) + PadOrTruncate(m_strJobUser, kJobField) + m_strJobNumber;
    m_strJobText = ActiveJobText(m_strJobName, m_strJobUser, m_strJobNumber);
    m_info.m_strJobText = m_strJobText;
    SetTitleWithSystem(CString(m_bActive ? "Active " : "") + "Job " + m_strJobText + " Properties");
    LoadGeneralInfo(nullptr, FALSE);
    AddPages();
}

CActiveJobRecord CActiveJobSheet::RecordOf(const CString& name, const CString& user, const CString& number, BOOL jvm)
{
    CActiveJobRecord record;
    record.m_strJobName = name;
    record.m_strJobUser = user;
    record.m_strJobNumber = number;
    record.m_bJvmPages = jvm;
    record.m_bActive = TRUE;
    return record;
}

void CActiveJobSheet::Register()
{
    RegisterTypedSheetFactory("CActiveJobSheet",
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CActiveJobSheet::Register");
                                  return new CActiveJobSheet(request.m_pDataManager, request.m_strSystem,
                                                             RecordOf(request.m_strJobName, request.m_strJobUser,
                                                                      request.m_strJobNumber, request.m_bRowFlag),
                                                             owner, request.m_nStartPage, 0, CString());
                              });
    // A merged window takes an open sheet over as a copy on the same job and page.
    RegisterSheetJoiner("CActiveJobSheet",
                        [](CAppPropertySheet& source, CWnd* parent) -> CAppPropertySheet*
                        {
                            auto* job = dynamic_cast<CActiveJobSheet*>(&source);
                            return job ? new CActiveJobSheet(*job, parent) : nullptr;
                        });
}

BOOL CActiveJobSheet::OnInitDialog()
{
    SetSmallIcon(kSheetIcon);
    return CAppPropertySheet::OnInitDialog();
}

BOOL CActiveJobSheet::IsBusy() const
{
    if (CVantrelView::IsBusy() || m_bClosing)
        return TRUE;
    for (int i = 0; i < GetPageCount(); ++i)
    {
        auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i));
        auto* live = dynamic_cast<CActiveJobPage*>(page);
        if (live ? live->IsBusyBesidesWorker() : page && page->IsBusy())
            return TRUE;
    }
    return FALSE;
}

void CActiveJobSheet::AddPages()
{
    for (CActiveJobPage* page :
         std::initializer_list<CActiveJobPage*>{&m_pageCallStack, &m_pageDetails, &m_pageLibList, &m_pageOpenFiles,
                                                &m_pageOpenIFSFiles, &m_pageSQL, &m_pageSQLCursors, &m_pageMsg,
                                                &m_pageJobLocks, &m_pageThreadLocks, &m_pageEnvVars,
                                                &m_pagePaseEnvVars, &m_pageJvmArgs, &m_pageJvmProps, &m_pageJvmLocks, &m_pageJvmGC,
                                                &m_pageJvmThreads})
        if (const int index = GetPageIndex(page); index >= 0)
            RemovePage(index);
    m_bPagesAdded = TRUE;
    // A sheet opened from a message shows the message first; the caller's start page still
    // names the page it meant.
    if (!m_strMessageId.IsEmpty())
    {
        AddPropertyPage(&m_pageMsg, 0, "Message");
        if (m_nStartPage < kStartPageTemplateFloor)
            ++m_nStartPage;
    }
    if (m_bActive)
    {
        AddPropertyPage(&m_pageCallStack, 0, "Call stack");
        AddPropertyPage(&m_pageDetails, 0, "Details");
        AddPropertyPage(&m_pageLibList, 0, "Library list");
        AddPropertyPage(&m_pageJobLocks, 0, "Job locks");
        AddPropertyPage(&m_pageThreadLocks, 0, "Thread locks");
        AddPropertyPage(&m_pageOpenFiles, 0, "Open files");
        AddPropertyPage(&m_pageOpenIFSFiles, 0, CString());
        AddPropertyPage(&m_pageEnvVars, 0, "Env vars");
        // The JVM's pages need the report of a release from 7.3 on.
        if (m_bJvm && std::atoi(GetServerVRM(GetRPCConnection(m_strSystemName)).GetString()) >= kJvmReportRelease)
        {
            AddPropertyPage(&m_pagePaseEnvVars, 0, "PASE env vars");
            AddPropertyPage(&m_pageJvmArgs, 0, "JVM arguments");
            AddPropertyPage(&m_pageJvmProps, 0, "JVM properties");
            AddPropertyPage(&m_pageJvmLocks, 0, "JVM locks");
            AddPropertyPage(&m_pageJvmGC, 0, "JVM garbage collection");
            AddPropertyPage(&m_pageJvmThreads, 0, "JVM threads");
        }
        AddPropertyPage(&m_pageSQL, 0, "SQL info");
        AddPropertyPage(&m_pageSQLCursors, 0, "SQL open cursors");
    }
    CAppPropertySheet::AddPages();
    // A caller's page the sheet does not have yet opens the first.
    if (m_nStartPage >= GetPageCount() && m_nStartPage < kStartPageTemplateFloor)
        m_nStartPage = 0;
}

BOOL CActiveJobSheet::Fail(const CString& text)
{
    m_strLastError = text;
    SetError(text, 0, 0, 0, FALSE, FALSE);
    return FALSE;
}

BOOL CActiveJobSheet::LoadGeneralInfo(CWnd* window, BOOL threadScope)
{
    auto* asking = dynamic_cast<IVantrelWindow*>(window);
    CWaitCursorOnUIThread wait(asking ? asking : static_cast<IVantrelWindow*>(this));
    m_bRefreshOnActivate = TRUE;
    m_strSystemName.MakeLower();
    m_strLastError.Empty();
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!CVantrelRPC::IsValid(session))
        return Fail(kNoConnection);
    // The host's reason for a failed call, as its error record gave it.
    auto hostError = [session](const char* format)
    {
        CString text = session->m_strPendingError;
        session->m_strPendingError.Empty();
        return text.IsEmpty() ? "RetrieveJobInformation API (" + CString(format) + ") failed " : text;
    };
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveJobInformation_QUSRJOBI(session, m_strQualifiedJob, "JOBI0150", kReceiverLength, &text, &raw) || !raw)
        return Fail(hostError("JOBI0150"));
    m_info.m_strTempStorage = IntToString(ReadBinary4(raw, kTempStorageOffset)) + " MBs";
    if (m_info.m_strEntered.IsEmpty())
    {
        if (!RetrieveJobInformation_QUSRJOBI(session, m_strQualifiedJob, "JOBI0400", kReceiverLength, &text, &raw) ||
            !text)
            return Fail(hostError("JOBI0400"));
        m_info.m_strEntered = ReadDateTimeAsTimestamp(text, static_cast<int>(hostfmt::JOBI0400::Entered.offset));
        m_info.m_strStarted = ReadDateTimeAsTimestamp(text, static_cast<int>(hostfmt::JOBI0400::Started.offset));
    }
    m_info.m_strLastRefresh = FormatLocalTimestamp() + "000";
    if (!RetrieveJobInformation_QUSRJOBI(session, m_strQualifiedJob, "JOBI0200", kReceiverLength, &text, &raw) ||
        !text || !raw)
    {
        // The job has ended: the sheet never counts as loaded again.
        m_strJobName.Empty();
        m_strThread.Empty();
        m_info.ClearJobi0200();
        return Fail(hostError("JOBI0200"));
    }
    m_info.ReadJobi0200(text, raw);
    m_strJobText = m_info.m_strJobText;
    m_info.m_strWaitObject.Empty();
    m_info.m_strHolder.Empty();
    LoadThreadList();
    if (window)
        if (auto* threads = dynamic_cast<CComboBox*>(window->GetDlgItem(kThreadCombo)))
        {
            threads->ResetContent();
            for (const CActiveJobThreadEntry& entry : m_vecThreads)
                threads->AddString(entry.m_strText.GetString());
            if (m_strThread.IsEmpty() && !m_vecThreads.empty())
                m_strThread = m_vecThreads.front().m_strText;
            const int found = threads->FindStringExact(-1, m_strThread.GetString());
            threads->SetCurSel(found >= 0 ? found : 0);
        }
    LoadWaits(session, threadScope);
    if (!RetrieveJobInformation_QUSRJOBI(session, m_strQualifiedJob, "JOBI0600", kReceiverLength, &text, &raw) ||
        !text || !raw)
        return Fail(hostError("JOBI0600"));
    m_info.ReadJobi0600(text, raw);
    if (!m_strJobName.IsEmpty())
        m_bRefreshOnActivate = FALSE;
    return TRUE;
}

void CActiveJobSheet::LoadThreadList()
{
    CHostListAPI api(m_strSystemName, this);
    COpenListResult result;
    if (!api.ListThreads(m_strQualifiedJob, {kThreadKey}, nullptr, "0", result))
    {
        SetError(kThreadListFailed, 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_vecThreads.clear();
    const int length = result.m_iRecordLength;
    for (int i = 0; length >= kThreadEntryMinimum && i < result.m_iRecordsReturned && result.m_pRaw && result.m_pText;
         ++i)
    {
        const BYTE* raw = result.m_pRaw + static_cast<size_t>(i) * static_cast<size_t>(length);
        const BYTE* text = result.m_pText + static_cast<size_t>(i) * static_cast<size_t>(length);
        CActiveJobThreadEntry entry;
        entry.m_strText = ReadHexField(raw, 0, 8).Right(8);
        std::memcpy(entry.m_threadId, raw, sizeof entry.m_threadId);
        entry.m_iThreadHandle = ReadBinary4(raw, 8);
        if (length > kThreadKeyOffset)
            entry.m_strKey305 = ReadFixedText(text, kThreadKeyOffset, 1);
        m_vecThreads.push_back(entry);
    }
    api.CloseList(result.m_iHandle);
}

const CActiveJobThreadEntry* CActiveJobSheet::FindThreadEntry() const
{
    for (const CActiveJobThreadEntry& entry : m_vecThreads)
        if (entry.m_strText == m_strThread)
            return &entry;
    return nullptr;
}

CString CActiveJobSheet::DumpViewInfo()
{
    return "CActiveJobSheet\r\n<m_strSystemName=" + m_strSystemName + ">*;\r\n<m_strJobName=" + m_strJobName +
           ">*;\r\n<m_strJobUser=" + m_strJobUser + ">*;\r\n<m_strJobNumber=" + m_strJobNumber +
           ">*;\r\n<page=" + IntToString(GetActiveIndex()) + ">*;\r\n";
}
