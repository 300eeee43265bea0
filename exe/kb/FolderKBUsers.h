#pragma once
// "Users": the people of QUSRSYS/QAZKMUSERS that the browse buttons offer.
#include "FolderStats.h"

class CFolderKBUser;

class CFolderKBUsers : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderKBUsers)
public:
    explicit CFolderKBUsers(CFolder* parent);

    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    bool IsExplorable() override { return true; }
    bool IsVirtualList() const override { return true; }
    UINT GetMenuId() override;
    // New users through the user dialog: true when it ended with OK.
    bool CreateUser();
    CString GetColumnSetVersion() const override { return "KBUsers_10_26_2022"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "User <email address>"; }
    CString GetKeyColumn() const override { return "USERNAME"; }

protected:
    // One listed user's row.
    virtual CFolderKBUser* MakeUser(const CString& name);
};
