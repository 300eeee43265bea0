// The client side of an install on this PC, and the sheet's file and diagnostic operations
// it uses: ending running workbenches, copying the image's file sets, the version check,
// the desktop entries and the registry values the workbench reads.
#include "FileVersion.h"
#include "InstallWizardSheet.h"
#include "LogLevels.h"
#include "ProcessHandles.h"
#include "Registry.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"
#include "globals.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace
{
constexpr const char* kClientProductKey = "SOFTWARE\\Classes\\KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";
constexpr const char* kUninstallKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KVD Vantrel for Halvos Client";
constexpr const char* kProductName = "KVD Vantrel for Halvos";
constexpr const char* kInstalledOk = "Installed successfully.";
constexpr const char* kErrorsOccurred = "Errors have occurred.  The setup log file is located in %s";
constexpr const char* kSupport = "  If the problem remains, contact KVD support at support@kvd.example.";

void ClientLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}

// The major number of the file's version block, "" when it has none.
CString GetFileVersionMajor(const CString& path)
{
    const std::string name = path.ToStdString();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(name.c_str(), &handle);
    if (size == 0)
        return CString();
    std::vector<char> data(size);
    if (!GetFileVersionInfo(name.c_str(), handle, size, data.data()))
        return CString();
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!VerQueryValue(data.data(), "\\", reinterpret_cast<LPVOID*>(&info), &length) || !info)
        return CString();
    return CString::Formatted("%u", static_cast<unsigned>(info->dwFileVersionMS >> 16));
}
} // namespace

void CInstallWizardSheet::LogCallStack()
{
    void* frames[17] = {};
    const int count = backtrace(frames, 17);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i)
    {
        CString line = CString::Formatted("  STACK[%u] %p", static_cast<unsigned>(i - 1), frames[i]);
        const char* text = symbols ? symbols.get()[i] : nullptr;
        // "module(name+0xoffset) [address]"
        const char* open = text ? std::strchr(text, '(') : nullptr;
        const char* plus = open ? std::strchr(open, '+') : nullptr;
        if (open && plus && plus > open + 1)
        {
            const std::string mangled(open + 1, plus);
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> name(
                abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
            const unsigned long long offset = std::strtoull(plus + 1, nullptr, 16);
            line = CString::Formatted("  STACK[%u] %s + 0x%llX", static_cast<unsigned>(i - 1),
                                      status == 0 && name ? name.get() : mangled.c_str(), offset);
        }
        ClientLog(line, LOG_DEBUG, __LINE__, "LogCallStack");
    }
}

int CInstallWizardSheet::TerminateProcessesByName(const CString& name, const CString& folder)
{
    std::vector<DWORD> ids(36024);
    DWORD bytes = 0;
    if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes))
        return 1;
    ids.resize(bytes / sizeof(DWORD));
    const DWORD self = GetCurrentProcessId();
    for (const DWORD id : ids)
    {
        if (id == self)
            continue;
        // Only this user's processes open.
        const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
        if (!process)
            continue;
        char image[4096] = {};
        CString base = "<unknown>";
        QString program;
        if (GetProcessImageFileName(process, image, sizeof image) > 0)
        {
            program = QFileInfo(QString::fromUtf8(image)).absoluteFilePath();
            base = CString(QFileInfo(program).fileName());
        }
        const bool inFolder = folder.IsEmpty() || QFileInfo(program).absolutePath() == QDir(folder.Q()).absolutePath();
        if (base.MakeUpper() != name || !inFolder)
        {
            CloseHandle(process);
            continue;
        }
        // Asked to end first; ended after 5 s.
        const bool ended = platform::EndProcessGracefully(process, id);
        CloseHandle(process);
        if (!ended)
            return 0;
    }
    return 1;
}

BOOL CInstallWizardSheet::IsSameFileTime(const CString& first, const CString& second)
{
    const QFileInfo a(MapInstallerPath(first).Q());
    const QFileInfo b(MapInstallerPath(second).Q());
    if (!b.isReadable())
        return TRUE;
    if (!a.isReadable())
        return FALSE;
    return a.lastModified() == b.lastModified() ? TRUE : FALSE;
}

BOOL CInstallWizardSheet::CreateDirectoryReported(const CString& folder)
{
    if (CreateDirectoryPath(folder))
    {
        ReportStatus("CreateDirectory " + folder + " OK", -1);
        return TRUE;
    }
    ReportStatus("CreateDirectory " + folder + " FAILED: " + GetLastErrorText(), -1);
    return FALSE;
}

BOOL CInstallWizardSheet::CopyOneFile(const CString& source, const CString& target)
{
    const QString from = MapInstallerPath(source).Q();
    const QString to = MapInstallerPath(target).Q();
    QFile::remove(to);
    QFile file(from);
    if (file.copy(to))
    {
        // The copy keeps the source's permissions and time, so the program stays runnable
        // and a later install sees the same file.
        QFile copied(to);
        copied.setPermissions(QFileInfo(from).permissions());
        if (copied.open(QIODevice::ReadWrite))
            copied.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
        m_manifest.Add({QStringLiteral("file"), to});
        m_installLog.WriteString("Successfully copied " + source + " to " + target);
        ReportStatus("Copying " + source + " to " + target, -1);
        return TRUE;
    }
    m_installLog.WriteString(CString::Formatted("Error %d: Unable to copy ", static_cast<int>(file.error())) + source +
                             " to " + target + ";  " + CString(file.errorString()));
    return FALSE;
}

BOOL CInstallWizardSheet::CopyFolderFiles(const CString& source, const CString& target)
{
    const CString from = m_strImageFolder + source;
    CreateDirectoryReported(target);
    QStringList files;
    const QFileInfo info(from.Q());
    // A folder's files unless the last part names a file or pattern.
    const CString last = source.Mid(source.ReverseFind('/') + 1);
    if (last.Find('.') < 0 && last.Find('*') < 0)
    {
        for (const QFileInfo& entry : QDir(from.Q()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden))
            files << entry.absoluteFilePath();
    }
    else
    {
        // One file, or a pattern in its folder.
        QDir folder = info.dir();
        for (const QFileInfo& entry : folder.entryInfoList(QStringList{info.fileName()}, QDir::Files | QDir::Hidden))
            files << entry.absoluteFilePath();
    }
    for (const QString& file : files)
        if (!CopyOneFile(CString(file), target + CString(QFileInfo(file).fileName())))
        {
            m_bClientInstallFailed = TRUE;
            m_bError = TRUE;
            return FALSE;
        }
    return TRUE;
}

void CInstallWizardSheet::ApplyRegistryFiles(const CString& F)
{
    // The shipped files are read by the registry store itself; the second only after the
    // first applied.
    const CString admin = F + "VantrelAdmin.reg";
    const LSTATUS rc = platform::RegImportFile(admin.ToStdString());
    if (rc != ERROR_SUCCESS)
    {
        m_installLog.WriteString("Unable to apply registry entries from " + admin);
        m_installLog.WriteString(CString::Formatted("GetLastError returned = %ld", static_cast<long>(rc)));
        return;
    }
    m_installLog.WriteString("Applied client registry entries.");
    const CString user = F + "Vantrel.reg";
    if (platform::RegImportFile(user.ToStdString()) != ERROR_SUCCESS)
        m_installLog.WriteString("Unable to apply registry entries from " + user);
}

void CInstallWizardSheet::WriteManifest(const CString& F)
{
    // An earlier install's record into the same folder stays part of this one.
    CInstallManifest previous;
    const QString path = F.Q() + QString::fromLatin1(client_desktop::kManifestName);
    CInstallManifest::Read(path, previous);
    CInstallManifest merged = previous;
    for (const QStringList& line : m_manifest.Lines())
        merged.Add(line);
    if (!merged.Write(path))
        m_installLog.WriteString("Unable to write " + CString(path));
}

BOOL CInstallWizardSheet::ClientInstall()
{
    CVantrelWizData& settings = *m_pSettings;
    m_bClientInstallFailed = FALSE;
    m_manifest = CInstallManifest();
    m_installLog.WriteString("*********** CLIENT SIDE INSTALL ***********");
    CString folder = MapInstallerPath(settings.m_strClientDir);
    while (folder.GetLength() > 1 && folder[folder.GetLength() - 1] == QChar('/'))
        folder = folder.Left(folder.GetLength() - 1);
    const CString F = folder + "/";

    // The workbenches that run from the install folder: others of this user are other
    // installs and keep running.
    if (!TerminateProcessesByName("VANTREL", folder))
    {
        ReportStatus("ERROR: Vantrel GUI must be closed before installing", 2);
        m_installLog.WriteString(
            "ERROR: One or more instances of the Vantrel GUI are running on this machine and could "
            "not be shut down by this install program.");
        m_installLog.WriteString("Please end them now.  To do this you can end any Vantrel processes listed by the "
                                 "system monitor.");
        m_bClientInstallFailed = TRUE;
        return FALSE;
    }

    // The file sets of the image, in their order; the first gates the server updates,
    // resource library and licence texts.
    const BOOL appFiles = CopyFolderFiles("AppFiles", F);
    CopyFolderFiles("VantrelAdmin.reg", F);
    CopyFolderFiles("Vantrel.reg", F);
    CopyFolderFiles("AppFiles/VK/*", F + "VK/");
    CopyFolderFiles("AppFiles/CS/*", F + "CS/");
    if (appFiles)
    {
        static const char* const releases[] = {"540", "610", "710", "720", "730", "740", "750", "760"};
        for (const char* release : releases)
            CreateDirectoryReported(F + "ServerUpdates/" + release + "/");
        CopyFolderFiles("MRIFiles", F);
        for (const char* release : releases)
            for (const char* library : {"QZKMGUI", "ROVADEZ", "QZKMGV"})
            {
                const CString relative = CString("ServerUpdates/") + release + "/" + library;
                CopyFolderFiles(relative, F + relative + "/");
            }
        for (const char* relative : {"ServerUpdates/Zebrun", "ServerUpdates/IFSSupport_QShell"})
            CopyFolderFiles(relative, F + relative + "/");
        for (const QString& texts :
             QDir((m_strImageFolder + "license").Q()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            CopyFolderFiles("license/" + CString(texts), F + "license/" + CString(texts) + "/");
    }

    const CString programMajor = GetFileVersionMajor(F + "Vantrel");
    const CString libraryMajor = GetFileVersionMajor(F + "libVantrelMRI.so");
    if (programMajor != libraryMajor)
    {
        const CString text = "ERROR: The Vantrel version '" + programMajor +
                             "' does not match the libVantrelMRI.so version '" + libraryMajor + "' in " + F +
                             ".  Make sure that no Vantrel is running before running this installer." + kSupport;
        ReportStatus(text, -1);
        m_installLog.WriteString("End any running Vantrel before proceeding.");
        m_bClientInstallFailed = TRUE;
        WriteManifest(F);
        return FALSE;
    }

    const CString drivers = RegisterOdbcDriver();
    if (settings.m_bCreateShortcuts)
        CreateDesktopEntries(folder, drivers);

    ApplyRegistryFiles(F);

    if (settings.m_nInstallType != 1)
        WriteClientRegistryValues(folder);
    WriteManifest(F);

    m_installLog.WriteString("*********** END CLIENT SIDE INSTALL ***********");
    if (!m_bError)
    {
        m_nCurStatus = 1;
        ReportStatus(kInstalledOk, 1);
    }
    else
        ReportStatus(CString::Formatted(kErrorsOccurred, m_installLog.GetFilePath().GetString()), 2);
    return !m_bClientInstallFailed && !m_bError;
}

void CInstallWizardSheet::WriteRegistryValue(HKEY root, const CString& key, const CString& name, DWORD type,
                                             const BYTE* data, DWORD size)
{
    // One value in the 64-bit view (an empty name is the key's default value); the manifest
    // keeps the value it replaced, and the key when this made it.
    HKEY opened = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExA(root, key.GetString(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr, &opened,
                        &disposition) != ERROR_SUCCESS)
    {
        ClientLog("Unable to write the registry key " + key, LOG_ERROR, __LINE__, "WriteRegistryValue");
        return;
    }
    const QString rootText = QString::number(reinterpret_cast<quintptr>(root), 16);
    if (disposition == REG_CREATED_NEW_KEY)
        m_manifest.Add({QStringLiteral("key"), rootText, key.Q()});
    const char* valueName = name.IsEmpty() ? nullptr : name.GetString();
    std::vector<BYTE> old(65536);
    DWORD oldSize = static_cast<DWORD>(old.size());
    DWORD oldType = 0;
    QString kind = QStringLiteral("-");
    QString oldText;
    if (RegQueryValueExA(opened, valueName, nullptr, &oldType, old.data(), &oldSize) == ERROR_SUCCESS)
    {
        kind = QString::number(oldType);
        oldText = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(old.data()), static_cast<qsizetype>(oldSize)).toHex());
    }
    m_manifest.Add({QStringLiteral("value"), rootText, key.Q(), name.Q(), kind, oldText});
    RegSetValueExA(opened, valueName, 0, type, data, size);
    RegCloseKey(opened);
}

void CInstallWizardSheet::WriteClientRegistryValues(const CString& folder)
{
    const CString status = m_bClientInstallFailed ? "0" : "1";
    const CString command = "\"" + folder + "/Vantrel\", -s \"%1\"";
    const CString version = m_pSettings->m_strBuildText;
    const auto text = [this](HKEY root, const CString& key, const CString& name, const CString& value)
    {
        const QByteArray bytes = value.ToUtf8();
        WriteRegistryValue(root, key, name, REG_SZ, reinterpret_cast<const BYTE*>(bytes.constData()),
                           static_cast<DWORD>(bytes.size() + 1));
    };
    const auto number = [this](HKEY root, const CString& key, const CString& name, DWORD value)
    { WriteRegistryValue(root, key, name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value); };
    text(HKEY_LOCAL_MACHINE, kClientProductKey, "InstallDirectoryLast", folder);
    text(HKEY_LOCAL_MACHINE, kClientProductKey, "InstallStatus", status);
    text(HKEY_CLASSES_ROOT, "vantrel", "", "URL:Vantrel Protocol");
    text(HKEY_CLASSES_ROOT, "vantrel", "URL Protocol", " ");
    text(HKEY_CLASSES_ROOT, "vantrel\\DefaultIcon", "", "Vantrel,1");
    text(HKEY_CLASSES_ROOT, "vantrel\\shell\\open\\command", "", command);
    text(HKEY_CLASSES_ROOT, ".zkm\\shell\\open\\command", "", command);
    const CString history = "KVD.Vantrel\\" + FormatLocalTimestamp();
    text(HKEY_CLASSES_ROOT, history, "DisplayVersion", version);
    text(HKEY_CLASSES_ROOT, history, "InstallLocation", folder);
    text(HKEY_CLASSES_ROOT, history, "InstallStatus", status);
    text(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayIcon", folder + "/Vantrel");
    text(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName", kProductName);
    text(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayVersion", version);
    number(HKEY_LOCAL_MACHINE, kUninstallKey, "EstimatedSize", 64512);
    text(HKEY_LOCAL_MACHINE, kUninstallKey, "HelpLink", "https://www.kvd.example/vantrel");
    text(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallDate", CString(QDate::currentDate().toString("yyyyMMdd")));
    text(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallLocation", folder);
    number(HKEY_LOCAL_MACHINE, kUninstallKey, "NoModify", 1);
    number(HKEY_LOCAL_MACHINE, kUninstallKey, "NoRepair", 1);
    text(HKEY_LOCAL_MACHINE, kUninstallKey, "Publisher", "KVD (KVD Support)");
    text(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString", folder + "/VantrelUninstall");
}
