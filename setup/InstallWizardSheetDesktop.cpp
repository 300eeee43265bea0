// The client install's desktop side: the entries, icons and file type in this user's
// folders, the databases refreshed, and the manifest the uninstaller reads.
#include "ClientDesktop.h"
#include "InstallWizardSheet.h"
#include "LogLevels.h"
#include "VantrelSetupApp.h"
#include "globals.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace client_desktop;

namespace
{
void DesktopLog(const CString& text, int level, int line)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, "CInstallWizardSheet::CreateDesktopEntries");
}

// The program's icon at a size: the image's own when it ships one, else a drawn one.
QImage IconAt(const QString& folder, int size)
{
    QImage shipped(folder + QStringLiteral("/icons/kvd-vantrel-%1.png").arg(size));
    if (!shipped.isNull())
        return shipped;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(30, 90, 160));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    painter.setPen(QPen(Qt::white, std::max(1.0, size / 10.0)));
    painter.drawLine(QPointF(size * 0.25, size * 0.3), QPointF(size * 0.5, size * 0.75));
    painter.drawLine(QPointF(size * 0.5, size * 0.75), QPointF(size * 0.75, size * 0.3));
    return image;
}

bool Refresh(const CString& program, const std::vector<CString>& arguments)
{
    DWORD code = 0;
    const BOOL started = RunProcess(program, arguments, CString(), SW_HIDE, &code, nullptr, TRUE);
    if (!started || code != 0)
        DesktopLog(CString::Formatted("%s ended with %u", program.GetString(), static_cast<unsigned>(code)), LOG_ERROR,
                   __LINE__);
    return started && code == 0;
}
} // namespace

bool CInstallWizardSheet::WriteManifestFile(const QString& path, const QByteArray& content, const char* kind)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
    {
        m_installLog.WriteString("Unable to write " + CString(path));
        return false;
    }
    m_manifest.Add({QString::fromLatin1(kind), path});
    return true;
}

void CInstallWizardSheet::CreateDesktopEntries(const CString& folder, const CString& driverFolder)
{
    const QString F = folder.Q();
    const QString applications = DataHome() + QStringLiteral("/applications");
    const QString mime = DataHome() + QStringLiteral("/mime");
    // The folders this makes go again with the install; so does the defaults file unless
    // it was there before.
    for (const QString& made : {applications, DesktopFolder(), mime, DataHome() + QStringLiteral("/icons")})
        if (!QFileInfo::exists(made))
            m_manifest.Add({QStringLiteral("made"), made});
    const QString defaults = ConfigHome() + QStringLiteral("/mimeapps.list");
    m_manifest.Add({QStringLiteral("defaults"), defaults,
                    QFileInfo::exists(defaults) ? QStringLiteral("1") : QStringLiteral("0")});
    // The workbench finds the registered driver through ODBCSYSINI.
    QString exec = QuoteExecArgument(F + QStringLiteral("/Vantrel")) + QStringLiteral(" -s %u");
    if (!driverFolder.IsEmpty())
        exec = QStringLiteral("env ") + QuoteExecArgument(QStringLiteral("ODBCSYSINI=") + driverFolder.Q()) +
               QLatin1Char(' ') + exec;
    const QByteArray entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n"
                                            "Name=KVD Vantrel for Halvos\nComment=Performance analysis for Halvos "
                                            "hosts\nExec=%1\nIcon=kvd-vantrel\nTerminal=false\n"
                                            "Categories=Development;\nMimeType=%2;%3;\n")
                                 .arg(exec, QString::fromLatin1(kSchemeType), QString::fromLatin1(kZkmType))
                                 .toUtf8();
    const QByteArray uninstall =
        QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=Uninstall KVD Vantrel for Halvos\n"
                       "Exec=%1\nIcon=kvd-vantrel\nTerminal=false\nCategories=Development;\n")
            .arg(QuoteExecArgument(F + QStringLiteral("/VantrelUninstall")))
            .toUtf8();
    WriteManifestFile(applications + QLatin1Char('/') + QString::fromLatin1(kEntryName), entry, "entry");
    WriteManifestFile(applications + QLatin1Char('/') + QString::fromLatin1(kUninstallEntryName), uninstall, "entry");
    // The desktop's copy is marked trusted by the user's own right to start it.
    const QString desktop = DesktopFolder() + QLatin1Char('/') + QString::fromLatin1(kEntryName);
    if (WriteManifestFile(desktop, entry, "entry"))
        QFile::setPermissions(desktop, QFile::permissions(desktop) | QFileDevice::ExeOwner);
    for (int size : {16, 32, 48})
    {
        const QString icon = DataHome() + QStringLiteral("/icons/hicolor/%1x%1/apps/kvd-vantrel.png").arg(size);
        QDir().mkpath(QFileInfo(icon).path());
        if (IconAt(F, size).save(icon, "PNG"))
            m_manifest.Add({QStringLiteral("entry"), icon});
    }
    const QByteArray type =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n    <comment>Vantrel workbench file</comment>\n"
                       "    <glob pattern=\"*.zkm\"/>\n  </mime-type>\n</mime-info>\n")
            .arg(QString::fromLatin1(kZkmType))
            .toUtf8();
    WriteManifestFile(mime + QStringLiteral("/packages/kvd-vantrel.xml"), type, "entry");
    Refresh("update-desktop-database", {CString(applications)});
    Refresh("update-mime-database", {CString(mime)});
    for (const char* kind : {kSchemeType, kZkmType})
        Refresh("xdg-mime", {"default", kEntryName, kind});
    m_installLog.WriteString("Created the desktop entries in " + CString(applications));
}
