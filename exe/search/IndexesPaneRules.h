#pragma once
// The indexes pane's SQL report over the host catalogue: the indexes of the tables that
// match a library and a table (each may be generic), of the kinds chosen.
#include "CString.h"
#include "FolderIndexesStatement.h"

// The pane's kinds are the indexes folder's.
using IndexKinds = FolderIndexKinds;

// An empty library or table puts no condition on it; one holding "*" is compared with LIKE.
CString IndexesReportStatement(const CString& library, const CString& table, const IndexKinds& kinds);
