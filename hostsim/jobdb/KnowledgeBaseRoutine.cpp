// The server library's routine QZKMKBCRT(library, product): makes the knowledge base's
// tables in QUSRSYS and its document folder, those not there yet.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "KnowledgeBaseTables.h"

#include <string>
#include <vector>

bool JobDatabase::CreateKnowledgeBaseTables(const NativeRoutine& routine, const HostSqlResult& statement,
                                            const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                            wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    std::string failure;
    if (!KnowledgeBaseTables::Create(m_db, failure))
    {
        HOSTSIM_LOG(Error, failure, "JobDatabase::CreateKnowledgeBaseTables");
        error = HostError("38501", -443, "SQL0443", "CPF9898 - " + failure);
        return false;
    }
    reply.affectedRows = 0;
    return true;
}
