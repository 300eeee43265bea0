#pragma once
// "Spool files" under work management: the host's spooled files from
// QSYS2/OUTPUT_QUEUE_ENTRIES, filtered by what the spooled-file pane saved as preferences (by
// default the signed-on user's files of the last day, newest first); each row is the
// spooled file with its own commands.
#include "Folder.h"
#include "SpoolFileSearch.h"

class CFolderWRKSPLF : public CFolder
{
    DECLARE_DYNAMIC(CFolderWRKSPLF)
public:
    static constexpr int kFolderType = 100;
    static constexpr int kFirstBlock = 100;

    using Filter = SpoolFileFilter;
    static Filter ReadFilter();
    // currentUser: the connection's user, which "*CURRENT" and "*" stand for; empty leaves
    // them as they are.
    static CString Statement(Filter filter, const CString& currentUser, const CString& orderBy);

    explicit CFolderWRKSPLF(CFolder* parent);

    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsVirtualList() const override { return true; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Output queue"; }
    CString GetKeyColumn() const override { return "OUTPUT_QUEUE_NAME"; }
};
