// Compressing a file-system folder into a ZIP file of the host's IFS: the path the user
// types, a removal of the file it names when it exists, then CPYTOARCF, both quoted; the
// tree's command and the one the explorer list shares.
#include "TreeCommandFamilies.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "Folder.h"
#include "FolderKinds.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "Util.h"
#include "VantrelInputDlg.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"
#include "ZipCommand.h"

namespace
{
constexpr int kZipPathInputLength = 256;
constexpr int kShortestZipPath = 5;

const TreeFamilyCommand kZipRows[] = {
    {38204, 38204, [](CVantrelTreeView& tree, UINT) { tree.OnZip(); }},
};
} // namespace

std::span<const TreeFamilyCommand> ZipCommands()
{
    return kZipRows;
}

bool CVantrelTreeView::IsValidZipPath(const CString& path)
{
    return path.GetLength() >= kShortestZipPath && path.Right(4) == ".ZIP" && path.Left(1) == "/";
}

CString CVantrelTreeView::BuildRemoveLinkCommand(const CString& path)
{
    return "QSYS/RMVLNK OBJLNK(" + ClQuotedValue(path) + ")";
}

CString CVantrelTreeView::BuildCopyToArchiveCommand(const CString& source, const CString& path)
{
    return "QSYS/CPYTOARCF FROMFILE(" + ClQuotedValue(source) + ") TOARCF(" + ClQuotedValue(path) + ")";
}

bool QueueZipCommands(const ZipRequest& request)
{
    CString error;
    if (!CVantrelRPCMgr::GetConnection(request.system, request.owner, error, 0))
        return false;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, request.source);
    CVantrelInputDlg input("Compress to ZIP file", "Zip file path and name:",
                           "This option uses the CPYTOARCF command to create a ZIP file for the selected directory or "
                           "file.",
                           request.files->GetDirectoryPath() + "data.zip", request.owner, 0, TRUE, FALSE,
                           kZipPathInputLength);
    if (input.DoModal() != IDOK)
        return false;
    CString path = input.m_strValue;
    if (request.pathCase == ZipPathCase::AsTyped)
        path.Trim();
    CString checked = path;
    checked.MakeUpper();
    if (request.pathCase == ZipPathCase::UpperCased)
        path = checked;
    if (!CVantrelTreeView::IsValidZipPath(checked))
    {
        request.showError("Zip file path and name is invalid.  It must begin with a slash end with .ZIP (i.e. "
                          "/data/data.zip)");
        return false;
    }
    // An existing archive is removed first; the queue runs the two in order.
    CString changed;
    CString size;
    CString content;
    if (CUtil* util = request.util();
        util && util->GetIFSFileInfo(request.system, path, changed, size, content) && !changed.Trim().IsEmpty())
        CRemoteCommand::AddCommand(request.system, CVantrelTreeView::BuildRemoveLinkCommand(path), "File removed");
    CRemoteCommand::AddCommand(request.system,
                               CVantrelTreeView::BuildCopyToArchiveCommand(request.files->GetFullPath(), path),
                               "Zip file created successfully");
    return true;
}

void CVantrelTreeView::OnZip()
{
    if (!BeginCommand("CVantrelTreeView::OnZip"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
    {
        ShowMessage("Nothing selected", 0);
        return;
    }
    auto* files = dynamic_cast<IFileSystemFolder*>(folder);
    if (!files)
    {
        ShowMessage("This function is not available for the selected folder type.", 0);
        return;
    }
    const ZipRequest request{this,
                             m_strSystemName,
                             files,
                             [folder] { return folder->GetUtil(); },
                             [this](const CString& text) { ShowMessage(text, 0); },
                             ZipPathCase::UpperCased,
                             "CVantrelTreeView::OnZip"};
    if (QueueZipCommands(request))
        TreeCommands::StartRemoteCommands(*this);
}
