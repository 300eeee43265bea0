#pragma once
// "User profiles" under the system folder: the host's profiles from QSYS2/USER_INFO, filtered
// by the name and SQL condition the user-profile pane saved as preferences; each row is the
// profile's user folder.
#include "Folder.h"
#include "UserProfileSearch.h"

class CFolderWRKUSRPRF : public CFolder
{
    DECLARE_DYNAMIC(CFolderWRKUSRPRF)
public:
    static constexpr int kFolderType = 56;
    static constexpr int kFirstBlock = 100;

    using Filter = UserProfileFilter;
    static Filter ReadFilter();
    static CString Statement(const Filter& filter, const CString& orderBy);

    explicit CFolderWRKUSRPRF(CFolder* parent);

    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool CanEditFields() override { return true; }
    bool IsVirtualList() const override { return true; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "User name"; }
    CString GetKeyColumn() const override { return "AUTHORIZATION_NAME"; }
};
