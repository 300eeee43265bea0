#include "FolderTovkCol.h"

#include "FolderTovkSection.h"
#include "RemoteDBCommand.h"
#include "TovkTables.h"

IMPLEMENT_DYNAMIC(CFolderTovkCol, CFolderCollection)

CFolderTovkCol::CFolderTovkCol(CFolder* parent, const CString& library, const CString& collection)
    : CFolderCollection(parent, library, collection), m_strLibraryName(library)
{
    m_iFolderType = TovkTables::kUtilisationFolderType;
    SetReleaseLevels(TovkTables::kCollectionRelease, CString());
}

void CFolderTovkCol::SetupListColumns(CVirtualList* list)
{
    InsertNameDescriptionColumns(list);
}

BOOL CFolderTovkCol::BuildList()
{
    SetReleaseLevels(TovkTables::kCollectionRelease, CString());
    AddCatalogueSections("SUM");
    AddOutputFilesSection();
    return TRUE;
}

int CFolderTovkCol::Delete()
{
    for (const CString& statement :
         TovkTables::UtilisationDropStatements(GetConnectionType(), m_strLibraryName, m_strCollectionName))
        CRemoteDBCommand::AddCommand(GetConnection(), statement, "Table removed", GetConnectionType(), 0);
    CRemoteDBCommand::StartThread();
    return TRUE;
}

CString CFolderTovkCol::GetReportVersionFilter()
{
    m_strReportVersions = "10";
    return " AND (SQRYVER IS NULL OR SQRYVER IN(" + m_strReportVersions + ")) ";
}

CVantrelQueryDefinition* CFolderTovkCol::CreateDefinition()
{
    return CFolderTovkSection::NewDefinition(*this);
}

CFolder* CFolderTovkCol::CreateSectionFolder(CFolder* parent)
{
    return new CFolderTovkSection(parent, CFolderSection::kReportSection);
}

void CFolderTovkCol::AddSection(int folderType, int sectionKind)
{
    CFolderTovkSection::AddTo(*this, folderType, sectionKind);
}
