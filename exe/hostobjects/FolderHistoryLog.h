#pragma once
// "History log" under the system folder: the host's history log of the last hour from
// QSYS2.HISTORY_LOG_INFO, newest first; each row is the job that sent the message.
#include "FolderStats.h"

class CFolderHistoryLog : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderHistoryLog)
public:
    static constexpr int kFolderType = 94;
    static constexpr int kFirstBlock = 100;

    static CString Statement(const CString& orderBy);

    explicit CFolderHistoryLog(CFolder* parent);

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
