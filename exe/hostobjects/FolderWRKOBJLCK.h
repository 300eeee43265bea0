#pragma once
// "Object lock info" under work management: the locks jobs hold or wait for on the objects the
// lock search saved as preferences, from QSYS2/OBJECT_LOCK_INFO, one job row per lock.
#include "Folder.h"

class CFolderWRKOBJLCK : public CFolder
{
    DECLARE_DYNAMIC(CFolderWRKOBJLCK)
public:
    static constexpr int kFolderType = 101;
    static constexpr int kFirstBlock = 100;

    // The search as the preferences hold it, trimmed and upper-cased, empty names "*ALL".
    struct Filter
    {
        CString object;
        CString library;
        CString type;
        CString member;
        CString aspGroup;
        CString sqlFilter;
    };
    static Filter ReadFilter();
    // Object and library both "*ALL" with no SQL condition would list every lock of the host.
    static bool IsRefused(const Filter& filter);
    static CString Statement(const Filter& filter, const CString& orderBy);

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
