// The worker's host library preparation: the setup library restored from its save file,
// the product library cleared or locked and deleted, the base component's job queue and
// subsystem.
#include "InstallThread.h"

#include "VantrelWizData.h"

#include <QtCore/QRegularExpression>

namespace
{
const char* const kCrtLibOptions = " AUT(*LIBCRTAUT) ASP(1) ASPDEV(*ASP) CRTAUT(*SYSVAL) CRTOBJAUD(*SYSVAL) ";

bool IsTolerated(const CString& id, const CString& text, bool setupLibrary)
{
    static const char* const kAlways[] = {"CPFB722", "CPF3723", "CPF3B48", "CPF3292", "CPF3281", "CPF3848", "CPF370B"};
    for (const char* tolerated : kAlways)
        if (id == tolerated)
            return true;
    if (id == "CPF9801" || id == "CPF3417")
        return setupLibrary;
    if (id == "CPF3773")
        return text.Find(". 0") >= 0;
    return id.Left(3) != "CPF";
}

// A host object name: a letter or $ # @ first, then letters, digits, $ # @ _ and ".".
bool IsCommandObjectName(const CString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z$#@][A-Za-z0-9$#@_.]{0,9}$"));
    return pattern.match(name.Q()).hasMatch();
}

// CHKOBJ's failure: the first message's id, for the create decisions.
bool FirstMessageIs(const std::vector<RestoreMessage>& messages, const char* id)
{
    return !messages.empty() && messages.front().id == id;
}

bool FirstIsCpfError(const std::vector<RestoreMessage>& messages)
{
    return !messages.empty() && messages.front().id.GetLength() > 3 && messages.front().id.Left(3) == "CPF";
}
} // namespace

CString FirstRestoreErrorOf(const std::vector<RestoreMessage>& messages, bool setupLibrary)
{
    if (setupLibrary)
        for (const RestoreMessage& message : messages)
            if (message.id == "CPC3703")
                return CString();
    for (const RestoreMessage& message : messages)
        if (!IsTolerated(message.id, message.text, setupLibrary))
            return message.id;
    return CString();
}

bool CInstallThread::CheckCommandSettings()
{
    CString bad;
    if (!m_pSettings->m_strIASPDevice.IsEmpty() && !IsCommandObjectName(m_pSettings->m_strIASPDevice))
        bad = "The IASP device '" + m_pSettings->m_strIASPDevice + "' is not a valid name";
    else if (m_strComponent == "VK")
    {
        bool numeric = false;
        const int limit = m_pSettings->m_strASPLimit.Q().toInt(&numeric);
        if (!numeric || limit < 50 || limit > 99 || m_pSettings->m_strASPLimit.GetLength() != 2)
            bad = "The ASP limit '" + m_pSettings->m_strASPLimit + "' is not a number from 50 to 99";
    }
    else if (m_strComponent == "BA")
    {
        const std::pair<const char*, CString> names[] = {{"job queue library", m_strJobQueueLibrary},
                                                         {"job queue", m_strJobQueueName},
                                                         {"subsystem library", m_strSubsystemLibrary},
                                                         {"subsystem", m_strSubsystemName}};
        for (const auto& [what, name] : names)
            if (bad.IsEmpty() && !IsCommandObjectName(name))
                bad = "The " + CString(what) + " name '" + name + "' is not a valid name";
        static const QRegularExpression pool(QStringLiteral("^[0-9]{1,2}$"));
        if (bad.IsEmpty() && !pool.match(m_strPoolId.Q()).hasMatch())
            bad = "The subsystem pool '" + m_strPoolId + "' is not a number of one or two digits";
    }
    if (bad.IsEmpty())
        return true;
    ReportFailure(bad);
    Log(bad);
    return false;
}

BOOL CInstallThread::RestoreSetupLibrary()
{
    const CString& work = m_strWorkLibrary;
    RunHostCommand("QSYS/CHGJOB LOG(4 00 *SECLVL) LOGCLPGM(*YES) INQMSGRPY(*DFT)");
    if (!m_pSettings->m_strIASPDevice.IsEmpty())
        RunHostCommand("QSYS/SETASPGRP ASPGRP(" + m_pSettings->m_strIASPDevice + ")");
    RunHostCommand("QSYS/DLTLIB " + work);
    RunHostCommand("QSYS/CRTLIB " + work + kCrtLibOptions);
    RunHostCommand("QSYS/DLTF FILE(" + work + "/" + work + ")");
    RunHostCommand("QSYS/CRTSAVF FILE(" + work + "/" + work + ")");
    if (Stopped())
        return FALSE;
    if (!TransferSaveFile(m_strSystem, m_strComponent + m_strRelease.Left(4) + ".savf", work, work))
    {
        m_bErrorReported = true;
        return FALSE;
    }
    const CString setup = "QZKMS" + m_strComponent;
    RunHostCommand("QSYS/DLTLIB " + setup);
    RunHostCommand("QSYS/RSTLIB " + setup + " *SAVF SAVF(" + work + "/" + work + ") MBROPT(*ALL) ALWOBJDIF(*ALL)");
    if (Stopped())
        return FALSE;
    if (!m_pSettings->m_bIgnoreRestoreErrors)
    {
        const CString error = FirstRestoreErrorOf(LastMessages(), true);
        if (!error.IsEmpty())
        {
            m_strMessage = error == "CPF3707"
                               ? CString("FTP has failed to transfer a required save file to your server.  Use "
                                         "STRTCPSVR command to start the FTP server if it is not started.\r\n")
                               : "Unable to restore library QZKMS" + m_strComponent + "\r\n";
            ReportFailure(m_strMessage);
            Log(m_strMessage);
            Log("A fatal error has occurred.");
            return FALSE;
        }
    }
    return m_strComponent == "BA" ? CreateJobQueueAndSubsystem() : TRUE;
}

BOOL CInstallThread::PrepareProductLibrary(const CString& library)
{
    if (Stopped())
        return FALSE;
    if (!ObjectExists("QSYS", library, "*LIB"))
        return TRUE;
    CString failure;
    if (m_pSettings->m_bClearLibraries && m_pSettings->m_strIASPDevice.IsEmpty())
    {
        if (RunHostCommand("CHGOBJOWN OBJ(QSYS/" + library + ") OBJTYPE(*LIB) NEWOWN(QSECOFR)") != 0)
            failure = "Unable to change library '" + library + "' owner to QSECOFR";
        else if (RunHostCommand("QSYS/CLRLIB " + library) != 0)
            failure = "Unable to clear library '" + library + "'";
    }
    else
    {
        if (!AllocateLibrary(library))
            return FALSE;
        if (RunHostCommand("QSYS/DLTLIB " + library) != 0)
            failure = "Unable to delete library '" + library + "'";
        else if (m_pSettings->m_strIASPDevice.IsEmpty())
            return TRUE;
        else if (RunHostCommand("QSYS/CRTLIB " + library + " AUT(*LIBCRTAUT) ASP(*ASPDEV) ASPDEV(" +
                                m_pSettings->m_strIASPDevice + ") CRTAUT(*SYSVAL) CRTOBJAUD(*SYSVAL) ") != 0)
            failure = "Unable to create library '" + library + "'";
    }
    if (failure.IsEmpty())
        return TRUE;
    ReportFailure(failure);
    m_bFailed = true;
    return FALSE;
}

BOOL CInstallThread::AllocateLibrary(const CString& library)
{
    if (Stopped())
        return FALSE;
    if (!ObjectExists("QSYS", library, "*LIB"))
        return TRUE;
    if (RunHostCommand("QSYS/ALCOBJ OBJ((QSYS/" + library + " *LIB *EXCLRD)) WAIT(3) SCOPE(*JOB)") == 0)
        return TRUE;
    ReportFailure("Unable to allocate library '" + library + "'");
    m_bFailed = true;
    return FALSE;
}

BOOL CInstallThread::CreateJobQueueAndSubsystem()
{
    if (Stopped())
        return FALSE;
    const CString queue = m_strJobQueueLibrary + "/" + m_strJobQueueName;
    const CString subsystem = m_strSubsystemLibrary + "/" + m_strSubsystemName;
    RunHostCommand("QSYS/CHKOBJ OBJ(" + queue + ") OBJTYPE(*JOBQ)");
    std::vector<RestoreMessage> messages = LastMessages();
    if (!messages.empty())
    {
        if (FirstMessageIs(messages, "CPF9810"))
            RunHostCommand("QSYS/CRTLIB " + m_strJobQueueLibrary + kCrtLibOptions);
        RunHostCommand("QSYS/CRTJOBQ JOBQ(" + queue + ")");
        RunHostCommand("QSYS/CHGOBJOWN OBJ(" + queue + ") OBJTYPE(*JOBQ) NEWOWN(QSECOFR) CUROWNAUT(*SAME)");
        RunHostCommand("QSYS/GRTOBJAUT OBJ(" + queue + ") OBJTYPE(*JOBQ) USER(*PUBLIC) AUT(*USE)");
    }
    RunHostCommand("QSYS/CHKOBJ OBJ(" + subsystem + ") OBJTYPE(*SBSD)");
    messages = LastMessages();
    const CString pools = " POOLS((" + m_strPoolId + " *BASE))  ";
    if (messages.empty())
    {
        RunHostCommand("QSYS/CHGSBSD SBSD(" + subsystem + ")" + pools);
        return TRUE;
    }
    CString failure;
    if (FirstMessageIs(messages, "CPF9810"))
    {
        RunHostCommand("QSYS/CRTLIB " + m_strSubsystemLibrary + kCrtLibOptions);
        if (FirstIsCpfError(LastMessages()))
            failure = "Unable to create subsystem library";
    }
    if (failure.IsEmpty())
    {
        RunHostCommand("QSYS/CRTSBSD SBSD(" + subsystem + ")" + pools + "TEXT('Vantrel Subsystem')");
        if (FirstIsCpfError(LastMessages()))
            failure = "Unable to create subsystem description";
    }
    if (failure.IsEmpty())
    {
        RunHostCommand("QSYS/ADDRTGE SBSD(" + subsystem + ") SEQNBR(10) CMPVAL(*ANY) PGM(QSYS/QCMD) CLS(QGPL/QBATCH) POOLID(" +
                       m_strPoolId + ")");
        if (FirstIsCpfError(LastMessages()))
            failure = "Unable to add a routing entry for the new subsystem";
    }
    if (failure.IsEmpty())
        return TRUE;
    ReportFailure(failure);
    Log(failure);
    return FALSE;
}
