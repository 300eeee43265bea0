#pragma once
// The root of the Frestel connections tree: the Tovk consoles, then the Pellor servers,
// each a connection folder made from its key below the connections key.
#include "FolderRoot.h"
#include "FrestelConnectionInfo.h"

class CFolderFQ : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderFQ)
public:
    explicit CFolderFQ(CFolder* parent);

    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override;
    BOOL BuildList() override;
    bool HasProperties() override { return false; }

    // Appends a folder for every connection whose stored type is exactly the type.
    void AddConnectionsOfType(const CString& type);
    // The folder the stored type asks for, with the record.
    static CFolder* MakeConnectionFolder(CFolder* parent, const FrestelConnectionInfo& record);
};
