// IFS transfers from the explorer list: files dropped on a list of an IFS directory are
// uploaded into it, spooled files downloaded, a file or directory compressed into a ZIP
// file on the host, and a collection's import file fetched and opened.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "ModuleTexts.h"
#include "NotAvailable.h"
#include "ZebrunHelper.h"
#include "DropFiles.h"
#include "FolderBaseMember.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "RemoteCommand.h"
#include "Util.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"
#include "ZipCommand.h"
#include "Workstation.h"


namespace
{
constexpr UINT kFileCount = 0xFFFFFFFF;

CString WithSlash(CString path)
{
    if (!path.IsEmpty() && path.Right(1) != "/")
        path += "/";
    return path;
}

// The directory a drop goes to: the shown directory, else the one its rows lie in; empty
// when the list shows no IFS directory.
CString DropTarget(CVantrelListView& list, bool& noRows)
{
    noRows = false;
    if (auto* shown = dynamic_cast<IFileSystemFolder*>(list.GetCurrentFolder()))
        return shown->GetFullPath();
    CFolder* first = list.GetFolderAt(0);
    if (!first)
    {
        noRows = true;
        return CString();
    }
    auto* row = dynamic_cast<IFileSystemFolder*>(first);
    if (row && row->IsParentLink())
        row = dynamic_cast<IFileSystemFolder*>(list.GetFolderAt(1));
    return row ? row->GetDirectoryPath() : CString();
}

void OnDownload(CVantrelListView& list, UINT)
{
    list.DownloadSelection(FALSE);
}

void OnDownloadAndView(CVantrelListView& list, UINT)
{
    list.DownloadSelection(TRUE);
}

void OnZip(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    if (list.GetListCtrl().GetSelectedCount() != 1)
    {
        list.SetError("The Compress to Zip file function only allows a single file or directory to be selected.", 0);
        return;
    }
    auto* files = dynamic_cast<IFileSystemFolder*>(folder);
    if (!files)
    {
        list.SetError("This function is not available for the selected folder type.", 0);
        return;
    }
    const CString system = list.GetListSystemName();
    // Checked in upper case, sent as typed: the host's file systems may tell case apart.
    const ZipRequest request{&list,
                             system,
                             files,
                             [&list, system] { return list.GetListUtil(system, list.GetComponentType()); },
                             [&list](const CString& text) { list.SetError(text, 0); },
                             ZipPathCase::AsTyped,
                             "CVantrelListView::OnZip"};
    if (QueueZipCommands(request))
        ListCommands::StartRemoteCommands(list);
}

void OnOpenImportFile(CVantrelListView& list, UINT)
{
    list.DownloadImportFile(TRUE);
}

// The selected directory, else the one shown, asks for the new directory's path.
void OnCreateDirectory(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    auto* files = dynamic_cast<IFileSystemFolder*>(folder ? folder : list.GetCurrentFolder());
    if (files && files->CreateDirectory())
        list.ViewRefresh();
}

const ListFamilyCommand kIfsRows[] = {
    {37423, 37423, "CVantrelListView::OnDownload", OnDownload},
    {37424, 37424, "CVantrelListView::OnDownloadAndView", OnDownloadAndView},
    {38204, 38204, "CVantrelListView::OnZip", OnZip},
    {37194, 37194, "CVantrelListView::OnOpenImportFile", OnOpenImportFile},
    {33450, 33450, "CVantrelListView::OnCreateDirectory", OnCreateDirectory},
};
} // namespace

std::span<const ListFamilyCommand> IfsCommands()
{
    return kIfsRows;
}

bool CVantrelListView::AcceptsDroppedFiles()
{
    // An elevated program on Windows gets no drops from the desktop's lower integrity
    // level; the desktops here have no such levels, so drops are always taken.
    return true;
}

void CVantrelListView::OnDropFiles(HDROP drop)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelListView::OnDropFiles"))
    {
        DragFinish(drop);
        return;
    }
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    bool noRows = false;
    CString target = DropTarget(*this, noRows);
    if (target.IsEmpty())
    {
        DragFinish(drop);
        if (!noRows)
            SetError("Drag and drop is only supported when viewing an IFS directory.", 0);
        return;
    }
    target = WithSlash(target);
    std::vector<CString> names;
    const UINT count = DragQueryFile(drop, kFileCount, nullptr, 0);
    for (UINT i = 0; i < count; ++i)
    {
        // Names are read whole, however long.
        const UINT length = DragQueryFile(drop, i, nullptr, 0);
        std::string name(length + 1, '\0');
        if (length > 0 && DragQueryFile(drop, i, name.data(), length + 1) == length)
            names.push_back(CString(name.c_str()));
    }
    DragFinish(drop);
    if (names.empty())
        return;
    std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetSafeHwnd(), m_strSystemName, m_iComponentType);
    if (!helper)
    {
        SetError(NotAvailableText("File transfer"), 0);
        return;
    }
    int accepted = 0;
    CString refused;
    for (size_t i = 0; i < names.size(); ++i)
    {
        const int slash = names[i].ReverseFind('/');
        const CString directory = slash >= 0 ? names[i].Left(slash + 1) : CString();
        const CString file = slash >= 0 ? names[i].Mid(slash + 1) : names[i];
        if (helper->UploadFile(file, directory, target, -1, 0, static_cast<int>(i), static_cast<int>(names.size()), 0,
                               -1, -1.0))
            ++accepted;
        else
            refused += (refused.IsEmpty() ? "" : ", ") + file;
    }
    CString text;
    if (accepted > 0)
    {
        CRemoteCommand::StartThread();
        text.Format("Uploading %d file(s) to %s", accepted, target.GetString());
    }
    if (!refused.IsEmpty())
        text += (text.IsEmpty() ? "" : ". ") + CString("Not uploaded to ") + target + ": " + refused;
    SetError(text, 0);
}

CString CVantrelListView::DownloadImportFile(BOOL open)
{
    auto* collection = IsValid() ? dynamic_cast<CFolderCollection*>(GetFolderAt(-1)) : nullptr;
    if (!collection)
        return CString();
    const CString path = collection->GetValueByName("IMPORTFILE").Trim();
    if (path.IsEmpty() || path.Left(1) != "/")
    {
        MsgBox(this, "The import file could not be located.", MB_ICONINFORMATION, g_strProductTitle);
        return CString();
    }
    const int cut = path.ReverseFind('/');
    const CString directory = path.Left(cut + 1);
    const CString file = path.Mid(cut + 1);
    const CString local = GetTempDir() + "/";
    std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetSafeHwnd(), collection->GetSystem(), -1, FALSE);
    if (!helper)
    {
        SetError(NotAvailableText("File transfer"), 0);
        return CString();
    }
    if (!helper->DownloadFile(file, local, directory, open ? 1 : 0, -1, 0, 0, 1, 0, -1, -1.0))
    {
        SetError("Not downloaded: " + path, 0);
        return CString();
    }
    return local + file;
}

void CVantrelListView::OpenParentDirectory(CFolder* row)
{
    CVantrelTreeView* tree = GetTreeView();
    auto* link = dynamic_cast<IFileSystemFolder*>(row);
    CFolder* parent = row ? row->GetParent() : nullptr;
    auto* shown = dynamic_cast<IFileSystemFolder*>(parent);
    // An FTP root has no directory above it.
    if (!tree || !link || !shown || shown->IsFtpRoot())
        return;
    // A root's ".." row holds the directory above; a directory row the one it lies in.
    const CString path = link->IsFileSystemRoot() ? link->GetFullPath() : link->GetDirectoryPath();
    shown->SetPath(path);
    CFolder* root = tree->GetRootFolder();
    if (root && dynamic_cast<IFileSystemFolder*>(root) && (root == parent || !shown->IsFileSystemRoot()))
        root->SetValue(0, "IFS " + root->GetSystem() + ": " + (root == parent ? path : shown->GetDirectoryPath()));
    m_pCurrentFolder = parent;
    tree->GetTreeCtrl().SelectItem(parent->GetTreeItem());
    tree->RefreshSelectedFolder();
}
