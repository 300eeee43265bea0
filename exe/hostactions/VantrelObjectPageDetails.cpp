#include "VantrelObjectPageDetails.h"

#include "BusyGuard.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelObjectPageDetails, CVantrelObjectPage)

// A receiver's two views and how many of its bytes the host filled: fields beyond them
// read as empty.
struct ObjectDetailsReceiver
{
    const BYTE* text = nullptr;
    const BYTE* raw = nullptr;
    int length = 0;

    void Take(BYTE* t, BYTE* r, int size)
    {
        text = t;
        raw = r;
        length = std::clamp(raw ? ReadBinary4(raw, 0) : 0, 0, size);
    }
    bool Holds(int offset, int width) const
    {
        return offset >= 0 && width >= 0 && static_cast<long long>(offset) + width <= length;
    }
    CString Text(int offset, int width) const
    {
        // Offsets and lengths the receiver gives are checked before they become a field.
        return Holds(offset, width) ? CVantrelObjectPage::FieldText(text, length, hostfmt::Char(offset, width))
                                    : CString();
    }
    int Int(int offset) const { return Holds(offset, 4) ? ReadBinary4(raw, offset) : 0; }
    CString IntText(int offset) const
    {
        return Holds(offset, 4) ? CVantrelObjectPage::FieldNumber(raw, length, hostfmt::Bin4(offset)) : CString();
    }
};

namespace
{
CString Mapped(const CString& value, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    for (const auto& [from, to] : texts)
        if (value == from)
            return to;
    return value;
}

CString CallState(const CString& state)
{
    return state == "*S" ? "*SYSTEM" : "*USER";
}

// The keywords of the positions that hold "1", each 10 characters, trailing blanks removed.
CString Flags(const CString& field, std::initializer_list<const char*> keywords)
{
    CString joined;
    int position = 0;
    for (const char* keyword : keywords)
    {
        if (position < field.GetLength() && field[position] == '1')
            joined += PadOrTruncate(keyword, 10);
        ++position;
    }
    return joined.TrimRight();
}
} // namespace

CVantrelObjectPageDetails::CVantrelObjectPageDetails(const CString& system, const CString& library,
                                                     const CString& object, const CString& type)
    : CVantrelObjectPage(system, library, object, type)
{
    m_nTemplateID = IDD_OBJECT_PAGE_DETAILS;
}

BOOL CVantrelObjectPageDetails::OnInitDialog()
{
    if (!InitWithList())
        return TRUE;
    m_list.Init(this);
    m_list.AddColumn("Description", 0);
    m_list.AddColumn("Value", 0);
    m_list.EndFill(TRUE);
    return TRUE;
}

void CVantrelObjectPageDetails::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelObjectPage::InitResizeLayout(bFirstPass);
    PlacePathAndList(bFirstPass);
}

BOOL CVantrelObjectPageDetails::DoInit()
{
    return Refresh();
}

void CVantrelObjectPageDetails::AddRow(const CString& caption, const CString& value)
{
    AddPropertyRow(caption, value, TRUE, FALSE);
}

BOOL CVantrelObjectPageDetails::Refresh()
{
    m_list.DeleteAllItems();
    BOOL read = FALSE;
    {
        CBusyGuard<CVirtualListCtrl> busy(&m_list, FALSE);
        AddRow("Name", m_strObjectName);
        AddRow("Library", m_strLibraryName);
        const CString& type = m_strObjectType;
        if (type == "*CLS")
            read = ShowClassDetails();
        else if (type == "*DTAQ")
            read = ShowDataQueueDetails();
        else if (type == "*SBSD")
            read = ShowSubsystemDetails();
        else if (type == "*CMD")
            read = ShowCommandDetails();
        else if (type == "*JOBD")
            read = ShowJobDescriptionDetails();
        else if (type == "*JOBQ")
            read = ShowJobQueueDetails();
        else if (type == "*USRSPC")
            read = ShowUserSpaceDetails();
        else if (type == "*USRIDX")
            read = ShowUserIndexDetails();
        else if (type == "*LIND" || type == "*CTLD" || type == "*DEVD" || type == "*NWID" || type == "*NWSD")
            read = ShowConfigurationStatus();
    }
    m_list.EndFill(TRUE);
    if (m_list.GetSafeHwnd() && m_list.GetColumnWidth(1) < kMinimumValueWidth)
        m_list.SetColumnWidth(1, kMinimumValueWidth);
    if (read)
        SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(FALSE);
    return TRUE;
}

CVantrelRPC* CVantrelObjectPageDetails::Session()
{
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    return CVantrelRPC::IsValid(session) ? session : nullptr;
}

CString CVantrelObjectPageDetails::Qualified(bool upper) const
{
    CString qualified = PadOrTruncate(m_strObjectName, 10) + m_strLibraryName;
    return upper ? TrimUpper(qualified) : qualified;
}

BOOL CVantrelObjectPageDetails::Retrieve(const ReceiverCall& call, int size, ObjectDetailsReceiver& receiver)
{
    CVantrelRPC* session = Session();
    if (!session)
        return FALSE;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!call(session, &text, &raw))
    {
        // The host's message, which the failed call left as the session's pending error.
        SetError(session->m_strPendingError, 0, 0, 0, FALSE, TRUE);
        session->m_strPendingError.Empty();
        return FALSE;
    }
    receiver.Take(text, raw, size);
    return TRUE;
}

BOOL CVantrelObjectPageDetails::ShowClassDetails()
{
    ObjectDetailsReceiver r;
    if (!Retrieve([&](CVantrelRPC* session, BYTE** text, BYTE** raw)
                  { return RetrieveClassInformation_QWCRCLSI(session, Qualified(false), text, raw); },
                  200, r))
        return FALSE;
    AddRow("Run priority", r.IntText(28));
    AddRow("Time slice", r.IntText(32));
    AddRow("Eligible for purge", FormatYesNoValue(r.IntText(36)));
    AddRow("Default wait time", r.IntText(40));
    AddRow("Maximum CPU time", r.IntText(44));
    AddRow("Maximum temporary storage in kilobytes", r.IntText(48));
    AddRow("Maximum number of threads", r.IntText(52));
    AddRow("Maximum temporary storage in megabytes", r.IntText(108));
    AddRow("Text description", r.Text(56, 50));
    return TRUE;
}

BOOL CVantrelObjectPageDetails::ShowCommandDetails()
{
    ObjectDetailsReceiver r;
    if (!Retrieve([&](CVantrelRPC* session, BYTE** text, BYTE** raw)
                  { return RetrieveCommandInformation_QCDRCMDI(session, Qualified(false), text, raw); },
                  5000, r))
        return FALSE;
    AddRow("Program to process command ", r.Text(28, 10));
    AddRow("  Library", r.Text(38, 10));
    AddRow("  State used to call program", CallState(r.Text(314, 2)));
    AddRow("Source file", r.Text(48, 10));
    AddRow("  Library ", r.Text(58, 10));
    AddRow("  Member", r.Text(68, 10));
    AddRow("Validity checking program", r.Text(78, 10));
    AddRow("  Library", r.Text(88, 10));
    AddRow("  State used to call program", CallState(r.Text(316, 2)));
    AddRow("Mode(s) in which valid", Flags(r.Text(98, 10), {"*PROD", "*DEBUG", "*SERVICE"}));
    AddRow("Where allowed to run ", Flags(r.Text(108, 15), {"*BPGM", "*IPGM", "*EXEC", "*INTERACT", "*BATCH",
                                                             "*BREXX", "*IREXX"}));
    AddRow("Allow limited user ", FormatYesNoValue(r.Text(123, 1)));
    AddRow("Maximum positional parameters ", r.IntText(124));
    AddRow("Prompt message file", r.Text(128, 10));
    AddRow("  Library", r.Text(138, 10));
    AddRow("Message file", r.Text(148, 10));
    AddRow("  Library", r.Text(158, 10));
    AddRow("Current library ", r.Text(218, 10));
    AddRow("Product library ", r.Text(228, 10));
    AddRow("Help panel group", r.Text(168, 10));
    AddRow("  Library", r.Text(178, 10));
    AddRow("Help identifier ", r.Text(188, 10));
    AddRow("Help search index", r.Text(198, 10));
    AddRow("  Library", r.Text(208, 10));
    AddRow("Prompt override program", r.Text(238, 10));
    AddRow("  Library", r.Text(248, 10));
    AddRow("  State used to call program", CallState(r.Text(318, 2)));
    AddRow("Restricted to target release ", r.Text(258, 6));
    AddRow("Text description ", r.Text(264, 50));
    AddRow("Coded character set ID (CCSID) ", r.IntText(328));
    AddRow("Enabled for GUI ", FormatYesNoValue(r.Text(332, 1)));
    AddRow("Threadsafe", Mapped(r.Text(333, 1), {{"0", "*NO"}, {"1", "*YES"}, {"2", "*COND"}}));
    AddRow("Multithreaded job action ",
           Mapped(r.Text(334, 1), {{"0", "Use the action specified in QMLTTHDACN system value. "},
                                   {"1", "Run the command. Do not send a message. "},
                                   {"2", "Send an informational message and run the command. "},
                                   {"3", "Send an escape message, and do not run the command. "}}));
    AddRow("REXX source file name ", r.Text(350, 10));
    AddRow("REXX source file library name ", r.Text(360, 10));
    AddRow("REXX source file member name ", r.Text(370, 10));
    AddRow("REXX command environment name ", r.Text(380, 10));
    AddRow("REXX command environment library name ", r.Text(390, 10));
    const int exits = r.Int(440);
    const int size = r.Int(444);
    for (int i = 0; i < exits && size > 0 && r.Holds(448 + i * size, 24); ++i)
    {
        const int at = 448 + i * size;
        const CString n = IntToString(i);
        AddRow("REXX exit program name " + n, r.Text(at, 10));
        AddRow("REXX exit program library name " + n, r.Text(at + 10, 10));
        AddRow("REXX exit code " + n, r.IntText(at + 20));
    }
    return TRUE;
}

BOOL CVantrelObjectPageDetails::ShowConfigurationStatus()
{
    AddRow("Type", m_strObjectType);
    ObjectDetailsReceiver r;
    if (!Retrieve([&](CVantrelRPC* session, BYTE** text, BYTE** raw)
                  { return RetrieveConfigurationStatusList_QDCRCFGS(session, m_strObjectType, m_strObjectName, text, raw); },
                  5000, r))
        return FALSE;
    AddRow("Date information retrieved", r.Text(12, 7));
    AddRow("Time information retrieved", r.Text(19, 6));
    AddRow("Current Status", r.Text(25, 20));
    AddRow("Job name ", r.Text(45, 10));
    AddRow("User name ", r.Text(55, 10));
    AddRow("Job number", r.Text(65, 6));
    AddRow("Pass-through device ", r.Text(71, 10));
    AddRow("Job name/user/number 1", r.Text(45, 26));
    const int jobs = r.Int(100);
    for (int j = 0, at = r.Int(96); j < jobs && r.Holds(at + j * 26, 26); ++j)
        AddRow("Job name/user/number " + IntToString(j + 2), r.Text(at + j * 26, 26));
    const int conversations = r.Int(88);
    for (int k = 1, at = r.Int(84); k <= conversations && r.Holds(at + (k - 1) * 60, 60); ++k)
    {
        const int entry = at + (k - 1) * 60;
        const CString n = IntToString(k);
        AddRow("Conversation " + n + " status", r.Text(entry + 4, 20));
        AddRow("Conversation " + n + " mode name", r.Text(entry + 24, 10));
        AddRow("Conversation " + n + " job name/user/number", r.Text(entry + 34, 10));
    }
    return TRUE;
}

BOOL CVantrelObjectPageDetails::ShowJobDescriptionDetails()
{
    ObjectDetailsReceiver r;
    if (!Retrieve([&](CVantrelRPC* session, BYTE** text, BYTE** raw)
                  { return RetrieveJobDescription_QWDRJOBD(session, Qualified(false), text, raw); },
                  1000, r))
        return FALSE;
    AddRow("Text description", r.Text(309, 50));
    AddRow("User profile", r.Text(28, 10));
    const CString syntax = r.IntText(148);
    AddRow("CL syntax check", syntax == "-1" ? CString("*NOCHK") : syntax);
    AddRow("Hold on job queue", r.Text(76, 10));
    AddRow("End severity ", r.IntText(152));
    AddRow("Job date", r.Text(38, 8));
    AddRow("Job switches", r.Text(46, 8));
    AddRow("Inquiry message reply ", r.Text(181, 10));
    AddRow("Job queue", r.Text(54, 10));
    AddRow("  Library", r.Text(64, 10));
    AddRow("  Priority", r.Text(74, 2));
    AddRow("Output queue", r.Text(86, 10));
    AddRow("  Library", r.Text(96, 10));
    AddRow("  Priority", r.Text(106, 2));
    AddRow("Printer device name ", r.Text(108, 10));
    AddRow("Print text", r.Text(118, 30));
    AddPropertyRow("Message logging:", CString(), FALSE, FALSE);
    AddRow("  Level ", r.Text(160, 1));
    AddRow("  Severity ", r.IntText(156));
    AddRow("  Text ", r.Text(161, 10));
    AddRow("Logging of CL program commands ", r.Text(171, 10));
    AddRow("Accounting code ", r.Text(214, 15));
    AddRow("Device recovery action ", r.Text(191, 13));
    AddRow("Time-slice end pool ", r.Text(204, 10));
    AddRow("Routing data ", r.Text(229, 80));
    AddRow("Request", r.Text(r.Int(368), r.Int(372)));
    const CString queueSize = r.IntText(376);
    AddRow("Job message queue maximum size ", queueSize == "0" ? CString("*SYSVAL") : queueSize);
    AddRow("Job message queue full action ", r.Text(380, 10));
    AddRow("CYMD job date ", r.Text(390, 10));
    AddRow("Allow multiple threads ", r.Text(400, 10));
    const int libraries = r.Int(364);
    const int first = r.Int(360);
    CString list;
    for (int i = 0; i < libraries && r.Holds(first + i * 11, 11); ++i)
        list += r.Text(first + i * 11, 11) + " ";
    AddRow("Initial Library List", list);
    return TRUE;
}

BOOL CVantrelObjectPageDetails::ShowJobQueueDetails()
{
    ObjectDetailsReceiver r;
    if (!Retrieve([&](CVantrelRPC* session, BYTE** text, BYTE** raw)
                  { return RetrieveJobQueueInformation_QSPRJOBQ(session, Qualified(false), "JOBQ0200", text, raw); },
                  500, r))
        return FALSE;
    AddRow("Text description ", r.Text(82, 50));
    AddRow("Operator controlled ", r.Text(28, 10));
    AddRow("Authority to check ", r.Text(38, 10));
    AddRow("Number of jobs ", r.IntText(48));
    AddRow("Job queue status", r.Text(52, 10));
    const CString subsystem = r.Text(62, 10);
    AddRow("Subsystem name ", subsystem.IsEmpty() ? CString("-None active associated with this job queue-") : subsystem);
    AddRow("  Library", r.Text(72, 10));
    AddRow("Sequence Number ", r.IntText(132));
    AddRow("Maximum active ", r.IntText(136));
    AddRow("Current active ", r.IntText(140));
    for (int n = 1; n <= 9; ++n)
        AddRow("Maximum active jobs with priority " + IntToString(n) + " ", r.IntText(144 + 4 * (n - 1)));
    const std::pair<const char*, int> counts[] = {{"Active jobs with priority ", 180},
                                                  {"Released jobs on queue with priority ", 220},
                                                  {"Scheduled jobs on queue with priority ", 260},
                                                  {"Held jobs on queue with priority ", 300}};
    for (const auto& [caption, base] : counts)
        for (int n = 0; n <= 9; ++n)
            AddRow(caption + IntToString(n) + " ", r.IntText(base + 4 * n));
    return TRUE;
}

BOOL CVantrelObjectPageDetails::ShowUserIndexDetails()
{
    ObjectDetailsReceiver r;
    if (!Retrieve([&](CVantrelRPC* session, BYTE** text, BYTE** raw)
                  { return RetrieveUserIndexAttributes_QUSRUIAT(session, Qualified(true), text, raw); },
                  60, r))
        return FALSE;
    AddRow("Immediate update", Mapped(r.Text(29, 1), {{"0", "No"}, {"1", "Yes"}}));
    AddRow("Key insertion", Mapped(r.Text(30, 1), {{"0", "No"}, {"1", "Yes"}}));
    AddRow("Optimized mode", Mapped(r.Text(31, 1), {{"0", "Random references"}, {"1", "Sequential references"}}));
    AddRow("Entry length", r.IntText(36));
    AddRow("Entry length attribute",
           Mapped(r.Text(28, 1), {{"F", "Fixed-length entries"}, {"V", "Variable-length entries"}}));
    AddRow("Max entry length", r.IntText(40));
    AddRow("Key length", r.IntText(44));
    AddRow("Entries added", r.IntText(48));
    AddRow("Entries removed", r.IntText(52));
    AddRow("Retrieve operations", r.IntText(56));
    return TRUE;
}

BOOL CVantrelObjectPageDetails::ShowUserSpaceDetails()
{
    ObjectDetailsReceiver r;
    if (!Retrieve([&](CVantrelRPC* session, BYTE** text, BYTE** raw)
                  { return RetrieveUserSpaceAttributes_QUSRUSAT(session, Qualified(true), text, raw); },
                  25, r))
        return FALSE;
    AddRow("Size", r.Holds(8, 4) ? FormatByteSize(r.Int(8), true, false, true) : CString());
    AddRow("Automatic extendability", Mapped(r.Text(12, 1), {{"0", "No"}, {"1", "Yes"}}));
    AddRow("Initial value", r.Holds(13, 1) ? CString(static_cast<char>(r.text[13])) : CString());
    return TRUE;
}

CString CVantrelObjectPageDetails::DataQueueStatement(const CString& library, const CString& object)
{
    CString sql = "SELECT * FROM QSYS2/DATA_QUEUE_INFO WHERE DATA_QUEUE_LIBRARY = " + SqlLiteral(library) +
                  " AND DATA_QUEUE_NAME = " + SqlLiteral(object) + " ";
    return sql.MakeUpper();
}

CString CVantrelObjectPageDetails::SubsystemStatement(const CString& library, const CString& object)
{
    CString sql = "SELECT STATUS, MAXIMUM_ACTIVE_JOBS, CURRENT_ACTIVE_JOBS, SUBSYSTEM_MONITOR_JOB, TEXT_DESCRIPTION, "
                  "CONTROLLING_SUBSYSTEM, WORKLOAD_GROUP, SIGNON_DEVICE_FILE_LIBRARY, SIGNON_DEVICE_FILE, "
                  "SECONDARY_LANGUAGE_LIBRARY, IASP_NAME FROM QSYS2/SUBSYSTEM_INFO WHERE SBSD = " +
                  SqlLiteral(object) + " AND SBSD_LIB = " + SqlLiteral(library) + " ";
    return sql.MakeUpper();
}

BOOL CVantrelObjectPageDetails::ReadSqlRow(const CString& statement, const std::vector<const char*>& columns,
                                           std::vector<CString>& values)
{
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
    if (!SetReportSQL(statement))
        m_pDefinition->SetSQL(statement);
    m_pDataManager =
        new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    for (int attempt = 0;; ++attempt)
    {
        if (m_pDataManager->CreateConnectionHandles(TRUE) &&
            m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) &&
            !m_pDataManager->IsEOF())
            break;
        SetError(m_pDataManager->GetLastErrorText(), 0, 0, 0, FALSE, TRUE);
        if (m_pDataManager->HasConnection() || attempt > 0)
            return FALSE;
        // A lost link is made again once and the statement run once more.
        m_pDataManager->Reset();
        m_pDataManager->ReconnectIfLost();
    }
    values.clear();
    for (const char* column : columns)
    {
        CString value;
        m_pDataManager->GetFieldValue(column, value);
        values.push_back(value);
    }
    m_pDataManager->CloseCursor();
    return TRUE;
}

BOOL CVantrelObjectPageDetails::ShowDataQueueDetails()
{
    static const std::pair<const char*, const char*> kRows[] = {
        {"Type", "DATA_QUEUE_TYPE"},
        {"Description", "TEXT_DESCRIPTION"},
        {"Remote library", "REMOTE_DATA_QUEUE_LIBRARY"},
        {"Remote data queueE", "REMOTE_DATA_QUEUE"},
        {"Remote location", "REMOTE_LOCATION"},
        {"Remote network ID", "REMOTE_NETWORK_ID"},
        {"Local location", "LOCAL_LOCATION"},
        {"Relational database name", "RELATIONAL_DATABASE_NAME"},
        {"APPC device description", "APPC_DEVICE_DESCRIPTION"},
        {"Max message length", "MAXIMUM_MESSAGE_LENGTH"},
        {"Sequence", "SEQUENCE"},
        {"Key length", "KEY_LENGTH"},
        {"Include sender ID", "INCLUDE_SENDER_ID"},
        {"Current messages", "CURRENT_MESSAGES"},
        {"Max messages", "MAXIMUM_MESSAGES"},
        {"Specfiied max messages", "SPECIFIED_MAXIMUM_MESSAGES"},
        {"Initial message allocation", "INITIAL_MESSAGE_ALLOCATION"},
        {"Current message allocation", "CURRENT_MESSAGE_ALLOCATION"},
        {"Force", "FORCE"},
        {"Last reclaim timestamp", "LAST_RECLAIM_TIMESTAMP"},
        {"Enforce data queue locks", "ENFORCE_DATA_QUEUE_LOCKS"},
        {"Mode", "MODE"}};
    std::vector<const char*> columns;
    for (const auto& row : kRows)
        columns.push_back(row.second);
    std::vector<CString> values;
    if (!ReadSqlRow(DataQueueStatement(m_strLibraryName, m_strObjectName), columns, values))
        return FALSE;
    for (size_t i = 0; i < values.size(); ++i)
        AddRow(kRows[i].first, values[i]);
    return TRUE;
}

BOOL CVantrelObjectPageDetails::ShowSubsystemDetails()
{
    // The sign-on rows read the columns the statement selects.
    static const std::pair<const char*, const char*> kRows[] = {
        {"Status", "STATUS"},
        {"Maximum active jobs", "MAXIMUM_ACTIVE_JOBS"},
        {"Current active jobs", "CURRENT_ACTIVE_JOBS"},
        {"Subsystem monitor job", "SUBSYSTEM_MONITOR_JOB"},
        {"Description", "TEXT_DESCRIPTION"},
        {"Controlling subsystem", "CONTROLLING_SUBSYSTEM"},
        {"Workload group", "WORKLOAD_GROUP"},
        {"Signon device file library", "SIGNON_DEVICE_FILE_LIBRARY"},
        {"Signon device file", "SIGNON_DEVICE_FILE"},
        {"Secondary language lib", "SECONDARY_LANGUAGE_LIBRARY"},
        {"IASP name", "IASP_NAME"}};
    std::vector<const char*> columns;
    for (const auto& row : kRows)
        columns.push_back(row.second);
    std::vector<CString> values;
    if (!ReadSqlRow(SubsystemStatement(m_strLibraryName, m_strObjectName), columns, values))
        return FALSE;
    for (size_t i = 0; i < values.size(); ++i)
        AddRow(kRows[i].first, values[i]);
    return TRUE;
}
