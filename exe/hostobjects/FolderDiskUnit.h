#pragma once
// One disk unit as a row of a disk-unit or pool list: a leaf that only carries the row. As a
// storage unit it names itself for the disk collection wizard.
#include "Folder.h"
#include "FolderKinds.h"

class CFolderDiskUnit : public CFolder, public IStorageUnitFolder
{
    DECLARE_DYNAMIC(CFolderDiskUnit)
public:
    static constexpr int kFolderType = 31;

    CFolderDiskUnit(CFolder* parent, const CString& unit);

    BOOL BuildList() override { return 1; }
    UINT GetMenuId() override;
    bool IsLeafInTree() override { return true; }
    bool IsStoragePool() const override { return false; }

    CString GetUnitNumber() const { return m_strUnit; }

private:
    CString m_strUnit;
};
