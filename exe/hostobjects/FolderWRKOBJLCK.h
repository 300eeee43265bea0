#pragma once
// "Object lock info" under work management: the locks jobs hold or wait for on the objects the
// lock search saved as preferences, from QSYS2/OBJECT_LOCK_INFO, one job row per lock.
#include "Folder.h"
#include "ObjectLockSearch.h"

class CFolderWRKOBJLCK : public CFolder
{
    DECLARE_DYNAMIC(CFolderWRKOBJLCK)
public:
    static constexpr int kFolderType = 101;
    static constexpr int kFirstBlock = 100;

    // The search as the lock pane saved it.
    using Filter = ObjectLockFilter;
    static Filter ReadFilter() { return ReadObjectLockFilter(); }
    static bool IsRefused(const Filter& filter) { return IsObjectLockFilterRefused(filter); }
    static CString Statement(const Filter& filter, const CString& orderBy)
    {
        return ObjectLockStatement(filter, orderBy);
    }

    explicit CFolderWRKOBJLCK(CFolder* parent);

    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsVirtualList() const override { return true; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Job name"; }
    CString GetKeyColumn() const override { return "JOBNAME"; }
};
