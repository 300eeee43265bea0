// CVKWizV6Data: construction, defaults, the summary and the two commands it builds.
#include "VKWizV6Data.h"

#include "Quoting.h"
#include "HostNames.h"
#include "TextHelpers.h"

namespace
{
constexpr const char* kSuppliedDefinition = "Q10SEC";
constexpr const char* kCollectionJob = "QPYVKCOL";
constexpr const char* kJavaProduct = "Java virtual machine";

// A job value as the collector writes it: number/user/name for name / user / number.
CString JobCommandValue(CString value)
{
    value.Remove(' ');
    const int first = value.Find('/');
    if (first < 0)
        return value;
    const CString name = value.Left(first);
    CString rest = value.Mid(first + 1);
    const int second = rest.Find('/');
    if (second < 0)
        return rest + "/" + name;
    return rest.Mid(second + 1) + "/" + rest.Left(second) + "/" + name;
}

CString DescriptionGroup(const CString& description)
{
    // The user's text as it stands: its apostrophes are doubled, not dropped.
    return description.IsEmpty() ? CString() : "TEXT(" + ClQuotedValue(description) + ") ";
}
} // namespace

CVKWizV6Data::CVKWizV6Data(CWnd* pOwner, const CString& strSystem, const CString& strLibrary, const CString& strName,
                           BOOL bAddDefinition)
    : CVKWizData(pOwner, strSystem, strLibrary, strName, bAddDefinition)
{
    CVKWizV6Data::ResetToDefaults();
    if (m_bAddDefinition && !strName.IsEmpty())
        LoadDefinitionByName(strName);
}

CVKWizV6Data::CVKWizV6Data(CWnd* pOwner) : CVKWizV6Data(pOwner, CString(), CString(), CString(), FALSE)
{
}

void CVKWizV6Data::ResetToDefaults()
{
    CVKWizData::ResetToDefaults();
    m_bShowAdvancedOptions = FALSE;
    m_bCollectionASPThreshold = FALSE;
    m_bSystemASPThreshold = FALSE;
    m_iJavaLevel = 0;
    m_bJavaEveryN = FALSE;
    m_strJavaEveryN = "5";
    m_bStartAfterAdd = FALSE;
    if (!m_bAddDefinition && m_strName.IsEmpty())
        m_strName = kSuppliedDefinition;
}

CString CVKWizV6Data::GetDataOptionsSummary()
{
    CString text = CVKWizData::GetDataOptionsSummary();
    if (m_iJavaLevel > 0)
    {
        text += CString(" ") + kJavaProduct + ":  " + FrequencyText(m_bJavaEveryN, m_strJavaEveryN);
        text += m_iJavaLevel == 1 ? "    Collect JVM statistics and thread information\r\n"
                                  : "    Collect JVM statistics, thread information and call stacks\r\n";
    }
    return text;
}

CString CVKWizV6Data::GetSummary()
{
    const CString description = m_strDescription.IsEmpty() ? CString() : "Description:  " + m_strDescription + "\r\n";
    const CString interval =
        "Interval duration:  " + (m_bNoDelay ? CString("As fast as possible\r\n") : m_strInterval + " seconds \r\n");
    CString text;
    if (m_bAddDefinition)
    {
        text += "Definition name:  " + m_strName + "\r\n" + description + interval;
        text += "\r\n" + GetJobSelectionSummary() + "\r\n";
        if (const CString data = GetDataOptionsSummary(); !data.IsEmpty())
            text += "Data collection options:\r\n" + data + "\r\n";
        if (m_iForceRecords == 0 || m_bCollectionASPThreshold || m_bSystemASPThreshold)
        {
            text += "Advanced options:\r\n";
            if (m_iForceRecords == 0)
                text += "  Records will be written out to the database files by end of collection.\r\n";
            if (m_bCollectionASPThreshold && !m_strCollectionASPThreshold.IsEmpty())
                text += "  Collection file ASP threshold: " + m_strCollectionASPThreshold + "%\r\n";
            if (m_bSystemASPThreshold && !m_strSystemASPThreshold.IsEmpty())
                text += "  System ASP threshold: " + m_strSystemASPThreshold + "%\r\n";
            text += "\r\n";
        }
        if (m_bUseConditions)
            text += "\r\nRules file library:  " + m_strConditionsLibrary + "\r\nRules file member:  " +
                    m_strConditionsMember + "\r\n";
        else
            text += "\r\nNo rule definition defined for this collection.\r\n";
        return text;
    }
    if (m_bScheduled && m_scheduleOptions)
        text += m_scheduleOptions->GetScheduleSummary() + "\r\n";
    text += "Definition name:  " + m_strName + "\r\n";
    text += "Collection name:  " +
            (m_iCollectionNameKind == 1 ? m_strCollectionName + "\r\n" : CString("Automatically generate\r\n"));
    text += "Library name:  " + m_strLibrary + "\r\n" + description;
    if (!m_strInterval.IsEmpty() || m_bNoDelay)
        text += interval;
    return text + "\r\n" + GetTerminationSummary();
}

CString CVKWizV6Data::BuildCommand()
{
    TrimUpper(m_strName);
    return m_bAddDefinition ? BuildAddCommand() : BuildStartCommand();
}

CString CVKWizV6Data::BuildAddCommand()
{
    CString command = "QSYS/ADDVKDFN DFN(" + m_strName + ") " + DescriptionGroup(m_strDescription);
    command += "COLITV(" + (m_bNoDelay ? CString("*NODELAY) ") : m_strInterval + ") ");

    auto frequency = [](BOOL everyN, const CString& n) { return everyN ? n : CString("*ALWAYS"); };
    CString categories;
    if (m_iCallStack == 0)
        categories += "(*CALLSTACK *ALWAYS) ";
    else if (m_iCallStack == 2)
        categories += "(*CALLSTACK " + m_strCallStackEveryN + ") ";
    if (m_iSQLLevel >= 1 && m_iSQLLevel <= 3)
    {
        const char* const kinds[] = {"(*SQLCURSTMT ", "(*SQLSTMT ", "(*SQLDETAIL "};
        categories += kinds[m_iSQLLevel - 1] + frequency(m_bSQLEveryN, m_strSQLEveryN) + ") ";
    }
    if (m_iActGrpLevel == 1 || m_iActGrpLevel == 2)
        categories += (m_iActGrpLevel == 1 ? "(*ACTGRPSUM " : "(*ACTGRPDTL ") +
                      frequency(m_bActGrpEveryN, m_strActGrpEveryN) + ") ";
    if (m_iSockets == 1)
        categories += "(*SOCKETTCP *ALWAYS) (*SOCKETJOBS *ALWAYS) ";
    else if (m_iSockets == 2)
        categories += "(*SOCKETTCP " + m_strSocketsEveryN + ") (*SOCKETJOBS " + m_strSocketsEveryN + ") ";
    const CString java = frequency(m_bJavaEveryN, m_strJavaEveryN);
    if (m_iJavaLevel == 1)
        categories += "(*JAVA " + java + ") ";
    else if (m_iJavaLevel == 2)
        categories += "(*JAVA " + java + ") (*JAVASTACK " + java + ") ";
    if (!categories.IsEmpty())
        command += "ADDDTACGY(" + categories + ") ";

    CString waits;
    if (m_bConflictStacks == 1)
        waits += "(*CONFLICT " + m_strConflictMicroseconds + ") ";
    if (m_bBadWaitStacks == 1)
        waits += "(*ABNWAIT " + m_strBadWaitMicroseconds + ") ";
    if (!waits.IsEmpty())
        command += "WAITSTK(" + waits + ") ";

    switch (m_iJobOption)
    {
    case 0:
        command += "JOB((*ALL)) TASKNAME(*ALL) ";
        break;
    case 1:
        command += "JOB((*ALL)) TASKNAME(*NONE) ";
        break;
    case 2:
        command += "JOB((*NONE)) TASKNAME(*ALL) ";
        break;
    default:
    {
        CString lists[kSelectionTypeCount];
        for (const vkWizJobSelection& entry : m_arrJobSelections)
        {
            if (entry.m_iType < 0 || entry.m_iType >= kSelectionTypeCount)
                continue;
            if (entry.m_iType == kSelectJob)
                lists[kSelectJob] += JobCommandValue(entry.m_strValue) + " ";
            else if (entry.m_iType == kSelectTask)
                lists[kSelectTask] += "'" + entry.m_strValue + "' ";
            else
                lists[entry.m_iType] += entry.m_strValue + " ";
        }
        command += lists[kSelectJob].IsEmpty() ? CString("JOB(*NONE) ") : "JOB(" + lists[kSelectJob] + ") ";
        command += lists[kSelectTask].IsEmpty() ? CString("TASKNAME(*NONE) ") : "TASKNAME(" + lists[kSelectTask] + ") ";
        const std::pair<int, const char*> rest[] = {
            {kSelectTaskCount, "TDENBR"}, {kSelectUser, "CURUSRPRF"}, {kSelectSubsystem, "SBS"}, {kSelectPool, "CURPOOL"}};
        for (const auto& [type, keyword] : rest)
            if (!lists[type].IsEmpty())
                command += CString(keyword) + "(" + lists[type] + ") ";
        break;
    }
    }
    command += m_iForceRecords != 0 ? "FRCRCD(*ITVEND) " : "FRCRCD(*CALC) ";
    if (m_bIdleJobs == 1)
        command += "INCALLFST(*YES) ";
    if (!m_strEndASPThreshold.IsEmpty())
        command += "ENDASPTHR(" + m_strEndASPThreshold + ") ";
    if (m_bCollectionASPThreshold == 1)
        command += "TOASPTHLD(" + m_strCollectionASPThreshold + ") ";
    if (m_bSystemASPThreshold == 1)
        command += "SYSASPTHLD(" + m_strSystemASPThreshold + ") ";
    if (m_bUseConditions == 1)
    {
        command += " CONDCTLF(" + m_strConditionsLibrary + "/QAZKMVKRD) CONDCTLMBR(" + m_strConditionsMember + ") ";
        const char* const types[] = {"*PERITV", "*TRIGGER", "*UNTILMET   "};
        command += CString(" CONDTYPE(") + types[m_iConditionType >= 0 && m_iConditionType <= 2 ? m_iConditionType : 2] +
                   ") ";
        if (m_iTimeoutKind == 1)
            command += "TIMEOUT(*NBRSEC " + m_strTimeout + ") ";
        else if (m_iTimeoutKind == 2)
            command += "TIMEOUT(*NBRITV " + m_strTimeout + ") ";
        else
            command += "TIMEOUT(*NONE) ";
        command += "OCCURS(" + m_strOccurrences + ") HSTSIZE(" + m_strHistorySize + ") ";
        if (m_bExitProgram)
        {
            // The data goes inside a quoted value: its apostrophes are doubled.
            CString data = m_strExitProgramData;
            data.Replace("'", "''");
            command += "EXITPGM(" + m_strExitProgram + ") EXITPGMDTA('" + data + "') ";
        }
    }
    return command;
}

CString CVKWizV6Data::BuildStartCommand()
{
    CString command = "QSYS/SBMJOB CMD(QSYS/STRVK DFN(" + m_strName + ") ";
    if (m_iCollectionNameKind == 1)
    {
        CString name = m_strCollectionName;
        if (m_strCollectionName.GetLength() <= 8 && m_bScheduled)
            name += "<<NN>>";
        command += "COL(" + name + ") ";
    }
    else
        command += "COL(*GEN) ";
    command += "LIB(" + m_strLibrary + ") " + DescriptionGroup(m_strDescription) + "RPLDTA(*YES) ";
    command += "COLITV(" + (m_bNoDelay ? CString("*NODELAY) ") : m_strInterval + ") ");
    command += "ENDCOL(" + GetEndCollectionValue() + ") ";
    Option(kJob) = kCollectionJob;
    command += " ) JOB(" + Option(kJob) + ") JOBD(" + Option(kJobDescriptionLibrary) + "/" + Option(kJobDescription) +
               ") JOBQ(" + m_strJobQueueLibrary + "/" + m_strJobQueue + ") RTGDTA(*JOBD) ";
    command += "CNTRYID(US) CCSID(37) ";
    command += " USER(" + Option(kUser) + ") SYSLIBL(" + Option(kSysLibl) + ") CURLIB(" + Option(kCurLib) + ")";
    command += " INLLIBL(" + Option(kInlLibl) + ") ALWMLTTHD(" + Option(kAllowMultipleThreads) + ") SPLFACN(" +
               Option(kSpooledFileAction) + ")";
    if (const CString group = GetSystemASPGroup(m_strSystem); !group.IsEmpty())
        command += " INLASPGRP(" + group + ") ";
    return command;
}
