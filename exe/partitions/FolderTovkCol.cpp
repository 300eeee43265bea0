#include "FolderTovkCol.h"

#include "TovkTables.h"

IMPLEMENT_DYNAMIC(CFolderTovkCol, CFolder)

CFolderTovkCol::CFolderTovkCol(CFolder* parent, const CString& library, const CString& collection)
    : CFolder(parent, CString()), m_strLibraryName(library), m_strCollectionName(collection)
{
    m_iFolderType = TovkTables::kUtilisationFolderType;
}
