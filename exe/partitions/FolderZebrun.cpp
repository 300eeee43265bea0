#include "FolderZebrun.h"

#include "ColumnDescriptions.h"
#include "FolderDQCore.h"
#include "PartitionDataIds.h"
#include "PartitionMenuIds.h"

IMPLEMENT_DYNAMIC(CFolderZebrun, CFolderDQRoot)

namespace
{
constexpr const char* kZebrunDescriptions = "LOCAL_VANTREL_ZR";
} // namespace

CFolderZebrun::CFolderZebrun(CFolder* parent, const CString& name)
    : CFolderDQRoot(parent, name, PartitionDataIds::kZebrunComponentType)
{
    SetFolderType(CFolderDQCore::kRootType);
    // Named after the component that opened it, not after the partition-data kind's own
    // name, which the root's base would show once the tree lists it.
    if (!name.IsEmpty())
        SetValue(0, name);
    CColumnDescriptions::LoadColumnDescriptions(kZebrunDescriptions, CString());
}

void CFolderZebrun::SetupListColumns(CVirtualList* list)
{
    InsertNameDescriptionColumns(list);
}

UINT CFolderZebrun::GetMenuId()
{
    return PartitionMenuIds::kZebrunRootMenu;
}

BOOL CFolderZebrun::BuildList()
{
    CFolderDQRoot::BuildList();
    return TRUE;
}

CString CFolderZebrun::GetColumnDescription(const CString& column)
{
    return CColumnDescriptions::GetCatalogColumnCaption(kZebrunDescriptions, column, CString());
}
