// The stored-procedure manager's upkeep of the host's collections cache: the rows of one
// collection, library or component in QUSRSYS/QAZKMCOLS and QAZKMLIBS.
#include "ServerRoutineMgr.h"

#include "AppLog.h"
#include "CollectionsCacheStatements.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "RemoteDBCommand.h"

void CServerRoutineMgr::UpdateCollectionsCache(const CString& key, int act)
{
    if (!act)
        return;
    // The cache is the host's: its release decides, whatever release the collection has.
    CString release = GetServerVRMBySystem(m_request.system);
    if (TextToInt(release) <= 0)
        release = m_request.release;
    std::vector<CollectionsCacheStatement> statements;
    if (!CollectionsCacheStatements(key, release, statements))
    {
        VANTREL_LOG("Not a collections cache key: " + key, LOG_ERROR, "CServerRoutineMgr::UpdateCollectionsCache");
        return;
    }
    // Behind the queued calls in batch mode or when calls wait in the queue, which
    // SubmitAnalyses starts; else at once, as the calls ran.
    const bool batchText = InBatchText();
    for (const CollectionsCacheStatement& statement : statements)
        if (batchText)
            AppendToBatch(statement.sql);
        else if (m_bBatch || m_bQueued)
        {
            CRemoteDBCommand::AddCommand(m_request.system, statement.sql, statement.completionText, 0, FALSE);
            m_bCacheQueued = true;
        }
        else if (RunOnHost(statement.sql))
            VANTREL_LOG(m_request.system + " - " + statement.completionText, LOG_INFO,
                        "CServerRoutineMgr::UpdateCollectionsCache");
}
