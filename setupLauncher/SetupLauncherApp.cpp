#include "SetupLauncherApp.h"

#include "ProcessHandles.h"
#include "Registry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

namespace
{
int Run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}
} // namespace

int CSetuplauncherApp::LauncherMessageBox(const QString& text, bool question)
{
    QMessageBox box(question ? QMessageBox::Question : QMessageBox::Information, QString::fromLatin1(kCaption), text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, QApplication::activeWindow());
    return box.exec();
}

std::vector<CSetuplauncherApp::Requirement> CSetuplauncherApp::ReadRequirements(const QString& text)
{
    std::vector<Requirement> required;
    for (QString line : text.split(QLatin1Char('\n')))
    {
        line = line.section(QLatin1Char('#'), 0, 0).simplified();
        if (line.isEmpty())
            continue;
        const Requirement requirement{line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1, 1)};
        bool named = false;
        for (const Requirement& known : required)
            named = named || known.package == requirement.package;
        if (!named)
            required.push_back(requirement);
    }
    return required;
}

std::vector<CSetuplauncherApp::Requirement>
CSetuplauncherApp::UnmetRequirements(const std::vector<Requirement>& required)
{
    std::vector<Requirement> unmet;
    for (const Requirement& requirement : required)
    {
        QString answer;
        const int code = Run(
            QStringLiteral("dpkg-query"),
            {QStringLiteral("-W"), QStringLiteral("-f=${db:Status-Status} ${Version}"), requirement.package}, &answer);
        const QString version = code == 0 ? InstalledVersion(answer) : QString();
        bool met = !version.isEmpty();
        if (met && !requirement.minimumVersion.isEmpty())
            met = Run(QStringLiteral("dpkg"), {QStringLiteral("--compare-versions"), version, QStringLiteral("ge"),
                                               requirement.minimumVersion}) == 0;
        if (!met)
            unmet.push_back(requirement);
    }
    return unmet;
}

QString CSetuplauncherApp::InstalledVersion(const QString& answer)
{
    const QString status = answer.section(QLatin1Char(' '), 0, 0);
    return status == QStringLiteral("installed") ? answer.section(QLatin1Char(' '), 1).trimmed() : QString();
}

bool CSetuplauncherApp::CheckPackages()
{
    QFile file(m_strFolder + QLatin1Char('/') + QString::fromLatin1(kPackagesFile));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const std::vector<Requirement> unmet = UnmetRequirements(ReadRequirements(QString::fromUtf8(file.readAll())));
    if (unmet.empty())
        return true;
    QStringList named;
    QStringList packages;
    for (const Requirement& requirement : unmet)
    {
        named << (requirement.minimumVersion.isEmpty() ? requirement.package
                                                       : requirement.package + QStringLiteral(" (") +
                                                             requirement.minimumVersion + QStringLiteral(" or newer)"));
        packages << requirement.package;
    }
    // The launcher installs nothing itself: the user runs the line with the rights it needs.
    LauncherMessageBox(QStringLiteral("The required packages ") + named.join(QStringLiteral(", ")) +
                           QStringLiteral(" were not found on this PC.\r\n\r\nTo install them run:\r\n"
                                          "apt-get install ") +
                           packages.join(QLatin1Char(' ')),
                       false);
    return false;
}

bool CSetuplauncherApp::CheckClientAccess()
{
    HKEY key = nullptr;
    char path[4096] = {};
    DWORD size = sizeof path;
    DWORD type = 0;
    bool registered = false;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kClientAccessKey, 0, KEY_READ | KEY_WOW64_64KEY, &key) == ERROR_SUCCESS)
    {
        registered = RegQueryValueExA(key, "InstallPath", nullptr, &type, reinterpret_cast<BYTE*>(path), &size) ==
                         ERROR_SUCCESS &&
                     type == REG_SZ && path[0] != '\0';
        RegCloseKey(key);
    }
    if (registered)
        return true;
    if (LauncherMessageBox(QStringLiteral("The client-access package was not found on this PC.  Install it now?"),
                           true) != QMessageBox::Yes)
        return false;
    // The image's own package, for this user only: nothing is elevated.
    const int code = Run(m_strFolder + QStringLiteral("/Ferrolink/fklinstall"), {});
    if (code == 0)
        return true;
    LauncherMessageBox(QStringLiteral("Unable to install the client-access package (rc %1)").arg(code), false);
    return false;
}

bool CSetuplauncherApp::CheckInstallerNotRunning()
{
    std::vector<DWORD> ids(36024);
    DWORD bytes = 0;
    if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes))
        return true;
    ids.resize(bytes / sizeof(DWORD));
    const QString own = QDir(m_strFolder).absolutePath();
    for (const DWORD id : ids)
    {
        // Only this user's processes open.
        const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
        if (!process)
            continue;
        char image[4096] = {};
        QString program = QStringLiteral("<unknown>");
        if (GetProcessImageFileName(process, image, sizeof image) > 0)
            program = QFileInfo(QString::fromUtf8(image)).absoluteFilePath();
        // An installer of this launcher's image: another image's installer is another install.
        if (QFileInfo(program).fileName().toUpper() != QString::fromLatin1(kInstaller).toUpper() ||
            QFileInfo(program).absolutePath() != own)
        {
            CloseHandle(process);
            continue;
        }
        if (LauncherMessageBox(QStringLiteral("An existing instance of the install program is already running.  Do "
                                              "you want to end it now?"),
                               true) != QMessageBox::Yes)
        {
            CloseHandle(process);
            return false;
        }
        const bool ended = platform::EndProcessGracefully(process, id);
        CloseHandle(process);
        if (!ended)
        {
            LauncherMessageBox(QStringLiteral("ERROR: An existing instance of the install program is already running "
                                              "on this PC and it could not be shut down.\r\nPlease end it now.  To do "
                                              "this you can end any InstallVantrel processes the system monitor "
                                              "lists.\r\n"),
                               false);
            return false;
        }
    }
    return true;
}

CSetuplauncherApp::InstallerStarter CSetuplauncherApp::s_installerStarter;

void CSetuplauncherApp::SetInstallerStarter(InstallerStarter starter)
{
    s_installerStarter = std::move(starter);
}

BOOL CSetuplauncherApp::InitInstance()
{
    CWinApp::InitInstance();
    if (m_strFolder.isEmpty())
        m_strFolder = QCoreApplication::applicationDirPath();
    if (!CheckPackages() || !CheckClientAccess() || !CheckInstallerNotRunning())
        return FALSE;
    // The installer beside the launcher, by its full path: never one found on PATH.
    const QString installer = m_strFolder + QLatin1Char('/') + QString::fromLatin1(kInstaller);
    if (s_installerStarter)
    {
        s_installerStarter(installer);
        return FALSE;
    }
    QProcess process;
    process.setWorkingDirectory(m_strFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(installer, {});
    if (!process.waitForStarted())
    {
        LauncherMessageBox(QStringLiteral("Unable to start install program InstallVantrel (rc %1)")
                               .arg(process.error() == QProcess::FailedToStart ? 2 : static_cast<int>(process.error())),
                           false);
        return FALSE;
    }
    process.waitForFinished(-1);
    return FALSE;
}
