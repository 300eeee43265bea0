#include "FolderJob.h"

#include "ActiveJobSheet.h"
#include "AppLog.h"
#include "FolderThread.h"
#include "HostApiWrappers.h"
#include "HostListAPI.h"
#include "HostObjectsResourceIds.h"
#include "HostReceivers.h"
#include "JobHelpers.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "VantrelInputDlg.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

IMPLEMENT_DYNAMIC(CFolderJob, CFolder)

namespace
{
CString Fitted(const CString& text, int width)
{
    CString fitted = text.Left(width);
    while (fitted.GetLength() < width)
        fitted += " ";
    return fitted;
}

// Name, user and number of a qualified job name: name and user trimmed and upper-cased.
void SplitQualified(const CString& qualified, CString& name, CString& user, CString& number)
{
    name = qualified.Left(10).Trim().MakeUpper();
    user = qualified.Mid(10, 10).Trim().MakeUpper();
    number = qualified.Mid(20, 6);
}
} // namespace

CFolderJob::CFolderJob(CFolder* parent, const CString& name, const CString& user, const CString& number, BOOL fill)
    : CFolder(parent, CString()), m_strJobName(name), m_strJobUser(user), m_strJobNumber(number)
{
    m_iFolderType = kFolderType;
    if (!fill)
        return;
    InitFieldDefinitions();
    SetValue(0, name);
    // The names are made once: a list row per job comes through here.
    static const CString userColumn("JOBUSER");
    static const CString numberColumn("JOBNBR");
    SetValueByName(userColumn, user);
    SetValueByName(numberColumn, number);
}

CString CFolderJob::QualifiedJobName(const CString& name, const CString& user, const CString& number)
{
    return Fitted(name, 10) + Fitted(user, 10) + Fitted(number, 6);
}

CString CFolderJob::EndJobCommand(const CString& qualified, bool immediately)
{
    CString name, user, number;
    SplitQualified(qualified, name, user, number);
    return "QSYS/ENDJOB JOB(" + number + "/" + user + "/" + name + ")" +
           (immediately ? " OPTION(*IMMED)" : " OPTION(*CNTRLD) DELAY(30)");
}

CString CFolderJob::EndJobDescription(const CString& qualified)
{
    CString name, user, number;
    SplitQualified(qualified, name, user, number);
    return "Job " + name + "/" + user + "/" + number + " ending";
}

CString CFolderJob::GetQualifiedName() const
{
    return QualifiedJobName(m_strJobName, m_strJobUser, m_strJobNumber);
}

CString CFolderJob::GetJobText() const
{
    return CString(m_strJobName).Trim() + " / " + CString(m_strJobUser).Trim() + " / " + CString(m_strJobNumber).Trim();
}

BOOL CFolderJob::IsActive()
{
    if (!m_bActive)
        return FALSE;
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    m_bActive = IsJobActive(session, m_strJobName, m_strJobUser, m_strJobNumber);
    return m_bActive;
}

int CFolderJob::Delete()
{
    const CString qualified = GetQualifiedName();
    CRemoteCommand::AddCommand(m_strSystem, EndJobCommand(qualified, false), EndJobDescription(qualified));
    return TRUE;
}

int CFolderJob::EndJobImmed()
{
    const CString qualified = GetQualifiedName();
    CRemoteCommand::AddCommand(m_strSystem, EndJobCommand(qualified, true), EndJobDescription(qualified));
    return TRUE;
}

namespace
{
// "address: port" split at its last ": ", as the list writes it (an IPv6 address holds colons
// of its own), or at a lone colon; false unless the port is a number and the address holds
// nothing that would leave its quotes.
bool SplitHost(const CString& host, CString& address, CString& port)
{
    int colon = -1;
    for (int at = host.Find(": "); at >= 0; at = host.Find(": ", at + 1))
        colon = at;
    if (colon < 0 && host.Find(':') == host.ReverseFind(':'))
        colon = host.Find(':');
    if (colon < 0)
        return false;
    address = host.Left(colon).Trim();
    port = host.Mid(colon + 1).Trim();
    if (address.IsEmpty() || port.IsEmpty() || address.Find('\'') >= 0)
        return false;
    for (int i = 0; i < port.GetLength(); ++i)
        if (port[i] < '0' || port[i] > '9')
            return false;
    return true;
}
} // namespace

CString CFolderJob::EndConnectionCommand(const CString& localHost, const CString& remoteHost)
{
    CString localAddress, localPort, remoteAddress, remotePort;
    if (!SplitHost(localHost, localAddress, localPort) || !SplitHost(remoteHost, remoteAddress, remotePort))
        return CString();
    return "QSYS/ENDTCPCNN PROTOCOL(*TCP) LCLINTNETA('" + localAddress + "') LCLPORT(" + localPort + ") RMTINTNETA('" +
           remoteAddress + "') RMTPORT(" + remotePort + ") ";
}

CString CFolderJob::EndConnectionDescription(const CString& qualified)
{
    return "Socket within job " + qualified.Left(10) + "/" + qualified.Mid(10, 10) + "/" + qualified.Mid(20, 6) +
           " ended";
}

BOOL CFolderJob::EndTCPConnection()
{
    const CString command = EndConnectionCommand(GetValueByName("LOCAL_HOST"), GetValueByName("REMOTE_HOST"));
    if (command.IsEmpty())
        return FALSE;
    CRemoteCommand::AddCommand(m_strSystem, command, EndConnectionDescription(GetQualifiedName()));
    return TRUE;
}

int CFolderJob::DisplayProperties(IVantrelWindow* /*window*/)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderJob::DisplayProperties");
    CActiveJobRecord record = CActiveJobSheet::RecordOf(m_strJobName, m_strJobUser, m_strJobNumber, m_bJVM);
    record.m_bActive = m_bActive;
    OpenJobSheet(record);
    return 0;
}

void CFolderJob::OpenJobSheet(const CActiveJobRecord& record)
{
    IVantrelWindow* owner = GetOwnerWindow();
    auto sheet = std::make_unique<CActiveJobSheet>(GetDataManager(), m_strSystem, record,
                                                   owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, 0,
                                                   0, CString());
    // The sheet belongs to the job's node, which closes it when it goes.
    sheet->m_pOwnerFolder = this;
    sheet->m_bOwnerManaged = TRUE;
    CMainFrameLink* frame = GetMainFrame();
    if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, GetOpenSheets()))
        sheet.release();
}

UINT CFolderJob::GetMenuId()
{
    return m_bJVM ? IDR_JVM_JOB_MENU : IDR_JOB_MENU;
}

namespace
{
const char* const kJvmDumpProgram = "QZKMJVMDMP";
// The job-wait component's catalogue holds the server program.
constexpr int kJobWaitComponent = 1;
constexpr int kLibraryNameLength = 10;

CString SqlText(CString text)
{
    text.Replace("'", "''");
    return "'" + text + "'";
}
} // namespace

CString CFolderJob::JvmDumpStatement(const CString& name, const CString& user, const CString& number,
                                     const CString& library)
{
    return CString("CALL QZKMGUI/") + kJvmDumpProgram + "(" + SqlText(name) + ", " + SqlText(user) + ", " +
           SqlText(number) + ", '', " + SqlText(library) + ")";
}

BOOL CFolderJob::OnAnalyzeJVM()
{
    IVantrelWindow* owner = GetOwnerWindow();
    if (!m_bJVM)
    {
        MsgBox(owner, "This option only applies to jobs running a JVM", MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return FALSE;
    }
    const std::unique_ptr<IStoredProcedureMgr> manager = CreateProcedureMgr(GetServerVRM(), kJobWaitComponent);
    if (!manager || !manager->CreateRoutine(kJvmDumpProgram))
        return FALSE;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderJob::OnAnalyzeJVM");
    CVantrelInputDlg dialog("Analyze JVM", "Output library:",
                            "This runs the PRTJVMJOB command against the desired JVM to create GC table output for "
                            "analysis.  Open Vorsker -> JVM Analysis folder to view the results.  Please provide the "
                            "desired library to create the data in.",
                            CString(), dynamic_cast<CWnd*>(owner), 0, FALSE, TRUE, kLibraryNameLength);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    CString library = dialog.m_strValue;
    TrimUpper(library);
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !CreateLibrary_CRTLIB(session, library, "1", FALSE, owner))
        return FALSE;
    CRemoteDBCommand::AddCommand(m_strSystem, JvmDumpStatement(m_strJobName, m_strJobUser, m_strJobNumber, library),
                                 "JVM GC table generated successfully.  To analyze, visit Vorsker -> JVM analysis", 0,
                                 0);
    CRemoteDBCommand::StartThread();
    return TRUE;
}

namespace
{
const char* const kThreadFormat = "OLTH0100";

std::shared_ptr<FolderFieldList> ThreadFields()
{
    struct Column
    {
        const char* column;
        const char* caption;
        const char* type;
        int offset;
        int length;
    };
    static const Column columns[] = {
        {"CURUSER", "Current user", "C", 20, 12},
        {"CPUTOT", "CPU time total (ms)", "B", 36, 4},
        {"DBCPUTOT", "DB CPU time total (ms)", "B", 44, 4},
        {"CPUPCT", "CPU %", "B", 48, 4},
        {"CPU", "CPU time (ms)", "B", 56, 4},
        {"DBCPUPCT", "DB CPU %", "B", 60, 4},
        {"DBCPU", "DB CPU time (ms)", "B", 68, 4},
        {"IO", "Disk IO", "B", 76, 4},
        {"IOTOT", "Disk IO total", "B", 84, 4},
        {"ASYNCIO", "Async IO", "B", 92, 4},
        {"SYNCIO", "Sync IO", "B", 100, 4},
        {"FAULTS", "Page faults", "B", 108, 4},
        {"PRIORITY", "Run priority", "B", 112, 4},
        {"STATUS", "Thread status", "C", 116, 4},
        {"TYPE", "Thread type", "C", 120, 4},
    };
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        for (const Column& column : columns)
            list->emplace_back(column.column, column.caption, kThreadFormat, column.offset, column.type, column.length,
                               CString(column.type) == "B", TRUE, CString());
        return list;
    }();
    return fields;
}

CString HexOf(const BYTE* bytes, int length)
{
    CString text;
    for (int i = 0; i < length; ++i)
        text += CString::Formatted("%02X", bytes[i]);
    return text;
}
} // namespace

const std::vector<int>& CFolderJob::ThreadKeys()
{
    static const std::vector<int> keys = {305, 319, 320, 321,  322,  323,  324, 419,
                                          420, 421, 422, 1610, 1804, 2010, 2011};
    return keys;
}

CString CFolderJob::TenthsText(const CString& tenths)
{
    const long value = std::strtol(CString(tenths).Trim().GetString(), nullptr, 10);
    return value == 0 ? CString("0") : CString::Formatted("%.1f", static_cast<double>(value) / 10.0);
}

FolderFieldList* CFolderJob::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = ThreadFields();
    return m_pFieldDefs.get();
}

BOOL CFolderJob::BuildList()
{
    if (!IsActive())
        return FALSE;
    const CString reset = m_strListedBefore.IsEmpty() ? "1" : "0";
    m_strListedBefore = "1";
    const CString name = m_strJobName.IsEmpty() ? GetValue(0) : m_strJobName;
    const CString user = m_strJobUser.IsEmpty() ? GetValueByName("JOBUSER") : m_strJobUser;
    const CString number = m_strJobNumber.IsEmpty() ? GetValueByName("JOBNBR") : m_strJobNumber;

    // The list's sort column 1 is the first field; the name column keeps the host's order.
    std::vector<CListSortColumn> sort;
    const FolderFieldList* fields = GetFieldDefinitions();
    const int field = GetSortColumnIndex() - 1;
    if (fields && field >= 0 && field < static_cast<int>(fields->size()) &&
        !(*fields)[static_cast<size_t>(field)].m_strColumn.IsEmpty())
    {
        const CFolderField& by = (*fields)[static_cast<size_t>(field)];
        sort.push_back({by.m_iOffset, by.m_iLength, by.m_strDataType, IsSortAscending()});
    }

    CHostListAPI api(m_strSystem, GetOwnerWindow());
    COpenListResult result;
    if (!api.ListThreads(QualifiedJobName(name, user, number), ThreadKeys(), sort.empty() ? nullptr : &sort, reset,
                         result))
        return TRUE;
    for (int i = 0; i < result.m_iRecordsReturned && result.m_iRecordLength > 0; ++i)
    {
        const BYTE* text = result.m_pText + static_cast<size_t>(i) * static_cast<size_t>(result.m_iRecordLength);
        const BYTE* raw = result.m_pRaw + static_cast<size_t>(i) * static_cast<size_t>(result.m_iRecordLength);
        auto* thread = new CFolderThread(this, HexOf(raw, 8));
        thread->SetValuesFromRecord(text, raw, kThreadFormat);
        for (const char* percent : {"CPUPCT", "DBCPUPCT"})
            thread->SetValueByName(percent, TenthsText(thread->GetValueByName(percent)));
        thread->SetValueByName("TYPE", ReadFixedText(text, 120, 1) == "0" ? "User" : "System");
        AddChild(thread, -1);
    }
    api.CloseList(result.m_iHandle);
    return TRUE;
}
