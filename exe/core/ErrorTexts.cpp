#include "ErrorTexts.h"

#include "AppWndLink.h"
#include "CoreMessages.h"
#include "DataManagerLink.h"
#include "MessageRouting.h"
#include "OdbcApi.h"

#include "InternetErrors.h"
#include "KernelObjects.h"

#include <odbcinst.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <type_traits>

namespace
{
// In this order, each at every place. The last two are unixODBC's spellings of the
// driver manager's prefix.
const char* const kDriverPrefixes[] = {"[KVD]",           "[Ferrolink ODBC Driver]", "[Jovane for Halvos]",
                                       "[Microsoft]",     "[ODBC Driver Manager]",   "[unixODBC]",
                                       "[Driver Manager]"};

const SQLINTEGER kLostLinkNatives[] = {8002, 8011, 8405, 10038, 10053};

static_assert(std::is_same_v<DiagnosticReader, decltype(&SQLGetDiagRec)>, "a reader reads as SQLGetDiagRec does");
std::atomic<DiagnosticReader> g_diagnosticReader{nullptr};

std::mutex g_filesMutex;
std::map<CString, CString> g_dataSourceFiles; // lower-cased name to file

void NoteLine(const CString& line, const CString& dataSourceName, const CString& logDetail, HWND window)
{
    if (CVantrelAppWndLink* appWnd = GetAppWnd())
    {
        appWnd->AddMsg(dataSourceName, line, logDetail, 1);
        MsgBoxHWnd(window, line, MB_ICONINFORMATION);
    }
}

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

CString InternetCodeText(DWORD code)
{
    CString description;
    switch (code)
    {
    case ERROR_INTERNET_INCORRECT_FORMAT:
        description = " " + CString(platform::inet::ErrorDescription(code));
        break;
    case ERROR_INTERNET_SEC_CERT_NO_REV:
        description = "ERROR_INTERNET_SEC_CERT_NO_REV";
        break;
    case ERROR_INTERNET_SEC_CERT_REV_FAILED:
        description = "ERROR_INTERNET_SEC_CERT_REV_FAILED";
        break;
    default:
        description = CString(platform::inet::ErrorDescription(code));
    }
    return CString::Formatted("rc: %u%s\r\n", code, HasBlankBeforeBreak(code) ? " " : "") + description;
}
} // namespace

void SetDiagnosticReader(DiagnosticReader reader)
{
    g_diagnosticReader = reader;
}

CString GetDataSourceFile(const CString& dataSourceName)
{
    {
        std::lock_guard<std::mutex> lock(g_filesMutex);
        auto it = g_dataSourceFiles.find(CString(dataSourceName).MakeLower());
        if (it != g_dataSourceFiles.end())
            return it->second;
    }
    char buffer[1024] = {};
    const int length =
        SQLGetPrivateProfileString(dataSourceName.GetString(), "Database", "", buffer, sizeof buffer, "odbc.ini");
    return length > 0 ? CString(buffer, std::min<int>(length, static_cast<int>(sizeof buffer) - 1)) : CString();
}

void RegisterDataSourceFile(const CString& dataSourceName, const CString& file)
{
    std::lock_guard<std::mutex> lock(g_filesMutex);
    const CString key = CString(dataSourceName).MakeLower();
    if (file.IsEmpty())
        g_dataSourceFiles.erase(key);
    else
        g_dataSourceFiles[key] = file;
}

CString DisplaySQLError(const CString& dataSourceName, short handleType, void* handle, const CString&,
                        const CString& statementDetail, int, const CString& logDetail, IDataManagerLink* dataManager,
                        HWND window)
{
    CString result;
    if (!IsWindow(window))
        window = GetAppWndHwnd();

    bool lostLink = false;
    for (SQLSMALLINT record = 1;; ++record)
    {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR message[512] = {};
        SQLSMALLINT length = 0;
        const DiagnosticReader reader = g_diagnosticReader.load();
        const SQLRETURN rc =
            reader ? reader(handleType, handle, record, state, &native, message, sizeof message, &length)
                   : SQLGetDiagRec(handleType, handle, record, state, &native, message, sizeof message, &length);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO)
        {
            if (record == 1)
            {
                const CString line =
                    CString::Formatted("SQL FAILED (SQLGetDiagRec rc = %d): ", static_cast<int>(rc)) + statementDetail;
                result += line + "\r\n";
                NoteLine(line, dataSourceName, logDetail, window);
            }
            break;
        }
        // A message longer than the buffer arrives cut; it is used as it comes.
        const int used = std::clamp<int>(length, 0, static_cast<int>(sizeof message) - 1);
        CString text(reinterpret_cast<const char*>(message), used);
        for (const char* prefix : kDriverPrefixes)
            text.Replace(prefix, "");
        const CString sqlState(reinterpret_cast<const char*>(state));
        const CString line = text + CString::Formatted(" (%d, %s)", static_cast<int>(native), sqlState);
        result += line + "\r\n";
        NoteLine(line, dataSourceName, logDetail, window);
        if (std::find(std::begin(kLostLinkNatives), std::end(kLostLinkNatives), native) != std::end(kLostLinkNatives) ||
            sqlState == "08S01")
        {
            lostLink = true;
            break;
        }
    }

    const CString lowerName = CString(dataSourceName).MakeLower();
    if (lowerName.Find("local_") >= 0)
        result += "File location is " + GetDataSourceFile(dataSourceName) + " for data source " + lowerName + "\r\n";
    if (result == "\r\n")
        result.Empty();
    if (lostLink && dataManager)
        dataManager->Reset();
    return result;
}

CString GetLastErrorText()
{
    const DWORD code = GetLastError();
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
        return "Error: " + CString(buffer) + " rc " + "12003" + "\r\n";
    }
    default:
        break;
    }
    if (IsDescribedInternetCode(code))
        return InternetCodeText(code);
    const auto system = kSystemMessages.find(code);
    if (system != kSystemMessages.end())
        return system->second;
    const std::string module = platform::inet::ErrorDescription(code);
    if (!module.empty())
        return CString(module);
    return CString::Formatted("Unknown error %u", code);
}
