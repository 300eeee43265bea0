#pragma once
// The five texts of a table row of the explorer list, by the row's folder kind.
#include "ExplorerTableStatements.h"
#include "Hook.h"

class CFolder;

// Report and host object rows answer here; the folder kinds other subsystems define (SQL
// table rows) answer through the hook, which is false for folders it does not know.
bool ExplorerTableRowOf(CFolder* folder, ExplorerTableRow& row);
platform::Hook<bool(CFolder*, ExplorerTableRow&)>& ExplorerTableRowHook();
