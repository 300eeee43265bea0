#pragma once
// The root of the SSH explorer's tree: the partition-data root of a Zebrun or Linux
// partition, its headings from the Zebrun component's column descriptions.
#include "FolderDQRoot.h"

class CFolderZebrun : public CFolderDQRoot
{
    DECLARE_DYNAMIC(CFolderZebrun)
public:
    CFolderZebrun(CFolder* parent, const CString& name);

    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override;
    BOOL BuildList() override;

    // The description of a column of the Zebrun component's data; empty when it has none.
    static CString GetColumnDescription(const CString& column);
};
