#pragma once
// The data manager of job-wait reports: an ODBC data manager that shows the coded values
// of job-wait columns (priorities, job types, segment and object types, Java thread
// states) as readable texts.
#include "ODBCDataManager.h"

#include <mutex>
#include <unordered_map>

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

private:
    // The decoded column of a name, 0 for none.
    enum class Decoded
    {
        None,
        Priority,
        JobType,
        SegmentType,
        ObjectType,
        JavaState,
    };
    static Decoded DecodedKind(const CString& name);
    CString Decode(Decoded kind, const CString& value);

    // Decoded texts by kind and value: a list asks for the same few codes on every row.
    std::mutex m_decodedMutex;
    std::unordered_map<CString, CString> m_mapDecoded[6];
    // The kind of each result column, settled when the columns are first asked for.
    std::vector<Decoded> m_vecColumnKinds;
    std::vector<CString> m_vecKindNames;
};
