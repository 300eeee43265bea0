#pragma once
// The root of the trace component in one host's explorer tree: the collection libraries,
// the stored definitions and filters, the running sessions, the management collection
// objects and the children every component root has.
#include "FolderRoot.h"

class CFolderGavrex : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderGavrex)
public:
    CFolderGavrex(CFolder* parent, const CString& name);

    CString GetViewInfo(CString& title) override;
    UINT GetMenuId() override;
    BOOL BuildList() override;
};
