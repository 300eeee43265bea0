#pragma once
// "Messages" under the system folder: the system operator's queue QSYS/QSYSOPR from
// QSYS2.MESSAGE_QUEUE_INFO, newest first; each row is the job that sent the message.
#include "FolderStats.h"

class CFolderSystemMsgs : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderSystemMsgs)
public:
    static constexpr int kFolderType = 94;
    static constexpr int kFirstBlock = 100;

    static CString Statement(const CString& orderBy);

    explicit CFolderSystemMsgs(CFolder* parent);

    // The name column, then a column per field: the sub-root kind alone would give name and description.
    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "From job"; }
    CString GetKeyColumn() const override { return "FROM_JOB"; }
};
