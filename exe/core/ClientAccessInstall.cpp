#include "ClientAccessInstall.h"

#include "VantrelReg.h"

BOOL RegisterClientAccessInstall(const CString& installPath)
{
    LONG status = 0;
    const std::pair<const char*, CString> texts[] = {
        {"InstallPath", installPath},
        {"ProductId", kNewClientAccessProduct},
        {"Version", "1"},
        {"Release", "1"},
        {"ModificationLevel", "0"},
        {"CurrentFixLevel", "29"},
    };
    BOOL written = TRUE;
    for (const auto& [name, value] : texts)
        written = CVantrelReg::WriteString(HKEY_LOCAL_MACHINE, kClientAccessKey, name, value, status) && written;
    written = CVantrelReg::WriteDWORD(HKEY_LOCAL_MACHINE, kDotNet4Key, "Install", 1, status) && written;
    written = CVantrelReg::WriteString(HKEY_LOCAL_MACHINE, kDotNet4Key, "Version", "4.8", status) && written;
    return written;
}
