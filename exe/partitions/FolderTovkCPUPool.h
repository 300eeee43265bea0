#pragma once
// One processor pool of a managed system: the LPARs named in its row.
#include "Folder.h"
#include "TovkFolders.h"

class CFolderTovkCPUPool : public CFolder, public ITovkFolder
{
    DECLARE_DYNAMIC(CFolderTovkCPUPool)
public:
    CFolderTovkCPUPool(CFolder* parent, const CString& suffix, bool live);

    const TovkDataSet& GetDataSet() const override { return m_dataSet; }
    // The pool's LPARs by name, whatever their managed system.
    CString ListStatement() const;

    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override { return 4958; }
    // Opens as a folder only with LPAR names.
    bool IsExplorable() override;
    bool IsLeafInTree() override { return !IsExplorable(); }
    BOOL BuildList() override;

private:
    TovkDataSet m_dataSet;
};
