#pragma once
// The list of the Frestel connections window: the children of the tree's selected folder,
// with the commands that add, edit, delete and export connections and set the default
// sign-on.
#include "FrestelConnectionInfo.h"
#include "VantrelListView.h"

#include <functional>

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
    // The console's sample rate of each selected configuration or managed system, then a
    // refresh; any other row ends the command.
    void SetSampleRate(int seconds);
    // Each selected LPAR's performance-data collection allowed or disallowed, then a refresh.
    void SetAllowPerfCollection(bool allow);
    void OnAllowPerf() { SetAllowPerfCollection(true); }
    void OnDisallowPerf() { SetAllowPerfCollection(false); }
    // The first selected LPAR opened as a connection of its own.
    void OnOpenPartition();
    void TestFTPConnection(int option);
    // The systems of the selected rows, in row order.
    std::vector<CString> SelectedSystems();
    // PuTTY sessions to the selected rows' systems, in row order.
    void LaunchPuTTY(bool ssh);

private:
    // The step for each selected row in order, each row found again after the step before
    // it: a step waits for the console, and a refresh meanwhile rebuilds the rows. A row
    // gone by then is passed over; false from a step ends the walk with false.
    bool ForEachSelectedRow(const std::function<bool(CFolder&)>& step);
    // The current row of the identity, or null.
    CFolder* FindRow(const CString& identity);

    // Set while an edited connection's old key is deleted: no question, no refresh.
    bool m_bSilent = false;
};
