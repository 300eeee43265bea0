// Downloads of the explorer list's selection: spooled files through the copy of spooled
// files, source members into the program's data folder and the text editor; and the host's
// objects named like a member, listed in a report.
#include "VantrelListView.h"

#include "ExplorerListFamilies.h"
#include "ExplorerOpenerSupport.h"
#include "FolderBaseMember.h"
#include "MainFrameLink.h"
#include "MemberDownload.h"
#include "Quoting.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include <memory>

namespace
{
// Members beyond this many are written but not opened.
constexpr int kMembersOpened = 25;
constexpr int kSpooledFileView = 3;
constexpr int kSpooledFileDownload = 4;
} // namespace

void CVantrelListView::DownloadSelection(BOOL view)
{
    CFolder* first = GetFolderAt(-1);
    if (!first)
    {
        SetError("Nothing selected", 0);
        return;
    }
    if (dynamic_cast<CFolderBaseSpoolFile*>(first))
    {
        std::vector<CFolderBaseSpoolFile*> files;
        for (const int row : GetSelectedRowsInOrder())
            if (auto* file = dynamic_cast<CFolderBaseSpoolFile*>(GetFolderAt(row)))
                files.push_back(file);
        SetActiveViews();
        CUtil util(m_strSystemName, ListCommands::kSpooledFileComponent, this);
        util.CopySpoolFile(files, view ? kSpooledFileView : kSpooledFileDownload);
    }
    else if (dynamic_cast<CFolderBaseMember*>(first))
        DownloadMembers(view);
    else
        SetError("Download option is not available for the selected folder(s).", 0);
}

void CVantrelListView::DownloadMembers(BOOL view)
{
    std::vector<CFolderBaseMember*> members;
    for (const int row : GetSelectedRowsInOrder())
        if (auto* member = dynamic_cast<CFolderBaseMember*>(GetFolderAt(row)))
            members.push_back(member);
    if (view && members.size() > static_cast<size_t>(kMembersOpened))
        SetError(CString::Formatted("Download / View will only open the 1st %d selected objects", kMembersOpened), 1);
    int downloaded = 0;
    int failed = 0;
    for (CFolderBaseMember* member : members)
    {
        const MemberDownload download = DownloadMemberText(m_strSystemName, *member, this);
        if (!download.written)
        {
            ++failed;
            continue;
        }
        if (view && downloaded < kMembersOpened)
        {
            if (OpenInTextEditor(download.path))
                SetError("Opened " + download.path + " in notepad", 1);
            else
                SetError("Error - Failed to open " + download.path, 0);
        }
        ++downloaded;
    }
    const CString folder = GetAppDataDir() + "/";
    if (failed > downloaded)
        SetError(CString::Formatted("Error - Failed to download %d/%d files to ", failed,
                                    static_cast<int>(members.size())) +
                     folder,
                 0);
    else
        SetError(CString::Formatted("Downloaded %d files successfully to ", downloaded) + folder, 1);
}

void CVantrelListView::ShowObjectsOfType(const CString& name, const CString& type)
{
    auto definition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, CString(), CString(), CString());
    definition->SetSQL("SELECT * FROM TABLE(VAVEROVEVI(" + SqlLiteral(name) + ", " + SqlLiteral(type) +
                       ", '*ALL', '')) X ORDER BY OBJNAME");
    definition->SetReportDesc("Object type: " + type + ", name: " + name);
    CMainFrameLink* frame = GetMainFrame();
    if (frame && HandReportToFrame(frame, this, std::move(definition)))
        SetError("Ready", 1);
}
