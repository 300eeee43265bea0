#pragma once
// A library of JVM collections: one collection per QAZKMJVMGC_ table, newest first.
#include "FolderLib.h"
#include "FoldersResourceIds.h"

class CFolderJVMLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderJVMLib)
public:
    CFolderJVMLib(CFolder* parent, const LibraryListEntry& row);

    // Every collection is read at once and the cursor closed.
    bool IsVirtualList() const override { return false; }
    CString GetColumnSetVersion() const override { return "JVMLib_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    int GetImageIndex() const override { return IDI_FOLDER_JV_LIBRARY; }
    int Delete() override;
    BOOL BuildList() override;
    BOOL BuildCollections() override;

    // The statement that lists the library's JVM tables.
    static CString CollectionsStatement(const CString& library);
};
