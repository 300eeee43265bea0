#pragma once
// "Tables" under the explorer root: the SQL tables, physical and logical files, aliases and
// views that the tables search's saved library and name select (each may be generic), with
// their row counts and sizes. Each row is a host object folder of the file.
#include "Folder.h"
#include "TableSearch.h"

class CFolderTableSearch : public CFolder
{
    DECLARE_DYNAMIC(CFolderTableSearch)
public:
    static constexpr int kFolderType = 60;
    static constexpr int kFirstBlock = 100;

    // The search as the preferences hold it, read anew at every build.
    using Criteria = TableSearchCriteria;
    static Criteria ReadCriteria();
    // The statement of the criteria: "*LIBL" and "*ALL" put no condition on the library,
    // "*ALL" none on the file; the whole text upper-cased.
    static CString Statement(const Criteria& criteria, const CString& orderBy);

    explicit CFolderTableSearch(CFolder* parent);

    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool CanEditFields() override { return true; }
    bool IsVirtualList() const override { return true; }
    CString GetColumnSetVersion() const override { return CFolder::GetColumnSetVersion() + "_08_19_25"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "File"; }
    CString GetKeyColumn() const override { return "SYSTEM_TABLE_NAME"; }
};
