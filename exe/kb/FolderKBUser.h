#pragma once
// One user of the knowledge base's user list, shown capitalised, kept as stored.
#include "FolderCollection.h"

class CFolderKBUser : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderKBUser)
public:
    CFolderKBUser(CFolder* parent, const CString& userName);

    // The name as shown: the first character upper case, the rest lower case.
    static CString ShownName(const CString& name);
    void ShowName();
    const CString& UserName() const { return m_strUserName; }

    int Delete() override;
    // The rename dialog; true.
    int DisplayProperties(IVantrelWindow* window) override;
    bool HasProperties() override { return true; }
    bool IsPropertiesDefault() override { return true; }
    // "Copy of " and the name added at once; true.
    bool Duplicate();
    bool CanDelete() override { return true; }
    bool IsExplorable() override { return false; }
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }

private:
    CString m_strUserName;
};
