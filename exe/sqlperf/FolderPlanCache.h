#pragma once
// The root of the plan-cache component in one host's explorer tree: the host's live plan
// cache, the snapshot list and (in internal mode) the SQL monitor list, then the children
// every component root has; and the host's plan-cache commands (size threshold, clear,
// snapshot, properties report).
#include "FolderRoot.h"

class CFolderPlanCache : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderPlanCache)
public:
    CFolderPlanCache(CFolder* parent, const CString& name);

    CString GetViewInfo(CString& title) override;
    UINT GetMenuId() override;
    BOOL BuildList() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

    // Each returns TRUE when the action ran or was queued.
    BOOL ChangeSizeToAuto();
    BOOL ChangeSizeValue();
    BOOL ClearPlanCache();
    BOOL CreateSnapshot();
    BOOL ShowPlanCacheProperties();

    // The size call for a typed threshold; FALSE with the refusal text for 50 MB or less.
    static BOOL SizeStatement(const CString& typed, CString& statement, CString& message);
    // Sets a snapshot's system and first and last statement times in the host's monitor
    // catalogue from the snapshot's own rows.
    static CString SnapshotFixupStatement(const CString& library, const CString& table);
    // The properties report's statements over a generated QTEMP table.
    static CString PropertiesStatement();

private:
    // Runs the statement at once on a private data manager of the folder's system.
    BOOL RunNow(const CString& statement);
};
