#pragma once
// The explorer list of partition-data windows and of the windows built on it: the files and
// directories of a partition, a Pellor server or the host's integrated file system, with the
// commands on the selected rows (change mode, delete, copy, create, display, change
// directory, upload from the PC). Commands on a partition run through the view's partition
// helper over SSH, commands on the host are queued as host commands. User-interface thread
// only.
#include "PartitionHelper.h"
#include "PartitionDialogIds.h"
#include "VantrelListView.h"

class CFolder;
class CFolderDQCore;

class CVantrelDQListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CVantrelDQListView)
public:
    CVantrelDQListView();
    ~CVantrelDQListView() override;

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    void OnInitialUpdate() override;

    // The first selected folder (an analysis folder stands for its parent) gives the view
    // and its helper their system and the helper its connection kind; none changes nothing.
    CFolder* SyncSystemFromSelection();
    // One command of the option per selected row, run at once over SSH; then a refresh.
    void ChangeMode(const CString& option);
    CPartitionHelper& Helper() { return m_helper; }

protected:
    void OnChangeModeRead() { ChangeMode("chmod ug+r"); }
    void OnChangeModeReadWrite() { ChangeMode("chmod ug+rw"); }
    void OnChangeModeAll() { ChangeMode("chmod ug+rwx"); }
    void OnChangeModeNone() { ChangeMode("chmod ug-rwx"); }
    void OnChangeModeNoExecute() { ChangeMode("chmod ug-x"); }
    void OnChangeModeNoWriteExecute() { ChangeMode("chmod ug-xw"); }
    void OnFolderDelete();
    void OnCopyTo();
    // 33682; 33450 stays the explorer list's, which also takes the IFS root and the shown folder.
    void OnCreateDir();
    void OnDisplay();
    // The text viewer of the first selected file.
    void OnQuickView();
    // The selected script ("sh" and its path) or no command, shown for editing; OK queues
    // each command for the view's system.
    void OnRunScript();
    void OnRunCommands();
    void RunZebrunCommands(const CString& command);
    // The find script of the kind for the selected folder's system; a started search refreshes.
    void FindPartitionData(int kind, bool ask);
    void OnFindNmonData() { FindPartitionData(PartitionDialogIds::kFindNmonKind, true); }
    void OnFindAdvisorData() { FindPartitionData(PartitionDialogIds::kFindAdvisorKind, true); }
    void OnChangeDir();
    void OnUploadFromPC();
    // The nmon import dialog for the selected rows' files (33442) or files (33514).
    void OnAnalyzeData();
    void OnAnalyzeFiles();
    // The host's directory monitor: started, ended after its scan or at once.
    void OnStartMonitor();
    void OnEndMonitorDelayed() { EndDirMonitor("*DELAY"); }
    void OnEndMonitorImmediately() { EndDirMonitor("*IMMED"); }
    void EndDirMonitor(const CString& option);
    void OnAddMonitoredDir();
    void OnEditMonitoredDir();
    // The collection wizard: nmon in a window of its own, the advisor modal.
    void OnStartNMON() { StartWizard(false); }
    void OnStartNMONModal() { StartWizard(true); }
    // The analysis system's disk mapping created (then a refresh), or its files reset.
    void OnCreateDiskMapping();
    void OnResetDiskMapping();
    // The selected mapping made the default (then a refresh), or its building job ended.
    void OnSetDefaultMapping();
    void OnEndMappingJob();
    // The directory monitor's trace switched on or off by its data area on the host.
    void OnMonitorTraceOn();
    void OnMonitorTraceOff();
    void QueueMonitorTrace(const CString& command, const CString& completion);
    void OnRemovedFeature();
    void OnChooseAnalysisSystem();
    void OnCheckServerScripts();
    // The selected configuration folder's capture made again.
    void OnRebuildConfiguration();
    // The directory monitor's trace file on the host shown, or its removal queued.
    void OnDisplayMonitorTrace() { MonitorTraceFile(false); }
    void OnDeleteMonitorTrace() { MonitorTraceFile(true); }
    void MonitorTraceFile(bool remove);
    // The selected monitored directories removed after the delete dialog's OK.
    void OnRemoveMonitoredDirs();
    // The IFS links pane of the monitored directory's nmon files.
    void OnMonitoredDirLinks();

    void StartWizard(bool modal);

private:
    CPartitionHelper m_helper;
};
