#pragma once
// The file commands the partition-data list and tree share, on folders the view has chosen:
// delete, copy, change directory and upload from the PC. Commands for a partition run at
// once over the view's helper; commands for the host are queued and the remote-command
// worker started. User-interface thread only.
#include "CString.h"

#include <functional>
#include <vector>

class CFolder;
class CPartitionHelper;
class CWnd;

namespace DQFolderCommands
{
// Confirmed in the delete dialog: folders reached over SSH are removed by one run of "rm -r"
// commands, others delete themselves. A refusal starts the worker for what was queued and
// deletes nothing further. Refreshes after a confirmed delete.
void Delete(CWnd& owner, CPartitionHelper& helper, const std::vector<CFolder*>& folders,
            const std::function<void()>& refresh);
// The copy dialog's target, then "cp -r" over SSH (refreshed) or by QShell on the host.
void Copy(CWnd& owner, CPartitionHelper& helper, const CString& system, const std::vector<CFolder*>& folders,
          const std::function<void()>& refresh);
// The directory asked for, starting from the folder's (else the system's last one), changed
// to in the system's console; TRUE when the console ran the change.
bool ChangeDirectory(CWnd& owner, CPartitionHelper& helper, const CString& system, CFolder* folder);
// The upload dialog for the folder's directory, library or root, then one queued transfer per
// file and the worker started.
void UploadFromPC(CWnd& owner, const CString& system, CFolder* folder);
} // namespace DQFolderCommands
