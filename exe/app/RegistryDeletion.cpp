#include "RegistryDeletion.h"

#include "NumberText.h"

namespace
{
constexpr const char* kRegistryDeletionParts[] = {"BASE", "JOB", "PEX"};
constexpr const char* kRegistryDeletionCodes[] = {"BA",       "CS",   "QX",      "VK",    "GV",    "ZG",
                                                  "ZGDEFECT", "ZGHA", "ZGHIPER", "ZGPEX", "ZGTAP", "ZGTMP"};
constexpr const char* kRegistryDeletionSwitches[] = {"DebugLog", "JOBVersionCheck", "StartupDebugLogging"};
} // namespace

BOOL DeleteRegistryValue(HKEY root, const CString& subkey, const CString& name)
{
    if (name.IsEmpty())
        return FALSE;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey.GetString(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return TRUE;
    const LSTATUS deleted = RegDeleteValueA(key, name.GetString());
    RegCloseKey(key);
    return deleted == ERROR_SUCCESS ? FALSE : TRUE;
}

std::vector<CString> GetResetSettingsValueNames()
{
    std::vector<CString> names;
    for (int release = 710; release <= 760; release += 10)
    {
        const CString number = IntToString(release);
        const CString version = "V7R" + IntToString((release / 10) % 10);
        for (const char* part : kRegistryDeletionParts)
        {
            const CString stem = CString(part) + "Minimum" + version + "Server" + number;
            names.push_back(stem + "BuildNumber");
            names.push_back(stem + "BuildReason");
        }
        names.push_back("Perf" + number + "Group");
        names.push_back("Perf" + number + "GroupLevel");
        for (const char* code : kRegistryDeletionCodes)
            names.push_back(CString(code) + number + "PTFs");
    }
    for (const char* name : kRegistryDeletionSwitches)
        names.push_back(name);
    return names;
}
