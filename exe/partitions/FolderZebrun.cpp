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
