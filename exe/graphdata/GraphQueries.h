#pragma once
// The statements of the graph catalogue, palettes and situations against the local
// databases, run on this thread on a data manager of the owner. Tests put a counting
// or failing runner in front; null restores the data manager's.
#include "CodeLookups.h"

class IVantrelWindow;

bool RunGraphQuery(const CString& dataSource, const CString& sql, int rowLimit, IVantrelWindow* owner,
                   LookupRows& rows);
void SetGraphQueryRunner(LookupQueryRunner runner);
