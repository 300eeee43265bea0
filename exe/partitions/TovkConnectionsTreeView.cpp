#include "TovkConnectionsTreeView.h"

#include "AppWndLink.h"
#include "CoreMessages.h"
#include "FolderFQ.h"
#include "FolderFQConnection.h"
#include "FrestelConnectionCommands.h"
#include "FrestelConnectionIds.h"
#include "VantrelAddFrestelConnectionDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CTovkConnectionsTreeView, CVantrelTreeView)

using namespace FrestelIds;

namespace
{
constexpr const char* kFrestelTreeCaption = "KVD Vantrel for Halvos";

struct FrestelTreeCommand
{
    UINT id;
    void (CTovkConnectionsTreeView::*handler)();
};
} // namespace

BOOL CTovkConnectionsTreeView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    static const FrestelTreeCommand kCommands[] = {
        {ID_FRESTEL_NEW, &CTovkConnectionsTreeView::OnNewConnection},
        {ID_FRESTEL_EDIT, &CTovkConnectionsTreeView::OnEditConnection},
        {ID_FRESTEL_DELETE, &CTovkConnectionsTreeView::OnDeleteConnection},
        {ID_FRESTEL_EXPORT, &CTovkConnectionsTreeView::OnExportConnections},
        {ID_FRESTEL_PUTTY_SSH, &CTovkConnectionsTreeView::OnPuttySSH},
        {ID_FRESTEL_PUTTY_TELNET, &CTovkConnectionsTreeView::OnPuttyTelnet},
        {ID_FRESTEL_END_PUTTY, &CTovkConnectionsTreeView::OnEndPutty},
        {ID_FRESTEL_OPEN_COMPONENTS, &CTovkConnectionsTreeView::OnOpenComponents},
        {ID_FRESTEL_PING, &CTovkConnectionsTreeView::OnPing},
        {ID_FRESTEL_REFRESH_ADDRESS, &CTovkConnectionsTreeView::OnRefreshAddress},
        {ID_FRESTEL_TEST_TRANSFERS, &CTovkConnectionsTreeView::OnTestTransfers},
        {ID_FRESTEL_TEST_TRANSFERS_ALT, &CTovkConnectionsTreeView::OnTestTransfersAlt},
        {ID_FRESTEL_DISCOVER, &CTovkConnectionsTreeView::OnDiscoverTovkConnections},
        {ID_FRESTEL_OPEN_PARTITION_VIEW, &CTovkConnectionsTreeView::OnOpenPartitionView},
        {ID_FRESTEL_EXPLORE, &CTovkConnectionsTreeView::OnExplore},
    };
    if (code == CN_COMMAND && FrestelConnections::IsConsoleRowCommand(id))
    {
        if (!handlerInfo)
            OnConsoleRowCommand(id);
        return TRUE;
    }
    if (code == CN_COMMAND)
        for (const FrestelTreeCommand& command : kCommands)
            if (command.id == id)
            {
                if (!handlerInfo)
                    (this->*command.handler)();
                return TRUE;
            }
    return CVantrelTreeView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CTovkConnectionsTreeView::OnInitialUpdate()
{
    if (m_bInitialized)
        return;
    InitialUpdateWithRoot([] { return new CFolderFQ(nullptr); }, "Frestel Connections");
    m_bInitialized = true;
    const CString status = AnalysisDatabaseStatus();
    if (!status.IsEmpty())
        ShowMessage(status, 1);
}

CString CTovkConnectionsTreeView::AnalysisDatabaseStatus()
{
    // The analysis system the partition helper would otherwise ask for.
    const CString system = CVantrelPreferences::GetString("VantrelAnalysisSystem", CString());
    if (system.IsEmpty())
        return "Analysis database not yet set";
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    if (!app || !app->CheckConnectionForWindow(this, system, user, password, FALSE, FALSE, 0))
        return CString::Formatted("%s - No connection to analysis database", system.GetString());
    CString error;
    if (!CVantrelDBConnectionMap::ODBCConnectMulti(GetOwningMainFrameHwnd(this), GetSafeHwnd(), system, error, 0,
                                                   CString(), CString(), 0, CString(), FALSE))
        return CString::Formatted("No ODBC connection to analysis database %s\r\n%s", system.GetString(),
                                  error.GetString());
    return CString();
}

void CTovkConnectionsTreeView::OnNewConnection()
{
    NewConnection(FrestelConnections::NewRecordFor(GetSelectedFolder()));
}

void CTovkConnectionsTreeView::OnEditConnection()
{
    if (auto* folder = dynamic_cast<CFolderFQConnection*>(GetSelectedFolder()))
        NewConnection(folder->GetConnectionInfo());
}

void CTovkConnectionsTreeView::NewConnection(const FrestelConnectionInfo& record)
{
    CVantrelAddFrestelConnectionDlg dialog(record, this);
    if (FrestelConnections::RunDialog(dialog, "CTovkConnectionsTreeView::NewConnection",
                                      "exe/tovkConnectionsTreeView") != IDOK)
        return;
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->ForgetConnectionInfo(dialog.GetGivenName());
    const FrestelConnectionInfo edited = dialog.GetConnectionInfo();
    if (edited.m_strType != "Pellor" && edited.m_strType != "Tovk")
        return;
    FrestelConnections::DisconnectSystem(edited.m_strName);
    if (dialog.IsEdit())
    {
        m_bSilent = true;
        OnDeleteConnection();
        m_bSilent = false;
    }
    FrestelConnections::Store(edited);
    SelectRootAndRefresh();
}

void CTovkConnectionsTreeView::OnDeleteConnection()
{
    CFolder* selected = GetSelectedFolder();
    auto* connection = dynamic_cast<CFolderFQConnection*>(selected);
    if (!connection)
    {
        if (selected)
            OnFolderDelete();
        return;
    }
    if (!m_bSilent)
    {
        const int answer =
            MsgBox(this, "Are you sure you want to delete the selected connection?", MB_YESNO, kFrestelTreeCaption);
        if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
            return;
    }
    const FrestelConnectionInfo info = connection->GetConnectionInfo();
    FrestelConnections::DeleteFromTree(info.m_strName, info.m_strType);
    if (!m_bSilent)
        SelectRootAndRefresh();
}

void CTovkConnectionsTreeView::OnExportConnections()
{
    FrestelConnections::ExportConnections(this, this);
}

CString CTovkConnectionsTreeView::SelectedSystem()
{
    auto* folder = dynamic_cast<CFolderFQConnection*>(GetSelectedFolder());
    return folder ? folder->GetConnectionInfo().m_strName : CString();
}

void CTovkConnectionsTreeView::LaunchPuTTY(bool ssh)
{
    if (const CString system = SelectedSystem(); !system.IsEmpty())
        FrestelConnections::LaunchPutty({system}, ssh, this);
}

void CTovkConnectionsTreeView::OnOpenComponents()
{
    // Any folder: its name.
    if (CFolder* folder = GetSelectedFolder())
        FrestelConnections::OpenComponents(folder->GetValue(0), this, false);
}

void CTovkConnectionsTreeView::OnPing()
{
    if (const CString system = SelectedSystem(); !system.IsEmpty())
        FrestelConnections::PingSystems({system}, this);
}

void CTovkConnectionsTreeView::OnRefreshAddress()
{
    const CString system = SelectedSystem();
    if (system.IsEmpty())
        return;
    FrestelConnections::RefreshAddresses({system}, this);
    RefreshSelected();
}

void CTovkConnectionsTreeView::TestFTPConnection(int option)
{
    if (const CString system = SelectedSystem(); !system.IsEmpty())
        FrestelConnections::TestTransferMethods(system, option, this, "CTovkConnectionsTreeView::TestFTPConnection");
}

void CTovkConnectionsTreeView::OnEndPutty()
{
    FrestelConnections::EndPuttySessions();
}

void CTovkConnectionsTreeView::OnConsoleRowCommand(UINT id)
{
    FrestelConnections::RunConsoleRowCommandInTree(id, *this);
}

void CTovkConnectionsTreeView::OnDiscoverTovkConnections()
{
    FrestelConnections::DiscoverConnections(GetSelectedFolder(), this,
                                            "CTovkConnectionsTreeView::OnDiscoverTovkConnections");
}

void CTovkConnectionsTreeView::OnOpenPartitionView()
{
    if (auto* folder = dynamic_cast<CFolderFQConnection*>(GetSelectedFolder()))
        FrestelConnections::OpenPartitionWindow(folder->GetValue(0), folder->GetConnectionInfo().m_strType, this,
                                                false);
}

void CTovkConnectionsTreeView::OnExplore()
{
    auto* folder = dynamic_cast<CFolderFQConnection*>(GetSelectedFolder());
    if (!folder)
        return;
    const CString system = folder->GetValue(0);
    const bool files = !CVantrelPreferences::GetConnectionString(system, "SupportsFTP", TRUE).IsEmpty();
    FrestelConnections::Explore(system, folder->GetConnectionInfo().m_strType, files, this);
}
