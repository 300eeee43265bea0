#pragma once
// What an install leaves behind for this user, to compare before and after: the files of
// the XDG data and configuration folders and every value of the registry store.
// And the workbench's part of an install image, as install_image lays it out.
#include "ChildProcess.h"
#include "ClientDesktop.h"
#include "Registry.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <algorithm>
#include <vector>

// Every file below this user's data and configuration folders but the registry store's.
inline std::vector<QString> InstalledUserFiles()
{
    std::vector<QString> files;
    for (const QString& root : {client_desktop::DataHome(), client_desktop::ConfigHome()})
    {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            if (!path.endsWith(QStringLiteral("registry.db")) && !path.contains(QStringLiteral("registry.db-")))
                files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline void AddRegistryTree(HKEY root, const QString& path, QStringList& lines)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, path.toUtf8().constData(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
        return;
    for (DWORD index = 0;; ++index)
    {
        char name[512] = {};
        DWORD nameLength = sizeof name;
        BYTE data[4096] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        if (RegEnumValueA(opened, index, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS)
            break;
        lines << path + QLatin1Char('\\') + QString::fromUtf8(name) + QStringLiteral("=%1:").arg(type) +
                     QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), int(size)).toHex());
    }
    std::vector<QString> children;
    for (DWORD index = 0;; ++index)
    {
        char name[512] = {};
        DWORD length = sizeof name;
        if (RegEnumKeyExA(opened, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        children.push_back(QString::fromUtf8(name));
    }
    RegCloseKey(opened);
    for (const QString& child : children)
        AddRegistryTree(root, path.isEmpty() ? child : path + QLatin1Char('\\') + child, lines);
}

// Each value of the store's roots with its key, one line each, sorted; a key that holds
// nothing holds nothing to compare.
inline QStringList RegistryStoreLines()
{
    QStringList lines;
    for (const auto& [root, name] : {std::pair{HKEY_CLASSES_ROOT, "HKCR"}, std::pair{HKEY_CURRENT_USER, "HKCU"},
                                     std::pair{HKEY_LOCAL_MACHINE, "HKLM"}})
    {
        QStringList rootLines;
        AddRegistryTree(root, QString(), rootLines);
        for (const QString& line : rootLines)
            lines << QString::fromLatin1(name) + QLatin1Char('\\') + line;
    }
    lines.sort();
    return lines;
}

// The built workbench, its resource library and catalogues and the uninstaller in the
// image's AppFiles and MRIFiles folders; false when one cannot be copied.
inline bool LayWorkbenchImage(const QString& image)
{
    if (!QDir().mkpath(image + QStringLiteral("/AppFiles")) || !QDir().mkpath(image + QStringLiteral("/MRIFiles")))
        return false;
    const QDir bin(QFileInfo(ProgramPath(QStringLiteral("Vantrel"))).path());
    QStringList programs = {QStringLiteral("Vantrel"), QStringLiteral("VantrelUninstall")};
    programs += bin.entryList({QStringLiteral("*.mdb")}, QDir::Files);
    for (const QString& name : programs)
        if (!QFile::copy(bin.filePath(name), image + QStringLiteral("/AppFiles/") + name))
            return false;
    return QFile::copy(bin.filePath(QStringLiteral("libVantrelMRI.so")),
                       image + QStringLiteral("/MRIFiles/libVantrelMRI.so"));
}

// What differs between two sorted lists: "+ " for a line only after, "- " for one only before.
template <typename List>
QStringList ChangedLines(const List& before, const List& after)
{
    QStringList changed;
    for (const QString& line : after)
        if (!std::binary_search(before.begin(), before.end(), line))
            changed << QStringLiteral("+ ") + line;
    for (const QString& line : before)
        if (!std::binary_search(after.begin(), after.end(), line))
            changed << QStringLiteral("- ") + line;
    return changed;
}
