// Downloads and copies of the tree's selected host object: a source member's every line
// into the program's data folder, opened in the text editor when asked; a spooled file
// through the copy-spooled-file dialog.
#include "VantrelTreeView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "DocumentOpener.h"
#include "FolderBaseMember.h"
#include "FolderCollection.h"
#include "HostNames.h"
#include "MemberDownload.h"
#include "ODBCDataManager.h"
#include "ProgramRunner.h"
#include "Util.h"
#include "VantrelClipboard.h"
#include "VantrelPaths.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>

void CVantrelTreeView::DownloadHelper(BOOL open)
{
    if (!BeginCommand("CVantrelTreeView::DownloadHelper"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolderOrSay();
    if (!folder)
        return;
    if (auto* spool = dynamic_cast<CFolderBaseSpoolFile*>(folder))
        RunSpoolFileCopy(*spool, open ? 3 : 4);
    else if (auto* member = dynamic_cast<CFolderBaseMember*>(folder))
        DownloadMember(*member, open);
    else
        ShowMessage("Download option is not available for the selected folder(s).", 0);
}

void CVantrelTreeView::CopySpoolFile(int mode)
{
    if (!BeginCommand("CVantrelTreeView::CopySpoolFile"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    // The dialog copies spooled files only.
    if (auto* spool = dynamic_cast<CFolderBaseSpoolFile*>(folder))
        RunSpoolFileCopy(*spool, mode);
}

BOOL CVantrelTreeView::RunSpoolFileCopy(CFolderBaseSpoolFile& spool, int mode)
{
    RegisterActiveViews();
    const std::vector<CFolderBaseSpoolFile*> files{&spool};
    CUtil util(m_strSystemName, m_iComponentType, this);
    return util.CopySpoolFile(files, mode);
}

BOOL CVantrelTreeView::DownloadMember(CFolderBaseMember& member, BOOL open)
{
    const MemberDownload download = DownloadMemberText(m_strSystemName, member, this);
    if (download.path.IsEmpty())
    {
        ShowMessage("Error - Failed to download " + member.m_strLibName + "/" + member.m_strFileName + "(" +
                        member.m_strMemberName + ")",
                    0);
        return FALSE;
    }
    const CString& path = download.path;
    if (!download.written)
    {
        ShowMessage("Error - Failed to download " + path, 0);
        return FALSE;
    }
    if (!open)
    {
        ShowMessage("Downloaded " + path, 1);
        return TRUE;
    }
    if (OpenInTextEditor(path))
        ShowMessage("Opened " + path + " in notepad", 1);
    else
        ShowMessage("Error - Failed to open " + path, 0);
    return TRUE;
}

CString CVantrelTreeView::GetImportFileCopy(int open)
{
    auto* collection = dynamic_cast<CFolderCollection*>(GetSelectedFolder());
    if (!collection)
        return CString();
    CString source = collection->GetValueByName("IMPORTFILE");
    source.Trim();
    if (source.Left(1) != "/")
        return CString();
    // The local name is the path's last part; one that names a folder is refused.
    const int cut = std::max(source.ReverseFind('\\'), source.ReverseFind('/'));
    const CString name = source.Mid(cut + 1);
    if (name.IsEmpty() || name == "." || name == "..")
        return CString();
    const CString folder = GetTempDir();
    QDir().mkpath(folder.Q());
    const CString local = CVantrelPaths::JoinPath(folder, name);
    const CString system = collection->GetSystemName().IsEmpty() ? m_strSystemName : collection->GetSystemName();
    CUtil util(system, m_iComponentType, this);
    // Written at once through SQL, or queued as a file get for larger files.
    if (!util.CopyIFSFileToPC(system, source, local))
    {
        ShowMessage("Error - Failed to download " + source, 0);
        return CString();
    }
    if (open == 1 && QFile::exists(local.Q()) && !ShellOpen(GetSafeHwnd(), local))
        ShowMessage("Error - Failed to open " + local, 0);
    return local;
}

void CVantrelTreeView::OnOpenImportFile()
{
    if (!BeginCommand("CVantrelTreeView::OnOpenImportFile"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    GetImportFileCopy(1);
}
