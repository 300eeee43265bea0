#pragma once
// The data manager of system-collection reports: the ODBC data manager, with the names of
// the definition's library, file, member and system taken for field definitions and the
// connection.
#include "ODBCDataManager.h"

class CZYVDataManager : public CODBCDataManager
{
public:
    CZYVDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                    int dataSourceKind, const CString& schema, BYTE asynchronous, BYTE noRowLimit, HWND ownerFrame,
                    CODBCConnection* connection, BYTE waitForWorker);
};
