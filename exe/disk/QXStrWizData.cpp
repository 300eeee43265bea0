#include "QXStrWizData.h"

#include "WizardLinks.h"

#include "DiskIds.h"
#include "HostNames.h"
#include "NumberText.h"
#include "Quoting.h"
#include "TextHelpers.h"

namespace
{
const char* const kTypeKeywords[] = {"*STATS", "*TRACE", "*ALL"};
const char* const kObjectKeywords[] = {"*ALL) ", "*RESIDENT) ", "*NONE) "};
const char* const kOperatorKeywords[] = {"*GT ", "*GE ", "*LT ", "*LE "};
const char* const kTimeUnits[] = {" seconds", " minutes", " hours"};
constexpr LONGLONG kTimeFactors[] = {1, 60, 3600};

CString WithoutCommas(CString list)
{
    list.Remove(',');
    return list;
}

CString WithCommas(CString list)
{
    list.Replace(" ", ", ");
    return list;
}

const char* ConditionKind(int kind, int release)
{
    if (kind == 1)
        return "*QTIME ";
    const bool shortNames = release < CQXStrWizData::kLongConditionRelease;
    if (kind == 0)
        return shortNames ? "*RSPTIME " : "*RESPTIME ";
    return shortNames ? "*SRVTIME " : "*SERVTIME ";
}

// The kind a stored condition or range names; the old value when it names none.
int ParsedKind(const CString& value, int current)
{
    if (value.Find("*RSPTIME") >= 0 || value.Find("*RESPTIME") >= 0)
        return 0;
    if (value.Find("*QTIME") >= 0)
        return 1;
    if (value.Find("*SRVTIME") >= 0 || value.Find("*SERVTIME") >= 0)
        return 2;
    return current;
}
} // namespace

CQXStrWizData::CQXStrWizData(CWnd* owner, const CString& system, const CString& library, BOOL definitionMode)
    : CVantrelWizData(owner, system, library, CString(), DiskIds::kComponentCode), m_bDefinitionMode(definitionMode)
{
}

CQXStrWizData::CQXStrWizData(CWnd* owner, const CQXStrWizData& source)
    : CVantrelWizData(owner, source.m_strSystem, CString(), CString(), DiskIds::kComponentCode)
{
    AssignFrom(source);
}

CQXStrWizData::~CQXStrWizData() = default;

void CQXStrWizData::InitializeSchedule()
{
    if (!m_scheduleOptions)
        if (const auto maker = JobScheduleOptionsLink().Get())
            m_scheduleOptions = maker();
    if (m_scheduleOptions)
        m_scheduleOptions->Initialize(m_strSystem, "collection start");
}

void CQXStrWizData::AssignFrom(const CQXStrWizData& other)
{
    if (&other == this)
        return;
    m_strLibrary = other.m_strLibrary;
    m_strName = other.m_strName;
    m_bDefinitionMode = other.m_bDefinitionMode;
    m_nCollectionType = other.m_nCollectionType;
    m_nNameChoice = other.m_nNameChoice;
    m_strCollectionName = other.m_strCollectionName;
    m_strDescription = other.m_strDescription;
    m_strJobText = other.m_strJobText;
    m_strJobUser = other.m_strJobUser;
    m_bUserDefinition = other.m_bUserDefinition;
    m_bEndOnDiskSpace = other.m_bEndOnDiskSpace;
    m_nDiskSpaceUnit = other.m_nDiskSpaceUnit;
    m_strDiskSpace = other.m_strDiskSpace;
    m_bEndOnIntervals = other.m_bEndOnIntervals;
    m_strIntervals = other.m_strIntervals;
    m_bEndOnTime = other.m_bEndOnTime;
    m_nTimeUnit = other.m_nTimeUnit;
    m_strTime = other.m_strTime;
    m_bDynamicInterval = other.m_bDynamicInterval;
    m_strInterval = other.m_strInterval;
    m_bShowAdvanced = other.m_bShowAdvanced;
    m_nDataAvailability = other.m_nDataAvailability;
    m_bFilePoolThreshold = other.m_bFilePoolThreshold;
    m_strFilePoolThreshold = other.m_strFilePoolThreshold;
    m_bSystemPoolThreshold = other.m_bSystemPoolThreshold;
    m_strSystemPoolThreshold = other.m_strSystemPoolThreshold;
    m_nHardwareFile = other.m_nHardwareFile;
    m_nDiskPoolChoice = other.m_nDiskPoolChoice;
    m_strPoolDevice = other.m_strPoolDevice;
    m_strPoolList = other.m_strPoolList;
    m_nDiskUnitChoice = other.m_nDiskUnitChoice;
    m_strUnitList = other.m_strUnitList;
    m_nMemoryPoolChoice = other.m_nMemoryPoolChoice;
    m_strMemoryPool = other.m_strMemoryPool;
    m_nConditional = other.m_nConditional;
    m_nConditionKind = other.m_nConditionKind;
    m_strConditionKindText = other.m_strConditionKindText;
    m_nOperator = other.m_nOperator;
    m_strOperatorText = other.m_strOperatorText;
    m_strValue = other.m_strValue;
    m_strRangeLow = other.m_strRangeLow;
    m_nObjectInformation = other.m_nObjectInformation;
    m_strStatus = other.m_strStatus;
    m_strJobName = other.m_strJobName;
    m_strJobNumber = other.m_strJobNumber;
    m_bScheduled = other.m_bScheduled;
    m_strScheduleText = other.m_strScheduleText;
    m_strScheduleDescription = other.m_strScheduleDescription;
    m_strFlagsText = other.m_strFlagsText;
}

CString CQXStrWizData::TypeText(int collectionType)
{
    switch (collectionType)
    {
    case 0:
        return "Statistical";
    case 1:
        return "Trace";
    case 2:
        return "Full";
    default:
        return CString();
    }
}

void CQXStrWizData::PrepareCommand()
{
    Option(kJob) = kCollectionJob;
    m_strDescription.TrimRight();
}

CString CQXStrWizData::GetCommand()
{
    PrepareCommand();
    return m_bDefinitionMode ? DefinitionCommand() : StartCommand();
}

CString CQXStrWizData::DefinitionCommand() const
{
    CString command = "QSYS/ADDQXDFN DFN(" + ClWord(m_strName) + ") ";
    command += "TEXT(" + ClQuotedValue(m_strDescription) + ") ";
    command += CString("TYPE(") +
               kTypeKeywords[m_nCollectionType == 0   ? 0
                             : m_nCollectionType == 1 ? 1
                                                      : 2] +
               ") COLITV(";
    command += m_bDynamicInterval ? CString("*DYN) ") : m_strInterval + ") ";
    command += "ASP(";
    if (m_nDiskPoolChoice == 0)
        command += "*ALL) ";
    else if (m_nDiskPoolChoice == 1)
        command += "*SYS) ";
    else if (m_nDiskPoolChoice == 2)
        command += "*ASPDEV) ASPDEV(" + ClWord(m_strPoolDevice) + ") ";
    else
        command += WithoutCommas(m_strPoolList) + ") ";
    command += "DSKUNIT(" + (m_nDiskUnitChoice == 0 ? CString("*ALL") : WithoutCommas(m_strUnitList)) + ") ";
    command += "POOLID(" + (m_nMemoryPoolChoice == 0 ? CString("*ALL") : m_strMemoryPool) + ") ";
    if (m_nCollectionType != 0)
    {
        command += CString("OBJINF(") + kObjectKeywords[m_nObjectInformation == 0   ? 0
                                                        : m_nObjectInformation == 1 ? 1
                                                                                    : 2];
        if (m_nConditional == 1)
            command += CString("COLCOND(") + ConditionKind(m_nConditionKind, m_nHostRelease) +
                       kOperatorKeywords[m_nOperator >= 0 && m_nOperator <= 2 ? m_nOperator : 3] + m_strValue + ") ";
        else
            command += "COLCOND(*NONE) ";
        // A range names its kinds in their long form on every release.
        if (m_nConditional == 2)
            command += CString("COLRNG(") +
                       ConditionKind(m_nConditionKind == 0 || m_nConditionKind == 1 ? m_nConditionKind : 2,
                                     kLongConditionRelease) +
                       m_strRangeLow + " " + m_strValue + ") ";
        else
            command += "COLRNG(*NONE) ";
    }
    command += m_nDataAvailability == 1 ? "FRCRCD(*ITVEND) " : "FRCRCD(*CALC) ";
    command += "TOASPTHLD(" + (m_bFilePoolThreshold ? m_strFilePoolThreshold : CString("*SYSTEM")) + ") ";
    command += "SYSASPTHLD(" + (m_bSystemPoolThreshold ? m_strSystemPoolThreshold : CString("*SYSTEM")) + ") ";
    return command;
}

CString CQXStrWizData::StartCommand() const
{
    CString command = "QSYS/SBMJOB CMD(QSYS/STRQX DFN(" + ClWord(m_strName) + ") ";
    if (m_nNameChoice == 0)
        command += "COL(*GEN) ";
    else
        command += "COL(" + ClWord(m_strCollectionName) +
                   (m_bScheduled && m_strCollectionName.GetLength() <= kScheduledNameLength ? "<<NN>>" : "") + ") ";
    command += "LIB(" + ClWord(m_strLibrary) + ") ";
    command += "TEXT(" + ClQuotedValue(m_strDescription) + ") ";
    command += "RPLDTA(*YES) ";
    if (m_bDynamicInterval)
        command += "COLITV(*DYN) ";
    else if (!m_strInterval.IsEmpty())
        command += "COLITV(" + m_strInterval + ") ";
    else
        command += "COLITV(*DFN) ";
    command += m_nHardwareFile == 1 ? "HDWF(*NO) " : "HDWF(*YES) ";
    command += "ENDCOL(";
    if (m_bEndOnDiskSpace)
        command += "(*DASDMB " + Int64ToString(TextToInt64(m_strDiskSpace) * (m_nDiskSpaceUnit == 1 ? 1000 : 1)) + ") ";
    if (m_bEndOnIntervals)
        command += "(*NBRITV " + Int64ToString(TextToInt64(m_strIntervals)) + ") ";
    if (m_bEndOnTime)
        command += "(*NBRSEC " +
                   Int64ToString(TextToInt64(m_strTime) *
                                 kTimeFactors[m_nTimeUnit >= 0 && m_nTimeUnit <= 2 ? m_nTimeUnit : 0]) +
                   ") ";
    command += ")) JOB(" + Option(kJob) + ") JOBD(" + Option(kJobDescriptionLibrary) + "/" + Option(kJobDescription) +
               ") JOBQ(" + m_strJobQueueLibrary + "/" + m_strJobQueue + ") RTGDTA(*JOBD) ";
    command += "CNTRYID(US) CCSID(37) ";
    command += " USER(" + Option(kUser) + ") SYSLIBL(" + Option(kSysLibl) + ") CURLIB(" + Option(kCurLib) + ")";
    command += " INLLIBL(" + Option(kInlLibl) + ") ALWMLTTHD(" + Option(kAllowMultipleThreads) + ") SPLFACN(" +
               Option(kSpooledFileAction) + ")";
    const CString group = GetSystemASPGroup(m_strSystem);
    if (!group.IsEmpty())
        command += " INLASPGRP(" + group + ") ";
    return command;
}

BOOL CQXStrWizData::ParseDefinitionCommand(CString command)
{
    // The description as the user wrote it; the other values read without apostrophes.
    m_strDescription = ClValueText(GetCommandKeywordValue(command, "TEXT"));
    command.Remove('\'');
    auto value = [&command](const char* keyword) { return GetCommandKeywordValue(command, keyword); };

    const CString interval = value("COLITV");
    m_bDynamicInterval = interval == "*DYN" || interval.IsEmpty();
    if (!m_bDynamicInterval)
        m_strInterval = interval;

    const CString pools = value("ASP");
    if (pools == "*ALL" || pools.IsEmpty())
        m_nDiskPoolChoice = 0;
    else if (pools == "*SYS")
        m_nDiskPoolChoice = 1;
    else if (pools == "*ASPDEV")
    {
        m_nDiskPoolChoice = 2;
        m_strPoolDevice = value("ASPDEV");
    }
    else
    {
        m_nDiskPoolChoice = 3;
        m_strPoolList = WithCommas(pools);
    }

    const CString units = value("DSKUNIT");
    m_nDiskUnitChoice = units == "*ALL" || units.IsEmpty() ? 0 : 1;
    if (m_nDiskUnitChoice == 1)
        m_strUnitList = WithCommas(units);

    const CString memoryPool = value("POOLID");
    m_nMemoryPoolChoice = memoryPool == "*ALL" || memoryPool.IsEmpty() ? 0 : 1;
    if (m_nMemoryPoolChoice == 1)
        m_strMemoryPool = memoryPool;

    const CString type = value("TYPE");
    m_nCollectionType = type == "*ALL" ? 2 : type == "*TRACE" ? 1 : 0;

    const CString condition = value("COLCOND");
    m_nConditional = condition == "*NONE" || condition.IsEmpty() ? 0 : 1;
    if (m_nConditional == 1)
    {
        m_nConditionKind = ParsedKind(condition, m_nConditionKind);
        for (int i = 0; i < 4; ++i)
            if (condition.Find(CString(kOperatorKeywords[i]).TrimRight()) >= 0)
            {
                m_nOperator = i;
                break;
            }
        m_strValue = condition.Mid(condition.ReverseFind(' ') + 1);
    }
    else
    {
        const CString range = value("COLRNG");
        m_nConditional = range == "*NONE" || range.IsEmpty() ? 0 : 2;
        if (m_nConditional == 2)
        {
            m_nConditionKind = ParsedKind(range, m_nConditionKind);
            const int first = range.Find(' ');
            const int second = first >= 0 ? range.Find(' ', first + 1) : -1;
            if (second > first)
            {
                m_strRangeLow = range.Mid(first + 1, second - first - 1);
                m_strValue = range.Mid(second + 1);
            }
        }
    }

    const CString objects = value("OBJINF");
    m_nObjectInformation = objects == "*ALL" ? 0 : objects == "*NONE" ? 2 : 1;
    m_nDataAvailability = value("FRCRCD") == "*CALC" ? 0 : 1;

    const CString fileThreshold = value("TOASPTHLD");
    m_bFilePoolThreshold = !(fileThreshold == "*SYSTEM" || fileThreshold.IsEmpty());
    if (m_bFilePoolThreshold)
        m_strFilePoolThreshold = fileThreshold;
    const CString systemThreshold = value("SYSASPTHLD");
    m_bSystemPoolThreshold = !(systemThreshold == "*SYSTEM" || systemThreshold.IsEmpty());
    if (m_bSystemPoolThreshold)
        m_strSystemPoolThreshold = systemThreshold;
    return TRUE;
}

CString CQXStrWizData::IntervalSummary() const
{
    return "Collection interval:  " + (m_bDynamicInterval ? CString("Dynamic") : m_strInterval + " seconds") + "\r\n";
}

CString CQXStrWizData::GetSummary() const
{
    CString text;
    auto line = [&text](const CString& value) { text += value + "\r\n"; };
    if (m_bDefinitionMode)
    {
        line("Definition name:  " + m_strName);
        line("Description:  " + m_strDescription);
        line("Collection type:  " + TypeText(m_nCollectionType == 0 || m_nCollectionType == 1 ? m_nCollectionType : 2));
        text += IntervalSummary();
        CString pools = "All";
        if (m_nDiskPoolChoice == 1)
            pools = "System disk pool";
        else if (m_nDiskPoolChoice == 2)
            pools = "Device description " + m_strPoolDevice;
        else if (m_nDiskPoolChoice != 0)
            pools = m_strPoolList;
        line("Disk pools:  " + pools);
        line("Disk units:  " + (m_nDiskUnitChoice == 0 ? CString("All") : m_strUnitList));
        line("Memory pools:  " + (m_nMemoryPoolChoice == 0 ? CString("All") : m_strMemoryPool));
        if (m_nCollectionType != 0)
        {
            line("Object and program information:  " + CString(m_nObjectInformation == 0   ? "Include all"
                                                               : m_nObjectInformation == 1 ? "In resident storage only"
                                                                                           : "None"));
            CString condition = "None";
            if (m_nConditional == 1)
                condition = m_strConditionKindText + " " + m_strOperatorText + " " + m_strValue;
            else if (m_nConditional == 2)
                condition = m_strConditionKindText + " between " + m_strRangeLow + " and " + m_strValue;
            line("Conditional collection:  " + condition);
        }
        line("Data availability:  " +
             CString(m_nDataAvailability == 1 ? "At end of interval" : "At end of collection"));
        line("Collection file disk pool threshold:  " +
             (m_bFilePoolThreshold ? m_strFilePoolThreshold : CString("System")));
        line("System disk pool threshold:  " + (m_bSystemPoolThreshold ? m_strSystemPoolThreshold : CString("System")));
        return text;
    }
    if (m_bScheduled)
        line(m_strScheduleDescription);
    line("Definition name:  " + m_strName);
    line("Collection name:  " + (m_nNameChoice == 0 ? CString("Automatically generate") : m_strCollectionName));
    line("Library name:  " + m_strLibrary);
    line("Description:  " + m_strDescription);
    text += IntervalSummary();
    line(m_nHardwareFile == 1 ? "Hardware resource file:  Do not collect" : "Hardware resource file:  Collect");
    line(CString());
    line("Termination options:  ");
    if (m_bEndOnDiskSpace)
        line("  Maximum disk space:  " + m_strDiskSpace + (m_nDiskSpaceUnit == 1 ? " gigabytes" : " megabytes"));
    if (m_bEndOnIntervals)
        line("  Maximum intervals:  " + m_strIntervals);
    if (m_bEndOnTime)
        line("  Maximum time:  " + m_strTime + kTimeUnits[m_nTimeUnit >= 0 && m_nTimeUnit <= 2 ? m_nTimeUnit : 0]);
    return text;
}
