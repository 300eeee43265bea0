#include "PexWizCollectionData.h"

#include "Quoting.h"
#include "TextHelpers.h"

#include <cmath>

namespace
{
struct EventRow
{
    std::vector<const char*> groups;
    std::vector<const char*> elements;
    // The category written at this row; empty keeps collecting.
    const char* category;
};

constexpr const char* kNone1 = " *NONE *FORMAT1";

// Rows that depend on more than the groups (the release, interval sampling) are handled
// by the builder; their place here is kept empty.
const std::vector<EventRow>& EventRows()
{
    static const std::vector<EventRow> rows = {
        {{}, {}, ""}, // *ILEACTGRP below 710
        {{"*MIENTRYEXIT"}, {"*MIENTRY", "*MIEXIT"}, ""},
        {{"*JVAENTRYEXIT"}, {"*JVAENTRY", "*JVAEXIT"}, ""},
        {{"*PASEENTRYEXIT"}, {"*PASEPRCENTRY", "*PASEPRCEXIT"}, "PGMEVT"},
        {{}, {}, ""}, // *PMCO
        {{}, {}, ""}, // *ILEACTGRP
        {{"*TSKSWT", "*TSKSWTC", "*TSKSWTDISK", "*XSM"},
         {"*TASKSWTOUT *NONE *FORMAT1", "*TASKSWTOUTINT *NONE *FORMAT1", "*TASKSWTIN *NONE *FORMAT1",
          "*TASKSWTOUTQ *NONE *FORMAT2", "*TASKAVAIL *NONE *FORMAT1"},
         ""},
        {{"*TSKSWTC", "*CPUSWT"}, {"*CPUSWT *NONE *FORMAT1"}, "BASEVT"},
        {{"*TAPE"}, {"*TAPDONE *NONE *FORMAT2", "*TAPSNDCMD *NONE *FORMAT2"}, "DSKSVREVT"},
        {{"*FAULTS", "*SAR"}, {"*STR *NONE *FORMAT2"}, "FAULTEVT"},
        {{"*SAR"},
         {"*CLR *NONE *FORMAT2", "*CLRPIN *NONE *FORMAT1", "*EXCHCLR *NONE *FORMAT1", "*READ *NONE *FORMAT1",
          "*READASYNC *NONE *FORMAT1", "*READASYNCCALL *NONE *FORMAT1", "*READPIN *NONE *FORMAT1",
          "*EXCHREAD *NONE *FORMAT1", "*EXCHREADASYNC *NONE *FORMAT1", "*WRT *NONE *FORMAT1",
          "*WRTASYNC *NONE *FORMAT1", "*WRTRMV *NONE *FORMAT1", "*WRTPGOUT *NONE *FORMAT1", "*RMV *NONE *FORMAT1",
          "*UNPINRMV *NONE *FORMAT1", "*ENDOK *NONE *FORMAT1", "*ENDERR *NONE *FORMAT1"},
         "SAREVT"},
        {{"*DB_LDIO"}, {"*DBIO *NONE *FORMAT2"}, ""},
        {{"*DB_OPEN"}, {"*DBOPEN *NONE *FORMAT2"}, ""},
        {{"*DTAARA"}, {"*DTAARA *NONE *FORMAT2"}, ""},
        {{"*DTAQ"}, {"*DTAQ *NONE *FORMAT2"}, ""},
        {{"*IFSEVTS"}, {"*IFSOPEN *NONE *FORMAT2", "*IFSIO *NONE *FORMAT2"}, ""},
        {{"*TAPE", "*SAVRST"}, {"*SAVRST *NONE *FORMAT2"}, ""},
        {{"*USR_TRNSACT"}, {"*USRTNS *NONE *FORMAT2"}, ""},
        {{"*MGTC"}, {"*MGTC *NONE *FORMAT2"}, "OSEVT"},
        {{"*XSM", "*COM"}, {"*IP *NONE *FORMAT1", "*TCP *NONE *FORMAT1"}, "CMNEVT"},
        {{"*HEAPALL"},
         {"*RESHEAP *NONE *FORMAT2", "*ACTGRPHEAP *NONE *FORMAT2", "*HDLHEAP *NONE *FORMAT2", "*SYSHEAP *NONE *FORMAT2",
          "*LCLHEAP *NONE *FORMAT2", "*USRHEAP *NONE *FORMAT2"},
         ""},
        {{"*HDLHEAP"}, {"*HDLHEAP *NONE *FORMAT2"}, ""},
        {{"*RESHEAP"}, {"*RESHEAP *NONE *FORMAT2"}, ""},
        {{"*SYSHEAP"}, {"*SYSHEAP *NONE *FORMAT2"}, ""},
        {{"*LCLHEAP"}, {"*LCLHEAP *NONE *FORMAT2"}, ""},
        {{"*USRHEAP"}, {"*USRHEAP *NONE *FORMAT2"}, ""},
        {{"*ACTGRPHP"}, {"*ACTGRPHEAP *NONE *FORMAT2"}, ""},
        {{"*CLEHEAP"}, {"*CLEHEAP *NONE *FORMAT2"}, ""},
        {{"*ASM"},
         {"*CRTSEG *NONE *FORMAT2", "*DLTSEG *NONE *FORMAT2", "*EXDSEG *NONE *FORMAT2", "*FNDSEGSIZ *NONE *FORMAT2",
          "*TRUNCSEG *NONE *FORMAT2"},
         "STGEVT"},
        {{"*LOCK"}, {"*OBJLOCK *NONE *FORMAT2", "*DBLOCK *NONE *FORMAT2", "*SPCLOCK *NONE *FORMAT2"}, "LCKEVT"},
        {{"*DISK", "*XSM", "*TSKSWTDISK"},
         {"*RMTWRTSTR *NONE *FORMAT1", "*RMTWRTEND *NONE *FORMAT1", "*READEND *NONE *FORMAT1",
          "*WRTEND *NONE *FORMAT1"},
         "DSKEVT"},
        {{"*LISVANTRC"}, {"*LISTRCDTA *NONE *FORMAT2"}, ""},
        {{"*TESKVAR"}, {"*TKV *NONE *FORMAT2"}, "APPEVT"},
        {{"*MUTEX"}, {"*PTRMTXUNLOCK *NONE *FORMAT2", "*PTRMTXLOCK *NONE *FORMAT2"}, ""},
        {{"*MTXCLNUP"}, {"*MTXCLEANUP *NONE *FORMAT2"}, "SYNCEVT"},
    };
    return rows;
}

constexpr const char* kStatsOpenCommand =
    "QSYS/ADDPEXDFN DFN(QSTATSOPEN) TYPE(*STATS) ADDTHDOPT(*ALL) LSTALLJOB(*YES) DTAORG(*FLAT) PGMBKTEVT(*MISTREND "
    "*JVA *MIENTRYEXIT ) JOB(*ALL) TASK(*NONE ) SLTEVT(*YES) OSEVT((*DBOPEN 1) ) ";

CString Padded(const CString& number)
{
    CString text = number;
    text.TrimLeft();
    return PadLeftZeros(text, 10);
}
} // namespace

CPexWizCollectionData::CPexWizCollectionData(CWnd* pOwner, const CString& strSystem, const CString& strLibrary)
    : CVantrelWizData(pOwner, strSystem, strLibrary, CString(), CString())
{
    if (m_strLibrary.IsEmpty())
        m_strLibrary = kDefaultLibrary;
    if (const auto maker = JobScheduleOptionsLink().Get())
        m_scheduleOptions = maker();
}

CPexWizCollectionData::~CPexWizCollectionData() = default;

CString CPexWizCollectionData::DefinitionName() const
{
    CString name = m_strName.Left(10);
    name.Replace("*", "Q");
    return name;
}

BOOL CPexWizCollectionData::IsEventGroupSelected(const CString& keyword) const
{
    if (keyword == m_strName)
        return TRUE;
    for (const CString& group : m_vecEventGroups)
        if (group == keyword)
            return TRUE;
    return FALSE;
}

CString CPexWizCollectionData::BuildEventList(const CString& keyword, std::vector<CString>& elements)
{
    if (elements.empty())
        return CString();
    CString text = " " + keyword + "(";
    std::vector<CString> written;
    for (const CString& element : elements)
    {
        if (std::find(written.begin(), written.end(), element) != written.end())
            continue;
        written.push_back(element);
        text += "(" + element + ") ";
    }
    elements.clear();
    return text + ")";
}

CString CPexWizCollectionData::BuildAddDefinitionCommand()
{
    if (m_strName.Find('*') < 0)
        return CString();
    const CString name = DefinitionName();
    CString text = "QSYS/ADDPEXDFN DFN(" + name + ") TEXT('Gavrex generated definition') TYPE(";
    switch (m_iDefinitionType)
    {
    case 0:
        text += "*TRACE) MAXSTG(" +
                CString::Formatted("%.0f", std::floor(TextToDouble(m_strMaxDataGB) * 1000000.0 + 0.5)) +
                ") TRCFULL(*STOPTRC) TRCTYPE(*SLTEVT) ";
        break;
    case 1:
        text += "*PROFILE) ";
        break;
    case 2:
        text += "*STATS) ";
        break;
    default:
        return CString();
    }
    text += "ADDTHDOPT(*ALL) ";
    if (m_iDefinitionType == 2)
        text += CString("LSTALLJOB(*NO) ") + (m_strName.Find("FLAT") >= 0 ? "DTAORG(*FLAT) " : "DTAORG(*HIER) ") +
                "PGMBKTEVT(*MISTREND *JVA *MIENTRYEXIT ) ";
    else
        text += "LSTALLJOB(*YES) " +
                (m_bIntervalSampling ? "INTERVAL(" + m_strInterval + " *FIXED) " : CString("INTERVAL(*NONE) "));
    if (m_iJobSelection == 0)
        text += "JOB(*ALL) ";
    else if (m_iJobSelection == 2)
        text += "JOB(*NONE) ";
    else
    {
        text += "JOB(";
        for (const CJobData& job : m_vecJobs)
        {
            if (job.m_strJobName == "*")
            {
                text += "*";
                continue;
            }
            const CString jobName =
                job.m_strJobName == "*ALL" && m_strName == "*STATSHIER" ? CString("*N") : job.m_strJobName;
            text += job.m_strJobNumber + "/" + job.m_strJobUser + "/" + jobName + " ";
        }
        text += ") ";
    }
    if (IsEventGroupSelected("*MTXCLNUP"))
    {
        m_iTaskSelection = 1;
        const bool present = std::any_of(m_vecTasks.begin(), m_vecTasks.end(),
                                         [](const CTaskData& task) { return task.m_strTaskName == "MASOSERVICETASK"; });
        if (!present)
            m_vecTasks.push_back(CTaskData{"MASOSERVICETASK", CString()});
    }
    if (m_iTaskSelection == 0)
        text += "TASK(*ALL) ";
    else if (m_iTaskSelection == 2)
        text += "TASK(*NONE) ";
    else
    {
        text += "TASK(";
        for (const CTaskData& task : m_vecTasks)
            text += task.m_strTaskName + " ";
        text += ") ";
    }
    if (m_iDefinitionType == 1)
    {
        text += "PGM(";
        for (const CProgramData& program : m_vecPrograms)
        {
            const CString procedure =
                program.m_strProcedure == "*ALL" ? CString(" *ALL ") : "'" + program.m_strProcedure + "'";
            text += "(" + program.m_strLibrary + "/" + program.m_strProgram + " " + program.m_strModule + " " +
                    procedure + " " + program.m_strType + " " + program.m_strPaneSize + ")";
        }
        return text + ") SLTEVT(*NO) ";
    }
    if (m_iDefinitionType == 2)
        return m_strName == "*STATSOPEN" ? CString(kStatsOpenCommand) : text + "SLTEVT(*NO) ";
    const int release = HostRelease();
    const bool activationGroups = IsEventGroupSelected("*ILEACTGRP");
    text += activationGroups ? "SLTEVT(*YES) MCHINST(*DEACTPG) " : "SLTEVT(*YES) MCHINST(*NONE) ";
    std::vector<CString> elements;
    const auto& rows = EventRows();
    for (size_t row = 0; row < rows.size(); ++row)
    {
        if (row == 0 && activationGroups && release < 710)
            elements.insert(elements.end(), {"*MISTR", "*MIEND"});
        else if (row == 4 && (m_bIntervalSampling || IsEventGroupSelected("*CPU")))
            elements.push_back(CString::Formatted("*PMCO *NONE *FORMAT%d", m_iPMCOFormat + 2));
        else if (row == 5 && activationGroups)
        {
            elements.insert(elements.end(),
                            {"*ACTGRPDLT *NONE *FORMAT2", "*ACTGRPCRT *NONE *FORMAT2", "*ACTGRPACTPGM *NONE *FORMAT2"});
            if (release >= 720)
                elements.push_back("*ACTDTA *NONE *FORMAT2");
        }
        const EventRow& entry = rows[row];
        if (std::any_of(entry.groups.begin(), entry.groups.end(),
                        [this](const char* group) { return IsEventGroupSelected(group); }))
            elements.insert(elements.end(), entry.elements.begin(), entry.elements.end());
        if (*entry.category)
            text += BuildEventList(entry.category, elements);
    }
    return text;
}

CString CPexWizCollectionData::BuildStartCommand()
{
    if (m_strName == "*STATSFLAT")
        m_strName = "*STATSFLATY";
    CString text = "QZKMGV/STRGVCOL COLLECTION(" + m_strCollectionName;
    if (m_strCollectionName.GetLength() <= 8 && m_bScheduled)
        text += "<<NN>>";
    text += ") PROBLEM(" + DefinitionName() + ") DURATION(" + m_strDuration + ") DATALIB(" + m_strLibrary + ") TEXT(" +
            ClQuotedValue(m_strDescription) + ") ";
    if (m_bStandby)
        text += "STNDBY(Y) ";
    text += " CVTPEX(" + m_strCvtPex + ")  ENDPEXPTY(" + m_strEndPexPriority + ")  NBRTHD(" + m_strEndPexThreads +
            ")  PEXFTR(" + m_strPexFilter + ") ";
    text += m_bCollectSystemInfo ? " COLSTS(Y) " : " COLSTS(N) ";
    text += m_bWrapTrace ? " WRAPTRC(*WRAP) " : " WRAPTRC(*STOPTRC) ";
    return text + " JOBQ(" + m_strJobQueue + ")  JOBQLIB(" + m_strJobQueueLibrary + ") ";
}

CString CPexWizCollectionData::BuildAutoEndJobCommand() const
{
    const CString endCommand = "QZKMGV/ENDGVCOL COLNAME(" + m_strCollectionName + ") DATALIB(" + m_strLibrary + ") " +
                               (m_strCvtPex == "Y" ? "DATAOPT(*CRTDBFILES)" : "DATAOPT(*CRTSVCFILE)");
    const CString call = "CALL PGM(QZKMGV/ENDPEXBEVT) PARM('" + m_strCollectionName + "' '" + Padded(m_strMaxEvents) +
                         "' '" + endCommand + "' " + Padded(CString::Formatted("%d", endCommand.GetLength())) +
                         ".00000)";
    CString text = "QSYS/SBMJOB CMD(" + call + ") JOB(ENDPEXBEVT) JOBD(" + Option(kJobDescriptionLibrary) + "/" +
                   Option(kJobDescription) + ") JOBQ(" + m_strJobQueueLibrary + "/" + m_strJobQueue +
                   ") INLLIBL(*CURRENT) RTGDTA(*JOBD) CNTRYID(US) CCSID(37) ALWMLTTHD(*NO) ";
    text.Trim();
    text.MakeUpper();
    return text;
}

CString CPexWizCollectionData::BuildSummary()
{
    static const char* const kKinds[] = {"Trace", "Profile", "Statistical"};
    const CString kind = m_iDefinitionType >= 0 && m_iDefinitionType <= 2 ? kKinds[m_iDefinitionType] : "";
    CString text = kind.IsEmpty() ? "You have selected to create a PEX collection using the PEX definition " +
                                        m_strName + ".\r\n\r\n"
                                  : "You have selected to create a PEX " + kind +
                                        " collection using the Gavrex-supplied definition " + m_strName + ".\r\n\r\n";
    m_strName.TrimRight();
    text += "Selected Options:\r\n";
    if (m_bStandby)
        text += "  Standby mode:  Yes\r\n";
    text += "  Collection:  " + m_strCollectionName + "\r\n";
    text += "  Library:  " + m_strLibrary + "\r\n";
    if (m_bScheduled)
        text += "  Scheduled collection to begin " + m_strScheduleText + "\r\n";
    if (!m_strDescription.IsEmpty())
        text += "  Description:  " + m_strDescription + "\r\n";
    text += "  Duration:  " + m_strDuration + " minute(s)\r\n";
    if (!m_bUseExistingDefinition)
    {
        text += "  Maximum data to collect:  " + m_strMaxDataGB + " GB\r\n";
        text += "  CPU interval sample:  " + m_strInterval + " ms\r\n";
        if (m_bIntervalSampling)
            text += CString::Formatted("  PMCO event format:  %d\r\n", m_iPMCOFormat + 2);
    }
    if (TextToDouble(m_strMaxEvents) > 0)
        text += "  Maximum events to collect:  " + m_strMaxEvents + "\r\n";
    text +=
        CString("  Output format: ") + (m_strCvtPex == "Y" ? "PEX DB files (QAYPE*)" : "PEX MGTCOL object") + "\r\n";
    text += CString("  Wrap trace: ") + (m_bWrapTrace ? "Yes" : "No") + "\r\n";
    text += "  ENDPEX priority: " + m_strEndPexPriority + "\r\n";
    text += "  Number of threads for ENDPEX: " + m_strEndPexThreads + "\r\n";
    if (m_strPexFilter != "*NONE")
        text += "  PEX filter: " + m_strPexFilter + "\r\n";
    text += CString("  Collect system information: ") + (m_bCollectSystemInfo ? "Yes" : "No") + "\r\n";
    if (!m_vecEventGroups.empty())
    {
        text += "\r\nAdditional Trace Event Groups:\r\n";
        for (const CString& group : m_vecEventGroups)
            text += "  " + group + "\r\n";
        text += "\r\n";
    }
    if (m_strName == "*PROFILE")
    {
        text += "  Selected Programs:\r\n";
        for (const CProgramData& program : m_vecPrograms)
            text += "    Program:  " + program.m_strProgram + "\r\n    Library:  " + program.m_strLibrary +
                    "\r\n    Type:  " + program.m_strType + "\r\n    Module:  " + program.m_strModule +
                    "\r\n    Procedure:  " + program.m_strProcedure + "\r\n    Pane Size:  " + program.m_strPaneSize +
                    "\r\n\r\n";
        text += "\r\n";
    }
    text += "\r\n";
    if (kind.IsEmpty())
        return text;
    const auto noneOrAll = [](int selection) { return selection == 2 ? "    None\r\n" : "    All\r\n"; };
    text += "  Selected Jobs:\r\n";
    for (const CJobData& job : m_vecJobs)
        text += "    " + job.m_strJobName + "/" + job.m_strJobUser + "/" + job.m_strJobNumber + "\r\n";
    if (m_vecJobs.empty())
        text += noneOrAll(m_iJobSelection);
    text += "\r\n  Selected Tasks:\r\n";
    for (const CTaskData& task : m_vecTasks)
        text += "    " + task.m_strTaskName + "\r\n";
    if (m_vecTasks.empty())
        text += noneOrAll(m_iTaskSelection);
    return text + "\r\n";
}

void CPexWizCollectionData::SetJobList(const CString& text)
{
    m_iJobSelection = 1;
    CString rest = text;
    bool named = false;
    while (rest.Find(',') >= 0)
    {
        const CString item = rest.Left(rest.Find(','));
        rest = rest.Mid(rest.Find(',') + 2);
        const int first = item.Find('/');
        if (first < 0)
            continue;
        CString name = item.Left(first);
        TrimUpper(name);
        if (!named)
        {
            m_strCollectionName = ("JB" + name).Left(10);
            named = true;
        }
        const int second = item.Find('/', first + 1);
        if (second < 0)
            continue;
        CString user = item.Mid(first + 2, second - first - 2);
        CString number = item.Mid(second + 2);
        CJobData job;
        job.m_strJobName = name;
        job.m_strJobUser = TrimUpper(user);
        job.m_strJobNumber = TrimUpper(number);
        m_vecJobs.push_back(job);
    }
}
