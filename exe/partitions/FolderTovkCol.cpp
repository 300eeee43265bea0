#include "FolderTovkCol.h"

#include "RemoteDBCommand.h"
#include "TovkTables.h"

IMPLEMENT_DYNAMIC(CFolderTovkCol, CFolder)

CFolderTovkCol::CFolderTovkCol(CFolder* parent, const CString& library, const CString& collection)
    : CFolder(parent, CString()), m_strLibraryName(library), m_strCollectionName(collection)
{
    m_iFolderType = TovkTables::kUtilisationFolderType;
}

int CFolderTovkCol::Delete()
{
    for (const CString& statement :
         TovkTables::UtilisationDropStatements(GetConnectionType(), m_strLibraryName, m_strCollectionName))
        CRemoteDBCommand::AddCommand(GetConnection(), statement, "Table removed", GetConnectionType(), 0);
    CRemoteDBCommand::StartThread();
    return TRUE;
}
