#include "ZYVDataManager.h"

#include "VantrelQueryDefinition.h"

CZYVDataManager::CZYVDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                                 int dataSourceKind, const CString& schema, BYTE asynchronous, BYTE noRowLimit,
                                 HWND ownerFrame, CODBCConnection* connection, BYTE waitForWorker)
    : CODBCDataManager(definition, owner, initFieldDefs, dataSourceKind, schema, asynchronous, noRowLimit, ownerFrame,
                       connection, waitForWorker)
{
    if (!definition)
        return;
    m_strLibraryName =
        definition->m_strLibraryName.IsEmpty() ? definition->m_strCollectionLib : definition->m_strLibraryName;
    m_strFileName = definition->m_strFileName;
    if (!definition->m_strMemberName.IsEmpty())
        m_strMemberName = definition->m_strMemberName;
    else if (!definition->m_strCollectionName.IsEmpty())
        m_strMemberName = definition->m_strCollectionName;
    else
        m_strMemberName = definition->m_strCurMember;
    m_strSystemName = definition->m_strSystemName;
}
