#pragma once
// "Indexes" under the explorer root: the indexes of the tables that the Indexes pane's saved
// search names (library and table, each may be generic, and the kinds of index), with their
// size and query use, busiest first. Each row is an index folder.
#include "Folder.h"
#include "FolderIndexesStatement.h"

class CFolderIndexes : public CFolder
{
    DECLARE_DYNAMIC(CFolderIndexes)
public:
    static constexpr int kFolderType = 107;
    static constexpr int kFirstBlock = 100;

    // The pane's search as its preferences hold it, read anew at every build.
    struct Criteria
    {
        CString library;
        CString file;
        FolderIndexKinds kinds;
    };
    static Criteria ReadCriteria();
    // A specific library (not "*ALL", no "*") is looked up on the host before the list runs.
    static bool NeedsLibraryCheck(const CString& library);
    // The statement of the criteria: "*LIBL" and "*ALL" put no condition on the library,
    // "*ALL" none on the file.
    static CString Statement(const Criteria& criteria, const CString& orderBy);

    explicit CFolderIndexes(CFolder* parent);

    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool CanEditFields() override { return true; }
    bool IsVirtualList() const override { return true; }
    CString GetColumnSetVersion() const override { return CFolder::GetColumnSetVersion() + "_05_07_2025"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Index"; }
    CString GetKeyColumn() const override { return "SYSTEM_INDEX_NAME"; }
};
