#include "FolderColNav.h"

#include "AppWndLink.h"
#include "NumberText.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelPreferences.h"
#include "VirtualList.h"
#include "WindowRouting.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderColNav, CFolderCollection)

namespace
{
constexpr int kBrowseComponentType = 11;
const char* const kBrowseProductTitle = "KVD Vantrel for Halvos";

// The collector's file that the collections database reads, by component; empty: none.
CString BrowseCollectionFile(const CString& component)
{
    if (component == "GV")
        return "QAYPERUNI";
    if (component == "VK")
        return "QAPYVKRUNI";
    if (component == "CS")
        return "QAPMCONF";
    if (component == "QX")
        return "QAPYQXRUNI";
    return CString();
}

std::vector<CString> CatalogKinds(const CString& component)
{
    if (component == "VK")
        return {"*VKFILE"};
    if (component == "CS")
        return {"*CSMGTCOL", "*CSFILE"};
    if (component == "QX")
        return {"*QXFILE"};
    if (component == "GV")
        return {"*PEXMGTCOL", "*PEXFILE"};
    return {component};
}
} // namespace

CFolderColNav::CFolderColNav(CFolder* parent, const CString& /*name*/) : CFolderCollection(parent, CString(), CString())
{
    SetFolderType(kFolderType);
    if (parent)
        m_strVRM = parent->GetServerVRM();
    SetComponentType(kBrowseComponentType, CString());
    SetValue(0, "Browse collections");
    SetValue(1, "Look for Vantrel collections on the partition in various ways");
    InitFieldDefinitions();
}

void CFolderColNav::SetupListColumns(CVirtualList* list)
{
    if (list)
        list->AddColumn("Browse by", 0);
}

CString CFolderColNav::GetListTitle()
{
    CFolder* parent = GetParent();
    CString title = (parent ? parent->GetListTitle() : CString()) + "\\" + GetValue(0);
    const CString filter = CVantrelPreferences::GetString("BrowseCollectionsObjectOwnerFilter", CString());
    if (!filter.IsEmpty())
        title += "\\Filter = " + filter;
    return title;
}

BOOL CFolderColNav::BuildCollectionsDatabase(BOOL rebuild, const CString& component)
{
    if (component.IsEmpty())
    {
        for (const char* code : {"GV", "VK", "CS", "QX"})
            if (!BuildCollectionsDatabase(rebuild, code))
                return FALSE;
        return TRUE;
    }
    const CString file = BrowseCollectionFile(component);
    if (file.IsEmpty())
    {
        MsgBoxAppWnd("The component '" + component + "' does not support this feature", MB_OK, kBrowseProductTitle);
        return FALSE;
    }
    std::unique_ptr<IStoredProcedureMgr> manager = CreateProcedureMgr(m_strVRM, kBrowseComponentType);
    const CString completion =
        CString("Collections database ") + (rebuild ? "rebuilt successfully" : "refreshed successfully");
    if (!manager)
        return FALSE;
    manager->SetBatchMode(TRUE, FALSE);
    if (!manager->BeginBatch())
    {
        MsgBoxAppWnd("Batch SQL cannot be ran on system " + m_strSystem +
                         " and is required to refresh the Collections Database.  A working FTP connection is required.",
                     MB_OK, "Batch SQL not available");
        return FALSE;
    }
    return manager->CallProcedure("QZKMCNB5", SqlLiteral(component) + ", " + SqlLiteral(file), completion);
}

void CFolderColNav::RebuildCollectionCatalog(const CString& component, const CString& owner)
{
    const CString who = owner.IsEmpty() ? CString("*ALL") : owner;
    for (const CString& kind : CatalogKinds(component))
        CRemoteCommand::AddCommand(m_strSystem,
                                   "CALL PGM(QPMCCRBD) PARM(" + ClQuotedValue(PadOrTruncate(kind, 10)) + " X'00000000' " +
                                       ClQuotedValue(PadOrTruncate(who, 10)) + ") ",
                                   "Completed");
    CRemoteCommand::StartThread(FALSE);
}
