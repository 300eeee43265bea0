#pragma once
// One stored trace filter of the host: removed with RMVPEXFTR, shown in the trace
// definition sheet over its filter data.
#include "Folder.h"

class CFolderPexFtr : public CFolder
{
    DECLARE_DYNAMIC(CFolderPexFtr)
public:
    CFolderPexFtr(CFolder* parent, const CString& name);

    int DisplayProperties(IVantrelWindow* owner) override;
    int Delete() override;
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    // A double click and the menu's default open the properties.
    bool IsPropertiesDefault() override { return true; }
    bool IsExplorable() override { return false; }
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }

    CString RemoveCommand() const;

    CString m_strFilterName;
};
