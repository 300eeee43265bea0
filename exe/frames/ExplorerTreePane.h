#pragma once
// What the explorer frames ask of the tree view in their left pane. The tree views of
// the subsystems above the frames derive from it.
#include "CString.h"
#include "Win32Types.h"

class IExplorerTreePane
{
public:
    virtual ~IExplorerTreePane() = default;
    // The tree's tooltip settings read again.
    virtual void LoadTipPreferences() = 0;
    // The tree's own refresh after the preferences changed.
    virtual void RefreshTree() = 0;
    // The root folder's first child selected and expanded; FALSE when there is none.
    virtual BOOL SelectFirstRootChild() = 0;
    // The root selected and expanded, rebuilt when asked; FALSE without a root.
    virtual BOOL SelectRoot(BOOL refresh)
    {
        (void)refresh;
        return FALSE;
    }
    // The library's folder (first column, trimmed and upper-cased, equal to the library's)
    // selected and expanded: under the libraries folder where the component keeps its
    // data in host libraries, else under the root. FALSE when it is not there.
    virtual BOOL SelectLibraryFolder(const CString& library)
    {
        (void)library;
        return FALSE;
    }
    // The library of the system opened in the tree, where the tree shows libraries of
    // collected data; the other trees ignore it. FALSE when nothing was opened.
    virtual BOOL OpenLibrary(const CString& library, const CString& system)
    {
        (void)library, (void)system;
        return FALSE;
    }
};
