#pragma once
// The stored trace definitions of a host (the members of QUSRSYS/QAPEXDFN), one
// CFolderPexDfn each.
#include "FolderPexSubRoot.h"

class CFolderPexDefinitions : public CFolderPexSubRoot
{
    DECLARE_DYNAMIC(CFolderPexDefinitions)
public:
    explicit CFolderPexDefinitions(CFolder* root);

    void SetupListColumns(CVirtualList* list) override;
    bool IsLeafInTree() override { return true; }
    bool CanEditFields() override { return true; }
    bool IsVirtualList() const override { return false; }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Definition"; }
    CString GetKeyColumn() const override { return "DFNNAME"; }
    BOOL BuildList() override;
};

// The description and creation columns of a definition or filter member.
const std::shared_ptr<FolderFieldList>& TraceMemberFields();
const std::shared_ptr<FolderFieldIndex>& TraceMemberFieldIndex();
