#pragma once
// The list of the Frestel connections window: the children of the tree's selected folder,
// with the commands that add, edit, delete and export connections and set the default
// sign-on.
#include "FrestelConnectionInfo.h"
#include "VantrelListView.h"

class CTovkConnectionsListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CTovkConnectionsListView)
public:
    // The window's commands come before the explorer list's own of the same ids.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // Runs the connection dialog with the record and stores what it gives back.
    void NewConnection(const FrestelConnectionInfo& record);

protected:
    void OnNewConnection();
    void OnEditConnection();
    void OnDeleteConnection();
    void OnExportConnections();
    void OnDefaultSignon();
    void OnPuttySSH() { LaunchPuTTY(true); }
    void OnPuttyTelnet() { LaunchPuTTY(false); }
    void OnEndPutty();
    void OnOpenComponents();
    void OnPing();
    void OnRefreshAddress();
    void OnTestTransfers() { TestFTPConnection(0); }
    void OnTestTransfersAlt() { TestFTPConnection(1); }
    // A console connection's configuration captured into a collection.
    void OnCaptureConfiguration();
    // The console's partitions discovered and stored as connections.
    void OnDiscoverTovkConnections();
    // The analysis database of a Pellor server's or console's data.
    void OnSetAnalysisDB();
    // The first row's partition window.
    void OnOpenPartitionView();
    void OnExplore();
    // A console row's rate, allow or disallow on the selected rows, each found again in the
    // list before its step, then a refresh; an LPAR's open.
    void OnConsoleRowCommand(UINT id);
    void TestFTPConnection(int option);
    // The systems of the selected rows, in row order.
    std::vector<CString> SelectedSystems();
    // PuTTY sessions to the selected rows' systems, in row order.
    void LaunchPuTTY(bool ssh);

private:
    // Set while an edited connection's old key is deleted: no question, no refresh.
    bool m_bSilent = false;
};
