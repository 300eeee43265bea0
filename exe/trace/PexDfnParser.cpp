// A stored ADDPEXDFN command text read back into the trace definition, keyword by
// keyword; absent keywords and unknown values leave the fields as they were.
#include "PexDfnData.h"

#include "HostNames.h"
#include "Quoting.h"
#include "TextHelpers.h"

#include <vector>

namespace
{
struct TraceTypeFlag
{
    const char* keyword;
    BOOL CPexDfnData::* flag;
};

constexpr TraceTypeFlag kTraceTypeFlags[] = {
    {"*CALLRTN", &CPexDfnData::m_bTrcCallRtn}, {"*BASIC", &CPexDfnData::m_bTrcBasic},
    {"*DSKIO1", &CPexDfnData::m_bTrcDskIO1},   {"*DSKIO2", &CPexDfnData::m_bTrcDskIO2},
    {"*DSKSVR", &CPexDfnData::m_bTrcDskSvr},   {"*DSKSTG", &CPexDfnData::m_bTrcDskStg},
    {"*VRTADR", &CPexDfnData::m_bTrcVrtAdr},   {"*PGMACT", &CPexDfnData::m_bTrcPgmAct},
    {"*FILEOPEN", &CPexDfnData::m_bTrcFileOpen}, {"*PRFDTA", &CPexDfnData::m_bTrcPrfDta},
    {"*TASKSWT", &CPexDfnData::m_bTrcTaskSwt}, {"*HEAP", &CPexDfnData::m_bTrcHeap},
};

std::vector<CString> Tokens(const CString& text)
{
    std::vector<CString> tokens;
    int start = 0;
    for (CString token = text.Tokenize(" ", start); start >= 0; token = text.Tokenize(" ", start))
        tokens.push_back(token);
    return tokens;
}

// The elements of a JOB or PGM value, front first: the content of each parenthesised
// group, or the whole value when it holds none (which then ends the list).
std::vector<CString> Elements(CString list)
{
    std::vector<CString> elements;
    while (!list.IsEmpty())
    {
        CString element = GetCommandKeywordValue(" " + list, CString());
        if (element.IsEmpty() && list.Find('(') < 0)
            element = list;
        elements.push_back(element);
        const CString before = list;
        list.Replace("(" + element + ")", "");
        list.TrimRight();
        if (element == before || list == before)
            break;
    }
    return elements;
}

// The first token of text when a blank follows it; text then starts after that blank.
bool TakeToken(CString& text, CString& token)
{
    text.TrimLeft();
    const int blank = text.Find(' ');
    if (blank < 0)
        return false;
    token = text.Left(blank);
    text = text.Mid(blank + 1);
    return true;
}
} // namespace

BOOL CPexDfnData::ParseDefinitionCommand(const CString& system, const CString& commandText)
{
    m_strSystem = system;
    BuildEventTable();
    auto value = [&commandText](const char* keyword) { return GetCommandKeywordValue(commandText, keyword); };
    m_strName = value("DFN");
    m_strText = ClValueText(value("TEXT"));
    if (const CString level = value("LEVEL"); !level.IsEmpty())
        m_strLevel = level;
    if (const CString type = value("TYPE"); !type.IsEmpty())
        m_strType = type;
    if (const CString trcType = value("TRCTYPE"); !trcType.IsEmpty())
    {
        m_strTrcType = trcType;
        for (const TraceTypeFlag& each : kTraceTypeFlags)
            this->*each.flag = trcType.Find(each.keyword) >= 0;
    }
    if (m_strType == "*TRACE")
        m_iType = kTypeTrace;
    else if (m_strType == "*STATS")
    {
        m_iType = kTypeStats;
        m_strDtaOrg = value("DTAORG");
        if (m_strDtaOrg == "*FLAT")
            m_iDtaOrg = 0;
        else if (m_strDtaOrg == "*HIER")
            m_iDtaOrg = 1;
    }
    else if (m_strType == "*PROFILE")
        m_iType = kTypeProfile;

    const CString trcFull = value("TRCFULL");
    if (trcFull == "*WRAP" || trcFull == "*STOPTRC")
        m_bTrcFullWrap = trcFull == "*WRAP";
    const CString addThreads = value("ADDTHDOPT");
    if (addThreads == "*ALL")
        m_iAddThdOpt = 0;
    else if (addThreads == "*NEW")
        m_iAddThdOpt = 1;
    else if (addThreads == "*CURRENT")
        m_iAddThdOpt = 2;
    const CString allJobs = value("LSTALLJOB");
    if (allJobs == "*YES" || allJobs == "*NO")
        m_bLstAllJob = allJobs == "*YES";
    if (const CString bracketing = value("PGMBKTEVT"); !bracketing.IsEmpty())
    {
        m_strPgmBktEvt = bracketing;
        m_iPgmBktEvt = 0;
        if (bracketing.Find("*MISTREND") >= 0)
            m_iPgmBktEvt = 1;
        if (bracketing.Find("*MIENTRYEXIT") >= 0)
            m_iPgmBktEvt = 2;
    }
    if (const CString select = value("SLTEVT"); !select.IsEmpty())
    {
        m_strSltEvt = select;
        m_bSltEvt = select == "*YES";
    }
    if (const CString maxStg = value("MAXSTG"); !maxStg.IsEmpty())
        m_strMaxStg = maxStg;
    if (const CString interval = value("INTERVAL"); !interval.IsEmpty())
    {
        const int blank = interval.Find(' ');
        m_strInterval = blank < 0 ? interval : interval.Left(blank);
        if (blank >= 0)
        {
            CString mode = interval.Mid(blank + 1);
            mode.Trim();
            if (mode == "*VARY" || mode == "*FIXED")
                m_bIntervalVary = mode == "*VARY";
        }
    }

    ParseJobList(value("JOB"));
    ParseProgramList(value("PGM"));

    CString tasks = value("TASK");
    if (tasks.IsEmpty())
        tasks = "*NONE";
    m_iTaskOption = tasks == "*NONE" ? 2 : tasks == "*ALL" ? 0 : 1;
    for (const CString& token : Tokens(tasks))
        m_arrTasks.push_back(CTaskData{token, CString()});

    if (m_iType == kTypeTrace)
    {
        const CString instructions = value("MCHINST");
        if (instructions == "*ALL")
            m_iMchInst = 0;
        else if (instructions == "*NONE")
            m_iMchInst = 1;
        else if (!instructions.IsEmpty())
        {
            m_iMchInst = 2;
            for (const CString& token : Tokens(instructions))
            {
                CEventInfo entry;
                entry.m_strEvent = token;
                m_arrEvents[kSlotMchInst].push_back(entry);
            }
        }
    }
    for (const Category& category : Categories())
        AddCategoryEvents(category.description, category.keyword, &m_arrEvents[static_cast<size_t>(category.slot)],
                          value(category.keyword));
    return TRUE;
}

void CPexDfnData::ParseJobList(const CString& value)
{
    m_iJobOption = 1;
    if (value.IsEmpty() || value == "*")
    {
        m_arrJobs.clear();
        m_iJobOption = 2;
        return;
    }
    CString listUser;
    CString listNumber = "*ALL";
    for (const CString& element : Elements(value))
    {
        const int firstBlank = element.Find(' ');
        const int lastBlank = element.ReverseFind(' ');
        const CString qualified = firstBlank < 0 ? element : element.Left(firstBlank);
        if (firstBlank >= 0 && element.Find('/') < 0)
            listUser = listNumber = "*ALL";
        CString threads;
        CString subsystem;
        const int group = FindFrom(element, " (", 0);
        const int groupEnd = group < 0 ? -1 : element.Find(')', group);
        if (group >= 0 && groupEnd > group)
        {
            threads = element.Mid(group + 2, groupEnd - group - 2);
            threads.Remove(' ');
            // What follows the thread group is the subsystem; a closing parenthesis is not one.
            subsystem = element.Mid(groupEnd + 1);
            subsystem.Trim();
        }
        else if (firstBlank != lastBlank)
        {
            subsystem = element.Mid(lastBlank + 1);
            subsystem.TrimRight();
        }
        CJobData job;
        const int firstSlash = qualified.Find('/');
        const int secondSlash = firstSlash < 0 ? -1 : qualified.Find('/', firstSlash + 1);
        if (firstSlash < 0)
        {
            if (qualified == "*NONE")
            {
                m_iJobOption = 2;
                return;
            }
            job.m_strJobName = qualified;
            job.m_strJobUser = qualified == "*ALL" ? CString("*ALL") : listUser;
            job.m_strJobNumber = qualified == "*ALL" ? CString("*ALL") : listNumber;
        }
        else if (secondSlash < 0)
        {
            job.m_strJobUser = qualified.Left(firstSlash);
            job.m_strJobName = qualified.Mid(firstSlash + 1);
            job.m_strJobNumber = "*ALL";
        }
        else
        {
            job.m_strJobNumber = qualified.Left(firstSlash);
            job.m_strJobUser = qualified.Mid(firstSlash + 1, secondSlash - firstSlash - 1);
            job.m_strJobName = qualified.Mid(secondSlash + 1);
        }
        job.m_strThreadIDs = threads;
        job.m_strSubsystem = subsystem;
        if (job.m_strJobName == "*ALL" && job.m_strJobUser == "*ALL" && job.m_strJobNumber == "*ALL" &&
            (threads == "*ALL" || threads.IsEmpty()) && (subsystem == "*ALLSBS" || subsystem.IsEmpty()))
            m_iJobOption = 0;
        m_arrJobs.push_back(job);
    }
}

void CPexDfnData::ParseProgramList(const CString& value)
{
    if (value.IsEmpty())
        return;
    for (const CString& element : Elements(value))
    {
        CProgramData program{CString(), CString(), "*PGM", "*ALL", "*ALL", "4"};
        const int blank = element.Find(' ');
        const int slash = element.Find('/');
        const CString qualified = blank < 0 ? element : element.Left(blank);
        // A library and program alone name that program in that library.
        if (slash >= 0 && (blank < 0 || slash < blank))
        {
            program.m_strLibrary = qualified.Left(slash);
            program.m_strProgram = qualified.Mid(slash + 1);
        }
        else
            program.m_strProgram = qualified;
        CString rest = blank < 0 ? CString() : element.Mid(blank + 1);
        CString token;
        if (TakeToken(rest, token))
        {
            program.m_strModule = token;
            if (TakeToken(rest, token))
            {
                program.m_strProcedure = token;
                if (TakeToken(rest, token))
                {
                    program.m_strType = token;
                    rest.TrimLeft();
                    if (TextToInt(rest) > 3)
                        program.m_strPaneSize = rest;
                }
            }
        }
        m_arrPrograms.push_back(program);
    }
}

void CPexDfnData::AddCategoryEvents(const CString& description, const CString& keyword, CEventInfoArray* list,
                                    CString value) const
{
    if (!list)
        return;
    const CString defaultQualifier = keyword == "PGMEVT" ? CString() : CString("*NONE");
    auto addBare = [&](const CString& text)
    {
        for (const CString& token : Tokens(text))
            list->push_back(CEventInfo{defaultQualifier, description, token.Q().toUpper(), CString(), 0});
    };
    value.Trim();
    while (!value.IsEmpty())
    {
        const int close = value.Find(')');
        if (close < 0)
        {
            // Keywords after the last group are events of no format; an unclosed group is not read.
            const int open = value.Find('(');
            addBare(open < 0 ? value : value.Left(open));
            return;
        }
        CString group = value.Left(close);
        value = value.Mid(close + 1);
        TrimUpper(value);
        const int open = group.Find('(');
        if (open > 0)
        {
            addBare(group.Left(open));
            group = group.Mid(open);
        }
        group.Remove('(');
        TrimUpper(group);
        const std::vector<CString> tokens = Tokens(group);
        if (tokens.empty())
            continue;
        CEventInfo entry{defaultQualifier, description, tokens[0], CString(), 0};
        CString format;
        if (tokens.size() >= 3)
        {
            entry.m_strCounter = tokens[1];
            const int second = group.Find(' ', group.Find(' ') + 1);
            format = group.Mid(second + 1);
        }
        else if (tokens.size() == 2 && group.Find("FORMAT") >= 0)
            format = tokens[1];
        else if (tokens.size() == 2)
        {
            entry.m_strCounter = tokens[1];
            format = "*FORMAT1";
        }
        entry.m_iFormat = (format.IsEmpty() || m_strType != "*TRACE") ? 1 : TextToInt(format.Right(1));
        list->push_back(entry);
    }
}
