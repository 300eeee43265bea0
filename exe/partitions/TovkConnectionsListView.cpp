#include "TovkConnectionsListView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CoreMessages.h"
#include "DQFolderCommands.h"
#include "FolderDQCore.h"
#include "FolderFQConnection.h"
#include "FrestelConnectionCommands.h"
#include "FrestelConnectionIds.h"
#include "TextHelpers.h"
#include "TovkConfig.h"
#include "TovkDialogIds.h"
#include "VantrelAddFrestelConnectionDlg.h"
#include "VantrelPreferences.h"
#include "VantrelSetAnalysisDBDlg.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CTovkConnectionsListView, CVantrelListView)

using namespace FrestelIds;

namespace
{
constexpr const char* kFrestelListCaption = "KVD Vantrel for Halvos";

struct FrestelListCommand
{
    UINT id;
    void (CTovkConnectionsListView::*handler)();
};

} // namespace

BOOL CTovkConnectionsListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    static const FrestelListCommand kCommands[] = {
        {ID_FRESTEL_NEW, &CTovkConnectionsListView::OnNewConnection},
        {ID_FRESTEL_EDIT, &CTovkConnectionsListView::OnEditConnection},
        {ID_FRESTEL_DELETE, &CTovkConnectionsListView::OnDeleteConnection},
        {ID_FRESTEL_EXPORT, &CTovkConnectionsListView::OnExportConnections},
        {ID_FRESTEL_DEFAULT_SIGNON, &CTovkConnectionsListView::OnDefaultSignon},
        {ID_FRESTEL_PUTTY_SSH, &CTovkConnectionsListView::OnPuttySSH},
        {ID_FRESTEL_PUTTY_TELNET, &CTovkConnectionsListView::OnPuttyTelnet},
        {ID_FRESTEL_END_PUTTY, &CTovkConnectionsListView::OnEndPutty},
        {ID_FRESTEL_OPEN_COMPONENTS, &CTovkConnectionsListView::OnOpenComponents},
        {ID_FRESTEL_PING, &CTovkConnectionsListView::OnPing},
        {ID_FRESTEL_REFRESH_ADDRESS, &CTovkConnectionsListView::OnRefreshAddress},
        {ID_FRESTEL_TEST_TRANSFERS, &CTovkConnectionsListView::OnTestTransfers},
        {ID_FRESTEL_TEST_TRANSFERS_ALT, &CTovkConnectionsListView::OnTestTransfersAlt},
        {TovkDialogIds::kCaptureConfigurationCommand, &CTovkConnectionsListView::OnCaptureConfiguration},
        {ID_FRESTEL_DISCOVER, &CTovkConnectionsListView::OnDiscoverTovkConnections},
        {ID_FRESTEL_SET_ANALYSIS_DB, &CTovkConnectionsListView::OnSetAnalysisDB},
        {ID_FRESTEL_OPEN_PARTITION_VIEW, &CTovkConnectionsListView::OnOpenPartitionView},
        {ID_FRESTEL_EXPLORE, &CTovkConnectionsListView::OnExplore},
    };
    if (code == CN_COMMAND && FrestelConnections::IsConsoleRowCommand(id))
    {
        if (!handlerInfo)
            OnConsoleRowCommand(id);
        return TRUE;
    }
    if (code == CN_COMMAND)
        for (const FrestelListCommand& command : kCommands)
            if (command.id == id)
            {
                if (!handlerInfo)
                    (this->*command.handler)();
                return TRUE;
            }
    return CVantrelListView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CTovkConnectionsListView::OnNewConnection()
{
    NewConnection(FrestelConnections::NewRecordFor(GetFolderAt(-1)));
}

void CTovkConnectionsListView::OnEditConnection()
{
    if (auto* folder = dynamic_cast<CFolderFQConnection*>(GetFolderAt(-1)))
        NewConnection(folder->GetConnectionInfo());
}

void CTovkConnectionsListView::NewConnection(const FrestelConnectionInfo& record)
{
    CVantrelAddFrestelConnectionDlg dialog(record, this);
    if (FrestelConnections::RunDialog(dialog, "CTovkConnectionsListView::NewConnection",
                                      "exe/tovkConnectionsListView") != IDOK)
        return;
    SuspendRedraw(this);
    const FrestelConnectionInfo edited = dialog.GetConnectionInfo();
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->ForgetConnectionInfo(edited.m_strName);
    if (dialog.IsEdit())
    {
        FrestelConnections::DisconnectSystem(edited.m_strName);
        m_bSilent = true;
        OnDeleteConnection();
        m_bSilent = false;
    }
    else
    {
        for (CFolder* row : GetFolderArray())
        {
            if (!CFolder::IsValidFolder(row))
                continue;
            CString name = row->GetValue(0);
            if (name.MakeUpper() == edited.m_strName && row->GetValue(1) == edited.m_strType)
            {
                MsgBox(this, "A connection of this type to " + CapitalizeFirst(edited.m_strName) + " already exists.",
                       MB_OK | MB_ICONINFORMATION, kFrestelListCaption);
                ResumeRedraw(this);
                return;
            }
        }
    }
    FrestelConnections::Store(edited);
    ResumeRedraw(this);
    if (CVantrelTreeView* tree = GetTreeView())
        tree->SelectRootAndRefresh();
}

void CTovkConnectionsListView::OnDeleteConnection()
{
    CFolder* first = GetFolderAt(-1);
    if (!first)
        return;
    // A file or directory of a connection's file tree goes as in the partition-data lists.
    if (dynamic_cast<CFolderDQCore*>(first))
    {
        CPartitionHelper helper(GetSafeHwnd(), first->GetSystem(), -1, TRUE);
        CString system;
        DQFolderCommands::TakeSystem(*first, helper, system);
        DQFolderCommands::Delete(this, helper, GetSelectedFolders(), [this] { OnViewRefreshCommand(); });
        return;
    }
    if (!dynamic_cast<CFolderFQConnection*>(first))
    {
        CVantrelListView::OnCmdMsg(ID_FRESTEL_DELETE, CN_COMMAND, nullptr, nullptr);
        return;
    }
    if (!m_bSilent)
    {
        const int answer =
            MsgBox(this, "Are you sure you want to delete the selected connection(s)?", MB_YESNO, kFrestelListCaption);
        if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
            return;
    }
    for (const int row : GetSelectedRowsInOrder())
        if (CFolder* folder = GetFolderAt(row))
            FrestelConnections::DeleteListed(folder->GetValue(0), folder->GetValue(1));
    if (m_bSilent)
        return;
    if (CVantrelTreeView* tree = GetTreeView())
        tree->SelectRootAndRefresh();
}

void CTovkConnectionsListView::OnExportConnections()
{
    FrestelConnections::ExportConnections(this, this);
}

void CTovkConnectionsListView::OnDefaultSignon()
{
    FrestelConnections::EditDefaultSignon(this);
}

std::vector<CString> CTovkConnectionsListView::SelectedSystems()
{
    std::vector<CString> systems;
    for (const int row : GetSelectedRowsInOrder())
        if (CFolder* folder = GetFolderAt(row))
            systems.push_back(folder->GetValue(0));
    return systems;
}

void CTovkConnectionsListView::LaunchPuTTY(bool ssh)
{
    FrestelConnections::LaunchPutty(SelectedSystems(), ssh, this);
}

void CTovkConnectionsListView::OnOpenComponents()
{
    if (CFolder* folder = GetFolderAt(-1))
        FrestelConnections::OpenComponents(folder->GetValue(0), this, true);
}

void CTovkConnectionsListView::OnPing()
{
    FrestelConnections::PingSystems(SelectedSystems(), this);
}

void CTovkConnectionsListView::OnRefreshAddress()
{
    const std::vector<CString> systems = SelectedSystems();
    if (systems.empty())
        return;
    FrestelConnections::RefreshAddresses(systems, this);
    OnViewRefreshCommand();
}

void CTovkConnectionsListView::TestFTPConnection(int option)
{
    if (auto* folder = dynamic_cast<CFolderFQConnection*>(GetFolderAt(-1)))
        FrestelConnections::TestTransferMethods(folder->GetValue(0), option, this,
                                                "CTovkConnectionsListView::TestFTPConnection");
}

void CTovkConnectionsListView::OnEndPutty()
{
    FrestelConnections::EndPuttySessions();
}

void CTovkConnectionsListView::OnCaptureConfiguration()
{
    CFolder* folder = GetFolderAt(-1);
    if (!folder || CVantrelPreferences::GetConnectionString(folder->GetValue(0), "Type", TRUE) != "Tovk")
        return;
    CTovkConfig capture(folder->GetValue(0));
    capture.CollectTovkConfig(folder->GetValue(0));
}

void CTovkConnectionsListView::OnConsoleRowCommand(UINT id)
{
    FrestelConnections::RunConsoleRowCommandInList(id, *this, [this] { OnViewRefreshCommand(); });
}

void CTovkConnectionsListView::OnDiscoverTovkConnections()
{
    FrestelConnections::DiscoverConnections(GetFolderAt(-1), this,
                                            "CTovkConnectionsListView::OnDiscoverTovkConnections");
}

void CTovkConnectionsListView::OnSetAnalysisDB()
{
    CFolder* folder = GetFolderAt(-1);
    if (!folder)
        return;
    const CString type = folder->GetValue(1);
    const int kind = type == "Pellor" ? FrestelIds::kPellorComponentType : type == "Tovk" ? 3 : -1;
    if (kind < 0)
    {
        MsgBox(this, "This option is not available for this type of connection.", MB_OK | MB_ICONINFORMATION,
               kFrestelListCaption);
        return;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CTovkConnectionsListView::OnSetAnalysisDB");
    CVantrelSetAnalysisDBDlg dialog(folder->GetValue(0), kind, this);
    dialog.DoModal();
}

void CTovkConnectionsListView::OnOpenPartitionView()
{
    if (CFolder* folder = GetFolderAt(-1))
        FrestelConnections::OpenPartitionWindow(folder->GetValue(0), folder->GetValue(1), this, true);
}

void CTovkConnectionsListView::OnExplore()
{
    // A partition that a console manages is explored through its files.
    if (CFolder* folder = GetFolderAt(-1))
        FrestelConnections::Explore(folder->GetValue(0), folder->GetValue(1), !folder->GetValue(6).IsEmpty(), this);
}
