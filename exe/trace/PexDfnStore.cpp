// Stored trace definitions: a member of QUSRSYS/QAPEXDFN read through a temporary user
// space (the text layout through the command parser, the binary layout of older
// releases field by field), the remove-then-add that saves one, and a job list text.
#include "PexDfnData.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "NumberText.h"
#include "PexDfnBytes.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

#include <QtCore/QRegularExpression>

namespace
{
constexpr int kStoredRecordLength = 80;
constexpr int kStoredSpaceSize = 150000;
constexpr int kStoredCountWidth = 10;
constexpr int kMostStoredTasks = 10000;
constexpr int kMostMIInstructions = 999;
constexpr int kMostJobSections = 50;
constexpr int kMostStoredEvents = 1000;
constexpr int kLowestSection = 100;
constexpr int kHighestSection = 100000;
constexpr int kSectionJob = 50;
constexpr int kSectionProgram = 70;
constexpr int kSectionEvents = 100;
constexpr int kMarkerModule = 60;
constexpr int kMarkerProcedure = 110;
constexpr const char* kMissingDefinition = "The PEX definition selected does not exist";
constexpr const char* kSaveFailed = "Unable to save the definition";

// The numbered MI events that older releases stored under their numbers.
constexpr std::pair<const char*, const char*> kNumberedOSEvents[] = {
    {"*MIEV1", "*DBIO"},       {"*MIEV2", "*DBOPEN"}, {"*MIEV3", "*DBSVRCNN"}, {"*MIEV4", "*DBSVRREQ"},
    {"*MIEV5", "*LISTRCDTA"},  {"*MIEV6", "*DTAARA"}, {"*MIEV7", "*DTAQ"},     {"*MIEV8", "*IFSIO"},
    {"*MIEV9", "*IFSOPEN"},    {"*MIEV10", "*JDBC"},  {"*MIEV11", "*TRCDTA"},  {"*MIEV12", "*USRTNS"},
};

int FormatOfCode(int code)
{
    switch (code)
    {
    case 127:
        return 1;
    case 143:
        return 2;
    case 159:
        return 3;
    case 175:
        return 4;
    default:
        return 0;
    }
}

// The position after a token of the chain: its trimmed length and one separator byte.
int After(int position, const CString& token)
{
    return position + token.GetLength() + 1;
}
} // namespace

BOOL CPexDfnData::ReadDefinition(const CString& system, const CString& name)
{
    m_strSystem = system;
    CVantrelRPC* session = GetRPCConnection();
    CString member = name;
    member.MakeUpper();
    // A name that is no host object name cannot be a member; it never reaches a command.
    if (!session || !IsValidObjectName(member, false) || !MemberExists(session, kLibrary, kFile, member))
    {
        ShowReadError(kMissingDefinition);
        return FALSE;
    }
    m_strName = name;
    BuildEventTable();
    m_strName.MakeUpper();
    CString space;
    if (!CopyMemberToUserSpace_QZKMCPYMBR(session, CString(kLibrary) + "/" + kFile + "(" + member + ")",
                                          IntToString(kStoredRecordLength), IntToString(kStoredSpaceSize), space))
        return FALSE;
    m_iJobOption = -1;
    m_iTaskOption = -1;
    m_iRtvEventIndex = 0;
    BOOL read = FALSE;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (RetrieveUserSpace_QUSRTVUS(session, space, 1, kStoredCountWidth, &text, &raw) && text)
    {
        const int count = StoredRecordCount(ReadFixedText(text, 0, kStoredCountWidth));
        const int length = count * kStoredRecordLength;
        if (count < 0)
            ShowReadError(kUnreadable);
        else if (RetrieveUserSpace_QUSRTVUS(session, space, kStoredCountWidth + 1, length, &text, &raw) && text && raw)
        {
            CPexDfnBytes bytes(text, raw, length);
            read = ReadStoredBytes(bytes);
            if (bytes.Failed())
            {
                ShowReadError(kUnreadable);
                read = FALSE;
            }
        }
    }
    // The space goes whatever the layout and the outcome.
    DeleteUserSpace_DLTUSRSPC(session, space);
    return read;
}

int CPexDfnData::StoredRecordCount(const CString& countText)
{
    const CString digits = CString(countText).Trim();
    if (!digits.Q().contains(QRegularExpression("^[0-9]{1,10}$")))
        return -1;
    const long long count = digits.Q().toLongLong();
    // The records follow the count in the space; more than it can hold were never copied.
    if (count <= 0 || count * kStoredRecordLength > kStoredSpaceSize - kStoredCountWidth)
        return -1;
    return static_cast<int>(count);
}

BOOL CPexDfnData::ReadStoredBytes(CPexDfnBytes& bytes)
{
    const int root = bytes.Binary(32);
    const CString head = bytes.Text(36, 1000);
    const int marker = head.Find("</DFN>");
    int position = 0;
    if (marker >= 0)
    {
        m_strName = bytes.Text(marker + 50, 10);
        position = marker + 56 + m_strName.GetLength();
    }
    else if (bytes.TextByte(36) != 0)
    {
        m_strName = bytes.Text(60, 10);
        position = 66 + m_strName.GetLength();
    }
    else
    {
        m_strName = bytes.Text(38, 10);
        position = 44 + m_strName.GetLength();
    }
    position = After(position, bytes.Text(position, 10));
    m_strDefinedBy = bytes.Text(position, 10);
    position = After(position, m_strDefinedBy);
    m_strText = bytes.Text(position, 50);
    if (m_strText == "*BLANK")
        m_strText.Empty();

    m_strType = bytes.Text(root + 125, 10);
    for (const int at : {root + 132, root + 77, root + 84})
        if (const CString type = bytes.Text(at, 10); type == "*PROFILE" || type == "*STATS")
            m_strType = type;
    int body = 0;
    if (m_strType == "*PROFILE")
    {
        m_iType = kTypeProfile;
        body = root + 128;
    }
    else if (m_strType == "*STATS")
    {
        m_strType = "STATISTICAL";
        m_iType = kTypeStats;
        m_iDtaOrg = bytes.Binary(root + 40);
        m_strDtaOrg = m_iDtaOrg != 0 ? "HIER" : "FLAT";
        body = bytes.Text(root + 84, 1) == "*" ? root + 80 : root + 128;
    }
    else
    {
        m_strType = "*TRACE";
        m_iType = kTypeTrace;
        m_bTrcFullWrap = bytes.RawByte(root + 36) == 1;
        m_strTrcFull = m_bTrcFullWrap ? "WRAP" : "STOPTRC";
        m_strMaxStg = IntToString(bytes.Binary(root + 37));
        body = bytes.Text(root + 77, 10) == "*TRACE" ? root + 73 : root + 121;
    }
    const int firstSection = bytes.Binary(body);
    m_iAddThdOpt = bytes.Binary(body + 47);
    m_strInterval = FormatDouble(bytes.Binary(body + 51) / 1000.0, 1);
    m_bLstAllJob = bytes.Binary(body + 59);
    m_bIntervalVary = bytes.Binary(body + 63);
    m_iRtvJobCount = bytes.Binary(body + 101);
    m_iRtvTaskCount = bytes.Binary(body + 105);
    m_iRtvMIInstCount = bytes.Binary(body + 121);
    int total = 0;
    for (size_t i = 0; i < m_aiRtvEventEnd.size(); ++i)
    {
        total += bytes.Binary(body + 127 + 4 * static_cast<int>(i));
        m_aiRtvEventEnd[i] = total;
    }
    if (bytes.Failed())
        return FALSE;
    if (marker >= 0)
        return ParseDefinitionCommand(m_strSystem, head.Left(marker));

    position = body + 231;
    ReadTaskNames(bytes, position);
    ReadMIInstructions(bytes, position);
    int section = (firstSection > kHighestSection || firstSection < kLowestSection) ? position : firstSection;
    while (!bytes.Failed() && section < bytes.Length())
    {
        const int kind = bytes.Binary(section + 4);
        const int next = bytes.Binary(section + 8);
        if (kind == kSectionJob)
            ReadJobSection(bytes, section);
        else if (kind == kSectionProgram)
            ReadProgramSection(bytes, section);
        else if (kind == kSectionEvents)
            ReadEventSection(bytes, section);
        // A chain that does not move forward would never end.
        if (next <= section)
            break;
        section = next;
    }
    if (bytes.Failed())
        return FALSE;
    if (!m_arrJobs.empty() && m_iJobOption == -1)
        m_iJobOption = m_arrJobs.front().m_strJobName == "*" ? 2 : 1;
    if (!m_arrTasks.empty() && m_iTaskOption == -1)
        m_iTaskOption = 1;
    return TRUE;
}

BOOL CPexDfnData::ReadTaskNames(CPexDfnBytes& bytes, int& position)
{
    if (m_iRtvTaskCount >= kMostStoredTasks)
        return FALSE;
    for (int i = 0; i < m_iRtvTaskCount && !bytes.Failed(); ++i)
    {
        const CString task = bytes.Text(position, 10);
        if (task.IsEmpty())
            break;
        if (task == "*ALL")
            m_iTaskOption = 0;
        else if (task == "*NONE")
            m_iTaskOption = 2;
        position = After(position, task);
        m_arrTasks.push_back(CTaskData{task, CString()});
    }
    return !bytes.Failed();
}

BOOL CPexDfnData::ReadMIInstructions(CPexDfnBytes& bytes, int& position)
{
    m_iMchInst = 1;
    CEventInfoArray& list = m_arrEvents[kSlotMchInst];
    BOOL complete = TRUE;
    if (m_iRtvMIInstCount >= 1 && m_iRtvMIInstCount <= kMostMIInstructions)
        for (int i = 0; i < m_iRtvMIInstCount; ++i)
        {
            const CString instruction = bytes.Text(position, 10);
            if (instruction.IsEmpty())
            {
                complete = FALSE;
                break;
            }
            position = After(position, instruction);
            CEventInfo entry;
            entry.m_strEvent = instruction;
            list.push_back(entry);
        }
    if (!list.empty())
        m_iMchInst = list.front().m_strEvent == "*ALL" ? 0 : list.front().m_strEvent == "*NONE" ? 1 : 2;
    return complete;
}

BOOL CPexDfnData::ReadJobSection(CPexDfnBytes& bytes, int section)
{
    if (m_iRtvJobCount >= kMostJobSections)
        return FALSE;
    CJobData job;
    int position = section + 36;
    job.m_strJobName = bytes.Text(position, 10);
    position = After(position, job.m_strJobName);
    job.m_strJobUser = bytes.Text(position, 10);
    position = After(position, job.m_strJobUser);
    const CString number = bytes.Text(position, 6);
    position = After(position, number);
    job.m_strJobNumber = PadOrTruncate(number, 6).TrimRight();
    job.m_bAllThreads = TRUE;
    for (int i = 0; i < 20; ++i, position += 4)
        if (const int thread = bytes.Binary(position); thread > 0)
        {
            job.m_strThreadIDs += PadLeftZeros(CString(QString::number(thread, 16).toUpper()), 8);
            job.m_bAllThreads = FALSE;
        }
    job.m_strSubsystem = bytes.Text(position, 10);
    if (bytes.Failed())
        return FALSE;
    if (job.m_strJobName.IsEmpty())
        job.m_strJobName = "*N";
    if (job.m_strJobName == "*ALL" && job.m_strJobUser == "*ALL" && job.m_strJobNumber == "*ALL" &&
        (job.m_strThreadIDs.IsEmpty() || job.m_strThreadIDs == "*ALL") &&
        (job.m_strSubsystem.IsEmpty() || job.m_strSubsystem == "*ALLSBS"))
        m_iJobOption = 0;
    if (job.m_strJobName != "*")
        m_arrJobs.push_back(job);
    return TRUE;
}

BOOL CPexDfnData::ReadProgramSection(CPexDfnBytes& bytes, int section)
{
    m_strType = "PROFILE";
    m_iType = kTypeProfile;
    CProgramData program;
    int position = section + 36;
    program.m_strProgram = bytes.Text(position, 10);
    if (program.m_strProgram.IsEmpty())
        return FALSE;
    position = After(position, program.m_strProgram);
    program.m_strLibrary = bytes.Text(position, 10);
    position = After(position, program.m_strLibrary);
    program.m_strType = bytes.Text(position, 10);
    position = After(position, program.m_strType);
    int modules = bytes.Binary(position);
    position += 40;
    program.m_strModule = bytes.Text(position, 10);
    position = After(position, program.m_strModule);
    int procedures = bytes.Binary(position);
    position += 40;
    program.m_strProcedure = bytes.Text(position, 255);
    position = After(position, program.m_strProcedure);
    program.m_strPaneSize = IntToString(bytes.Binary(position));
    m_arrPrograms.push_back(program);
    int marker = bytes.Binary(position + 8);
    while (!bytes.Failed())
    {
        position += 40;
        if (modules > 1 && marker == kMarkerModule)
        {
            program.m_strModule = bytes.Text(position, 10);
            position += program.m_strModule.GetLength() + 41;
            --modules;
        }
        else if (procedures >= 2 && marker == kMarkerProcedure)
            --procedures;
        else
            return TRUE;
        program.m_strProcedure = bytes.Text(position, 255);
        position = After(position, program.m_strProcedure);
        program.m_strPaneSize = IntToString(bytes.Binary(position));
        m_arrPrograms.push_back(program);
        marker = bytes.Binary(position + 8);
    }
    return FALSE;
}

BOOL CPexDfnData::ReadEventSection(CPexDfnBytes& bytes, int section)
{
    const CString group = bytes.Text(section + 36, 10);
    int position = After(section + 36, group);
    const int count = bytes.Binary(position);
    int groupNumber = -1;
    for (size_t i = 0; i < m_aiRtvEventEnd.size(); ++i)
        if (m_aiRtvEventEnd[i] > m_iRtvEventIndex)
        {
            groupNumber = static_cast<int>(i) + 1;
            break;
        }
    if (group.IsEmpty() || count < 1 || count > kMostStoredEvents)
        return FALSE;
    CEventInfoArray* target = nullptr;
    bool selects = true;
    if (group == "TRCTYPE")
    {
        target = &m_arrEvents[kSlotTrcType];
        m_bTrcTypeEvents = TRUE;
        selects = false;
    }
    else if (group == "PGMEVT")
    {
        target = m_iType == kTypeTrace ? &m_arrEvents[kSlotPgmEvt] : &m_arrLicBrktEvents;
        selects = m_iType == kTypeTrace;
    }
    else if (group == "LICBRKT")
    {
        target = &m_arrLicBrktEvents;
        selects = false;
    }
    else if (group == "EXPCACHE" || group == "EXPCCHEVT")
        target = &m_arrEvents[kSlotExpCchEvt];
    else if (const Category* category = FindCategory(group))
        target = &m_arrEvents[static_cast<size_t>(category->slot)];
    if (!target)
        return FALSE;
    if (selects)
        m_bSltEvt = TRUE;
    const CString categoryText = GetEventDescription("CATEGORY", group);
    const bool statisticsBracketing = group == "PGMEVT" && m_iType == kTypeStats;
    CString bracketing;
    int format = 1;
    for (int i = 0; i < count; ++i)
    {
        position += 40;
        CString event = bytes.Text(position, 50);
        if (event.IsEmpty() || !IsUpperAlnumOrStar(event))
            return FALSE;
        position = After(position, event);
        if (HostRelease() >= 530)
        {
            position += 2;
            format = FormatOfCode(bytes.Binary(position));
        }
        if (event.Left(1) != "*")
            event = "*" + event;
        if (event == "*USER")
            event = "*SERVICE";
        if (group == "OSEVT")
            for (const auto& [number, keyword] : kNumberedOSEvents)
                if (event == number)
                    event = keyword;
        if (statisticsBracketing)
            bracketing += event + " ";
        else
            target->insert(target->begin(), CEventInfo{IntToString(groupNumber), categoryText, event,
                                                       GetEventDescription(group, event), format});
    }
    if (bytes.Failed())
        return FALSE;
    if (group == "TRCTYPE")
        m_bTrcTypeEvents = !target->empty() && target->front().m_strEvent != "*SLTEVT";
    if (statisticsBracketing)
    {
        target->clear();
        const bool entryExit = bracketing.Find("*MIENTRY *MIEXIT") >= 0 || bracketing.Find("*PRC") >= 0;
        m_iPgmBktEvt = entryExit && bracketing.Find("*MISTR") >= 0 ? 0 : entryExit ? 2 : 1;
    }
    ++m_iRtvEventIndex;
    return TRUE;
}

BOOL CPexDfnData::SaveDefinition(const CString& name, CString& errorText)
{
    if (!GetRPCConnection())
    {
        errorText = "No connection";
        return FALSE;
    }
    return ReplaceDefinition(name, errorText);
}

BOOL CPexDfnData::ReplaceDefinition(const CString& name, CString& errorText)
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
    {
        errorText = "No connection";
        return FALSE;
    }
    return ReplaceStoredDefinition(session, m_strSystem, name, GetAddCommand(), errorText);
}

BOOL CPexDfnData::ReplaceStoredDefinition(CVantrelRPC* session, const CString& system, const CString& name,
                                          const CString& addCommand, CString& errorText)
{
    if (!IsValidObjectName(name, false))
    {
        errorText = kSaveFailed;
        return FALSE;
    }
    // The stored definition is kept as its command, so a refused replacement can put it back.
    CString previous;
    const BOOL existed = MemberExists(session, kLibrary, kFile, name);
    if (existed)
    {
        CPexDfnData stored(nullptr, CString());
        if (stored.ReadDefinition(system, name))
            previous = stored.GetAddCommand();
    }
    // A stored definition that cannot be removed stays, and nothing is added.
    if (session->RunCommand(system, "QSYS/RMVPEXDFN DFN(" + name + ")") != 0 && existed)
    {
        errorText = kRemoveFailed + name;
        ClearObjectCheckCache(TRUE);
        return FALSE;
    }
    const BOOL added = session->RunCommand(system, addCommand) == 0;
    ClearObjectCheckCache(TRUE);
    if (added)
        return TRUE;
    const CString refused = session->GetHostMessages();
    errorText = kSaveFailed;
    if (!previous.IsEmpty())
        errorText += session->RunCommand(system, previous) == 0 ? ".  The previous definition was put back."
                                                                : ".  The previous definition could not be put back.";
    if (!refused.IsEmpty())
        errorText += "\r\n" + refused;
    ClearObjectCheckCache(TRUE);
    return FALSE;
}

void CPexDfnData::SetJobsFromList(const CString& text)
{
    m_iJobOption = 1;
    CString rest = text;
    bool first = true;
    while (rest.Find(',') >= 0)
    {
        const int firstSlash = rest.Find('/');
        const int secondSlash = firstSlash < 0 ? -1 : rest.Find('/', firstSlash + 2);
        const int comma = rest.Find(',', std::max(secondSlash, 0));
        CString name = firstSlash < 0 ? rest.Left(rest.Find(',')) : rest.Left(firstSlash);
        TrimUpper(name);
        if (first)
            m_strName = ("JB" + name).Left(10);
        first = false;
        if (firstSlash >= 0 && secondSlash >= 0 && comma > secondSlash)
        {
            CJobData job;
            job.m_strJobName = name;
            job.m_strJobUser = rest.Mid(firstSlash + 2, secondSlash - firstSlash - 2);
            job.m_strJobNumber = rest.Mid(secondSlash + 2, comma - secondSlash - 2);
            TrimUpper(job.m_strJobUser);
            TrimUpper(job.m_strJobNumber);
            m_arrJobs.push_back(job);
        }
        const int end = comma >= 0 ? comma : rest.Find(',');
        rest = rest.Mid(end + 2);
    }
}
