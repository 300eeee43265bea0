#pragma once
// The data manager of trace reports: the ODBC data manager, whose cell tips also explain
// nanosecond columns, program names, MI complex instructions, local operation codes and
// trace events. Looked-up texts are kept per manager, event names for the process.
#include "ODBCDataManager.h"

#include <unordered_map>

class CPexDataManager : public CODBCDataManager
{
public:
    CPexDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                    int dataSourceKind, const CString& schema, BYTE asynchronous, HWND ownerFrame,
                    CODBCConnection* connection, BYTE waitForWorker);

    CString FormatValue(int column, const CString& value, long row) override;
    CString GetMIComplexInstructionName(const CString& value);
    CString GetEventName(const CString& value);

    // How often this process read the local event table.
    static int EventTableReads();
    // Forgets the process's event names (tests start from an empty map).
    static void ForgetEventNames();

private:
    // What a column's tips need, kept while its result column keeps its name.
    struct ColumnTip
    {
        CString resultName;
        CString name; // upper case, trimmed
        bool nanoseconds = false;
        // The tips found for the column's values, trimmed.
        std::unordered_map<CString, CString> texts;
    };
    ColumnTip& TipOf(int column);

    std::vector<ColumnTip> m_vecColumnTips;
};
