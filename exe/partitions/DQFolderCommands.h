#pragma once
// What the partition-data list and tree share: their command tables, the system taken from a
// folder, and the commands on folders the view has chosen (delete, copy, change directory,
// upload from the PC) and on the view's partition (the nmon and advisor starts). Commands for
// a partition run at once over the view's helper or are queued as partition commands;
// commands for the host are queued; the remote-command worker is started. User-interface
// thread only.
#include "CString.h"
#include "MessageMap.h"
#include "Win32Types.h"

#include <cstddef>
#include <functional>
#include <vector>

class CFolder;
class CPartitionHelper;
class CVantrelTreeView;
class CVantrelComponentDoc;
class CWnd;

namespace DQFolderCommands
{
// One command of a view's own table: a command id and its handler.
template <class View> struct Entry
{
    UINT id;
    void (View::*handler)();
};
// TRUE when the table holds the id of a command (run unless only asked whether it is handled).
template <class View, size_t N>
bool RunFromTable(View& view, const Entry<View> (&table)[N], UINT id, int code, const void* handlerInfo)
{
    if (code != CN_COMMAND)
        return false;
    for (const Entry<View>& entry : table)
        if (entry.id == id)
        {
            if (!handlerInfo)
                (view.*entry.handler)();
            return true;
        }
    return false;
}
// The folder's system becomes the view's and the helper's, the folder's component type the
// helper's connection kind.
void TakeSystem(CFolder& folder, CPartitionHelper& helper, CString& viewSystem);

// Confirmed in the delete dialog: folders reached over SSH are removed by one run of "rm -r"
// commands, others delete themselves. A refusal starts the worker for what was queued and
// deletes nothing further. Refreshes after a confirmed delete. The owner is the dialog's parent.
void Delete(CWnd* owner, CPartitionHelper& helper, const std::vector<CFolder*>& folders,
            const std::function<void()>& refresh);
// The copy dialog's target, then "cp -r" over SSH (refreshed) or by QShell on the host.
void Copy(CWnd& owner, CPartitionHelper& helper, const CString& system, const std::vector<CFolder*>& folders,
          const std::function<void()>& refresh);
// The directory asked for, starting from the folder's (else the system's last one), changed
// to in the system's console; TRUE when the console ran the change.
bool ChangeDirectory(CWnd& owner, CPartitionHelper& helper, const CString& system, CFolder* folder);
// The commands queued for the helper's system as partition commands (prepared for a Pellor
// server when asked), then the worker started.
void QueuePartitionCommands(CPartitionHelper& helper, const std::vector<CString>& commands, bool forPellor);
// The four commands that start nmon or the advisor script, from the data path, script
// directory and search path preferences, queued as QueuePartitionCommands queues them.
void StartNmon(CPartitionHelper& helper, const CString& interval, const CString& snapshots);
void StartAdvisor(CPartitionHelper& helper, const CString& interval, int option);
// Whether the id is one of the nmon (33728-33731) or advisor (33719-33725) start commands.
bool IsScriptStart(UINT id);
// The start that the id names, for the helper's system.
void RunScriptStart(UINT id, CPartitionHelper& helper);
// The collection wizard for the system: nmon as a wizard in a child window of the main
// frame, or modal with its start mode, after whose Finish the view refreshes.
void StartCollectionWizard(CWnd& view, const CString& system, CVantrelComponentDoc* document, bool modal,
                           int modalStartMode, const std::function<void()>& refresh);
// The message of a command whose feature is gone.
void RemovedFeature(CWnd& owner);
// The configuration capture of the folder made again on its partition ("NPIV" its fibre
// channel list, any other configuration folder its summary); nothing for another folder.
void RebuildConfiguration(CWnd& owner, CFolder* folder);
// The upload dialog for the folder's directory, library or root, then one queued transfer per
// file, for a folder under nmon or advisor data the kind's search after them (on the helper's
// systems), and the worker started.
void UploadFromPC(CWnd& owner, CPartitionHelper& helper, const CString& system, CFolder* folder);
// The disk mapping of the host, the analysis system when none is given (asked for when none
// is set): its creation, true when the view is to refresh, and the reset of its
// system-manager files.
bool CreateDiskMapping(CWnd& owner, CPartitionHelper& helper, const CString& host);
void ResetDiskMappingFiles(CWnd& owner, CPartitionHelper& helper, const CString& host);
// The analysis system chosen again (asked for at once); then the tree shows its root again.
void ChooseAnalysisSystem(CPartitionHelper& helper, CVantrelTreeView* tree);
// The helper's system's collection systems cleared and its server scripts checked (installed
// when needed, after asking); then the tree shows its root again.
void CheckServerScripts(CPartitionHelper& helper, CVantrelTreeView* tree);
} // namespace DQFolderCommands
