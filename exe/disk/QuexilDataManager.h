#pragma once
// The data manager of disk-collection reports: the ODBC data manager whose cell tips give
// the local catalogue's description of the I/O function and storage I/O type codes. Each
// code table is read once per manager.
#include "ODBCDataManager.h"

#include <set>
#include <unordered_map>

class CQuexilDataManager : public CODBCDataManager
{
public:
    static constexpr const char* kCodeSource = "LOCAL_VANTREL_QX";
    static constexpr int kCodeTableRows = 10000;

    CQuexilDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                       int dataSourceKind, const CString& schema, BYTE asynchronous, HWND ownerFrame,
                       CODBCConnection* connection, BYTE waitForWorker);

    CString FormatValue(int column, const CString& value, long row) override;
    // The local description of a value of the code column; "" when the table lacks it.
    CString GetCodeDescription(const CString& column, const CString& value);

private:
    std::unordered_map<CString, CString> m_mapDescriptions;
    std::set<CString> m_setTablesRead;
};
