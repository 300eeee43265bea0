#pragma once
// What the host object lists share: a field list from a table of columns, the checks before a
// paged list runs, and the look-up of a searched library.
#include "Folder.h"

#include <memory>
#include <span>

class CODBCDataManager;

struct HostListColumn
{
    const char* column;
    const char* caption;
    bool numeric;
    bool shown = true;
};

// The field list of the columns, in their order, none with a format.
std::shared_ptr<FolderFieldList> HostListFields(std::span<const HostListColumn> columns);

// The folder's data manager when a list can start: idle, with a query definition and the app
// window up; null otherwise.
CODBCDataManager* IdleListManager(const CFolder& folder);

// Sorts by the column when the user has chosen no sort yet.
void SetDefaultSort(CFolder& folder, const CString& column, bool ascending);

// Points the manager at the folder's system, closes its cursor and runs the paged list.
BOOL RunPagedList(CFolder& folder, CODBCDataManager& manager, const CString& sql, int firstBlock);

// The list's timing line at the SQL interface level: the manager's data source and job, the
// title and the milliseconds since the start.
void LogListTook(const CODBCDataManager& manager, const CString& title, ULONGLONG started, const char* method);

// After a live statistics list's rows: the reset it asked the host for is done, so later
// listings count from it; a cancelled listing keeps the marker, which asks again.
void NoteStatisticsListed(CFolder& folder, CString& resetMarker);

// A specific library (not "*ALL", no "*") is looked up on the host before the list runs.
bool NeedsLibraryCheck(const CString& library);

// False when a specific library is not on the folder's host (with the folder's message saying
// so) or no session can ask; true for a generic library.
bool SearchedLibraryFound(CFolder& folder, const CString& library);
