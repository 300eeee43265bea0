// CVKWizV6Data::LoadDefinition: a stored add-definition or start command read back into
// the wizard's fields, keyword by keyword.
#include "VKWizV6Data.h"

#include "HostNames.h"
#include "Quoting.h"
#include "TextHelpers.h"

namespace
{
CString Value(const CString& command, const char* keyword)
{
    return GetCommandKeywordValue(command, keyword);
}

// The word's argument inside a keyword value: between the first blank and the first ")"
// after the word, when the blank comes first.
bool Argument(const CString& value, const CString& word, CString& argument)
{
    const int at = value.Find(word);
    if (at < 0)
        return false;
    const int blank = FindFrom(value, " ", at);
    const int close = FindFrom(value, ")", at);
    if (blank < 0 || (close >= 0 && close < blank))
        return false;
    argument = close >= 0 ? value.Mid(blank + 1, close - blank - 1) : value.Mid(blank + 1);
    argument.Trim();
    argument.MakeUpper();
    return true;
}

bool PositiveNumber(const CString& text)
{
    return !text.IsEmpty() && IsNumericText(text) && TextToDouble(text) > 0;
}

// A category's every-N flag and N from the argument of its word.
void ReadFrequency(const CString& value, const CString& word, BOOL& everyN, CString& n)
{
    CString argument;
    if (!Argument(value, word, argument))
    {
        everyN = FALSE;
        return;
    }
    n = argument;
    everyN = PositiveNumber(argument);
}

// The job selection's JOB value without the parentheses the add command writes around
// its *ALL and *NONE.
CString JobValue(CString value)
{
    if (value == "(*ALL)" || value == "(*NONE)")
        value = value.Mid(1, value.GetLength() - 2);
    return value;
}

std::vector<CString> Words(const CString& text)
{
    std::vector<CString> words;
    for (const CString& word : SplitDelimitedString(text, ' '))
        if (!word.IsEmpty())
            words.push_back(word);
    return words;
}

// number/user/name or user/name as the page lists it: name / user / number.
CString JobEntryValue(const CString& item)
{
    const int first = item.Find('/');
    if (first < 0)
        return item;
    const CString head = item.Left(first);
    const CString rest = item.Mid(first + 1);
    const int second = rest.Find('/');
    if (second < 0)
        return rest + " / " + head;
    return rest.Mid(second + 1) + " / " + rest.Left(second) + " / " + head;
}
} // namespace

void CVKWizV6Data::LoadDataCategories(const CString& value)
{
    if (value == "*ALL")
    {
        m_iCallStack = 0;
        m_iSQLLevel = 3;
        m_iJavaLevel = 2;
        m_iActGrpLevel = 2;
        m_iSockets = 1;
        return;
    }
    CString argument;
    if (value.Find("*CALLSTACK") < 0)
        m_iCallStack = 1;
    else
    {
        m_iCallStack = 0;
        if (Argument(value, "*CALLSTACK", argument))
        {
            m_strCallStackEveryN = argument;
            if (PositiveNumber(argument))
                m_iCallStack = 2;
        }
    }
    if (value.Find("SQL") < 0)
        m_iSQLLevel = 0;
    else
    {
        m_iSQLLevel = value.Find("SQLSTMT") >= 0      ? 2
                      : value.Find("SQLCURSTMT") >= 0 ? 1
                      : value.Find("SQLDETAIL") >= 0  ? 3
                                                      : 0;
        ReadFrequency(value, "SQL", m_bSQLEveryN, m_strSQLEveryN);
    }
    if (value.Find("JAVA") < 0)
        m_iJavaLevel = 0;
    else
    {
        m_iJavaLevel = value.Find("*JAVASTACK") >= 0 ? 2 : value.Find("*JAVA") >= 0 ? 1 : 0;
        ReadFrequency(value, value.Find("JAVASTACK") >= 0 ? "JAVASTACK" : "JAVA", m_bJavaEveryN, m_strJavaEveryN);
    }
    if (value.Find("ACTGRP") < 0)
        m_iActGrpLevel = 0;
    else
    {
        m_iActGrpLevel = value.Find("*ACTGRPSUM") >= 0                                         ? 1
                         : value.Find("*ACTGRPDETAIL") >= 0 || value.Find("*ACTGRPDTL") >= 0 ? 2
                                                                                               : 0;
        ReadFrequency(value, "ACTGRP", m_bActGrpEveryN, m_strActGrpEveryN);
    }
    if (value.Find("*SOCKETTCP *ALWAYS") >= 0)
        m_iSockets = 1;
    else if (value.Find("*SOCKET") < 0)
        m_iSockets = 0;
    else
    {
        m_iSockets = 1;
        if (Argument(value, "SOCKET", argument))
        {
            m_strSocketsEveryN = argument;
            if (PositiveNumber(argument))
                m_iSockets = 2;
        }
    }
}

void CVKWizV6Data::LoadJobSelection(const CString& command)
{
    const CString jobs = JobValue(Value(command, "JOB"));
    const CString tasks = Value(command, "TASKNAME");
    const std::pair<int, CString> others[] = {{kSelectTaskCount, Value(command, "TDENBR")},
                                              {kSelectUser, Value(command, "CURUSRPRF")},
                                              {kSelectSubsystem, Value(command, "SBS")},
                                              {kSelectPool, Value(command, "CURPOOL")}};
    bool noOthers = true;
    for (const auto& other : others)
        noOthers = noOthers && other.second.IsEmpty();
    const bool allJobs = jobs == "*ALL" || jobs.IsEmpty();
    const bool allTasks = tasks == "*ALL" || tasks.IsEmpty();
    if (noOthers && allJobs && allTasks)
    {
        m_iJobOption = 0;
        return;
    }
    if (noOthers && allJobs && tasks == "*NONE")
    {
        m_iJobOption = 1;
        return;
    }
    if (noOthers && jobs == "*NONE" && allTasks)
    {
        m_iJobOption = 2;
        return;
    }
    m_iJobOption = 3;
    auto add = [this](int type, const CString& value)
    { m_arrJobSelections.push_back({type, SelectionTypeText(type), value, CString()}); };
    for (const CString& item : Words(jobs))
        add(kSelectJob, JobEntryValue(item));
    for (const CString& item : Words(tasks.IsEmpty() ? CString("*NONE") : tasks))
        add(kSelectTask, item);
    for (const auto& [type, value] : others)
        for (const CString& item : Words(value))
            add(type, item);
}

BOOL CVKWizV6Data::LoadDefinition(const CString& text, BOOL full)
{
    m_bParsed = FALSE;
    CString command = text;
    // A command cut off inside a keyword reads up to its end.
    if (command.Right(1) != ")")
        command += "))";
    // The description as the user wrote it; the other values read without apostrophes.
    const CString description = ClValueText(Value(command, "TEXT"));
    command.Remove('\'');
    m_arrJobSelections.clear();
    if (full)
    {
        m_strDescription = description;
        m_strName = Value(command, "DFN");
        const CString interval = Value(command, "COLITV");
        m_bNoDelay = interval == "*NODELAY";
        if (!m_bNoDelay)
            m_strInterval = !interval.IsEmpty()                ? StripLeadingZeros(interval)
                            : command.Find("ADDVKDFN") >= 0 ? CString("10")
                                                             : CString();
        if (!m_bAddDefinition)
        {
            const CString collection = Value(command, "COL");
            if (collection == "*GEN")
                m_iCollectionNameKind = 0;
            else if (!collection.IsEmpty())
            {
                m_iCollectionNameKind = 1;
                m_strCollectionName = collection;
            }
            const CString library = Value(command, "LIB");
            if (!library.IsEmpty() && (m_strLibrary.IsEmpty() || m_strLibrary == "QVKDATA"))
                m_strLibrary = library;
            const CString end = Value(command, "ENDCOL");
            if (end.IsEmpty())
            {
                m_bEndOnDiskSpace = TRUE;
                m_iDiskSpaceUnit = 1;
                m_strMaxDiskSpace = "1";
                m_bEndOnIntervals = FALSE;
                m_strMaxIntervals = "100";
                m_bEndOnTime = TRUE;
                m_iTimeUnit = 2;
                m_strMaxTime = "1";
            }
            else
            {
                m_bEndOnDiskSpace = m_bEndOnIntervals = m_bEndOnTime = FALSE;
                m_iDiskSpaceUnit = 0;
                m_iTimeUnit = 0;
                const std::pair<const char*, std::pair<BOOL*, CString*>> limits[] = {
                    {"*NBRITV", {&m_bEndOnIntervals, &m_strMaxIntervals}},
                    {"*DASDMB", {&m_bEndOnDiskSpace, &m_strMaxDiskSpace}},
                    {"*NBRSEC", {&m_bEndOnTime, &m_strMaxTime}}};
                for (const auto& [word, target] : limits)
                {
                    if (end.Find(word) < 0)
                        continue;
                    *target.first = TRUE;
                    CString argument;
                    *target.second = Argument(end, word, argument) ? argument : CString("60");
                }
            }
        }
        else
        {
            LoadDataCategories(Value(command, "ADDDTACGY"));
            const CString waits = Value(command, "WAITSTK");
            const std::pair<const char*, std::pair<BOOL*, CString*>> stacks[] = {
                {"*CONFLICT", {&m_bConflictStacks, &m_strConflictMicroseconds}},
                {"*ABNWAIT", {&m_bBadWaitStacks, &m_strBadWaitMicroseconds}}};
            for (const auto& [word, target] : stacks)
            {
                *target.first = waits.Find(word) >= 0;
                CString argument;
                if (*target.first)
                    *target.second = Argument(waits, word, argument) ? argument : CString("10000");
            }
            LoadJobSelection(command);
        }
    }
    const CString force = Value(command, "FRCRCD");
    m_iForceRecords = force == "*ITVEND" || force.IsEmpty() ? 1 : 0;
    m_bIdleJobs = Value(command, "INCALLFST") == "*YES";
    const std::pair<const char*, std::pair<BOOL*, CString*>> thresholds[] = {
        {"TOASPTHLD", {&m_bCollectionASPThreshold, &m_strCollectionASPThreshold}},
        {"SYSASPTHLD", {&m_bSystemASPThreshold, &m_strSystemASPThreshold}}};
    for (const auto& [keyword, target] : thresholds)
    {
        const CString value = Value(command, keyword);
        *target.first = value != "*SYSTEM" && !value.IsEmpty();
        if (*target.first)
            *target.second = value;
    }
    const CString file = Value(command, "CONDCTLF");
    m_bUseConditions = file != "*NONE" && !file.IsEmpty();
    if (m_bUseConditions && file.Find('/') >= 0)
        m_strConditionsLibrary = file.Left(file.Find('/'));
    const CString member = Value(command, "CONDCTLMBR");
    m_strConditionsMember = member != "*NONE" ? member : CString();
    const CString type = Value(command, "CONDTYPE");
    m_iConditionType = type == "*PERITV" ? 0 : type == "*TRIGGER" ? 1 : 2;
    const CString timeout = Value(command, "TIMEOUT");
    if (timeout == "*NONE")
        m_iTimeoutKind = 0;
    else if (const int blank = timeout.Find(' '); blank >= 0)
    {
        const CString word = timeout.Left(blank);
        if (word == "*NBRSEC")
            m_iTimeoutKind = 1;
        else if (word == "*NBRITV")
            m_iTimeoutKind = 2;
        m_strTimeout = timeout.Mid(blank + 1);
        m_strTimeout.Trim();
    }
    m_strOccurrences = Value(command, "OCCURS");
    m_strHistorySize = Value(command, "HSTSIZE");
    const CString program = Value(command, "EXITPGM");
    m_bExitProgram = program != "*NONE" && !program.IsEmpty();
    m_strExitProgram = m_bExitProgram ? program : CString();
    m_strExitProgramData = Value(command, "EXITPGMDTA");
    m_bParsed = TRUE;
    return TRUE;
}
