// The helper object's check of the product's scripts in a host's integrated file
// system, and their install from the folder beside the program on the user's Yes.
#include "Util.h"

#include "AppWndLink.h"
#include "ConfirmPrompt.h"
#include "CoreMessages.h"
#include "ErrorTexts.h"
#include "HostCommandLink.h"
#include "IFSFiles.h"
#include "TextHelpers.h"
#include "TransferMethods.h"
#include "VantrelPaths.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QDir>

namespace
{
const char* const kScriptsFolder = "/QKVD/ProdData/Vantrel/scripts/";
const char* const kLevelFile = "qzkmvrm.txt";
const char* const kKeyNotesFile = "SSHKeyGen.txt";
constexpr int kRequiredLevel = 19;
const char* const kConfirmKey = "IFSScriptsCheck";
const char* const kCaption = "KVD Vantrel for Halvos";
const char* const kFolderCommands[] = {
    "QSH CMD('mkdir -p /QKVD/ProdData/Vantrel/scripts')",
    "QSH CMD('mkdir -p /QKVD/UserData/Vantrel/tmp')",
    "QSH CMD('mkdir -p /QKVD/UserData/Vantrel/repository/nmon')",
};

CString SourceFolder()
{
    return CVantrelPaths::JoinPath(GetExeDir(), "ServerUpdates/IFSSupport_QShell/");
}

// The files of the folder that are installed, by name, the level file last: an install
// that stops half-way leaves no current level behind, so the next check offers it again.
std::vector<CString> ScriptFiles(const CString& folder)
{
    std::vector<CString> names;
    bool level = false;
    for (const QString& name : QDir(folder.Q()).entryList(QDir::Files, QDir::Name))
    {
        if (name == QLatin1String(kLevelFile))
            level = true;
        // The SSH key notes are the workstation's: they are read here, not run on a host.
        else if (name == QLatin1String(kKeyNotesFile))
            continue;
        else if (name.contains(QLatin1String(".txt")) || name.contains(QLatin1String(".sh")))
            names.emplace_back(name);
    }
    if (level)
        names.emplace_back(kLevelFile);
    return names;
}

// Through the session of the system's own transfer method; a method without an FTP
// session uploads nothing.
BOOL UploadScript(CFTPTransfer& transfer, const CString& localPath, const CString& hostPath)
{
    const int method = transfer.GetMethod();
    if (!IsFtpTransferMethod(method) || !transfer.IsCreatedYet(method))
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    return transfer.PutFile(localPath, hostPath, FALSE);
}
} // namespace

BOOL CUtil::CheckIFSRepositoryScripts(const CString& system)
{
    if (!IsValid())
        return FALSE;
    CVantrelAppWndLink* appWnd = GetAppWnd();
    const ConnectionInfoPtr record = appWnd ? appWnd->IsFTPConnectionAvailable(system, 0) : nullptr;
    if (!record)
        return FALSE;
    CString level = ReadHostFileViaSQL(appWnd, system, CString(kScriptsFolder) + kLevelFile, 0);
    const int blank = level.Find(' ');
    if (blank >= 0)
        level = level.Left(blank);
    if (!level.IsEmpty())
    {
        if (TextToInt(level) >= kRequiredLevel)
            return TRUE;
        ConfirmRequest request;
        request.m_strMessage = "The Vantrel IFS repository scripts on system " + system +
                               " are out of date and must be replaced.  Would you like to install it now?";
        request.m_strPrefKey = kConfirmKey;
        request.m_bDefaultYes = FALSE;
        request.m_strTitle = "Install IFS repository scripts?";
        if (AskConfirm(request) != IDOK)
            return FALSE;
    }
    else
    {
        const CString question = "The Vantrel IFS repository scripts are not yet installed on system " + system +
                                 " (in directory " + kScriptsFolder + ").  Would you like to install it now?";
        // Only a Yes installs: a question that could not be asked is no consent.
        if (::MsgBox(appWnd, question, MB_YESNO, kCaption) != ID_MESSAGE_BAR_YES)
            return FALSE;
    }

    // Nothing is made on the host before it is clear that there is something to install.
    CFTPTransfer* transfer = record->m_pTransferSession.get();
    if (!transfer)
        return FALSE;
    const CString source = SourceFolder();
    const std::vector<CString> files = ScriptFiles(source);
    if (files.empty())
    {
        ::MsgBox(appWnd, "No files were found in " + source + ".  Unable to continue.", MB_ICONWARNING, kCaption);
        return FALSE;
    }
    const std::vector<CString> commands(std::begin(kFolderCommands), std::end(kFolderCommands));
    if (!RunHostCommands(system, GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, FALSE), commands))
        return FALSE;
    for (const CString& name : files)
    {
        const CString destination = kScriptsFolder + name;
        if (!UploadScript(*transfer, source + name, destination))
        {
            ::MsgBox(appWnd,
                     "Unable to upload file " + name + " to " + system + ".  The destination file was " + destination +
                         "\r\n" + GetLastErrorText(),
                     MB_ICONERROR, kCaption);
            return FALSE;
        }
    }
    return TRUE;
}
