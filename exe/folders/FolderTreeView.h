#pragma once
// The navigation tree as the folders see it: its window, its register of the folders its
// items carry, and the text of an item. The tree view implements it.
#include "CString.h"
#include "ControlMessages.h"

class CFolder;
class IVantrelWindow;

class IFolderTreeView
{
public:
    virtual ~IFolderTreeView() = default;
    virtual IVantrelWindow* GetFolderViewWindow() = 0;
    // The tree forgets the folder before it is deleted.
    virtual void ForgetFolder(CFolder* folder) = 0;
    virtual void SetFolderItemText(HTREEITEM item, const CString& text) = 0;
};
