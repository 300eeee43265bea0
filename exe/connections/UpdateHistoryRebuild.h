#pragma once
// The maker's update-history rebuild: the change requests of one status, read from the
// request table on the maker's internal host, copied newest first into a table of the
// local user-interface catalogue, from which the update history page reads. The copied
// values reach the catalogue only as parameter markers.
#include "CString.h"

class IVantrelWindow;

// The maker's internal host that holds the request table; empty (the default) leaves
// the rebuild off.
constexpr const char* kUpdateHistorySystemSetting = "UpdateHistorySystem";
// The catalogue file the rebuild writes; empty (the default) is KelvUI.mdb beside the
// program.
constexpr const char* kUpdateHistoryDatabaseSetting = "UpdateHistoryDatabase";

CString GetUpdateHistorySystem();
CString GetUpdateHistoryDatabase();

// A request's description as the history keeps it: the HTML entities and line-break
// tags resolved, then every apostrophe removed.
CString UpdateHistoryDescription(const CString& description);

// The requests "Integration Testing" into HISTORY, or with complete the requests
// "Completed" into HISTORY_COMPLETE; the window owns the data managers. The local table
// is only recreated once the requests were read. FALSE when the host or the catalogue
// could not be read or written (their errors are already reported).
BOOL RebuildUpdateHistoryTable(IVantrelWindow* window, BOOL complete);
