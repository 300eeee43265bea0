#pragma once
// What the main window learns of the folder selected in the explorer: enough to choose
// the pane that fits it and the system it belongs to. The explorer fills it from its
// folder object.
#include "CString.h"

struct FolderSelection
{
    // The folder's signature held (a live folder object).
    bool bValid = false;
    // The folder has a valid parent folder.
    bool bHasParent = false;
    // The parent is the explorer's root folder.
    bool bParentIsRoot = false;
    // A top-level folder of its component.
    bool bTopLevel = false;
    // A plan-cache sub-root folder.
    bool bPlanCacheSubRoot = false;
    int nFolderType = 0;
    int nFolderNumber = 0;
    int nComponentType = -1;
    // The component code of the folder's component ("VK", "BM", ...).
    CString strComponentCode;
    // The run-time class name of the folder ("CFolderWRKACTJOB", ...).
    CString strFolderClass;
    CString strSystem;
    // The IFS path of an IFS root folder.
    CString strPath;
};
