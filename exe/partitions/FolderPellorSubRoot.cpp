#include "FolderPellorSubRoot.h"

#include "CodeLookups.h"
#include "FolderDQLib.h"
#include "Util.h"
#include "VirtualList.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFolderPellorSubRoot, CFolderDQSubRoot)

CFolderPellorSubRoot::CFolderPellorSubRoot(CFolder* parent, int folderType, const CString& system)
    : CFolderDQSubRoot(parent, folderType, CString(), CString(), false, -1, false)
{
    SetSystemName(system, CString());
}

void CFolderPellorSubRoot::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    if (!m_vecOwnCaptions.empty())
    {
        for (const CString& caption : m_vecOwnCaptions)
            list->AddColumn(caption, LVCFMT_LEFT);
        return;
    }
    if (m_iFolderType == 607)
    {
        list->AddColumn("Name", LVCFMT_LEFT);
        list->AddColumn("Description", LVCFMT_LEFT);
        return;
    }
    CFolderDQSubRoot::SetupListColumns(list);
}

int CFolderPellorSubRoot::GetImageIndex() const
{
    switch (m_iFolderType)
    {
    case 0:
        return 5070;
    case 607:
        return 5067;
    case 609:
        return 4977;
    case 610:
        return 4978;
    default:
        return CFolderDQSubRoot::GetImageIndex();
    }
}

CString CFolderPellorSubRoot::CollectionLibrariesStatement(CString filterCondition)
{
    CString sql = "select TABLE_SCHEMA AS LIBNAME from qsys2/systables where (table_name like 'NMINTI+_%' ESCAPE '+') ";
    if (!filterCondition.IsEmpty())
    {
        filterCondition.Replace("<<LIBNAME>>", "TABLE_SCHEMA");
        filterCondition.Replace("<<OWNER>>", "TABLE_OWNER");
        sql += filterCondition;
    }
    return sql + " GROUP BY TABLE_SCHEMA order by 1";
}

BOOL CFolderPellorSubRoot::BuildCollectionLibs()
{
    DeleteChildren();
    CUtil util(m_strSystem, static_cast<int>(m_doc->m_iComponentType), GetOwnerWindow());
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystem, CollectionLibrariesStatement(util.BuildLibraryFilterSQL(FALSE)), {},
                                     10000, GetOwnerWindow(), rows))
        return 1;
    std::vector<CString> libraries;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        libraries.push_back(rows.Value(i, "LIBNAME").Trim());
    std::sort(libraries.begin(), libraries.end());
    for (const CString& library : libraries)
        if (m_strLibrary.IsEmpty() || m_strLibrary == library)
        {
            auto* folder = new CFolderDQLib(this, LibraryListEntry(library), 0);
            folder->SetValue(0, library);
            AddChild(folder, -1);
        }
    return 1;
}
