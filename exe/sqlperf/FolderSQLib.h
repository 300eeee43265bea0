#pragma once
// One library (schema) of the host under "Table Metrics": its tables with the counters the
// host keeps since the last IPL and their share on solid-state units, busiest by random
// reads first, each a CFolderSQTable.
#include "FolderLib.h"

class CFolderSQLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderSQLib)
public:
    CFolderSQLib(CFolder* parent, const LibraryListEntry& row);

    bool IsVirtualList() const override { return false; }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "SQLib_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Table name"; }
    BOOL BuildList() override;
    BOOL BuildCollections() override { return TRUE; }
};
