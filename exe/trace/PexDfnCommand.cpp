// The ADDPEXDFN command text of a trace definition: every parameter KEYWORD(value) and a
// blank, written from the record's fields as held; the host reports what it refuses.
#include "PexDfnData.h"

#include "Quoting.h"
#include "NumberText.h"
#include "TextHelpers.h"

namespace
{

struct CommandCategory
{
    const char* keyword;
    int slot;
    int minRelease;
};

// The event parameters in command order; DBEVT comes before RSCAFNEVT.
constexpr CommandCategory kCommandCategories[] = {
    {"BASEVT", CPexDfnData::kSlotBasEvt, 0},       {"PGMEVT", CPexDfnData::kSlotPgmEvt, 0},
    {"STGEVT", CPexDfnData::kSlotStgEvt, 0},       {"DSKEVT", CPexDfnData::kSlotDskEvt, 0},
    {"FAULTEVT", CPexDfnData::kSlotFaultEvt, 0},   {"JOBEVT", CPexDfnData::kSlotJobEvt, 0},
    {"LCKEVT", CPexDfnData::kSlotLckEvt, 0},       {"SAREVT", CPexDfnData::kSlotSarEvt, 0},
    {"DSKSVREVT", CPexDfnData::kSlotDskSvrEvt, 0}, {"OSEVT", CPexDfnData::kSlotOsEvt, 0},
    {"JVAEVT", CPexDfnData::kSlotJvaEvt, 0},       {"CMNEVT", CPexDfnData::kSlotCmnEvt, 0},
    {"APPEVT", CPexDfnData::kSlotAppEvt, 520},     {"PASEEVT", CPexDfnData::kSlotPaseEvt, 520},
    {"SYNCEVT", CPexDfnData::kSlotSyncEvt, 520},   {"JRNEVT", CPexDfnData::kSlotJrnEvt, 520},
    {"FILSVREVT", CPexDfnData::kSlotFilSvrEvt, 520}, {"EXPCCHEVT", CPexDfnData::kSlotExpCchEvt, 520},
    {"DBEVT", CPexDfnData::kSlotDbEvt, 540},       {"RSCAFNEVT", CPexDfnData::kSlotRscAfnEvt, 540},
    {"VRTIOEVT", CPexDfnData::kSlotVrtIoEvt, 610},
};

CString TypeKeyword(int type)
{
    if (type == CPexDfnData::kTypeStats)
        return "*STATS";
    return type == CPexDfnData::kTypeTrace ? "*TRACE" : "*PROFILE";
}

CString Trimmed(CString text)
{
    text.TrimRight();
    return text;
}

CString JobElement(const CJobData& job)
{
    CString element = "(";
    const CString number = Trimmed(job.m_strJobNumber);
    if (!number.IsEmpty())
        element += number + "/";
    element += Trimmed(job.m_strJobUser) + "/" + Trimmed(job.m_strJobName) + " ";
    if (job.m_strThreadIDs.GetLength() >= CPexDfnData::kThreadIdLength)
    {
        element += "(";
        for (int at = 0; at + CPexDfnData::kThreadIdLength <= job.m_strThreadIDs.GetLength(); at += CPexDfnData::kThreadIdLength)
            element += job.m_strThreadIDs.Mid(at, CPexDfnData::kThreadIdLength) + " ";
        element += ")";
    }
    else
        element += "*ALL";
    if (!job.m_strSubsystem.IsEmpty())
        element += " " + job.m_strSubsystem;
    return element + ") ";
}

CString ProgramElement(const CProgramData& program)
{
    CString procedure = program.m_strProcedure;
    if (procedure.GetLength() >= 3 && procedure.Left(1) == "'" && procedure.Right(1) == "'")
        procedure = procedure.Mid(1, procedure.GetLength() - 2);
    procedure = procedure == "*ALL" ? CString(" *ALL ") : "'" + procedure + "'";
    return "(" + program.m_strLibrary + "/" + program.m_strProgram + " " + program.m_strModule + " " + procedure + " " +
           program.m_strType + " " + program.m_strPaneSize + ")";
}
} // namespace

CString CPexDfnData::GetAddCommand() const
{
    const int release = HostRelease();
    CString command = "QSYS/ADDPEXDFN DFN(" + m_strName + ") TYPE(" + TypeKeyword(m_iType) + ") ";
    if (m_strText == "*BLANK")
        command += "TEXT(*BLANK) ";
    else if (!m_strText.IsEmpty())
        command += "TEXT(" + ClQuotedValue(m_strText) + ") ";
    if (release >= 530)
        command += "ADDTHDOPT(" + AddThreadOptionKeyword(m_iAddThdOpt) + ") LSTALLJOB(" + (m_bLstAllJob ? "*YES" : "*NO") +
                   ") ";
    if (m_iType == kTypeStats)
    {
        command += CString("DTAORG(") + (m_iDtaOrg == 0 ? "*FLAT) " : "*HIER) ");
        command += CString("PGMBKTEVT(") + (m_iPgmBktEvt == 0 ? "*DFT " : m_iPgmBktEvt == 2 ? "*MIENTRYEXIT " : "*MISTREND ") +
                   ") ";
    }
    else if (TextToDouble(m_strInterval) == 0)
        command += "INTERVAL(*NONE) ";
    else
        command += "INTERVAL(" + m_strInterval + (m_bIntervalVary ? " *VARY" : " *FIXED") + ") ";
    if (m_iType == kTypeTrace)
        command += "MAXSTG(" + m_strMaxStg + ") TRCFULL(" + (m_bTrcFullWrap ? "*WRAP" : "*STOPTRC") + ") TRCTYPE(" +
                   m_strTrcType + ") ";
    command += "JOB(";
    if (m_arrJobs.empty() || m_iJobOption == 2)
        command += "*";
    else
        for (const CJobData& job : m_arrJobs)
            command += JobElement(job);
    command += ") TASK(";
    for (const CTaskData& task : m_arrTasks)
        command += Trimmed(task.m_strTaskName) + " ";
    command += ") ";
    if (m_iType != kTypeStats && m_iType != kTypeTrace)
    {
        command += "PGM(";
        for (const CProgramData& program : m_arrPrograms)
            command += ProgramElement(program);
        return command + ") ";
    }
    command += "SLTEVT(";
    if (m_bSltEvt != 1)
        return command + "*NO) ";
    command += "*YES) ";
    if (m_iType == kTypeTrace)
    {
        if (m_iMchInst == 0)
            command += "MCHINST(*ALL) ";
        else if (m_iMchInst == 1)
            command += "MCHINST(*NONE) ";
        else
            command += BuildCategoryParameter("MCHINST", m_arrEvents[kSlotMchInst], FALSE);
    }
    for (const CommandCategory& category : kCommandCategories)
        if (release >= category.minRelease)
            command += BuildCategoryParameter(category.keyword, m_arrEvents[static_cast<size_t>(category.slot)],
                                              m_iType == kTypeStats && CString(category.keyword) != "PGMEVT");
    return command;
}

CString CPexDfnData::BuildCategoryParameter(const CString& category, const CEventInfoArray& list,
                                            BOOL withCounters) const
{
    if (list.empty())
        return CString();
    const int release = HostRelease();
    CString text = category + "(";
    for (const CEventInfo& event : list)
    {
        CString keyword = event.m_strEvent;
        if (!keyword.IsEmpty() && keyword.Left(1) != "*")
            keyword = "*" + keyword;
        const CString format = IntToString(event.m_iFormat);
        if (withCounters && category != "PGMEVT")
            text += "(" + keyword + " " + event.m_strCounter + ") ";
        else if (release == 530 && category == "BASEVT")
            text += (keyword == "*PMCO" || keyword == "*TASKSWTOUTQ") ? "(" + keyword + " *NONE *FORMAT" + format + ") "
                                                                     : keyword + " ";
        else if (release > 530 && event.m_iFormat >= 1 && event.m_iFormat <= 4)
            text += category == "PGMEVT" ? "(" + keyword + " *FORMAT" + format + ") "
                                         : "(" + keyword + " *NONE *FORMAT" + format + ") ";
        else
            text += keyword + " ";
    }
    return text + ") ";
}
