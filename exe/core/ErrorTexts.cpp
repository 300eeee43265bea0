#include "ErrorTexts.h"

#include "AppWndLink.h"
#include "CoreMessages.h"
#include "DataManagerLink.h"
#include "MessageRouting.h"
#include "OdbcApi.h"

#include "InternetErrors.h"
#include "LastErrorText.h"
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

CString GetLastErrorText() { return CString(platform::inet::LastErrorText(GetLastError())); }
