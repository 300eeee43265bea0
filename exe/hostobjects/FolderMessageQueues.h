#pragma once
// "Message queues" under work management: every message queue of the host from the server
// library's object list, one message queue row each.
#include "FolderStats.h"

class CFolderMessageQueues : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderMessageQueues)
public:
    static constexpr int kFolderType = 96;
    static constexpr int kFirstBlock = 100;

    static CString Statement(const CString& orderBy);

    explicit CFolderMessageQueues(CFolder* parent);

    // The name column, then a column per field: the sub-root kind alone would give name and description.
    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return true; }
    CString GetColumnSetVersion() const override { return CFolder::GetColumnSetVersion() + "_" + "_09_14_2023"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Message queue"; }
    CString GetKeyColumn() const override { return "OBJNAME"; }
};
