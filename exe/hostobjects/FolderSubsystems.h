#pragma once
// "Active subsystems" and "All subsystems" under work management: the host's subsystems from
// QSYS2/SUBSYSTEM_INFO, one subsystem row each.
#include "FolderStats.h"

class CFolderSubsystems : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderSubsystems)
public:
    static constexpr int kAllType = 42;
    static constexpr int kActiveType = 43;
    static constexpr int kFirstBlock = 100;

    // Every subsystem, or the active ones only.
    static CString Statement(bool all, const CString& orderBy);

    CFolderSubsystems(CFolder* parent, bool all);

    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Subsystem"; }
    CString GetKeyColumn() const override { return "SUBSYSTEM_DESCRIPTION"; }

private:
    bool m_bAll;
};
