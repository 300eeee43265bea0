#pragma once
// The tree of the Frestel connections window under its root "Frestel Connections", with
// the commands that add, edit, delete and export connections. Its start says in the
// frame's message bar when partition data has no analysis database to go to.
#include "FrestelConnectionInfo.h"
#include "VantrelTreeView.h"

class CTovkConnectionsTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CTovkConnectionsTreeView)
public:
    void OnInitialUpdate() override;
    // The window's commands come before the tree's own of the same ids.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // Runs the connection dialog with the record and stores a console or Pellor record.
    void NewConnection(const FrestelConnectionInfo& record);
    // The text the start shows for the analysis system ("" once it is reached).
    CString AnalysisDatabaseStatus();

protected:
    void OnNewConnection();
    void OnEditConnection();
    void OnDeleteConnection();
    void OnExportConnections();
    void OnPuttySSH() { LaunchPuTTY(true); }
    void OnPuttyTelnet() { LaunchPuTTY(false); }
    void OnEndPutty();
    void OnOpenComponents();
    void OnPing();
    void OnRefreshAddress();
    void OnTestTransfers() { TestFTPConnection(0); }
    void OnTestTransfersAlt() { TestFTPConnection(1); }
    void TestFTPConnection(int option);
    void OnDiscoverTovkConnections();
    void OnOpenPartitionView();
    void OnExplore();
    // A console folder's rate, allow or disallow on the selected folder, then its refresh;
    // an LPAR's open.
    void OnConsoleRowCommand(UINT id);
    // The selected connection's system; "" when no connection is selected.
    CString SelectedSystem();
    // A PuTTY session to the selected connection's system.
    void LaunchPuTTY(bool ssh);

private:
    bool m_bInitialized = false;
    // Set while an edited connection's old key is deleted: no question, no refresh.
    bool m_bSilent = false;
};
