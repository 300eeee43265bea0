#pragma once
// "Output queues" under work management: the host's output queues from
// QSYS2/OUTPUT_QUEUE_INFO, filtered by the name and library the output-queue pane saved as
// preferences; each row is the queue as a host object, which opens to its spooled files.
#include "Folder.h"
#include "OutputQueueSearch.h"

class CFolderWRKOUTQ : public CFolder
{
    DECLARE_DYNAMIC(CFolderWRKOUTQ)
public:
    static constexpr int kFolderType = 97;
    static constexpr int kFirstBlock = 100;

    using Filter = OutputQueueFilter;
    // The pane's preferences as they stand.
    static Filter ReadFilter();
    static CString Statement(const Filter& filter, const CString& orderBy);
    // The version key the spooled-file list shares.
    static CString ColumnSetVersion(const CFolder& folder);

    explicit CFolderWRKOUTQ(CFolder* parent);

    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsVirtualList() const override { return true; }
    CString GetColumnSetVersion() const override { return ColumnSetVersion(*this); }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Output queue"; }
    CString GetKeyColumn() const override { return "OUTPUT_QUEUE_NAME"; }
};

// The live lists' name column, then the field columns.
void SetupLiveWorkColumns(CFolder& folder, CVirtualList* list);
