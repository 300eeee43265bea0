// The stored-procedure manager's upkeep of the host's collections cache: the rows of one
// collection, library or component in QUSRSYS/QAZKMCOLS and QAZKMLIBS.
#include "ServerRoutineMgr.h"

#include "AppLog.h"
#include "CollectionsCacheStatements.h"
#include "RemoteDBCommand.h"

void CServerRoutineMgr::UpdateCollectionsCache(const CString& key, int act)
{
    if (!act)
        return;
    std::vector<CollectionsCacheStatement> statements;
    if (!CollectionsCacheStatements(key, m_request.release, statements))
    {
        VANTREL_LOG("Not a collections cache key: " + key, LOG_ERROR, "CServerRoutineMgr::UpdateCollectionsCache");
        return;
    }
    for (const CollectionsCacheStatement& statement : statements)
        CRemoteDBCommand::AddCommand(m_request.system, statement.sql, statement.completionText, 0, FALSE);
}
