#pragma once
// The client's place on this user's desktop: freedesktop entries for the workbench (link
// scheme and file type) and its uninstaller, icons, the .zkm type, and the manifest of
// everything an install made, which the uninstaller undoes in reverse.
#include "CString.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace client_desktop
{
constexpr const char* kEntryName = "kvd-vantrel.desktop";
constexpr const char* kUninstallEntryName = "kvd-vantrel-uninstall.desktop";
constexpr const char* kZkmType = "application/x-vantrel-zkm";
constexpr const char* kSchemeType = "x-scheme-handler/vantrel";
constexpr const char* kManifestName = "VantrelInstall.manifest";
constexpr const char* kDriverName = "Ferrolink ODBC Driver";

// $XDG_DATA_HOME, else ~/.local/share; $XDG_CONFIG_HOME, else ~/.config.
QString DataHome();
QString ConfigHome();
// The installed workbench's ODBC driver folder: ConfigHome()/KVD/Vantrel/odbc.
QString DriverFolder();
// The user's desktop folder: XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop.
QString DesktopFolder();
// One argument of an Exec line by the Desktop Entry rules, then escaped as a string value.
QString QuoteExecArgument(const QString& argument);
// The Exec line's arguments as a desktop would split them (quotes and escapes undone);
// field codes stay as they are.
QStringList SplitExecLine(const QString& value);
// odbcinst with its arguments, with ODBCSYSINI at the driver folder when one is given; its
// exit code (-1 when it did not run) and output.
int RunOdbcinst(const QStringList& arguments, const QString& driverFolder, QString* output);
} // namespace client_desktop

// The record of one install, one line a change: "file <path>", "folder <path>", "entry
// <path>", "value <root> <key> <name> <kind> <old>" (kind "-" when there was none), "key
// <root> <key>", "driver <name>"; fields are separated by tabs.
class CInstallManifest
{
public:
    void Add(const QStringList& fields) { m_lines.push_back(fields); }
    const std::vector<QStringList>& Lines() const { return m_lines; }
    bool Write(const QString& path) const;
    static bool Read(const QString& path, CInstallManifest& manifest);

private:
    std::vector<QStringList> m_lines;
};
