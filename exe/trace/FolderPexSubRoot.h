#pragma once
// The sub-roots of the trace component: the collection libraries (kind 0), the *PEX
// management collection objects (2), the running sessions (4), the stored filters (7)
// and, under a library, its analyses (213). Definitions have their own class.
#include "FolderSubRoot.h"

class CFolderPexSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderPexSubRoot)
public:
    CFolderPexSubRoot(CFolder* parent, int folderType, const CString& name);

    void SetupListColumns(CVirtualList* list) override;
    bool IsLeafInTree() override;
    bool IsVirtualList() const override;
    UINT GetMenuId() override;
    CString GetNameColumnCaption() const override;
    CString GetKeyColumn() const override;
    FolderFieldList* GetFieldDefinitions() override;
    BOOL BuildList() override;
    CString CollectionLibrariesSQL() override;
    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;

    BOOL BuildMgtColObjectList();
    // The *PEX objects of the DSPOBJD outfile in QTEMP, newest first; the library filter's
    // condition (its <<LIBNAME>> and <<OWNER>> marks) appended when given.
    static CString MgtColObjectStatement(const CString& libraryFilter);
    BOOL BuildActiveSessionList();
    BOOL BuildFilterList();

    // "Trace", "Stats", "Profile" or "Unknown" of a session type.
    static CString SessionTypeText(int type);

    // The library-list condition of the libraries that hold trace data.
    static constexpr const char* kLibraryTables = "TABLE_NAME IN('QAYPERUNI', 'QAZKMGVCI')";

private:
    bool OwnsFields() const;
};
