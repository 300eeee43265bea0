#pragma once
// The search report of a plan-cache snapshot or SQL monitor folder: the catalogue entry of
// the search kind with the search dialog's condition in place of "<<SEARCHVALUE>>", opened
// in a data viewer. Snapshots number their entries by subcategory, monitors (whose entries
// share the subcategory "JFD") by their group id.
#include "CString.h"
#include "ReportCatalogEntry.h"

#include <memory>

class CFolderCollection;
class CVantrelQueryDefinition;

struct SqlPerfSearchRequest
{
    int kind = 0;
    CString condition;
    int dataViewer = -1;
    CString frameHint;
    // The component type of the data viewer.
    int componentType = 0;
    bool kindInGroupId = false;
};

// The search dialog over the folder's table (the monitor form for an SQL monitor); false
// unless it ends with OK, which fills the request's kind, condition and data viewer.
bool AskSqlPerfSearch(CFolderCollection& folder, const CString& collectedOn, const CString& table, BOOL monitor,
                      const char* logName, SqlPerfSearchRequest& request);

// The definition gets the folder's collection as its one collection, and its release (as
// three digits) as the report's. FALSE when nothing opens: no entries (told to the
// user), no entry of the kind, a failed preparation or no data viewer (told in the folder's message line).
BOOL OpenSqlPerfSearchReport(CFolderCollection& folder, std::unique_ptr<CVantrelQueryDefinition> definition,
                             const CReportCatalogFilter& filter, const SqlPerfSearchRequest& request);
