// The worker's component steps: base library, job-wait collector, trace analysis and
// support tools, each with its host commands in order.
#include "InstallThread.h"

#include "VantrelPreferences.h"
#include "VantrelWizData.h"

namespace
{
// The maker's page about a host without QSYSINC, a preference.
CString QsysincHelpUrl()
{
    return CVantrelPreferences::GetString("InstallQSYSINCHelpURL",
                                          "https://www.kvd.example/support/vantrel/qsysinc.html");
}

const char* const kCommandFailed = "An error occurred while executing command ";
} // namespace

BOOL CInstallThread::InstallComponentBA()
{
    if (!RestoreSetupLibrary())
        return FALSE;
    RunHostCommand("CLROUTQ OUTQ(QZKMGUI/VANTREL)");
    if (!PrepareProductLibrary("QZKMGUI"))
        return FALSE;
    CString failure;
    const CString install = "QZKMSBA/INSTKELVBA" + CString(m_pSettings->m_bCreateUserProfile ? " QVANTREL(*YES)" : "");
    const CString subsystem = "QZKMSBA/INSTSBSD JOBQ(" + m_strJobQueueLibrary + "/" + m_strJobQueueName +
                              ") CRTJOBQ(*YES)" + " SBSD(" + m_strSubsystemLibrary + "/" + m_strSubsystemName +
                              ") CRTSBSD(*YES)" + " POOLID(" + m_strPoolId + ") ";
    if (RunHostCommand("CHKOBJ OBJ(QSYS/QSYSINC) OBJTYPE(*LIB)") != 0)
        failure = "Error: Library QSYSINC is required in order to use Vantrel.  " + QsysincHelpUrl();
    else if (RunHostCommand(install) != 0)
        failure = kCommandFailed + install + " ";
    else if (RunHostCommand("CHKOBJ OBJ(QZKMGUI/QZKMCRTFM) OBJTYPE(*PGM)") != 0 ||
             RunHostCommand("CHKOBJ OBJ(QZKMGUI/QZKMRUNSQL) OBJTYPE(*PGM)") != 0)
        failure = "Error: One or more stored procedures were not created successfully";
    else
    {
        RunHostCommand("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMCKQSYS *ALL) VALUE('" +
                       CString(m_pSettings->m_bRemoveLibsAboveQSYS ? "1" : "0") + "')");
        if (RunHostCommand(subsystem) != 0)
            failure = kCommandFailed + subsystem + " ";
    }
    if (failure.IsEmpty())
        return TRUE;
    ReportFailure(failure);
    Log(failure);
    return FALSE;
}

BOOL CInstallThread::InstallComponentVK()
{
    if (!RestoreSetupLibrary() || !PrepareProductLibrary("ROVADEZ"))
        return FALSE;
    if (RunHostCommand("QZKMSVK/INSTKELVVK") != 0)
    {
        m_strMessage = "Unable to install Vorsker";
        Log(m_strMessage);
        ReportFailure(m_strMessage);
        return FALSE;
    }
    RunHostCommand("QSYS/CHGDTAARA DTAARA(ROVADEZ/QMONASPLMT *ALL) VALUE('" + m_pSettings->m_strASPLimit + "')");
    return TRUE;
}

BOOL CInstallThread::InstallComponentGV()
{
    if (!RestoreSetupLibrary() || !PrepareProductLibrary("QZKMGV") || Stopped())
        return FALSE;
    if (RunHostCommand("QZKMSGV/INSTKELVGV") == 0)
        return TRUE;
    m_strMessage = "Unable to install Gavrex\r\n";
    Log(m_strMessage);
    ReportFailure(m_strMessage);
    return FALSE;
}

BOOL CInstallThread::InstallComponentZG()
{
    const CString& work = m_strWorkLibrary;
    RunHostCommand("QSYS/CHGJOB LOG(4 00 *SECLVL) LOGCLPGM(*YES) INQMSGRPY(*DFT)");
    if (!m_pSettings->m_strIASPDevice.IsEmpty())
        RunHostCommand("QSYS/SETASPGRP ASPGRP(" + m_pSettings->m_strIASPDevice + ")");
    RunHostCommand("QSYS/DLTLIB " + work);
    RunHostCommand("QSYS/CRTLIB " + work + " AUT(*LIBCRTAUT) ASP(1) ASPDEV(*ASP) CRTAUT(*SYSVAL) CRTOBJAUD(*SYSVAL) ");
    RunHostCommand("QSYS/DLTF FILE(" + work + "/" + work + ")");
    RunHostCommand("QSYS/CRTSAVF FILE(" + work + "/" + work + ")");
    if (Stopped())
        return FALSE;
    if (!TransferSaveFile(m_strSystem, "ZG" + m_strRelease.Left(4) + ".savf", work, work))
    {
        m_bErrorReported = true;
        return FALSE;
    }
    if (!PrepareProductLibrary("QZGTOOLS"))
        return FALSE;
    RunHostCommand("QSYS/RSTLIB QZGTOOLS *SAVF SAVF(" + work + "/" + work + ") MBROPT(*ALL) ALWOBJDIF(*ALL)");
    if (Stopped())
        return FALSE;
    if (!m_pSettings->m_bIgnoreRestoreErrors)
    {
        const std::vector<RestoreMessage> messages = LastMessages();
        const CString error = FirstRestoreErrorOf(messages, false);
        if (!error.IsEmpty())
        {
            m_strMessage = "Unable to install Zagmor Tools\r\n";
            Log(m_strMessage);
            // The restore's first error says why.
            for (const RestoreMessage& message : messages)
                if (message.id == error)
                {
                    Log("  " + message.text);
                    break;
                }
            ReportFailure(m_strMessage);
            return FALSE;
        }
    }
    return TRUE;
}
