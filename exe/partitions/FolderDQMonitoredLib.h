#pragma once
// One monitored directory of the nmon directory monitor: the library that receives its
// imports, the entry's values, its removal and its files in the IFS links pane.
#include "FolderDQLib.h"
#include "FolderKinds.h"

class CCachedRowReader;
class CWnd;

class CFolderDQMonitoredLib : public CFolderDQLib, public IMonitoredDirectoryFolder
{
    DECLARE_DYNAMIC(CFolderDQMonitoredLib)
public:
    CFolderDQMonitoredLib(CFolder* parent, const LibraryListEntry& row);

    int GetImageIndex() const override;
    bool IsExplorable() override { return false; }
    bool IsLeafInTree() override { return true; }
    BOOL BuildList() override { return TRUE; }

    void LoadFromRow(const CCachedRowReader& row);
    // Queues the entry's RMVDIRMON; the queue reports its outcome.
    BOOL RemoveMonitor() override;
    // The links pane on the directory's nmon files of the prefix.
    void WorkWithFiles() override;
    UINT GetMenuId() override;
    // The entry in the monitored-directory dialog; TRUE when its change was queued.
    BOOL Edit(CWnd* owner);

    CString m_strDirectory, m_strFilePrefix, m_strTargetLib, m_strIFSDays, m_strDBDays, m_strMapFiles,
        m_strImportMode;
};
