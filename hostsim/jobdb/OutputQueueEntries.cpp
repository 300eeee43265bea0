#include "OutputQueueEntries.h"

#include "AsciiText.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobLogInfo.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <mutex>
#include <string>

namespace
{
std::string QueueTrimmedUpper(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return AsciiUpper(text);
}

bool OutputQueueEntries(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                        std::string& failure)
{
    sqlite3* db = job.db;
    std::string library;
    std::string queue;
    std::string detail;
    if (call.arguments.size() != 3 || !TableFunctionArgumentValue(db, call.arguments[0], library) ||
        !TableFunctionArgumentValue(db, call.arguments[1], queue) ||
        !TableFunctionArgumentValue(db, call.arguments[2], detail))
    {
        failure = "SQL0440: OUTPUT_QUEUE_ENTRIES in QSYS2 takes a library, an output queue and *YES or *NO.";
        return false;
    }
    library = QueueTrimmedUpper(library);
    queue = QueueTrimmedUpper(queue);
    detail = QueueTrimmedUpper(detail);
    if (detail != "*YES" && detail != "*NO")
    {
        failure = "SQL0171: The third argument of OUTPUT_QUEUE_ENTRIES must be *YES or *NO.";
        return false;
    }
    const std::string sql =
        "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
        "(OUTPUT_QUEUE_LIBRARY_NAME VARCHAR(10), OUTPUT_QUEUE_NAME VARCHAR(10), CREATE_TIMESTAMP TIMESTAMP, "
        "SPOOLED_FILE_NAME VARCHAR(10), USER_NAME VARCHAR(10), USER_DATA VARCHAR(10), STATUS VARCHAR(15), "
        "TOTAL_PAGES INTEGER, FORM_TYPE VARCHAR(10), JOB_NAME VARCHAR(28), FILE_NUMBER INTEGER)";
    if (!HostSqlExec(db, sql.c_str(), failure))
        return false;
    const std::string fill = "INSERT INTO " + tempTable + " VALUES(?1, ?2, nullif(?3, ''), ?4, ?5, nullif(?6, ''), ?7, "
                                                          "?8, ?9, ?10, ?11)";
    for (const HostSpooledFile& file : HostJobTable::SpooledFiles(*job.store, "", "", queue, "", ""))
    {
        if (file.outputQueueLibrary != library)
            continue;
        HostSql insert(db, fill.c_str());
        if (!insert.Bind(1, file.outputQueueLibrary)
                 .Bind(2, file.outputQueue)
                 .Bind(3, HostJobLog::Timestamp(file.created))
                 .Bind(4, file.file)
                 .Bind(5, file.owner.empty() ? file.jobUser : file.owner)
                 .Bind(6, file.userData)
                 .Bind(7, std::string(file.status == 1 ? "READY" : "HELD"))
                 .Bind(8, static_cast<int64_t>(file.pages))
                 .Bind(9, file.formType)
                 .Bind(10, file.jobNumber + "/" + file.jobUser + "/" + file.jobName)
                 .Bind(11, static_cast<int64_t>(file.number))
                 .Run())
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}
} // namespace

void RegisterOutputQueueEntriesTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QSYS2/OUTPUT_QUEUE_ENTRIES"] = OutputQueueEntries; });
}
