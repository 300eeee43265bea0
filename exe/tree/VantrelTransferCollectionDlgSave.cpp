// Save mode's work: the save of the selected collections and monitors into a host save
// file, queued, and the record of it that the save-files folder lists.
#include "VantrelTransferCollectionDlg.h"

#include "CollectionSaveCommand.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderMonitor.h"
#include "FolderSaveFile.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "RemoteCommand.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

namespace
{
constexpr const char* kRecordFile = "QAZKMSF1";
} // namespace

CollectionSaveItem CVantrelTransferCollectionDlg::SaveItemOf(CFolder* folder)
{
    CollectionSaveItem item;
    if (!folder)
        return item;
    item.code = folder->GetDocument().m_strComponentCode;
    if (dynamic_cast<CFolderSaveFile*>(folder) || dynamic_cast<IHostObjectFolder*>(folder))
        item.kind = CollectionSaveItem::Kind::SaveFile;
    else if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
    {
        item.kind = CollectionSaveItem::Kind::Collection;
        item.library = collection->m_strCollectionLib;
        // A plan-cache snapshot is saved by its table.
        item.name = CString(folder->GetRuntimeClass()->m_lpszClassName) == "CFolderPlanCacheCol"
                        ? folder->GetValueByName("TABLE_NAME")
                        : collection->m_strCollectionName;
        item.name.Trim();
        item.managementCollection = collection->m_bMgtColObject != 0;
        if (auto* nmon = dynamic_cast<INmonCollectionFolder*>(folder))
            item.saveObjectList = nmon->GetSaveObjectList(m_bIncludeAll);
    }
    else if (auto* monitor = dynamic_cast<CFolderMonitor*>(folder))
    {
        item.kind = CollectionSaveItem::Kind::Monitor;
        item.library = monitor->m_strMonitorLibrary;
        item.name = monitor->m_strMonitorName;
        if (CVantrelRPC* session = GetRPCConnection())
            GetMemberList(session, item.library, CollectionSave::MonitorRunFile(item.code), item.runMembers);
    }
    else if (auto* file = dynamic_cast<IFileSystemFolder*>(folder); file && !m_bHostSource)
    {
        item.kind = CollectionSaveItem::Kind::PartitionPath;
        item.path = file->GetFullPath();
    }
    return item;
}

BOOL CVantrelTransferCollectionDlg::BuildSaveFile()
{
    if (m_vecFolders.empty())
        return FALSE;
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !CreateLibrary_CRTLIB(session, m_strSaveLib, "1", FALSE, this))
        return FALSE;
    ClearObjectCheckCache(TRUE);
    std::vector<CollectionSaveItem> items;
    for (CFolder* folder : m_vecFolders)
    {
        items.push_back(SaveItemOf(folder));
        // Nothing to pack once a save file is met; the rest need not be read.
        if (items.back().kind == CollectionSaveItem::Kind::SaveFile)
            break;
    }
    CollectionSaveCommand save;
    CString error;
    if (!CollectionSave::Build(items, m_bIncludeAll, m_bFiles, m_strSaveLib, m_strSaveFile, m_strRelease,
                               m_strDataCompression, save, error))
    {
        if (!error.IsEmpty())
            SetError(error, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    if (save.nothingToPack)
        return TRUE;
    m_strSavedLib = save.savedLibrary;
    // The record's table is made before anything is queued: a refusal leaves the queue as it was.
    if (!m_bTransferMode && !EnsureRecordTable())
        return FALSE;
    const CString target = m_strSaveLib + "/" + m_strSaveFile;
    const BOOL exists = CheckObject_CHKOBJ(session, m_strSaveLib, m_strSaveFile, "*FILE", CString(), FALSE);
    Queue(m_strSystemName, (exists ? "QSYS/CLRSAVF FILE(" : "QSYS/CRTSAVF FILE(") + target + ")", "Save file ready");
    Queue(m_strSystemName, save.command,
          "Saved collection(s) successfully to save file " + m_strSaveFile + " in library " + m_strSaveLib);
    if (m_bTransferMode)
        return TRUE;
    return RecordSave(save.command);
}

BOOL CVantrelTransferCollectionDlg::EnsureRecordTable()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (CheckObject_CHKOBJ(session, "QUSRSYS", kRecordFile, "*FILE", CString(), TRUE))
        return TRUE;
    const CString create =
        CString("CRTDUPOBJ OBJ(") + kRecordFile + ") FROMLIB(QZKMGUI) OBJTYPE(*FILE) TOLIB(QUSRSYS) NEWOBJ(*OBJ)";
    if (session->RunCommand(m_strSystemName, create) != 0)
    {
        session->DisplayHostError("Unable to create file to keep track of saved collections", FALSE);
        return FALSE;
    }
    ForgetObjectCheck(m_strSystemName, "QUSRSYS", kRecordFile, "*FILE");
    return TRUE;
}

BOOL CVantrelTransferCollectionDlg::RecordSave(const CString& command)
{
    CVantrelQueryDefinition definition(m_strSystemName, "QUSRSYS", kRecordFile, CString());
    CODBCDataManager manager(&definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.CreateConnectionHandles(TRUE))
        return TRUE;
    // SQL errors are the data manager's to report; the save is queued either way.
    manager.SetParameters({m_strSaveFile, m_strSaveLib});
    // No earlier record is no error.
    manager.ExecuteSQLStatement("DELETE FROM QUSRSYS/QAZKMSF1 WHERE SAVFNAME = ? AND LIB = ?", TRUE);
    manager.SetParameters({m_strSaveFile, m_strSaveLib, m_strSavedLib, CollectionSave::RecordText(command)});
    manager.ExecuteSQLStatement("INSERT INTO QUSRSYS/QAZKMSF1 (SAVFNAME, LIB, SAVEDLIB, CMDSTR) VALUES(?, ?, ?, ?)",
                                FALSE);
    manager.SetParameters({});
    return TRUE;
}
