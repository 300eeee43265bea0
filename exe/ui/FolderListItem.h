#pragma once
// An item of the explorer's selection as the delete dialog shows it: the folder model's
// folders implement it (host objects answer with another signature).
#include "CString.h"
#include "Win32Types.h"

class CListCtrl;

class IFolderListItem
{
public:
    static constexpr DWORD kFolderSignature = 0x464F4C44;

    virtual ~IFolderListItem() = default;

    // kFolderSignature while the item is a valid folder; an item that is no folder keeps 0.
    virtual DWORD GetSignature() const { return 0; }
    virtual IFolderListItem* GetParentFolder() const = 0;
    // The columns the folder sets up for the rows of its children.
    virtual void SetupListColumns(CListCtrl* pList) = 0;
    virtual int GetValueCount() const = 0;
    virtual CString GetValue(int nIndex) const = 0;
    // The item's icon in the explorer's small image list; -1 none.
    virtual int GetListImage() const = 0;
    // The component code ("CS", "VK", …) of a collection folder; empty for other folders.
    virtual CString GetCollectionComponent() const { return CString(); }

    bool IsFolder() const { return GetSignature() == kFolderSignature; }
};

// The two columns of a folder without a parent: "Folder Name" and "Description".
void InsertNameDescriptionColumns(CListCtrl* pList);
