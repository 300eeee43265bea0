// The object-locks pane of the main window from the tree: a library's own lock, the locks
// on its objects or a collection's files, and on the product's QAZKM files beside them.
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
};

// The collector's own files, by the collection's component code; "" for other collectors.
CString CollectionFilesOf(const CString& code)
{
    static const std::pair<const char*, const char*> kFiles[] = {
        {"VK", "QAPYVK*"}, {"CS", "QAPM*"}, {"QX", "QAPYQX*"}, {"GV", "QAYPE*"}};
    for (const auto& [collector, files] : kFiles)
        if (code == collector)
            return files;
    return CString();
}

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
        if (const CString files = CollectionFilesOf(collection->GetDocument().m_strComponentCode); !files.IsEmpty())
            OpenObjectLocks(m_strSystemName, collection->GetLibrary(), files, "*FILE");
}

void CVantrelTreeView::OnQAZKMLocks()
{
    if (!BeginCommand("CVantrelTreeView::OnQAZKMLocks"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* collection = dynamic_cast<CFolderCollection*>(GetSelectedFolder());
    if (collection && !CollectionFilesOf(collection->GetDocument().m_strComponentCode).IsEmpty())
        OpenObjectLocks(m_strSystemName, collection->GetLibrary(), "QAZKM*", "*FILE");
}
