#pragma once
// The host's nmon directory monitor: its running job (from QUSRSYS/QZKMDIRMON) and one
// folder per monitored directory of QUSRSYS/QAZKMDIRMN.
#include "FolderDQSubRoot.h"

class CFolderDQMonitors : public CFolderDQSubRoot
{
    DECLARE_DYNAMIC(CFolderDQMonitors)
public:
    explicit CFolderDQMonitors(CFolder* parent);

    BOOL BuildList() override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetColumnSetVersion() const override { return "DQMonitors_24_10_10"; }
    CString GetNameColumnCaption() const override { return "Library Name"; }
    UINT GetMenuId() override;
};
