#include "LastErrorText.h"

#include "InternetErrors.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace platform::inet
{
namespace
{
// The Windows system's own texts for the codes the program meets; FormatMessage
// ends them with a line break.
const std::map<DWORD, const char*> kSystemMessages = {
    {0, "The operation completed successfully.\r\n"},
    {2, "The system cannot find the file specified.\r\n"},
    {3, "The system cannot find the path specified.\r\n"},
    {5, "Access is denied.\r\n"},
    {8, "Not enough memory resources are available to process this command.\r\n"},
    {13, "The data is invalid.\r\n"},
    {32, "The process cannot access the file because it is being used by another process.\r\n"},
    {80, "The file exists.\r\n"},
    {87, "The parameter is incorrect.\r\n"},
    {112, "There is not enough space on the disk.\r\n"},
    {122, "The data area passed to a system call is too small.\r\n"},
    {183, "Cannot create a file when that file already exists.\r\n"},
    {267, "The directory name is invalid.\r\n"},
    {1011, "The configuration registry key could not be opened.\r\n"},
    {1012, "The configuration registry key could not be read.\r\n"},
    {1013, "The configuration registry key could not be written.\r\n"},
    {1015, "The registry is corrupted. The structure of one of the files containing registry data is corrupted, or "
           "the system's memory image of the file is corrupted, or the file could not be recovered because the "
           "alternate copy or log was absent or corrupted.\r\n"},
    {1018, "Illegal operation attempted on a registry key that has been marked for deletion.\r\n"},
    {1155, "No application is associated with the specified file for this operation.\r\n"},
    {1400, "Invalid window handle.\r\n"},
    {1460, "This operation returned because the timeout period expired.\r\n"},
};

// The WinINet codes that the program describes itself, and those written with a blank
// before the line break.
bool IsDescribedInternetCode(DWORD code)
{
    return code == 12001 || code == 12002 || (code >= 12004 && code <= 12034) || (code >= 12036 && code <= 12050) ||
           (code >= 12052 && code <= 12057) || (code >= 12110 && code <= 12112) || (code >= 12150 && code <= 12175);
}

bool HasBlankBeforeBreak(DWORD code)
{
    static const DWORD kCodes[] = {12004, 12010, 12013, 12014, 12018, 12019, 12022, 12027, 12029, 12030, 12031,
                                   12032, 12036, 12039, 12040, 12042, 12044, 12046, 12047, 12049, 12052, 12053,
                                   12054, 12110, 12111, 12112, 12150, 12151, 12152, 12153, 12154, 12155, 12156,
                                   12160, 12161, 12162, 12163, 12166, 12168, 12171, 12175};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

std::string InternetCodeText(DWORD code)
{
    std::string description;
    switch (code)
    {
    case ERROR_INTERNET_INCORRECT_FORMAT:
        description = " " + ErrorDescription(code);
        break;
    case ERROR_INTERNET_SEC_CERT_NO_REV:
        description = "ERROR_INTERNET_SEC_CERT_NO_REV";
        break;
    case ERROR_INTERNET_SEC_CERT_REV_FAILED:
        description = "ERROR_INTERNET_SEC_CERT_REV_FAILED";
        break;
    default:
        description = ErrorDescription(code);
    }
    return "rc: " + std::to_string(code) + (HasBlankBeforeBreak(code) ? " " : "") + "\r\n" + description;
}
} // namespace

std::string LastErrorText(DWORD code)
{
    switch (code)
    {
    case ERROR_INVALID_HANDLE:
        return "rc: ERROR_INVALID_HANDLE";
    case 18:
        return "rc: ERROR_NO_MORE_FILES";
    case ERROR_MORE_DATA:
        return "rc: ERROR_MORE_DATA";
    case ERROR_NO_MORE_ITEMS:
        return "rc: ERROR_NO_MORE_ITEMS";
    case ERROR_INTERNET_EXTENDED_ERROR:
    {
        char buffer[1024] = {};
        DWORD error = 0;
        DWORD length = sizeof buffer;
        InternetGetLastResponseInfo(&error, buffer, &length);
        return "Error: " + std::string(buffer) + " rc 12003\r\n";
    }
    default:
        break;
    }
    if (IsDescribedInternetCode(code))
        return InternetCodeText(code);
    const auto system = kSystemMessages.find(code);
    if (system != kSystemMessages.end())
        return system->second;
    const std::string module = ErrorDescription(code);
    if (!module.empty())
        return module;
    return "Unknown error " + std::to_string(code);
}
} // namespace platform::inet
