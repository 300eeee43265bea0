#include "FolderTovkConfigLib.h"

#include "FolderCollection.h"
#include "FolderTovkConfig.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "TovkTables.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderTovkConfigLib, CFolder)

CFolderTovkConfigLib::CFolderTovkConfigLib(CFolder* parent, const CString& library)
    : CFolder(parent, CString()), m_strLibraryName(library)
{
    m_iFolderType = TovkTables::kConfigLibraryFolderType;
    SetValue(0, library);
}

void CFolderTovkConfigLib::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    for (const char* heading : {"Collection", "Tovk", "Managed systems", "Created"})
        list->AddColumn(heading, LVCFMT_LEFT);
}

BOOL CFolderTovkConfigLib::BuildList()
{
    // Console data has no host release: the console catalogue's reports start at 710.
    const CCollectionListRelease release(*this, TovkTables::kCollectionRelease);
    TovkFolders::RunList(*this, TovkTables::ConfigurationsStatement(m_strLibraryName), CString(),
                         [&](CODBCDataManager& rows)
                         {
                             const CString collection = TovkFolders::Field(rows, "MBRNAME");
                             // Only such names can stand in the tables' names the folder builds.
                             if (!IsValidObjectName(collection, false))
                                 return;
                             auto* folder = new CFolderTovkConfig(this, m_strLibraryName, collection, false);
                             folder->SetValue(0, collection);
                             folder->SetValue(1, TovkFolders::Field(rows, "TOVK"));
                             folder->SetValue(2, TovkFolders::Field(rows, "MFILTER"));
                             folder->SetValue(3, TovkFolders::Field(rows, "GENDATE"));
                             AddChild(folder, -1);
                         });
    return TRUE;
}
