#pragma once
// The command ids of catalogue entries in folder menus: each kind has a base and a range,
// and an id that would leave its range would open another report or a sub-query block.
#include "CString.h"

struct CReportCatalogEntry;

enum class CatalogMenuKind
{
    UserReport,
    UserGraph,
    CatalogGraph,
    CatalogReport,
};

// The entry's id: base + number + alternate (texts read as integers); -1, with a log line
// naming the caller, when it leaves the kind's range.
int CatalogMenuCommandId(CatalogMenuKind kind, const CReportCatalogEntry& entry, const char* function);
