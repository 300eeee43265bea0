#pragma once
// The data manager of job-wait reports: an ODBC data manager that shows the coded values
// of job-wait columns (priorities, job types, segment and object types, Java thread
// states) as readable texts.
#include "ODBCDataManager.h"

class CVorskDataManager : public CODBCDataManager
{
public:
    CVorskDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                      int dataSourceKind, const CString& schema, BYTE asynchronous, BYTE noRowLimit, HWND ownerFrame,
                      CODBCConnection* connection, BYTE waitForWorker);
    ~CVorskDataManager() override = default;

    CString FormatValue(int column, const CString& value, long row) override;

    // "LIC=" and the value, CR LF, "system=" and the system priority (140 and more count
    // from 140).
    static CString PriorityText(const CString& value);
};
