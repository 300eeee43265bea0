#include "RegistryKeyTree.h"

#include <vector>

namespace
{
bool RegDeleteKeyExists(HKEY root, const CString& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

void RegDeleteSubkeys(HKEY root, const CString& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    std::vector<CString> names;
    for (DWORD index = 0;; ++index)
    {
        char name[256] = {};
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name);
    }
    RegCloseKey(key);
    for (const CString& name : names)
    {
        const CString child = path + "\\" + name;
        RegDeleteSubkeys(root, child);
        RegDeleteKeyA(root, child.GetString());
    }
}
} // namespace

BOOL DeleteRegistryKeyTree(HKEY root, const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        if (!RegDeleteKeyExists(root, path))
            return TRUE;
        RegDeleteSubkeys(root, path);
        RegDeleteKeyA(root, path.GetString());
    }
    return !RegDeleteKeyExists(root, path);
}
