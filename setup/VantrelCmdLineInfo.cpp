#include "VantrelCmdLineInfo.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int CVantrelCmdLineInfo::LeadingInteger(const CString& text)
{
    const QByteArray bytes = text.ToUtf8();
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(bytes.constData(), &end, 10);
    if (end == bytes.constData() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

void CVantrelCmdLineInfo::ParseParam(const char* param, BOOL, BOOL)
{
    const CString typed(param ? param : "");
    CString lower = typed;
    lower.MakeLower();
    // Every test applies; a later parameter overwrites what an earlier one set.
    if (lower == "server")
        m_nRunMode = RunServer;
    if (lower == "silent")
        m_nRunMode = RunSilent;
    if (lower == "hidegui")
        m_bHideGUI = TRUE;
    // The keyword and the one separator character after it, whatever it is, are skipped.
    if (lower.Left(10) == "installdir")
        m_strInstallDir = typed.Mid(11);
    if (lower.Left(6) == "logdir")
        m_strLogDir = typed.Mid(7);
    if (lower.Left(11) == "installfrom")
        m_nInstallFrom = LeadingInteger(typed.Mid(12));
}
