#include "UpdateHistoryRebuild.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelWindow.h"
#include "Workstation.h"

#include <memory>

namespace
{
// The writable connection of the rebuild alone: LOCAL_VANTREL_UI itself stays read-only.
constexpr const char* kRebuildDataSource = "LOCAL_VANTREL_UI_REBUILD";
constexpr const char* kHistoryColumns =
    "MODIFIEDDATE CHAR(26), BUILD CHAR(10), COMPONENT CHAR(150), TYPE CHAR(20), [DESC] MEMO";
// The status is one of the program's two fixed texts: the host counts the rows of the
// whole statement, which takes no markers of its own.
CString RequestSelect(const CString& status)
{
    return "select MODIFIEDDATE, BUILD, COMPONENT AS COMP, TYPE, DESC from qusrsys/qazkmreqs where status = '" +
           status + "' AND LEFT(BUILD, 1) = 'C' order by MODIFIEDDATE DESC";
}

void ReportRebuildError(IVantrelWindow* window, const CString& text)
{
    VANTREL_LOG(text, LOG_ERROR, "RebuildUpdateHistoryTable");
    if (IErrorLine* line = window ? window->GetErrorLine() : nullptr)
        line->SetError(text, 0, 0, 0, FALSE, TRUE);
}

// Closes the rebuild's writable connection when the rebuild ends.
struct RebuildConnection
{
    ~RebuildConnection()
    {
        if (m_bMapped)
            CVantrelDBConnectionMap::DisconnectAll(kRebuildDataSource);
    }
    bool m_bMapped = false;
};
} // namespace

CString GetUpdateHistorySystem()
{
    CString system = CVantrelPreferences::GetString(kUpdateHistorySystemSetting, "");
    system.Trim();
    return system;
}

CString GetUpdateHistoryDatabase()
{
    CString file = CVantrelPreferences::GetString(kUpdateHistoryDatabaseSetting, "");
    file.Trim();
    return file.IsEmpty() ? CVantrelPaths::JoinPath(GetExeDir(), "KelvUI.mdb") : file;
}

CString UpdateHistoryDescription(const CString& description)
{
    CString text = description;
    static const char* const kEntities[][2] = {{"&amp;", "&"},   {"&lt;", "<"},      {"&gt;", ">"},
                                               {"&apos;", "'"},  {"&nbsp;", " "},    {"&quot;", "\""},
                                               {"<br>", "\r\n"}, {"<br />", "\r\n"}, {"<br/>", "\r\n"}};
    for (const auto& entity : kEntities)
        text.Replace(entity[0], entity[1]);
    return RemoveApostrophes(text);
}

BOOL RebuildUpdateHistoryTable(IVantrelWindow* window, BOOL complete)
{
    const CString table = complete ? "HISTORY_COMPLETE" : "HISTORY";
    const CString status = complete ? "Completed" : "Integration Testing";
    const CString system = GetUpdateHistorySystem();
    if (system.IsEmpty())
    {
        ReportRebuildError(window, "The update history host is not set (" + CString(kUpdateHistorySystemSetting) + ")");
        return FALSE;
    }

    CVantrelQueryDefinition sourceDefinition(system, "", "", "");
    sourceDefinition.SetSQL(RequestSelect(status));
    CODBCDataManager source(&sourceDefinition, window, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE);
    // The old history stays when the requests cannot be read.
    if (!source.RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1))
    {
        VANTREL_LOG("Unable to read the requests from " + system + ": " + source.GetLastErrorText(), LOG_ERROR,
                    "RebuildUpdateHistoryTable");
        return FALSE;
    }

    const HWND owner = window ? window->GetWindowHandle() : nullptr;
    RebuildConnection closing;
    CString errorText;
    const CString file = GetUpdateHistoryDatabase();
    CODBCConnection* connection = CVantrelDBConnectionMap::ODBCConnectMulti(
        GetAppWndHwnd(), owner, kRebuildDataSource, errorText, 5, CString(), CString(), 0,
        "Driver=SQLite3;Database=" + file + ";NoCreat=1;", TRUE);
    closing.m_bMapped = connection != nullptr;
    if (!connection || !connection->IsConnected())
    {
        ReportRebuildError(window, "Unable to open " + file + " for writing: " + errorText);
        return FALSE;
    }
    CVantrelQueryDefinition targetDefinition(kRebuildDataSource, "", "", "");
    auto target = std::make_unique<CODBCDataManager>(&targetDefinition, window, FALSE, 5, CString(), FALSE, TRUE,
                                                     nullptr, connection, FALSE);
    if (!target->RecreateTable(table, kHistoryColumns))
    {
        ReportRebuildError(window, "Unable to create " + table + ": " + target->GetLastErrorText());
        return FALSE;
    }
    const CString insert = "INSERT INTO " + table + " VALUES(?, ?, ?, ?, ?)";
    BOOL ok = TRUE;
    for (source.MoveFirstRow(); !source.IsEOF(); source.MoveNextRow())
    {
        CString date;
        CString build;
        CString component;
        CString type;
        CString description;
        source.GetFieldValue("MODIFIEDDATE", date);
        source.GetFieldValue("BUILD", build);
        source.GetFieldValue("COMP", component);
        source.GetFieldValue("TYPE", type);
        source.GetFieldValue("DESC", description);
        target->SetParameters({date, build, component, type, UpdateHistoryDescription(description)});
        if (!target->ExecuteSQLStatement(insert, FALSE))
        {
            VANTREL_LOG("Unable to insert into " + table + ": " + target->GetLastErrorText(), LOG_ERROR,
                        "RebuildUpdateHistoryTable");
            ok = FALSE;
            break;
        }
    }
    target->SetParameters({});
    source.CloseCursor();
    // The manager leaves the connection's users before the connection closes.
    target.reset();
    return ok;
}
