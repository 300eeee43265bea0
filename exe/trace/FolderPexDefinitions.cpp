#include "FolderPexDefinitions.h"

#include "FolderPexDfn.h"
#include "FolderPexMembers.h"
#include "PexDfnData.h"
#include "TraceFields.h"
#include "TraceIds.h"
#include "TraceResourceIds.h"

IMPLEMENT_DYNAMIC(CFolderPexDefinitions, CFolderPexSubRoot)

const std::shared_ptr<FolderFieldList>& TraceMemberFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        MakeTraceFields({{"DESC", "Description"}, {"CREATEDON", "Created On"}});
    return fields;
}

const std::shared_ptr<FolderFieldIndex>& TraceMemberFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index = MakeTraceFieldIndex(*TraceMemberFields());
    return index;
}

CFolderPexDefinitions::CFolderPexDefinitions(CFolder* root)
    : CFolderPexSubRoot(root, TraceIds::kDefinitionsKind, CString())
{
    m_pFieldDefs = TraceMemberFields();
    m_pFieldIndex = TraceMemberFieldIndex();
}

void CFolderPexDefinitions::SetupListColumns(CVirtualList* list)
{
    CFolder::SetupListColumns(list);
}

UINT CFolderPexDefinitions::GetMenuId()
{
    return IDR_MENU_PEX_DEFINITIONS;
}

CString CFolderPexDefinitions::GetColumnSetVersion() const
{
    return CFolderSubRoot::GetColumnSetVersion() + "_07282022";
}

FolderFieldList* CFolderPexDefinitions::GetFieldDefinitions()
{
    return TraceMemberFields().get();
}

BOOL CFolderPexDefinitions::BuildList()
{
    return ListTraceMembers(*this, CPexDfnData::kFile,
                            [this](const CString& name) -> CFolder* { return new CFolderPexDfn(this, name); });
}
