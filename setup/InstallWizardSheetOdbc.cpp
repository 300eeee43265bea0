// The client-access package's ODBC driver, registered for the installed workbench in a
// driver folder of its own (the system's drivers are registered there too, so that the
// workbench, started with ODBCSYSINI at that folder, still finds them).
#include "ClientDesktop.h"
#include "InstallWizardSheet.h"
#include "Registry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>

namespace
{
constexpr const char* kClientAccessKey = "SOFTWARE\\KVD\\Ferrolink\\CurrentVersion";

QString ClientAccessFolder()
{
    HKEY key = nullptr;
    char path[4096] = {};
    DWORD size = sizeof path;
    DWORD type = 0;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kClientAccessKey, 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return QString();
    const bool read =
        RegQueryValueExA(key, "InstallPath", nullptr, &type, reinterpret_cast<BYTE*>(path), &size) == ERROR_SUCCESS &&
        type == REG_SZ;
    RegCloseKey(key);
    return read ? QString::fromUtf8(path) : QString();
}
} // namespace

int client_desktop::RunOdbcinst(const QStringList& arguments, const QString& driverFolder, QString* output)
{
    QProcess process;
    if (!driverFolder.isEmpty())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ODBCSYSINI"), driverFolder);
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral("odbcinst"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}

CString CInstallWizardSheet::RegisterOdbcDriver()
{
    const QString library = ClientAccessFolder() + QStringLiteral("/libfklodbc.so");
    if (!QFileInfo::exists(library))
    {
        m_installLog.WriteString("The client-access package's ODBC driver was not found; no driver was registered.");
        return CString();
    }
    const QString folder = client_desktop::DriverFolder();
    QDir().mkpath(folder);
    // The system's drivers first, then ours.
    QString system;
    client_desktop::RunOdbcinst({QStringLiteral("-q"), QStringLiteral("-d")}, QString(), &system);
    QString drivers;
    for (QString name : system.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        name = name.trimmed().remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        QString section;
        if (name.isEmpty() || name == QString::fromLatin1(client_desktop::kDriverName) ||
            client_desktop::RunOdbcinst({QStringLiteral("-q"), QStringLiteral("-d"), QStringLiteral("-n"), name},
                                        QString(), &section) != 0)
            continue;
        QStringList kept;
        for (const QString& line : section.split(QLatin1Char('\n')))
            if (!line.startsWith(QStringLiteral("UsageCount")))
                kept << line;
        drivers += kept.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    drivers += QStringLiteral("[%1]\nDescription=%1\nDriver=%2\n")
                   .arg(QString::fromLatin1(client_desktop::kDriverName), library);
    const QString templateFile = folder + QStringLiteral("/install-drivers.ini");
    QFile file(templateFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(drivers.toUtf8()) < 0)
        return CString();
    file.close();
    const int code = client_desktop::RunOdbcinst(
        {QStringLiteral("-i"), QStringLiteral("-d"), QStringLiteral("-f"), templateFile}, folder, nullptr);
    QFile::remove(templateFile);
    if (code != 0)
    {
        m_installLog.WriteString(CString::Formatted("odbcinst ended with %d; no driver was registered.", code));
        return CString();
    }
    m_manifest.Add({QStringLiteral("driver"), QString::fromLatin1(client_desktop::kDriverName), folder});
    m_installLog.WriteString("Registered the " + CString(client_desktop::kDriverName) + " in " + CString(folder));
    return CString(folder);
}
