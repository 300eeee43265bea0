#include "QuexilDataManager.h"

#include "CodeLookups.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

namespace
{
const char* const kCodeColumns[] = {"TCIOFUNCTN", "TCSMIOTYPE"};
} // namespace

CQuexilDataManager::CQuexilDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                                       int dataSourceKind, const CString& schema, BYTE asynchronous, HWND ownerFrame,
                                       CODBCConnection* connection, BYTE waitForWorker)
    : CODBCDataManager(definition, owner, initFieldDefs, dataSourceKind, schema, asynchronous, 0, ownerFrame,
                       connection, waitForWorker)
{
    if (!definition)
        return;
    m_strFileName = definition->m_strFileName;
    m_strLibraryName = definition->GetLibraryName();
    m_strMemberName = definition->GetMemberName();
    m_strSystemName = definition->m_strSystemName;
}

CString CQuexilDataManager::FormatValue(int column, const CString& value, long row)
{
    (void)row;
    const std::vector<ColumnInfo>& columns = GetColumns();
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return CString();
    CString name = columns[static_cast<size_t>(column)].m_strName;
    name.Trim();
    name.MakeUpper();
    for (const char* code : kCodeColumns)
        if (name == code)
            return GetCodeDescription(name, value);
    return CString();
}

CString CQuexilDataManager::GetCodeDescription(const CString& column, const CString& value)
{
    const CString key = column + "_" + CString(value).Trim();
    if (auto found = m_mapDescriptions.find(key); found != m_mapDescriptions.end())
        return found->second;
    // A table read once is not read again for a value it lacks; a failed read is retried.
    if (m_setTablesRead.count(column))
        return CString();
    LookupRows rows;
    if (!RunLookupQuery(kCodeSource, "select * from " + column + " ORDER BY VALUE", {}, kCodeTableRows,
                        GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, TRUE), rows))
        return CString();
    m_setTablesRead.insert(column);
    for (size_t i = 0; i < rows.rows.size(); ++i)
        m_mapDescriptions[column + "_" + rows.Value(i, "VALUE").Trim()] = rows.Value(i, "DESC");
    const auto found = m_mapDescriptions.find(key);
    return found == m_mapDescriptions.end() ? CString() : found->second;
}
