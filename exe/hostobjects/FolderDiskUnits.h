#pragma once
// The host's disk units from QSYS2/SYSDISKSTAT: all of them ("Disk units"), the solid-state
// ones ("SSDs") or one pool's (named by its number). A live statistics list: its elapsed
// figures count from the last reset, which Reset statistics asks the host for.
#include "FolderStats.h"

class CFolderDiskUnits : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderDiskUnits)
public:
    static constexpr int kFolderType = 24;
    static constexpr int kSsdFolderType = 106;
    static constexpr int kAllAsps = -1;
    static constexpr int kFirstBlock = 100;

    // The pool's units (every pool's for kAllAsps), the solid-state ones only when asked;
    // with the reset of the host's elapsed statistics when asked.
    static CString Statement(int asp, bool ssdOnly, bool reset, const CString& orderBy);

    CFolderDiskUnits(CFolder* parent, int asp, bool ssdOnly);

    // The name column, then a column per field: the sub-root kind alone would give name and description.
    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return true; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Disk unit"; }
    CString GetKeyColumn() const override { return "UNIT_NUMBER"; }

    int GetAspNumber() const { return m_iAsp; }
    bool IsSsdOnly() const { return m_bSsdOnly; }

private:
    int m_iAsp;
    bool m_bSsdOnly;
};
