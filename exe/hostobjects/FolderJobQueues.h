#pragma once
// "Active job queues" and "All job queues" under work management: the host's job queues from
// QSYS2/JOB_QUEUE_INFO, one job queue row each.
#include "FolderStats.h"

class CFolderJobQueues : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderJobQueues)
public:
    static constexpr int kAllType = 44;
    static constexpr int kActiveType = 45;
    static constexpr int kFirstBlock = 100;

    // Every job queue, or those an active subsystem serves.
    static CString Statement(bool all, const CString& orderBy);

    CFolderJobQueues(CFolder* parent, bool all);

    // The name column, then a column per field: the sub-root kind alone would give name and description.
    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    CString GetColumnSetVersion() const override { return "JobQueues_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Job queue"; }
    CString GetKeyColumn() const override { return "JOB_QUEUE_NAME"; }

private:
    bool m_bAll;
};
