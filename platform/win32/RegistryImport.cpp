// Reading back what RegExportKey writes: REGEDIT4 text with [key] sections and
// "name"=value lines of strings, dwords and hex bytes.
#include "Registry.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
HKEY RootNamed(const std::string& name)
{
    for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        if (platform::RootKeyName(root) == name)
            return root;
    return nullptr;
}

// The quoted text at position (after its opening quote); false when it does not end.
bool ReadQuoted(const std::string& line, size_t& at, std::string& text)
{
    for (; at < line.size(); ++at)
    {
        if (line[at] == '\\' && at + 1 < line.size())
            text += line[++at];
        else if (line[at] == '"')
        {
            ++at;
            return true;
        }
        else
            text += line[at];
    }
    return false;
}

bool ReadHex(const std::string& text, std::string& bytes)
{
    size_t at = 0;
    while (at < text.size())
    {
        const size_t comma = text.find(',', at);
        const std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        char* end = nullptr;
        const unsigned long value = std::strtoul(item.c_str(), &end, 16);
        if (item.empty() || *end != '\0' || value > 0xFF)
            return false;
        bytes += static_cast<char>(value);
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    return true;
}
} // namespace

namespace platform
{
LSTATUS RegImportFile(const std::string& filePath)
{
    std::ifstream in(filePath, std::ios::binary);
    if (!in)
        return ERROR_FILE_NOT_FOUND;
    HKEY current = nullptr;
    LSTATUS result = ERROR_SUCCESS;
    std::string line;
    bool first = true;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first)
        {
            first = false;
            if (line != "REGEDIT4")
                return ERROR_INVALID_DATA;
            continue;
        }
        if (line.empty())
            continue;
        if (line.front() == '[' && line.back() == ']')
        {
            if (current)
                RegCloseKey(current);
            current = nullptr;
            const std::string path = line.substr(1, line.size() - 2);
            const size_t slash = path.find('\\');
            const HKEY root = RootNamed(path.substr(0, slash));
            if (!root || slash == std::string::npos ||
                RegCreateKeyExA(root, path.substr(slash + 1).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &current,
                                nullptr) != ERROR_SUCCESS)
            {
                result = ERROR_INVALID_DATA;
                break;
            }
            continue;
        }
        std::string name;
        size_t at = 0;
        if (line[0] == '@')
            at = 1;
        else if (line[0] != '"' || !ReadQuoted(line, ++at, name))
        {
            result = ERROR_INVALID_DATA;
            break;
        }
        if (!current || at >= line.size() || line[at] != '=')
        {
            result = ERROR_INVALID_DATA;
            break;
        }
        const std::string value = line.substr(at + 1);
        DWORD type = REG_SZ;
        std::string data;
        bool ok = true;
        if (!value.empty() && value[0] == '"')
        {
            size_t from = 1;
            ok = ReadQuoted(value, from, data) && from == value.size();
            data += '\0';
        }
        else if (value.rfind("dword:", 0) == 0 && value.size() == 14)
        {
            char* end = nullptr;
            const DWORD number = static_cast<DWORD>(std::strtoul(value.c_str() + 6, &end, 16));
            ok = *end == '\0';
            type = REG_DWORD;
            data.assign(reinterpret_cast<const char*>(&number), sizeof number);
        }
        else if (value.rfind("hex:", 0) == 0)
        {
            type = REG_BINARY;
            ok = ReadHex(value.substr(4), data);
        }
        else if (value.rfind("hex(", 0) == 0 && value.find("):") != std::string::npos)
        {
            type = static_cast<DWORD>(std::strtoul(value.c_str() + 4, nullptr, 10));
            ok = ReadHex(value.substr(value.find("):") + 2), data);
        }
        else
            ok = false;
        if (!ok)
        {
            result = ERROR_INVALID_DATA;
            break;
        }
        RegSetValueExA(current, name.empty() ? nullptr : name.c_str(), 0, type,
                       reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()));
    }
    if (current)
        RegCloseKey(current);
    return result;
}
} // namespace platform
