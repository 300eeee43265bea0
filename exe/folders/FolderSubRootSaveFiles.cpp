// The saved-collections list of its sub-root: the product's save-file records, pruned of
// the files that are gone from the host.
#include "FolderSubRoot.h"

#include "FolderSaveFile.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"

BOOL CFolderSubRoot::BuildSaveFileList()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !CheckObject_CHKOBJ(session, "QUSRSYS", "QAZKMSF1", "*FILE", CString(), TRUE))
        return FALSE;
    CVantrelQueryDefinition definition(m_strSystem, CString(), CString(), CString());
    CODBCDataManager manager(&definition, GetOwnerWindow(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    definition.SetSQL("SELECT * FROM QUSRSYS/QAZKMSF1");
    if (!manager.CreateConnectionHandles(TRUE) || !manager.RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1))
        return FALSE;
    auto field = [&manager](const char* column)
    {
        CString value;
        manager.GetFieldValue(column, value);
        value.Trim();
        return value;
    };
    std::vector<CFolderSaveFile*> added;
    for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
    {
        auto* folder = new CFolderSaveFile(this, field("LIB"), field("SAVFNAME"), field("SAVEDLIB"), field("CMDSTR"));
        AddChild(folder, -1);
        added.push_back(folder);
    }
    manager.CloseCursor();
    // A file gone from the host takes its record with it; one that is still there keeps it,
    // whatever became of a deletion queued for it.
    for (auto it = added.rbegin(); it != added.rend(); ++it)
    {
        CFolderSaveFile* folder = *it;
        if (FileExists(session, folder->m_strSavfLibrary, folder->m_strSavfName))
            continue;
        folder->DeleteRecord();
        auto& children = *m_pChildren;
        children.erase(std::remove(children.begin(), children.end(), folder), children.end());
        delete folder;
    }
    return TRUE;
}
