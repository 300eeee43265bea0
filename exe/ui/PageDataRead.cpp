#include "PageDataRead.h"

#include "ODBCDataManager.h"

BOOL ReadPageRows(CODBCDataManager& manager, int rows, bool wantRow, CString& error)
{
    const auto run = [&]
    { return manager.RetrieveAllRecordsIntoCache(FALSE, rows, FALSE, FALSE, FALSE, -1) && (!wantRow || !manager.IsEOF()); };
    if (run())
        return TRUE;
    error = manager.GetLastErrorText();
    if (manager.HasConnection())
        return FALSE;
    manager.Reset();
    manager.ReconnectIfLost();
    if (run())
        return TRUE;
    error = manager.GetLastErrorText();
    return FALSE;
}
