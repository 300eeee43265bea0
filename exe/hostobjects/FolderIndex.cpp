#include "FolderIndex.h"

#include "HostObjectsResourceIds.h"
#include "RemoteDBCommand.h"

IMPLEMENT_DYNAMIC(CFolderIndex, CFolderBaseObject)

CFolderIndex::CFolderIndex(CFolder* parent, const CString& library, const CString& object, const CString& type,
                           const CString& attribute, const CString& description, const CString& sqlName)
    : CFolderBaseObject(parent, library, object, type, attribute, description, sqlName, CString(), CString())
{
}

CString CFolderIndex::DropStatement(const CString& library, const CString& sqlName)
{
    return "DROP INDEX " + library + "/" + sqlName;
}

CString CFolderIndex::DropDescription(const CString& library, const CString& sqlName)
{
    return "Deleted " + sqlName + " in library " + library;
}

UINT CFolderIndex::GetMenuId()
{
    return IDR_INDEX_MENU;
}

bool CFolderIndex::CanDelete()
{
    return GetValueByName("INDEX_TYPE") == "INDEX";
}

int CFolderIndex::Delete()
{
    if (!CanDelete())
        return 0;
    CRemoteDBCommand::AddCommand(m_strSystem, DropStatement(m_strLibrary, m_strSQLName),
                                 DropDescription(m_strLibrary, m_strSQLName), 0, FALSE);
    return 1;
}
