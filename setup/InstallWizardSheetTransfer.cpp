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
    // The test's own files: thread number 0.
    SaveFileTransferRequest request = TransferRequestFromSettings(*m_pSettings, system, localFile, library, saveFile, 0);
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
