#pragma once
// The main window's active explorer pair (its tree view and list view), as the main
// window reaches it when a command queue has drained: the navigation tree registers the
// pair that becomes active and clears it when the pair goes. User-interface thread only,
// except GetActiveTreeWindow, which the queue's worker reads for its transfers' owner.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CWnd;

class IActiveExplorer
{
public:
    struct Folder
    {
        bool m_bCollection = false; // a collection folder
        CString m_strName;
        CString m_strLibrary;
    };

    virtual ~IActiveExplorer() = default;
    // The data manager of the tree or of the list view runs a statement.
    virtual bool IsSQLRunning() = 0;
    // The folder of the tree's selected item; false when nothing is selected.
    virtual bool GetSelectedFolder(Folder& folder) = 0;
    // Selects and expands the parent of the selected folder's item and refreshes it, so
    // that it rebuilds its children.
    virtual void SelectParentFolder() = 0;
    // The list view's current folders, in their order.
    virtual std::vector<Folder> GetListFolders() = 0;
    // Selects the tree item of the list view's folder at the index, with a refresh.
    virtual void SelectListFolder(size_t index) = 0;
    // Reloads the children of the tree's selected folder.
    virtual void RefreshSelectedFolder() = 0;
    // The tree's own window, the owner of the transfers the queue runs meanwhile.
    virtual CWnd* GetTreeWindow() = 0;
    // A command of the tree runs (a dialog it holds may point at its folders).
    virtual bool IsInCommand() { return false; }
};

void SetActiveExplorer(IActiveExplorer* explorer);
IActiveExplorer* GetActiveExplorer();
// The active tree's window and its handle as they were when the pair became active; null
// while none is active. Any thread.
CWnd* GetActiveTreeWindow(HWND& handle);

// While one lives, a view's command walks its rows and reads its view again at its end:
// the main window leaves out the refresh it gives the active explorer after a command
// queue ends, which would rebuild the rows under the walk. User-interface thread only.
class CExplorerCommandScope
{
public:
    CExplorerCommandScope();
    ~CExplorerCommandScope();
    CExplorerCommandScope(const CExplorerCommandScope&) = delete;
    CExplorerCommandScope& operator=(const CExplorerCommandScope&) = delete;
    static bool IsActive();
    // Counts the walks begun: a refresh owed from before one is covered by its own.
    static unsigned Started();
};
