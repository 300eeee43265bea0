#pragma once
// "ASPs" under the system folder: the host's auxiliary storage pools from QSYS2/ASP_INFO with
// their capacity and use; a pool's row opens to its disk units.
#include "FolderStats.h"

class CFolderASPs : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderASPs)
public:
    static constexpr int kFolderType = 25;
    static constexpr int kFirstBlock = 100;
    // From this release a pool's units come from the units list, before it from the pool API.
    static constexpr int kUnitListRelease = 730;

    static CString Statement(const CString& orderBy);

    explicit CFolderASPs(CFolder* parent);

    // The name column, then a column per field: the sub-root kind alone would give name and description.
    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return true; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "ASP"; }
    CString GetKeyColumn() const override { return "ASP_NUMBER"; }
};
