// The object-locks pane of the main window from the tree: a library's own lock, the locks
// on its objects or a collection's files, on the product's QAZKM files beside them, and
// on the collections cache.
#include "TreeCommandFamilies.h"

#include "BusyGuard.h"
#include "ConnectionListHost.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "VantrelTreeView.h"

namespace
{
const TreeFamilyCommand kLockRows[] = {
    {37600, 37600, [](CVantrelTreeView& tree, UINT) { tree.OnLibraryLocks(); }},
    {37601, 37601, [](CVantrelTreeView& tree, UINT) { tree.OnAllObjectLocks(); }},
    {37602, 37602, [](CVantrelTreeView& tree, UINT) { tree.OnQAZKMLocks(); }},
    {37067, 37067, [](CVantrelTreeView& tree, UINT) { tree.OnCheckCollections(); }},
};

void OpenObjectLocks(const CString& system, const CString& library, const CString& object, const CString& type)
{
    SystemPaneRequest request;
    request.m_kind = SystemPaneKind::ObjectLocks;
    request.m_strSystem = system;
    request.m_strLibrary = library;
    request.m_strObject = object;
    request.m_strType = type;
    GetConnectionListHost().OpenSystemPane(request);
}
} // namespace

std::span<const TreeFamilyCommand> LockCommands()
{
    return kLockRows;
}

void CVantrelTreeView::OnLibraryLocks()
{
    if (!BeginCommand("CVantrelTreeView::OnLibraryLocks"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* library = dynamic_cast<CFolderLib*>(GetSelectedFolder()))
    {
        SystemPaneRequest request;
        request.m_kind = SystemPaneKind::Locks;
        request.m_strSystem = m_strSystemName;
        request.m_strLibrary = library->GetLibraryName();
        GetConnectionListHost().OpenSystemPane(request);
    }
}

void CVantrelTreeView::OnAllObjectLocks()
{
    if (!BeginCommand("CVantrelTreeView::OnAllObjectLocks"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (auto* library = dynamic_cast<CFolderLib*>(folder))
        OpenObjectLocks(m_strSystemName, library->GetLibraryName(), "*ALL", "*ALL");
    else if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
        if (const CString files = TreeCommands::CollectorFilesOf(collection->GetDocument().m_strComponentCode);
            !files.IsEmpty())
            OpenObjectLocks(m_strSystemName, collection->GetLibrary(), files, "*FILE");
}

void CVantrelTreeView::OnQAZKMLocks()
{
    if (!BeginCommand("CVantrelTreeView::OnQAZKMLocks"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* collection = dynamic_cast<CFolderCollection*>(GetSelectedFolder());
    if (collection && !TreeCommands::CollectorFilesOf(collection->GetDocument().m_strComponentCode).IsEmpty())
        OpenObjectLocks(m_strSystemName, collection->GetLibrary(), "QAZKM*", "*FILE");
}

void CVantrelTreeView::OnCheckCollections()
{
    if (!BeginCommand("CVantrelTreeView::OnCheckCollections"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (GetSelectedFolder())
        OpenObjectLocks(m_strSystemName, "QUSRSYS", "QAZKMCOLS", "*FILE");
}
