// The readable summary of a trace definition: lines ended by "\r\n", columns aligned
// with blanks for a fixed-pitch font, ending with the ADDPEXDFN command.
#include "PexDfnData.h"

#include "HostReceivers.h"
#include "NumberText.h"
#include "TextHelpers.h"

namespace
{
constexpr const char* kEnd = "\r\n";
constexpr int kTitleWidth = 15;
constexpr int kEventWidth = 23;
constexpr int kProgramColumnWidth = 11;

// The categories in summary order: PGMEVT before BASEVT, DBEVT before RSCAFNEVT.
constexpr const char* kSummaryOrder[] = {"PGMEVT", "BASEVT", "STGEVT", "DSKEVT", "FAULTEVT", "JOBEVT",
                                         "LCKEVT", "SAREVT", "DSKSVREVT", "OSEVT", "JVAEVT", "CMNEVT",
                                         "MIUSREVT", "APPEVT", "PASEEVT", "SYNCEVT", "JRNEVT", "FILSVREVT",
                                         "EXPCCHEVT", "DBEVT", "RSCAFNEVT", "VRTIOEVT"};

CString JobLines(const CJobData& job)
{
    const CString id = "  " + job.m_strJobName + "/" + job.m_strJobUser + "/" + job.m_strJobNumber;
    const CString subsystem = job.m_strSubsystem.IsEmpty() ? CString() : "    Subsystem: " + job.m_strSubsystem;
    if (job.m_strThreadIDs.GetLength() < CPexDfnData::kThreadIdLength)
        return id + subsystem + kEnd;
    CString lines;
    for (int at = 0; at + CPexDfnData::kThreadIdLength <= job.m_strThreadIDs.GetLength(); at += CPexDfnData::kThreadIdLength)
    {
        const CString thread = job.m_strThreadIDs.Mid(at, CPexDfnData::kThreadIdLength);
        if (thread == "00000000")
        {
            lines += id + kEnd;
            break;
        }
        lines += id + ": " + thread + (at == 0 ? subsystem : CString()) + kEnd;
    }
    return lines;
}
} // namespace

CString CPexDfnData::GetSummary()
{
    CString text;
    auto line = [&text](const CString& content) { text += content + kEnd; };
    if (!m_bFromCollection)
    {
        line("Library: QUSRSYS");
        line("Member: " + m_strName);
        line("Description: " + m_strText);
        line("");
    }
    line("Type: " + m_strType);
    line("Definition Name: " + m_strName);
    if (!m_strDefinedBy.IsEmpty())
        line("Defined By: " + m_strDefinedBy);
    if (m_iType == kTypeStats)
        line("Data Organization: " + m_strDtaOrg);
    if (m_iType == kTypeTrace)
    {
        m_strTrcFull = m_bTrcFullWrap ? "WRAP" : "STOPTRC";
        line("Trace Full Option: " + m_strTrcFull);
        line("Trace Size (KB): " + m_strMaxStg);
    }
    line("List All Jobs/Tasks: " + FormatYesNoValue(IntToString(m_bLstAllJob)));
    line("Add Threads/Tasks Option: " + AddThreadOptionKeyword(m_iAddThdOpt));
    if (m_iType != kTypeStats && TextToDouble(m_strInterval) > 0)
    {
        line("");
        line("Sampling Interval:");
        line("  Milliseconds: " + m_strInterval);
        line(CString("  Randomize: ") + (m_bIntervalVary ? "*VARY" : "*FIXED"));
    }
    line("");
    line("Selected Jobs:");
    if (m_arrJobs.empty())
        line("    *");
    for (const CJobData& job : m_arrJobs)
        text += JobLines(job);
    line("");
    line("Selected Task Names:");
    if (m_arrTasks.empty())
        line("    *NONE");
    for (const CTaskData& task : m_arrTasks)
        line("    " + task.m_strTaskName);
    line("");
    if (m_iType != kTypeStats && m_iType != kTypeTrace)
    {
        line("Selected Programs:");
        line("    Pane Size  Library    Program    Type       Module     Procedure");
        for (const CProgramData& program : m_arrPrograms)
            line("    " + PadOrTruncate(program.m_strPaneSize, kProgramColumnWidth) +
                 PadOrTruncate(program.m_strLibrary, kProgramColumnWidth) +
                 PadOrTruncate(program.m_strProgram, kProgramColumnWidth) +
                 PadOrTruncate(program.m_strType, kProgramColumnWidth) +
                 PadOrTruncate(program.m_strModule, kProgramColumnWidth) + program.m_strProcedure);
        line("");
    }
    else
    {
        if (text.Right(4) != "\r\n\r\n")
            text += kEnd;
        if (m_iType == kTypeStats)
        {
            line("Selected Program Bracketing Events:");
            if (m_iPgmBktEvt == 0 || m_iPgmBktEvt == 1)
                line("    *MISTREND");
            if (m_iPgmBktEvt != 1)
                line("    *MIENTRYEXIT");
            line("");
        }
        if (m_bSltEvt != 0)
        {
            line("Selected Events:  ");
            line("");
            if (m_iType == kTypeTrace)
            {
                line("   MI Complex Instructions: ");
                if (m_iMchInst == 0)
                    line("     *ALL");
                else if (m_iMchInst == 1)
                    line("     *NONE");
                else
                    for (const CEventInfo& instruction : m_arrEvents[kSlotMchInst])
                        line("     " + instruction.m_strEvent);
                line("");
            }
            if (m_iType == kTypeStats && m_bSltEvt == 1)
                line("Counter");
        }
        if (m_bTrcTypeEvents == 1)
            text += FormatCategorySummary(m_arrEvents[kSlotTrcType],
                                          PadOrTruncate("TRCTYPE", kTitleWidth) + " - Command Trace Types");
        if (m_bSltEvt == 1)
            for (const char* keyword : kSummaryOrder)
            {
                const Category* category = FindCategory(keyword);
                text += FormatCategorySummary(m_arrEvents[static_cast<size_t>(category->slot)],
                                              PadOrTruncate(keyword, kTitleWidth) + category->heading);
            }
    }
    text += kEnd;
    line("Remote Command String:");
    line("");
    return text + GetAddCommand();
}

CString CPexDfnData::FormatCategorySummary(const CEventInfoArray& list, const CString& title) const
{
    if (list.empty())
        return CString();
    CString text = "   Category: " + title + "  " + kEnd;
    const bool counters = m_iType == kTypeStats && !(title.GetLength() > 6 && title.Left(6) == "PGMEVT");
    for (const CEventInfo& event : list)
    {
        if (event.m_strEvent == "*NONE")
            return CString();
        const CString prefix =
            counters && TextToInt(event.m_strCounter) >= 1 ? "#" + event.m_strCounter + "   " : CString("     ");
        CString description = event.m_strDescription;
        if (m_strType == "*TRACE" && event.m_iFormat != 0)
            description += " - Format " + IntToString(event.m_iFormat);
        text += prefix + PadOrTruncate(event.m_strEvent, kEventWidth) + description + kEnd;
    }
    return text + kEnd;
}
