#pragma once
// One main-storage pool as a row of the memory pools list: a leaf that only carries the row.
#include "Folder.h"

class CFolderMemPool : public CFolder
{
    DECLARE_DYNAMIC(CFolderMemPool)
public:
    static constexpr int kFolderType = 31;

    CFolderMemPool(CFolder* parent, const CString& poolId);

    BOOL BuildList() override { return 1; }
    UINT GetMenuId() override;
    bool IsLeafInTree() override { return true; }

    const CString& GetPoolId() const { return m_strPoolId; }

private:
    CString m_strPoolId;
};
