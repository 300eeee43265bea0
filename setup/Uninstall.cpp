#include "Uninstall.h"

#include "ClientDesktop.h"
#include "InstallWizardSheet.h"
#include "Registry.h"
#include "UserFolders.h"
#include "globals.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <vector>

namespace
{
constexpr const char* kProductKeys[] = {
    "SOFTWARE\\Classes\\KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KVD Vantrel for Halvos Client",
};
constexpr const char* kClassKeys[] = {"vantrel", ".zkm", "KVD.Vantrel"};

HKEY RootOf(const QString& text)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(text.toULongLong(nullptr, 16)));
}

bool KeyIsEmpty(HKEY root, const QByteArray& key)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, key.constData(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
        return false;
    DWORD subKeys = 0;
    DWORD values = 0;
    RegQueryInfoKeyA(opened, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(opened);
    return subKeys == 0 && values == 0;
}

void RestoreValue(const QStringList& line)
{
    // value <root> <key> <name> <kind> <old>
    if (line.size() < 6)
        return;
    HKEY opened = nullptr;
    const QByteArray key = line[2].toUtf8();
    if (RegOpenKeyExA(RootOf(line[1]), key.constData(), 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
        return;
    const QByteArray name = line[3].toUtf8();
    const char* valueName = name.isEmpty() ? nullptr : name.constData();
    if (line[4] == QStringLiteral("-"))
        RegDeleteValueA(opened, valueName);
    else
    {
        const QByteArray old = QByteArray::fromHex(line[5].toLatin1());
        RegSetValueExA(opened, valueName, 0, line[4].toUInt(), reinterpret_cast<const BYTE*>(old.constData()),
                       static_cast<DWORD>(old.size()));
    }
    RegCloseKey(opened);
}

// The files the desktop's tools make from ours: the entries' cache and the type database.
bool IsGenerated(const QString& madeFolder, const QString& file)
{
    if (QFileInfo(file).fileName() == QStringLiteral("mimeinfo.cache"))
        return true;
    const QString relative = QDir(madeFolder).relativeFilePath(file);
    return madeFolder.endsWith(QStringLiteral("/mime")) && !relative.startsWith(QStringLiteral("packages/"));
}

// A folder the install made goes when nothing but generated files is left in it.
bool RemoveMadeFolder(const QString& folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (!IsGenerated(folder, it.next()))
            return false;
    return QDir(folder).removeRecursively();
}

// The install's default-program lines leave the defaults file; a file the install made
// goes once nothing else is in it.
void RestoreDefaults(const QString& path, bool existed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString entry = QString::fromLatin1(client_desktop::kEntryName);
    QStringList kept;
    bool content = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
    {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.contains(QLatin1Char('=')) && (value == entry || value == entry + QLatin1Char(';')))
            continue;
        content = content || (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('[')));
        kept << line;
    }
    file.close();
    if (!existed && !content)
    {
        QFile::remove(path);
        return;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(kept.join(QLatin1Char('\n')).toUtf8());
}

// An entry whose text names the folder (its Exec line).
bool NamesFolder(const QString& path, const QString& folder)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(folder);
}

// A value whose current text names the folder.
bool ValueNamesFolder(const QStringList& line, const QString& folder)
{
    if (line.size() < 4)
        return false;
    HKEY opened = nullptr;
    const QByteArray key = line[2].toUtf8();
    if (RegOpenKeyExA(RootOf(line[1]), key.constData(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
        return false;
    const QByteArray name = line[3].toUtf8();
    char data[4096] = {};
    DWORD size = sizeof data - 1;
    DWORD type = 0;
    const bool read = RegQueryValueExA(opened, name.isEmpty() ? nullptr : name.constData(), nullptr, &type,
                                       reinterpret_cast<BYTE*>(data), &size) == ERROR_SUCCESS;
    RegCloseKey(opened);
    return read && type == REG_SZ && QString::fromUtf8(data).contains(folder);
}

bool SameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}
} // namespace

UninstallResult UninstallClient(const QString& folder)
{
    UninstallResult result;
    const QString F = QDir::cleanPath(folder);
    if (!CInstallWizardSheet::TerminateProcessesByName("VANTREL", CString(F)))
        result.stayed << QStringLiteral("a running Vantrel in ") + F;

    // This install's history keys go; another install's stay while its folder exists.
    bool another = false;
    HKEY history = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, "KVD.Vantrel", 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, &history) == ERROR_SUCCESS)
    {
        std::vector<std::string> mine;
        for (DWORD index = 0;; ++index)
        {
            char name[256] = {};
            DWORD length = sizeof name;
            if (RegEnumKeyExA(history, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            HKEY install = nullptr;
            char location[4096] = {};
            DWORD size = sizeof location;
            if (RegOpenKeyExA(history, name, 0, KEY_READ | KEY_WOW64_64KEY, &install) == ERROR_SUCCESS)
            {
                RegQueryValueExA(install, "InstallLocation", nullptr, nullptr, reinterpret_cast<BYTE*>(location),
                                 &size);
                RegCloseKey(install);
            }
            const QString place = QString::fromUtf8(location);
            if (SameFolder(place, F))
                mine.emplace_back(name);
            else if (!place.isEmpty() && QFileInfo(place).isDir())
                another = true;
        }
        for (const std::string& name : mine)
            RegDeleteTreeA(history, name.c_str());
        RegCloseKey(history);
    }

    // With another install left, what both share (entries, values) is undone only where it
    // still names this folder.
    CInstallManifest manifest;
    CInstallManifest::Read(F + QLatin1Char('/') + QString::fromLatin1(client_desktop::kManifestName), manifest);
    bool entries = false;
    const auto& lines = manifest.Lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    {
        const QStringList& line = *it;
        if (line.isEmpty())
            continue;
        if ((line[0] == QStringLiteral("file") || line[0] == QStringLiteral("entry")) && line.size() > 1)
        {
            const bool entry = line[0] == QStringLiteral("entry");
            entries = entries || entry;
            if (entry && another && !NamesFolder(line[1], F))
                continue;
            if (QFileInfo::exists(line[1]) && !QFile::remove(line[1]))
                result.stayed << line[1];
        }
        else if (line[0] == QStringLiteral("value"))
        {
            if (!another || ValueNamesFolder(line, F))
                RestoreValue(line);
        }
        else if (line[0] == QStringLiteral("driver") && line.size() > 2)
        {
            // Registered by this install: unregistered, and only then.
            if (client_desktop::RunOdbcinst({QStringLiteral("-u"), QStringLiteral("-d"), QStringLiteral("-n"), line[1]},
                                            line[2], nullptr) != 0)
                result.stayed << QStringLiteral("the ODBC driver ") + line[1];
        }
        else if (line[0] == QStringLiteral("made") && line.size() > 1)
            RemoveMadeFolder(line[1]);
        else if (line[0] == QStringLiteral("defaults") && line.size() > 2 && !another)
            RestoreDefaults(line[1], line[2] == QStringLiteral("1"));
        else if (line[0] == QStringLiteral("key") && line.size() > 2)
        {
            const QByteArray key = line[2].toUtf8();
            if (KeyIsEmpty(RootOf(line[1]), key))
                RegDeleteKeyA(RootOf(line[1]), key.constData());
        }
    }
    // The databases of the folders that stay are made again without the install's files.
    const QString data = client_desktop::DataHome();
    DWORD code = 0;
    if (entries && QFileInfo::exists(data + QStringLiteral("/applications")))
        RunProcess("update-desktop-database", {CString(data + QStringLiteral("/applications"))}, CString(), SW_HIDE,
                   &code, nullptr, TRUE);
    if (entries && QFileInfo::exists(data + QStringLiteral("/mime")))
        RunProcess("update-mime-database", {CString(data + QStringLiteral("/mime"))}, CString(), SW_HIDE, &code,
                   nullptr, TRUE);

    if (!QDir(F).removeRecursively())
        result.stayed << F;

    result.lastInstall = !another;
    if (result.lastInstall)
    {
        for (const char* key : kProductKeys)
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
        for (const char* key : kClassKeys)
            RegDeleteTreeA(HKEY_CLASSES_ROOT, key);
        RegDeleteTreeA(HKEY_CURRENT_USER, "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX");
        for (const QString& own : {QString::fromStdString(UserDataFolder()) + QStringLiteral("/Vantrel"),
                                   client_desktop::ConfigHome() + QStringLiteral("/KVD/Vantrel")})
            if (QFileInfo::exists(own) && !QDir(own).removeRecursively())
                result.stayed << own;
    }
    return result;
}
