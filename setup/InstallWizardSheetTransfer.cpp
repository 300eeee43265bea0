// The transfer test of the transfer options: the shipped test save file copied to the host
// by the method, port, user and password the install would use.
#include "InstallWizardSheet.h"

#include "SaveFileTransfer.h"
#include "VantrelRPC.h"
#include "VantrelWizData.h"
#include "globals.h"

BOOL CInstallWizardSheet::TestTransferSaveFile(const CString& system, const CString& localFile,
                                               const CString& library, const CString& saveFile, CString& outputFile)
{
    if (!m_pSettings)
        return FALSE;
    SaveFileTransferRequest request;
    request.system = system;
    request.localFile = localFile;
    request.library = library;
    request.saveFile = saveFile;
    request.threadNumber = 0;
    request.user = m_pSettings->m_strUser;
    request.password = m_pSettings->m_strPassword;
    request.method = m_pSettings->m_strTransferMethod;
    request.portText = m_pSettings->m_strTransferPort;
    request.sslProtocolValue = m_pSettings->GetSSLProtocolValue();
    request.puttyDir = m_pSettings->m_strPuttyDir;
    request.sshKeyFile = m_pSettings->m_strSSHKeyFile;
    request.installFrom = m_pSettings->m_nInstallFrom;
    request.installFromPath = m_pSettings->m_strInstallFromPath;
    request.runHostCommand = [this, system](const CString& command)
    {
        if (CVantrelRPC* session = GetRPCConnection(system))
            session->RunCommand(system, command, TRUE);
    };
    const SaveFileTransferResult result = TransferSaveFileByMethod(request);
    m_strTransferStatus = result.text;
    if (SaveFileRouteOf(request.method) == SaveFileRoute::FtpsHelper)
        outputFile = result.outputFile;
    if (!result.ok && !result.caption.IsEmpty())
        MsgBox(this, result.text, result.icon, result.caption, 2);
    return result.ok ? TRUE : FALSE;
}
