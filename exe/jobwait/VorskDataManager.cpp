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

CVorskDataManager::Decoded CVorskDataManager::DecodedKind(const CString& name)
{
    static const std::pair<const char*, Decoded> kColumns[] = {
        {"PRIORITY", Decoded::Priority},   {"ORIGPRI", Decoded::Priority},     {"JOBTYPE", Decoded::JobType},
        {"JOBTYPEFLAG", Decoded::JobType}, {"WOSEGTYP", Decoded::SegmentType}, {"WOOBJTYP", Decoded::ObjectType},
        {"JTSTATE", Decoded::JavaState}};
    for (const auto& [column, kind] : kColumns)
        if (name == column)
            return kind;
    return Decoded::None;
}

CString CVorskDataManager::Decode(Decoded kind, const CString& value)
{
    switch (kind)
    {
    case Decoded::Priority:
        return PriorityText(value);
    case Decoded::JobType:
        return GetJobTypeText(value);
    case Decoded::SegmentType:
        return LookupSegmentTypeDescription(value, m_pOwnerWnd);
    case Decoded::ObjectType:
        return LookupObjectTypeDescription(value, m_pOwnerWnd);
    case Decoded::JavaState:
        return LookupQ7StateDescription(value, m_pOwnerWnd);
    case Decoded::None:
        break;
    }
    return CString();
}

CString CVorskDataManager::FormatValue(int column, const CString& value, long row)
{
    const std::vector<ColumnInfo>& columns = GetColumns();
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return CString();
    Decoded kind = Decoded::None;
    {
        std::lock_guard<std::mutex> lock(m_decodedMutex);
        if (m_vecColumnKinds.size() != columns.size() ||
            m_vecKindNames[static_cast<size_t>(column)] != columns[static_cast<size_t>(column)].m_strName)
        {
            // A new statement's columns: their kinds settled afresh.
            m_vecColumnKinds.clear();
            m_vecKindNames.clear();
            for (const ColumnInfo& info : columns)
            {
                m_vecColumnKinds.push_back(DecodedKind(info.m_strName));
                m_vecKindNames.push_back(info.m_strName);
            }
        }
        kind = m_vecColumnKinds[static_cast<size_t>(column)];
        if (kind != Decoded::None)
            if (const auto found = m_mapDecoded[static_cast<int>(kind)].find(value);
                found != m_mapDecoded[static_cast<int>(kind)].end())
                return found->second;
    }
    if (kind == Decoded::None)
        return CODBCDataManager::FormatValue(column, value, row);
    std::unordered_map<CString, CString>& decoded = m_mapDecoded[static_cast<int>(kind)];
    const CString text = Decode(kind, value);
    std::lock_guard<std::mutex> lock(m_decodedMutex);
    decoded.emplace(value, text);
    return text;
}
