#include "MonitorWizData.h"

#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

#include <cstdlib>

namespace
{
constexpr int kAspLimitOffset = 36;
constexpr int kAspLimitLength = 2;
} // namespace

CMonitorWizData::CMonitorWizData(CWnd* sheet, const CString& system, const CString& monitor, const CString& library,
                                 const CString& vkDefinition, const CString& qxDefinition,
                                 const CString& gvDefinition, int componentType, const CString& dataOption,
                                 const CString& partitionCount, BYTE activeSummarySupported,
                                 const CString& ftpDefinition, BYTE transferSupported)
    : CVantrelWizData(sheet, system, library, monitor, "MON"), m_iComponentType(componentType),
      m_StartOptions(sheet), m_EndOptions(sheet), m_HoldOptions(sheet), m_ReleaseOptions(sheet),
      m_strMonitorName(monitor), m_strMonitorLibrary(library), m_strFTPDefinition(ftpDefinition),
      m_strVKDefinition(vkDefinition), m_strQXDefinition(qxDefinition), m_strGVDefinition(gvDefinition),
      m_bActiveSummarySupported(activeSummarySupported), m_bTransferSupported(transferSupported)
{
    for (CJobScheduleOptions* options : {&m_StartOptions, &m_EndOptions, &m_HoldOptions, &m_ReleaseOptions})
        options->m_strSystem = system;
    LoadMonitor(partitionCount);
    m_iDataOption = dataOption == "*MGTCOL" ? 1 : dataOption == "*SUSPEND" ? 2 : 0;
}

void CMonitorWizData::SetSystem(const CString& system)
{
    m_strSystem = system;
    for (CJobScheduleOptions* options : {&m_StartOptions, &m_EndOptions, &m_HoldOptions, &m_ReleaseOptions})
        options->m_strSystem = system;
}

void CMonitorWizData::ResetChoices(const CString& partitionCount)
{
    TrimUpper(m_strMonitorName);
    m_iRestarting = m_strMonitorName.IsEmpty() ? 0 : 1;
    m_iCurrentSystemOnly = TextToInt(partitionCount) <= 1 ? 1 : 0;
    m_iResubmit = 0;
    m_strMaxResubmits = "5";
    m_iDataOption = 0;
    m_iRunAnalyses = 0;
    m_iRunActiveSummary = 0;
    m_strNote.Empty();
    m_iTransferCS = 0;
    m_iCSOnly = 1;
    m_iMgtColOnly = 1;
    m_iCreateDBFiles = 0;
    const bool vk = !m_strVKDefinition.IsEmpty();
    const bool qx = !m_strQXDefinition.IsEmpty();
    const bool gv = !m_strGVDefinition.IsEmpty();
    m_iCollectVK = ((m_iComponentType == 1 && !qx && !gv) || vk) ? 1 : 0;
    m_iCollectQX = ((m_iComponentType == 7 && !vk && !gv) || qx) ? 1 : 0;
    m_iCollectGV = ((m_iComponentType == 0 && !vk && !qx) || gv) ? 1 : 0;
    if (m_strMonitorLibrary.IsEmpty())
        m_strMonitorLibrary = "QZKMDATA";
    m_strDuration = "60";
    m_strMaxSize = "4096";
    m_strMaxCollections = "5";
    m_strOverlap = "30";
}

void CMonitorWizData::LoadMonitor(const CString& partitionCount)
{
    ResetChoices(partitionCount);
    if (CVantrelRPC* session = GetRPCConnection())
    {
        BYTE* text = nullptr;
        if (RetrieveDataArea_QWCRDTAA(session, PadOrTruncate("QMONASPLMT", 10) + kServerLibrary, 1, kAspLimitLength,
                                      "*CHAR", &text, nullptr))
            m_strASPLimit = ReadFixedText(text, kAspLimitOffset, kAspLimitLength);
    }
    ReadStoredSettings();
    m_strStartText = "Immediate";
    m_strEndText = m_strHoldText = m_strReleaseText = "None";
    m_iStartScheduled = m_iEndScheduled = m_iHoldScheduled = m_iReleaseScheduled = 0;
}

void CMonitorWizData::ReadStoredSettings()
{
    CString table;
    if (m_iCollectVK && !m_strVKDefinition.IsEmpty() && !m_strMonitorName.IsEmpty())
        table = "QAZKMVKM2";
    else if (m_iCollectQX && !m_strQXDefinition.IsEmpty() && !m_strMonitorName.IsEmpty())
        table = "QAZKMQXM2";
    else if (m_iCollectGV && !m_strGVDefinition.IsEmpty() && !m_strMonitorName.IsEmpty())
        table = "QAZKMGVM2";
    if (table.IsEmpty())
        return;
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystem,
                                     "SELECT * FROM QUSRSYS/" + table + " WHERE MONITOR = " +
                                         SqlLiteral(m_strMonitorName),
                                     {}, 1, nullptr, rows) ||
        rows.rows.empty())
        return;
    const auto take = [&](const char* column, CString& field)
    {
        for (const CString& name : rows.columns)
            if (name.CompareNoCase(column) == 0)
                field = CString(rows.Value(0, column)).Trim();
    };
    take("COLNS", m_strMaxCollections);
    take("STRGAP", m_strDuration);
    take("STROVRLAP", m_strOverlap);
    take("DESC", m_strDescription);
    if (m_strDescription == "*SAME")
        m_strDescription.Empty();
    if (table != "QAZKMGVM2")
    {
        CString size;
        take("MAXSIZE", size);
        if (TextToInt(size) > 1)
            m_strMaxSize = size;
    }
}

CString CMonitorWizData::GetSummaryText()
{
    CString text;
    if (m_bTransferSupported && m_strFTPDefinition != "*NONE")
    {
        CString kinds;
        if (m_iTransferCS)
            kinds += "Collection Services, ";
        if (!(m_iTransferCS && m_iCSOnly))
        {
            if (m_iCollectVK)
                kinds += "Vorsker, ";
            if (m_iCollectQX)
                kinds += "Quexil, ";
            if (m_iCollectGV)
                kinds += "PEX, ";
        }
        if (kinds.Right(2) == ", ")
            kinds = kinds.Left(kinds.GetLength() - 2);
        text += "Transfer " + kinds + " data to remote LPAR using FTP definition: " + m_strFTPDefinition + "\r\n";
        if (m_iTransferCS && m_iCSOnly)
            return text;
    }
    text += "Monitor name:  " + m_strMonitorName + "\r\n";
    text += "Library:  " + m_strMonitorLibrary + "\r\n";
    text += "Maximum collection duration:  " + m_strDuration + " minutes\r\n";
    text += "Maximum collection size:  " + m_strMaxSize + " megabytes\r\n";
    text += "Maximum historical collection:  " + m_strMaxCollections + "\r\n";
    text += "Collection overlap:  " + m_strOverlap + " seconds\r\n";
    if (m_iCollectVK && m_iResubmit)
        text += "Resubmit Vorsker collections that fail to start up to " + m_strMaxResubmits + " time(s).\r\n";
    if (!m_strDescription.IsEmpty())
        text += "Description:  " + m_strDescription + "\r\n";
    text += "\r\nCollection types to include: \r\n";
    if (m_iCollectVK)
        text += "  Vorsker - Definition:  " + m_strVKDefinition + "\r\n";
    if (m_iCollectQX)
        text += "  Quexil - Definition:  " + m_strQXDefinition + "\r\n";
    if (m_iCollectGV)
        text += "  PEX - Definition:  " + m_strGVDefinition + "\r\n";
    if (m_strStartText != "Immediate")
        text += "Scheduled start time:  " + m_strStartText + "\r\n";
    if (m_strEndText != "None")
        text += "Scheduled end time:  " + m_strEndText + "\r\n";
    if (m_strHoldText != "None")
        text += "Scheduled hold time:  " + m_strHoldText + "\r\n";
    if (m_strReleaseText != "None")
        text += "Scheduled release time:  " + m_strReleaseText + "\r\n";
    return text;
}

CString CMonitorWizData::BuildCommand(const CString& kind)
{
    CString inner;
    CString& job = Option(kJob);
    const bool transfer = m_bTransferSupported && m_strFTPDefinition != "*NONE";
    if (kind == "CS")
    {
        if (!transfer || !m_iTransferCS)
            return CString();
        job = "QSTRCSMON";
        inner = CString(kServerLibrary) + "/STRCSMON FTPDFN(" + m_strFTPDefinition + ") " +
                (m_iMgtColOnly ? " COLTYPE(*CSMGTCOL) " : " COLTYPE(*CSFILE) ") +
                (m_iCreateDBFiles ? " CRTPFRDTA(*YES) " : " CRTPFRDTA(*NO) ");
    }
    else if (kind == "VK" || kind == "QX" || kind == "GV")
    {
        const CString& definition = kind == "VK" ? m_strVKDefinition : kind == "QX" ? m_strQXDefinition
                                                                                    : m_strGVDefinition;
        job = "QSTR" + kind + "MON";
        inner = CString(kServerLibrary) + "/STR" + kind + "MON " + "MONITOR(" + m_strMonitorName + ") ";
        inner += m_iCurrentSystemOnly ? "COLLIB(" + m_strMonitorLibrary + ") " : "COLLIB(" + kind + "<LPAR>) ";
        inner += "DFNNAME(" + definition + ") ";
        if (kind != "GV")
            inner += "MAXSIZE(" + m_strMaxSize + ") ";
        inner += "COLNS(" + m_strMaxCollections + ") ";
        inner += "STRGAP(" + m_strDuration + ") OVRLAP(" + m_strOverlap + ") ";
        if (kind == "VK" && m_iResubmit)
            inner += "RESUBMIT(*YES) MAXTRIES(" + m_strMaxResubmits + ") ";
        if (kind == "GV" && m_iDataOption == 1)
            inner += "DTAOPT(*MGTCOL) ";
        if (kind == "GV" && m_iDataOption == 2)
            inner += "DTAOPT(*SUSPEND) ";
        if (m_iRunAnalyses == 1)
            inner += "RUNSUM(*YES) ";
        if (m_bActiveSummarySupported && m_iRunActiveSummary == 1)
            inner += "RUNSUM2(*YES) ";
        m_strDescription = RemoveApostrophes(m_strDescription);
        if (!m_strDescription.IsEmpty())
            inner += "TEXT('" + m_strDescription + "')";
        if (transfer)
            inner += " FTPDFN(" + m_strFTPDefinition + ") ";
    }
    if (inner.IsEmpty())
        return CString();
    CString command = "QSYS/SBMJOB CMD(" + inner + ") JOB(" + job;
    command += ") RTGDTA(*JOBD) JOBD(" + Option(kJobDescriptionLibrary) + "/" + Option(kJobDescription) + ") JOBQ(" +
               m_strJobQueueLibrary + "/" + m_strJobQueue + ")  OUTQ(*CURRENT) MSGQ(*NONE) ";
    command += " USER(" + Option(kUser) + ") SYSLIBL(" + Option(kSysLibl) + ") CURLIB(" + Option(kCurLib) + ")";
    command += " INLLIBL(" + Option(kInlLibl) + ") SPLFACN(" + Option(kSpooledFileAction) + ")";
    command += kind == "GV" ? " ALWMLTTHD(*YES) " : " ALWMLTTHD(*NO) ";
    if (const CString group = GetSystemASPGroup(m_strSystem); !group.IsEmpty())
        command += " INLASPGRP(" + group + ") ";
    return command;
}
