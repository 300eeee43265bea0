#include "ConnectionRows.h"

#include <cstdio>
#include <cstdlib>

CString CapitalizeSystemName(const CString& name)
{
    if (name.IsEmpty())
        return name;
    CString rest = name.Mid(1);
    rest.MakeLower();
    CString first = name.Left(1);
    first.MakeUpper();
    return first + rest;
}

void SplitSystemCacheEntry(const CString& entry, CString& name, CString& release)
{
    const int mark = entry.Find(" - V");
    if (mark < 0)
    {
        name = entry;
        release.Empty();
        return;
    }
    name = entry.Left(mark);
    release = entry.Mid(mark + 3) + "M0";
}

CString ReleaseFromLevelNumber(DWORD level)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(level));
    CString text(digits);
    if (text.GetLength() == 5)
        text = "0" + text;
    if (text.GetLength() != 6)
        return CString();
    const auto part = [&text](int at)
    { return CString::Formatted("%d", std::strtol(text.Mid(at, 2).GetString(), nullptr, 10)); };
    CString release = "V" + part(0) + "R" + part(2) + "M" + part(4);
    return release == "V0R0M0" ? CString() : release;
}

CString SignonModeText(DWORD mode)
{
    if (mode == 0 || mode == 3)
        return "Use Windows ID";
    if (mode == 1)
        return "Set specific user ID";
    return "Prompt every time";
}

CString SignonModeUser(DWORD mode, const CString& windowsUser, const CString& userId)
{
    if (mode == 0 || mode == 3)
        return windowsUser;
    if (mode == 1)
        return userId;
    return CString();
}

CString TransferMethodCellText(const CString& stored)
{
    return stored == "SSH (using Putty's PSCP)" ? CString("SSH") : stored;
}
