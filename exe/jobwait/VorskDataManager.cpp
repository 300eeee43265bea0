#include "VorskDataManager.h"

#include "CodeLookups.h"
#include "HostListAPI.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

CVorskDataManager::CVorskDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                                     int dataSourceKind, const CString& schema, BYTE asynchronous, BYTE noRowLimit,
                                     HWND ownerFrame, CODBCConnection* connection, BYTE waitForWorker)
    : CODBCDataManager(definition, owner, initFieldDefs, dataSourceKind, schema, asynchronous, noRowLimit, ownerFrame,
                       connection, waitForWorker)
{
    if (!definition)
        return;
    m_strFileName = definition->m_strFileName;
    m_strLibraryName = definition->GetLibraryName();
    m_strMemberName = definition->GetMemberName();
    m_strSystemName = definition->m_strSystemName;
}

CString CVorskDataManager::PriorityText(const CString& value)
{
    const int number = TextToInt(value);
    // Below 140 the system priority is the value itself, as it came.
    return "LIC=" + value + "\r\nsystem=" + (number >= 140 ? CString::Formatted("%d", number - 140) : value);
}

CString CVorskDataManager::FormatValue(int column, const CString& value, long row)
{
    const std::vector<ColumnInfo>& columns = GetColumns();
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return CString();
    const CString& name = columns[static_cast<size_t>(column)].m_strName;
    IVantrelWindow* owner = m_pOwnerWnd;
    if (name == "PRIORITY" || name == "ORIGPRI")
        return PriorityText(value);
    if (name == "JOBTYPE" || name == "JOBTYPEFLAG")
        return GetJobTypeText(value);
    if (name == "WOSEGTYP")
        return LookupSegmentTypeDescription(value, owner);
    if (name == "WOOBJTYP")
        return LookupObjectTypeDescription(value, owner);
    if (name == "JTSTATE")
        return LookupQ7StateDescription(value, owner);
    return CODBCDataManager::FormatValue(column, value, row);
}
