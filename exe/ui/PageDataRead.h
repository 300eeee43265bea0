#pragma once
// A property page's read of its statement: the manager's rows, once more after a reset and
// a reconnect when the first try failed and the connection was lost.
#include "CString.h"
#include "Win32Types.h"

class CODBCDataManager;

// At most the rows; FALSE with the manager's error text when it failed or (wantRow) no row
// came back.
BOOL ReadPageRows(CODBCDataManager& manager, int rows, bool wantRow, CString& error);
