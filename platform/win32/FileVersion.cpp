#include "FileVersion.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QFile>
#include <QtCore/QList>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The version data: the fixed record, then "name\0value\0" pairs, then one more NUL.
struct ParsedBlock
{
    VS_FIXEDFILEINFO fixed;
    QList<QPair<QByteArray, QByteArray>> fields;
};

bool ParseVersionNumbers(const QByteArray& text, DWORD& high, DWORD& low)
{
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 4)
        return false;
    DWORD numbers[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok);
        if (!ok || value > 0xFFFF)
            return false;
        numbers[i] = value;
    }
    high = (numbers[0] << 16) | numbers[1];
    low = (numbers[2] << 16) | numbers[3];
    return true;
}

// One candidate after the prefix: "FileVersion=…;ProductVersion=…;Build=…;END".
bool ParseBlock(QByteArrayView rest, ParsedBlock& block)
{
    // A block is short; looking further would scan the whole file for each candidate.
    const qsizetype end = rest.first(std::min<qsizetype>(rest.size(), 512)).indexOf(QByteArrayView(";END"));
    if (end < 0)
        return false;
    const QByteArray body = rest.first(end).toByteArray();
    if (body.contains('\0'))
        return false;
    ParsedBlock parsed;
    bool haveFile = false;
    for (const QByteArray& field : body.split(';'))
    {
        const qsizetype equals = field.indexOf('=');
        if (equals <= 0)
            return false;
        const QByteArray name = field.left(equals);
        const QByteArray value = field.mid(equals + 1);
        if (name == "FileVersion")
            haveFile = ParseVersionNumbers(value, parsed.fixed.dwFileVersionMS, parsed.fixed.dwFileVersionLS);
        else if (name == "ProductVersion" &&
                 !ParseVersionNumbers(value, parsed.fixed.dwProductVersionMS, parsed.fixed.dwProductVersionLS))
            return false;
        parsed.fields.append({name, value});
    }
    if (!haveFile)
        return false;
    parsed.fixed.dwSignature = VS_FFI_SIGNATURE;
    parsed.fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
    block = parsed;
    return true;
}

// The first complete block of the file. Code that searches for blocks holds the
// prefix as a text of its own, so every occurrence is tried until one parses.
bool ReadBlock(LPCSTR fileName, ParsedBlock& block)
{
    if (!fileName || !*fileName)
        return false;
    QFile file(QString::fromUtf8(fileName));
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return false;
    const uchar* mapped = file.map(0, file.size());
    QByteArray copy;
    QByteArrayView data;
    if (mapped)
        data = QByteArrayView(reinterpret_cast<const char*>(mapped), file.size());
    else
    {
        copy = file.readAll();
        data = QByteArrayView(copy);
    }
    const QByteArrayView prefix("VANTREL-VERSION-BLOCK;");
    for (qsizetype at = data.indexOf(prefix); at >= 0; at = data.indexOf(prefix, at + 1))
        if (ParseBlock(data.sliced(at + prefix.size()), block))
            return true;
    return false;
}

QByteArray Serialize(const ParsedBlock& block)
{
    QByteArray data(reinterpret_cast<const char*>(&block.fixed), sizeof(VS_FIXEDFILEINFO));
    for (const auto& [name, value] : block.fields)
    {
        data += name;
        data += '\0';
        data += value;
        data += '\0';
    }
    data += '\0';
    return data;
}
} // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle)
{
    if (handle)
        *handle = 0;
    ParsedBlock block;
    if (!ReadBlock(fileName, block))
        return 0;
    return static_cast<DWORD>(Serialize(block).size());
}

BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD, DWORD length, LPVOID data)
{
    ParsedBlock block;
    if (!data || !ReadBlock(fileName, block))
        return FALSE;
    const QByteArray bytes = Serialize(block);
    if (length < static_cast<DWORD>(bytes.size()))
        return FALSE;
    std::memcpy(data, bytes.constData(), static_cast<size_t>(bytes.size()));
    return TRUE;
}

BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length)
{
    if (!block || !subBlock || !buffer)
        return FALSE;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(block);
    if (fixed->dwSignature != VS_FFI_SIGNATURE)
        return FALSE;
    const QByteArray path(subBlock);
    if (path == "\\" || path.isEmpty())
    {
        *buffer = const_cast<VS_FIXEDFILEINFO*>(fixed);
        if (length)
            *length = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    const QList<QByteArray> parts = path.split('\\');
    // "", "StringFileInfo", language, name
    if (parts.size() != 4 || !parts[0].isEmpty() || parts[1].compare("StringFileInfo", Qt::CaseInsensitive) != 0)
        return FALSE;
    const char* at = static_cast<const char*>(block) + sizeof(VS_FIXEDFILEINFO);
    while (*at)
    {
        const char* value = at + std::strlen(at) + 1;
        if (parts[3].compare(at, Qt::CaseInsensitive) == 0)
        {
            *buffer = const_cast<char*>(value);
            if (length)
                *length = static_cast<UINT>(std::strlen(value) + 1);
            return TRUE;
        }
        at = value + std::strlen(value) + 1;
    }
    return FALSE;
}

namespace
{
// The fourth version number of the file's fixed version, "" without one.
std::string FileBuildNumber(const std::string& path)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    if (size == 0)
        return std::string();
    std::vector<char> data(size);
    if (!GetFileVersionInfoA(path.c_str(), handle, size, data.data()))
        return std::string();
    void* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), "\\", &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return std::string();
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    if (info->dwSignature != VS_FFI_SIGNATURE)
        return std::string();
    return std::to_string(info->dwFileVersionLS & 0xFFFF);
}
} // namespace

namespace platform
{
std::string ClientBuildOfFiles(const std::string& programPath, const std::string& resourceLibraryPath)
{
    const std::string program = FileBuildNumber(programPath);
    if (program.empty() || program != FileBuildNumber(resourceLibraryPath))
        return "C00000";
    return "C" + std::string(program.size() < 5 ? 5 - program.size() : 0, '0') + program;
}
} // namespace platform
