#include "VKWizData.h"

#include "Quoting.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "CoreMessages.h"
#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

#include <algorithm>

namespace
{
constexpr const char* kConditionsFile = "QAZKMVKRD";
constexpr const char* kModelLibrary = "ROVADEZ";
constexpr int kConditionRowLimit = 10000;

const char* const kSelectionTypes[] = {"Job name",   "Task name",      "Current user profile",
                                       "Task count", "Subsystem name", "Pool ID"};

// The limit text's leading digits; 0 when there are none.
LONGLONG LeadingNumber(const CString& text)
{
    return TextToInt64(text);
}

} // namespace

CString CVKWizData::FrequencyText(BOOL everyN, const CString& n)
{
    return everyN ? "Once every " + n + " intervals\r\n" : CString("Every interval\r\n");
}

const char* CVKWizData::SelectionTypeText(int type)
{
    return type >= 0 && type < kSelectionTypeCount ? kSelectionTypes[type] : "";
}

CVKWizData::CVKWizData(CWnd* pOwner, const CString& strSystem, const CString& strLibrary, const CString& strName,
                       BOOL bAddDefinition)
    : CVantrelWizData(pOwner, strSystem, strLibrary, strName, "VK"), m_bAddDefinition(bAddDefinition)
{
    InitializeSchedule();
    CVKWizData::ResetToDefaults();
}

CVKWizData::~CVKWizData() = default;

void CVKWizData::InitializeSchedule()
{
    if (!m_scheduleOptions)
        if (const auto maker = JobScheduleOptionsLink().Get())
            m_scheduleOptions = maker();
    if (m_scheduleOptions)
        m_scheduleOptions->Initialize(m_strSystem, "collection start");
}

void CVKWizData::ResetToDefaults()
{
    m_strInterval = "10";
    m_bScheduled = FALSE;
    m_strScheduleText = "Immediate";
    m_bEndOnDiskSpace = TRUE;
    m_iDiskSpaceUnit = 1;
    m_strMaxDiskSpace = "1";
    m_bEndOnIntervals = FALSE;
    m_strMaxIntervals = "100";
    m_bEndOnTime = TRUE;
    m_iTimeUnit = 2;
    m_strMaxTime = "1";
    m_iSQLLevel = 0;
    m_bSQLEveryN = FALSE;
    m_iSockets = 0;
    m_strSocketsEveryN = "5";
    m_bNoDelay = FALSE;
    m_iActGrpLevel = 0;
    m_bActGrpEveryN = FALSE;
    m_strActGrpEveryN = "5";
    m_iCallStack = 0;
    m_strCallStackEveryN = "5";
    m_bConflictStacks = TRUE;
    m_strConflictMicroseconds = "1";
    m_bBadWaitStacks = TRUE;
    m_strBadWaitMicroseconds = "1";
    m_iJobOption = 0;
    m_arrJobs.clear();
    m_arrTasks.clear();
    m_bUseConditions = FALSE;
    m_iConditionType = 0;
    m_strConditionsMember.Empty();
    m_strConditionsLibrary.Empty();
    m_iTimeoutKind = 0;
    m_strHistorySize = "0";
    m_strOccurrences = "1";
    m_bExitProgram = FALSE;
    m_strExitProgram = "MYLIB/MYPGM";
    m_bIdleJobs = FALSE;
    m_strEndASPThreshold.Empty();
    m_iForceRecords = 1;
    m_iCollectionNameKind = 0;
    if (m_strLibrary.IsEmpty())
        m_strLibrary = "QVKDATA";
}

CString CVKWizData::GetEndCollectionValue()
{
    CString value;
    if (m_bEndOnDiskSpace == 1)
    {
        LONGLONG limit = LeadingNumber(m_strMaxDiskSpace);
        if (m_iDiskSpaceUnit == 1)
            limit *= 1000;
        value += CString::Formatted("(*DASDMB %lld) ", static_cast<long long>(limit));
    }
    if (m_bEndOnIntervals == 1)
        value += "(*NBRITV " + m_strMaxIntervals + ") ";
    if (m_bEndOnTime == 1)
    {
        LONGLONG limit = LeadingNumber(m_strMaxTime);
        if (m_iTimeUnit == 1)
            limit *= 60;
        else if (m_iTimeUnit == 2)
            limit *= 3600;
        value += CString::Formatted("(*NBRSEC %lld) ", static_cast<long long>(limit));
    }
    return value;
}

CString CVKWizData::GetTerminationSummary()
{
    CString text = "Termination options:  \r\n";
    if (m_bEndOnDiskSpace == 1)
        text += "  Maximum disk space:  " + m_strMaxDiskSpace +
                (m_iDiskSpaceUnit == 1 ? " gigabytes\r\n" : " megabytes\r\n");
    if (m_bEndOnIntervals == 1)
        text += "  Maximum intervals:  " + m_strMaxIntervals + "\r\n";
    if (m_bEndOnTime == 1)
        text += "  Maximum time:  " + m_strMaxTime +
                (m_iTimeUnit == 0 ? " seconds\r\n" : m_iTimeUnit == 1 ? " minutes\r\n" : " hours\r\n");
    return text;
}

CString CVKWizData::GetDataOptionsSummary()
{
    CString text;
    if (m_iCallStack != 1 || m_bConflictStacks == 1 || m_bBadWaitStacks == 1)
    {
        text += " Call stacks:  ";
        text += m_iCallStack == 2   ? "Once every " + m_strCallStackEveryN + " intervals\r\n"
                : m_iCallStack == 1 ? CString("\r\n")
                                    : CString("Every interval\r\n");
        if (m_bConflictStacks == 1)
            text += "    Collect for jobs in conflict for at least " + m_strConflictMicroseconds + " microseconds\r\n";
        if (m_bBadWaitStacks == 1)
            text += "    Collect for jobs in bad waits for at least " + m_strBadWaitMicroseconds + " microseconds\r\n";
    }
    if (m_iSQLLevel != 0)
    {
        text += " SQL statements:  " + FrequencyText(m_bSQLEveryN, m_strSQLEveryN);
        if (m_iSQLLevel == 1)
            text += "    Collect currently executing SQL statements\r\n";
        else if (m_iSQLLevel == 2)
            text += "    Collect last executed SQL statements and host variables\r\n";
        else
            text += "    Collect statements, host variables, prepared stmts, and open cursors\r\n";
    }
    if (m_iActGrpLevel != 0)
    {
        text += " Activation groups:  " + FrequencyText(m_bActGrpEveryN, m_strActGrpEveryN);
        text += m_iActGrpLevel == 1 ? "    Collect counters in QAPYVKPRC file\r\n" : "    Collect all details\r\n";
    }
    if (m_iSockets == 1)
        text += " Sockets/communications:  Every interval\r\n";
    else if (m_iSockets == 2)
        text += " Sockets/communications:  Once every " + m_strSocketsEveryN + " intervals\r\n";
    return text;
}

CString CVKWizData::GetJobSelectionSummary()
{
    CString text = "Job and task selection:\r\n";
    switch (m_iJobOption)
    {
    case 0:
        text += "  All jobs and tasks\r\n";
        break;
    case 1:
        text += "  All jobs\r\n";
        break;
    case 2:
        text += "  All tasks\r\n";
        break;
    default:
        for (const vkWizJobSelection& entry : m_arrJobSelections)
            text += "  " + entry.m_strType + ": " + entry.m_strValue + "\r\n";
        break;
    }
    if (m_bIdleJobs)
        text += "  Idle jobs/tasks will be collected on 1st interval\r\n";
    return text;
}

void CVKWizData::AddJobsFromList(CString list)
{
    m_iJobOption = 3;
    bool first = true;
    // The last item is kept also when no comma follows it.
    while (!list.IsEmpty())
    {
        const int comma = list.Find(',');
        CString item = comma >= 0 ? list.Left(comma) : list;
        list = comma >= 0 ? list.Mid(comma + 2) : CString();
        item.Trim();
        if (item.IsEmpty())
            continue;
        m_arrJobSelections.push_back({kSelectJob, SelectionTypeText(kSelectJob), item, CString()});
        if (!first)
            continue;
        first = false;
        CString name = (m_strName + "JB" + item).Left(10);
        if (const int slash = name.Find('/'); slash >= 0)
            name = name.Left(slash);
        name.Remove(' ');
        m_strName = name;
    }
}

BOOL CVKWizData::ConfirmResourceIntensiveOptions()
{
    if (m_iJobOption != 0 && m_iJobOption != 1)
        return TRUE;
    CString list;
    if (m_iActGrpLevel == 2 && !m_bActGrpEveryN)
        list += " - activation group data for all jobs every interval\r\n";
    if ((m_iSQLLevel == 2 || m_iSQLLevel == 3) && !m_bSQLEveryN)
        list += " - last executed sql statement information for all jobs every interval\r\n";
    if (m_iSockets == 1)
        list += " - socket information for all jobs every interval\r\n";
    if (m_bIdleJobs)
        list += " - force 1st interval collection for all jobs\r\n";
    if (list.IsEmpty())
        return TRUE;
    CString question = "The options selected\r\n\r\n" + list +
                       "\r\nare resource intensive and may require substantial time to intialize the collection "
                       "and collect the data.";
    if (m_bIdleJobs)
        question += "\r\n\r\nThe force 1st interval option is intended primarily to be used when Vorsker is started in "
                    "the middle of a system or job slowdown.  "
                    "It will cause ALL jobs to be examined, even ones that have been idle for extended periods of "
                    "time.  This can cause the startup to take a long time (10s of minutes or more, depending on the "
                    "number and makeup of the system's jobs).  It is recommended to use this option only with a "
                    "reduced set of optional data types being requested.  ";
    question += "\r\n\r\nContinue anyway?";
    auto* owner = dynamic_cast<IVantrelWindow*>(GetOwnerWnd());
    // Asked in a window's own line, No answers ID_MESSAGE_BAR_NO.
    const int answer = MsgBox(owner ? owner : GetAppWnd(), question, MB_YESNO | MB_ICONQUESTION, kCaption);
    return answer != IDNO && answer != ID_MESSAGE_BAR_NO;
}

// Rule conditions.

BOOL CVKWizData::CreateConditionsAlias(const CString& library, const CString& file, const CString& member)
{
    CVantrelQueryDefinition definition(m_strSystem, CString(), CString(), CString());
    CODBCDataManager manager(GetOwnerWnd() ? GetOwnerWnd()->GetSafeHwnd() : nullptr, &definition, FALSE, CString(),
                             FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.ExecuteSQLStatement("create or replace alias qtemp/" + file + " FOR " + library + "/" + file + "(" +
                                         member + ")",
                                     FALSE))
        return FALSE;
    // The member starts empty; the alias is what the caller needs.
    manager.ExecuteSQLStatement("DELETE FROM QTEMP/" + file, FALSE);
    return TRUE;
}

BOOL CVKWizData::InsertConditionLine(int sequence, const CString& line)
{
    CString literal = line;
    literal.Replace("'", "''");
    CVantrelQueryDefinition definition(m_strSystem, CString(), CString(), CString());
    CODBCDataManager manager(GetOwnerWnd() ? GetOwnerWnd()->GetSafeHwnd() : nullptr, &definition, FALSE, CString(),
                             FALSE, FALSE, nullptr, nullptr, TRUE);
    return manager.ExecuteSQLStatement(CString::Formatted("INSERT INTO QTEMP/%s (SRCSEQ, SRCDTA) VALUES(%d, '",
                                                          kConditionsFile, sequence) +
                                           literal + "')",
                                       FALSE);
}

BOOL CVKWizData::DropConditionsAlias(const CString& file)
{
    CVantrelQueryDefinition definition(m_strSystem, CString(), CString(), CString());
    CODBCDataManager manager(GetOwnerWnd() ? GetOwnerWnd()->GetSafeHwnd() : nullptr, &definition, FALSE, CString(),
                             FALSE, FALSE, nullptr, nullptr, TRUE);
    return manager.ExecuteSQLStatement("drop alias qtemp/" + file, FALSE);
}

BOOL CVKWizData::SaveConditionsFile()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    const CString file = kConditionsFile;
    const CString& library = m_strConditionsLibrary;
    if (!FileExists(session, library, file))
    {
        if (session->RunCommand(m_strSystem, "QSYS/CRTDUPOBJ OBJ(" + file + ") FROMLIB(" + kModelLibrary +
                                                 ") OBJTYPE(*FILE) TOLIB(" + library +
                                                 ") NEWOBJ(*OBJ) DATA(*NO) ") != 0)
        {
            session->DisplayHostError("Unable to copy conditions file to library " + library + ".", FALSE);
            return FALSE;
        }
        session->RunCommand(m_strSystem, "QSYS/RMVM FILE(" + library + "/" + file + ") MBR(*ALL)");
    }
    if (!MemberExists(session, library, file, m_strConditionsMember))
        AddMember_ADDPFM(session, library, file, m_strConditionsMember);
    if (CreateConditionsAlias(library, file, m_strConditionsMember))
    {
        CString rest = m_strConditionsText;
        int sequence = 1;
        while (!rest.IsEmpty())
        {
            const int end = rest.Find("\r\n");
            InsertConditionLine(sequence, end >= 0 ? rest.Left(end) : rest);
            rest = end >= 0 ? rest.Mid(end + 2) : CString();
            sequence += 2;
        }
        DropConditionsAlias(file);
        session->RunCommand(m_strSystem, "QSYS/CHGPFM FILE(" + library + "/" + file + ") MBR(" +
                                             m_strConditionsMember +
                                             ") SRCTYPE(*SAME) EXPDATE(*SAME) SHARE(*SAME) TEXT(" +
                                             ClQuotedValue(m_strConditionsMemberText) + ") ");
    }
    return TRUE;
}

BOOL CVKWizData::LoadConditionsFile()
{
    const CString file = kConditionsFile;
    const CString alias = "QTEMP/" + file + "_" + m_strConditionsLibrary + "_" + m_strConditionsMember;
    CVantrelQueryDefinition definition(m_strSystem, m_strConditionsLibrary, file, m_strConditionsMember);
    definition.SetSQL("SELECT SRCDTA FROM  " + alias + " A ORDER BY RRN(A)");
    CODBCDataManager manager(GetOwnerWnd() ? GetOwnerWnd()->GetSafeHwnd() : nullptr, &definition, FALSE, CString(),
                             FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.ExecuteSQLStatement("CREATE OR REPLACE ALIAS " + alias + " FOR " + m_strConditionsLibrary + "/" +
                                         file + "(" + m_strConditionsMember + ")",
                                     FALSE) ||
        !manager.RetrieveAllRecordsIntoCache(FALSE, kConditionRowLimit, FALSE, FALSE, FALSE, -1))
        return FALSE;
    m_strConditionsText.Empty();
    for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
    {
        CString line;
        manager.GetFieldValue("SRCDTA", line);
        m_strConditionsText += line + "\r\n";
    }
    manager.CloseCursor();
    return TRUE;
}
