#include "MappingsBuilder.h"

#include "AppLog.h"
#include "Registry.h"

#include <climits>

namespace
{
struct RuntimeKey
{
    const char* path;
    REGSAM view;
};
const RuntimeKey kRuntimeKeys[] = {
    {"SOFTWARE\\JavaSoft\\Java Runtime Environment", KEY_WOW64_64KEY},
    {"SOFTWARE\\WOW6432Node\\JavaSoft\\Java Runtime Environment", KEY_WOW64_32KEY},
    {"SOFTWARE\\Ombrin\\JRE", KEY_WOW64_64KEY},
};
constexpr DWORD kNameChars = 256;

// True when the candidate's numbers are greater than the best's at the first place they differ.
bool IsNewer(const CString& candidate, const CString& best)
{
    const std::array<int, 4> a = ParseVersionNumbers(candidate);
    const std::array<int, 4> b = ParseVersionNumbers(best);
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return a[i] > b[i];
    return false;
}
} // namespace

std::array<int, 4> ParseVersionNumbers(const CString& version)
{
    std::array<int, 4> numbers{0, 0, 0, 0};
    size_t stored = 0;
    long long buffer = 0;
    bool digits = false;
    const auto store = [&]
    {
        numbers[stored++] = static_cast<int>(buffer);
        buffer = 0;
        digits = false;
    };
    for (int i = 0; i < version.GetLength() && stored < numbers.size(); ++i)
    {
        const char c = version[i].toLatin1();
        if (c >= '0' && c <= '9')
        {
            // A run of digits too long for a number stays at the largest one.
            buffer = buffer * 10 + (c - '0');
            if (buffer > INT_MAX)
                buffer = INT_MAX;
            digits = true;
        }
        else if ((c == '.' || c == '_') && digits)
            store();
    }
    if (digits && stored < numbers.size())
        store();
    return numbers;
}

void CMappingsBuilder::AddToLog(const CString& text)
{
    CVantrelLog::AddToLog(text, LOG_DEBUG, "mappingsBuilder", __LINE__, "CMappingsBuilder::AddToLog");
    m_strRunLog += text + "\r\n";
}

BOOL CMappingsBuilder::RunAndLog(const CString& command, int* exitCode, const CString& logText, const CString& input)
{
    int code = -1;
    if (exitCode)
        *exitCode = -1;
    if (!m_process.Run(command, CString(), SW_HIDE, &code, TRUE, input))
        return FALSE;
    if (exitCode)
        *exitCode = code;
    AddToLog(logText.IsEmpty() ? command : logText);
    AddToLog(CString::Formatted("rc=%d", code));
    AddToLog(m_process.m_strOutput);
    return TRUE;
}

CString CMappingsBuilder::KeyToolExitText(int code, const CString& managerHost)
{
    switch (code)
    {
    case 1:
        return "Internal error: Incorrect number of parameters passed to ViVaroZuvi.jar or unhandled java exception "
               "in ViVaroZuvi.jar.";
    case 2:
        return "Unable to connect to the system manager " + managerHost +
               ".\r\nProbable causes:\r\n1.  The System manager is not really connected.\r\n"
               "2.  A firewall is blocking access.\r\n3.  You may need to reconfigure your Halvos so that the primary "
               "host name for the System Manager is fully qualified in the TCP configuration records.\r\n"
               "4.  You may need to add the domain of the System Manager to your PC's TCP/IP list of DNS suffixes.";
    case 3:
        return "Authentication failed.  The user id and/or password are not correct.";
    case 4:
        return "Internal error: Error opening session for remote command execution in ViVaroZuvi.jar.";
    case 5:
        return "Internal error: Error issuing the mkauthkeys ?r command.";
    case 6:
        return "Internal error: Error issuing the mkauthkeys ?a command.";
    default:
        return CString::Formatted("Internal error: Unexpected return code %d when calling ViVaroZuvi.jar.", code);
    }
}

CString CMappingsBuilder::FindNewestJavaVersion()
{
    CString best;
    for (const RuntimeKey& runtime : kRuntimeKeys)
    {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, runtime.path, 0, KEY_READ | runtime.view, &key) != ERROR_SUCCESS)
            continue;
        for (DWORD index = 0;; ++index)
        {
            char name[kNameChars] = {};
            DWORD length = kNameChars;
            if (RegEnumKeyEx(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            const CString candidate(name);
            if (best.IsEmpty())
                best = candidate;
            else if (candidate != best && IsNewer(candidate, best))
                best = candidate;
        }
        RegCloseKey(key);
    }
    return best;
}

CString CMappingsBuilder::GetLocalJavaVersion()
{
    static CString version("UNKNOWN");
    static bool looked = false;
    if (looked)
        return version;
    looked = true;
    const CString best = FindNewestJavaVersion();
    if (best.IsEmpty())
    {
        VANTREL_LOG("No Java version found in any registry path", LOG_DEBUG, "CMappingsBuilder::GetLocalJavaVersion");
        return version;
    }
    version = best;
    VANTREL_LOG("Found Java version in registry: " + best, LOG_DEBUG, "CMappingsBuilder::GetLocalJavaVersion");
    return version;
}
