#pragma once
// One stored trace definition of the host: removed with RMVPEXDFN, shown in the
// definition's properties sheet.
#include "Folder.h"

class CFolderPexDfn : public CFolder
{
    DECLARE_DYNAMIC(CFolderPexDfn)
public:
    CFolderPexDfn(CFolder* parent, const CString& name);

    int DisplayProperties(IVantrelWindow* owner) override;
    int Delete() override;
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    // A double click and the menu's default open the properties.
    bool IsPropertiesDefault() override { return true; }
    bool IsExplorable() override { return false; }
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }

    // The remove command of the definition.
    CString RemoveCommand() const;

    CString m_strDefinitionName;
};
