#include "WizardData.h"

#include "CWnd.h"
#include "VantrelPreferences.h"
#include "InstallerLinks.h"
#include "WindowStyles.h"
#include "globals.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>

#include <variant>

namespace
{
struct TextSetting
{
    const char* name;
    CString CWizardData::*member;
};
struct IntSetting
{
    const char* name;
    int CWizardData::*member;
};
// The persistent members in the order they are read and written.
using SavedSetting = std::variant<TextSetting, IntSetting>;

const std::vector<SavedSetting>& SavedSettings()
{
    static const std::vector<SavedSetting> settings = {
        TextSetting{"InstallFTPMethod2023", &CWizardData::m_strTransferMethod},
        TextSetting{"DQPuttyDir", &CWizardData::m_strPuttyDir},
        TextSetting{"InstallFTPPortNew", &CWizardData::m_strTransferPort},
        TextSetting{"SSLProtocol", &CWizardData::m_strSSLProtocol},
        IntSetting{"InstallCreateQVANTREL", &CWizardData::m_bCreateUserProfile},
        TextSetting{"InstallMaxThreads", &CWizardData::m_strMaxThreads},
        TextSetting{"InstallVKQueueName", &CWizardData::m_strVKQueueName},
        TextSetting{"InstallVKQueueLib", &CWizardData::m_strVKQueueLib},
        TextSetting{"InstallVKSubsystemLib", &CWizardData::m_strVKSubsystemLib},
        TextSetting{"InstallVKSubsystemName", &CWizardData::m_strVKSubsystemName},
        TextSetting{"InstallVKSubsystemPool", &CWizardData::m_strVKSubsystemPool},
        IntSetting{"InstallFrom", &CWizardData::m_nInstallFrom},
        TextSetting{"InstallFromPath", &CWizardData::m_strInstallFromPath},
        IntSetting{"InstallDefaultSettings", &CWizardData::m_bUseDefaultSettings},
        TextSetting{"InstallDownloadINetUser", &CWizardData::m_strDownloadUser},
        IntSetting{"InstallRemoveLibsAboveQSYS", &CWizardData::m_bRemoveLibsAboveQSYS},
        TextSetting{"InstallASPLimit", &CWizardData::m_strASPLimit},
        IntSetting{"InstallSkipValidation", &CWizardData::m_bSkipValidation},
        IntSetting{"InstallCLRLIB", &CWizardData::m_bClearLibraries},
        IntSetting{"CreateShortcuts", &CWizardData::m_bCreateShortcuts},
        IntSetting{"Advanced", &CWizardData::m_bAdvanced},
        IntSetting{"IgnoreRSTLibErrors", &CWizardData::m_bIgnoreRestoreErrors},
        TextSetting{"InstallSSHKey", &CWizardData::m_strSSHKeyFile},
    };
    return settings;
}

bool FolderFound(const CString& path)
{
    return QFileInfo(MapInstallerPath(path).Q()).isDir();
}
} // namespace

CWizardData::CWizardData()
    : m_strTransferMethod(GetInstallTransferMethodName(0)), m_strTransferPort("0"), m_strSSLProtocol("Tls12"),
      m_strPuttyDir("C:\\putty"), m_strSSHKeyFile("C:\\users\\" + GetWindowsUserName() + "\\.ssh\\id_rsa.pub"),
      m_strVKQueueName("QZKMVK"), m_strVKQueueLib("QGPL"), m_strVKSubsystemName("QZKMVK"),
      m_strVKSubsystemLib("QSYS"), m_strVKSubsystemPool("1"), m_strMaxThreads("10"), m_strASPLimit("90")
{
    // Every saved value but InstallCLRLIB is read, each with its member's initial value as
    // the default; the initial copy of InstallRemoveLibsAboveQSYS is read after the others.
    for (const SavedSetting& setting : SavedSettings())
    {
        if (const auto* text = std::get_if<TextSetting>(&setting))
            this->*text->member = CVantrelPreferences::GetString(text->name, this->*text->member);
        else if (const auto* number = std::get_if<IntSetting>(&setting); number->member != &CWizardData::m_bClearLibraries)
            this->*number->member = CVantrelPreferences::GetInt(number->name, this->*number->member);
    }
    m_bRemoveLibsAboveQSYSInitial = CVantrelPreferences::GetInt("InstallRemoveLibsAboveQSYS", 0);
    m_strClientDir = GetLastInstallDirectory();
    m_strAppDataDir = GetAppDataDir();
    CString client = m_strClientDir;
    client.TrimRight("\\/");
    m_strLogDir = client + "\\setuplogs";
    for (const CString* folder : {&m_strClientDir, &m_strAppDataDir, &m_strLogDir})
        EnsureDirectoryExists(*folder, FALSE);
}

CWizardData::~CWizardData()
{
    for (const SavedSetting& setting : SavedSettings())
    {
        if (const auto* text = std::get_if<TextSetting>(&setting))
            CVantrelPreferences::SetString(text->name, this->*text->member, TRUE);
        else if (const auto* number = std::get_if<IntSetting>(&setting))
            CVantrelPreferences::SetInt(number->name, this->*number->member, TRUE);
    }
}

CString CWizardData::GetSSLProtocolValue() const
{
    static const std::pair<const char*, const char*> kValues[] = {
        {"Ssl2", "12"}, {"Ssl3", "48"}, {"Tls", "192"}, {"Tls11", "768"}, {"Tls12", "3072"}};
    for (const auto& [name, value] : kValues)
        if (m_strSSLProtocol == name)
            return value;
    return "0";
}

CString GetInstallTransferMethodName(int index)
{
    static const char* const kNames[] = {"WININET (unsecure)", "SSL (passive)",  "SSL (active)",
                                         "SSH (PSCP.exe)",     "SSH (SCP.exe)", "DISABLED"};
    return index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : "";
}

BOOL EnsureDirectoryExists(const CString& path, BOOL ask)
{
    CString folder = path;
    folder.TrimRight(' ');
    if (FolderFound(folder))
        return TRUE;
    IInstallMainWindow* main = GetAppWnd();
    const HWND owner = main ? main->GetSafeHwnd() : nullptr;
    if (ask && MsgBoxHWnd(owner, "The directory specified does not exist, create it now?", MB_YESNO | MB_ICONQUESTION,
                      "Directory not found") == IDNO)
        return FALSE;
    CreateDirectoryPath(folder);
    if (FolderFound(folder) || !ask)
        return TRUE;
    MsgBoxHWnd(owner, "Unable to create directory " + folder, MB_ICONERROR, "Cannot create directory");
    return FALSE;
}

CString BrowseForFolder(CWnd* owner, const CString& initialFolder, const CString& title)
{
    CString start = initialFolder;
    if (!start.IsEmpty() && start.Right(1) != "\\" && start.Right(1) != "/")
        start += "\\";
    QFileDialog dialog(owner ? owner->GetWidget() : nullptr, title.Q(), MapInstallerPath(start).Q());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return CString();
    const QString chosen = dialog.selectedFiles().constFirst();
    if (!QFileInfo(chosen).isDir())
        return CString();
    return CString(chosen.left(260));
}
