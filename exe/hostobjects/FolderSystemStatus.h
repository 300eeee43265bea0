#pragma once
// "Status" under the system folder: one row of the host's high-level metrics from
// QSYS2/SYSTEM_STATUS, joined from the detail release on with QSYS2/SYSTEM_ACTIVITY_INFO. A
// live statistics list: its elapsed values count from the last reset, which Reset statistics
// asks the host for at the next listing.
#include "FolderStats.h"

class CFolderSystemStatus : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderSystemStatus)
public:
    static constexpr int kFolderType = 27;
    static constexpr int kRowFolderType = 104;
    // The release from which the host gives its detailed status and its activity.
    static constexpr int kDetailRelease = 730;

    // The release text as a number; one that is not a number counts as 0.
    static int ReleaseNumber(const CString& release);
    // The status of a host at the release, with the reset of its elapsed values when asked.
    static CString Statement(int release, bool reset, const CString& orderBy);
    // The columns a host at the release gives.
    static std::shared_ptr<FolderFieldList> Fields(int release);

    explicit CFolderSystemStatus(CFolder* parent);

    // The name column, then a column per field: the sub-root kind alone would give name and description.
    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return true; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "System name"; }
    CString GetKeyColumn() const override { return "HOST_NAME"; }

private:
    int Release() const;
};
