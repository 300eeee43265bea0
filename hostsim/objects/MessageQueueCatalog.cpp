#include "MessageQueueCatalog.h"

#include "AsciiText.h"
#include "HostClock.h"
#include "HostJob.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "QueuedMessages.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <mutex>

namespace
{
constexpr const char* kTable = "QSYS2/MESSAGE_QUEUE_INFO";

const char* const kColumns = R"SQL((MESSAGE_QUEUE_LIBRARY VARCHAR(10), MESSAGE_QUEUE_NAME VARCHAR(10),
    MESSAGE_ID VARCHAR(7), MESSAGE_TYPE VARCHAR(13), MESSAGE_SUBTYPE VARCHAR(22), MESSAGE_TEXT VARGRAPHIC(1024),
    SEVERITY SMALLINT, MESSAGE_TIMESTAMP TIMESTAMP, MESSAGE_KEY BINARY(4), ASSOCIATED_MESSAGE_KEY BINARY(4),
    FROM_USER VARCHAR(10), FROM_JOB VARCHAR(28), FROM_PROGRAM VARCHAR(256), MESSAGE_FILE_LIBRARY VARCHAR(10),
    MESSAGE_FILE_NAME VARCHAR(10), MESSAGE_TOKENS BLOB, MESSAGE_SECOND_LEVEL_TEXT VARGRAPHIC(4096)))SQL";

// The key's four bytes, the highest first.
std::string KeyBytes(std::uint32_t key)
{
    return std::string{static_cast<char>(key >> 24), static_cast<char>(key >> 16), static_cast<char>(key >> 8),
                       static_cast<char>(key)};
}

// The host's timestamp text of the milliseconds, in its own zone.
std::string TimestampText(HostStore& store, std::int64_t milliseconds)
{
    return HostClock::ToHostTime(store, QDateTime::fromMSecsSinceEpoch(milliseconds))
        .toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000"))
        .toStdString();
}
} // namespace

namespace MessageQueueCatalog
{
bool CreateTable(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(
        libraries, (std::string("CREATE TABLE IF NOT EXISTS \"QSYS2/MESSAGE_QUEUE_INFO\"") + kColumns).c_str(), error);
}

bool IsNamedIn(const std::string& sqliteText)
{
    return sqliteText.find(kTable) != std::string::npos;
}

bool Refresh(sqlite3* libraries, HostStore& store, std::string& error)
{
    if (!CreateTable(libraries, error) || !HostSqlExec(libraries, "DELETE FROM \"QSYS2/MESSAGE_QUEUE_INFO\"", error))
        return false;
    return Fill(libraries, "\"QSYS2/MESSAGE_QUEUE_INFO\"", store, std::string(), std::string(), error);
}

bool Fill(sqlite3* db, const std::string& table, HostStore& store, const std::string& library, const std::string& queue,
          std::string& error)
{
    const std::vector<QueuedMessage> messages = QueuedMessages::List(store);
    const std::string insert = "INSERT INTO " + table +
                               " VALUES(?1, ?2, nullif(?3, ''), ?4, nullif(?5, ''), ?6, ?7, ?8, ?9, ?10, "
                               "nullif(?11, ''), nullif(?12, ''), nullif(?13, ''), nullif(?14, ''), nullif(?15, ''), "
                               "?16, nullif(?17, ''))";
    for (const QueuedMessage& message : messages)
    {
        if ((!library.empty() && message.queueLibrary != library) || (!queue.empty() && message.queueName != queue))
            continue;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, insert.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        {
            error = sqlite3_errmsg(db);
            return false;
        }
        const auto text = [&](int index, const std::string& value)
        { sqlite3_bind_text(statement, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT); };
        const auto blob = [&](int index, const std::string& value)
        { sqlite3_bind_blob(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); };
        text(1, message.queueLibrary);
        text(2, message.queueName);
        text(3, message.id);
        text(4, message.type);
        text(5, message.subtype);
        text(6, message.text);
        sqlite3_bind_int(statement, 7, message.severity);
        text(8, TimestampText(store, message.sent));
        blob(9, KeyBytes(message.key));
        if (message.associatedKey)
            blob(10, KeyBytes(*message.associatedKey));
        text(11, message.fromUser);
        text(12, message.fromJob);
        text(13, message.fromProgram);
        text(14, message.messageFileLibrary);
        text(15, message.messageFile);
        if (!message.tokens.empty())
            blob(16, message.tokens);
        text(17, message.help);
        const int rc = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
        {
            error = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}
void RegisterTableFunction()
{
    static std::once_flag registered;
    std::call_once(
        registered,
        []
        {
            HostTableFunctions()[kTable] =
                [](HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
            {
                std::string library, queue;
                size_t position = 0;
                for (const HostArgument& argument : call.arguments)
                {
                    std::string value;
                    const std::string name = argument.name.isEmpty() ? (position == 0   ? "QUEUE_LIBRARY"
                                                                        : position == 1 ? "QUEUE_NAME"
                                                                                        : "")
                                                                     : argument.name.toUpper().toStdString();
                    ++position;
                    if (!TableFunctionArgumentValue(job.db, argument, value) ||
                        (name != "QUEUE_LIBRARY" && name != "QUEUE_NAME"))
                    {
                        failure = "SQL0171: The argument " + (name.empty() ? std::string("3") : name) +
                                  " of MESSAGE_QUEUE_INFO in QSYS2 is not valid.";
                        return false;
                    }
                    (name == "QUEUE_LIBRARY" ? library : queue) = AsciiUpper(value);
                }
                return HostSqlExec(
                           job.db,
                           ("DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + kColumns).c_str(),
                           failure) &&
                       Fill(job.db, tempTable, *job.store, library, queue, failure);
            };
        });
}
} // namespace MessageQueueCatalog
