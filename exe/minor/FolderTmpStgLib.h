#pragma once
// A library of temporary-storage collections: the rows of its run-information file,
// newest first.
#include "FolderLib.h"
#include "FoldersResourceIds.h"

class CFolderTmpStgLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderTmpStgLib)
public:
    CFolderTmpStgLib(CFolder* parent, const LibraryListEntry& row);

    bool IsVirtualList() const override { return false; }
    CString GetColumnSetVersion() const override { return "TmpStgLib_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    int GetImageIndex() const override { return IDI_FOLDER_TS_LIBRARY; }
    UINT GetMenuId() override { return IDI_FOLDER_TS_LIBRARY; }
    BOOL BuildList() override;
    BOOL BuildCollections() override;

    // Empty when the library is no valid object name.
    static CString CollectionsStatement(const CString& library, const CString& separator);
};
