#pragma once
// A user profile of the host, a row of the user profiles list: deleted with DLTUSRPRF; the
// explorer list's grant-authority and product-registration commands take its name.
#include "Folder.h"
#include "FolderKinds.h"

class CFolderUser : public CFolder, public IUserProfileFolder
{
    DECLARE_DYNAMIC(CFolderUser)
public:
    static constexpr int kFolderType = 57;

    explicit CFolderUser(CFolder* parent);

    static CString DeleteCommand(const CString& user);

    CString GetUserName() override { return GetValue(0); }
    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override { return TRUE; }
    UINT GetMenuId() override;
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    // Queues the DLTUSRPRF of a profile named as the host names them; TRUE.
    int Delete() override;
};
