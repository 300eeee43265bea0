#include "MessageQueueCatalog.h"

#include "HostClock.h"
#include "HostSql.h"
#include "HostStore.h"
#include "QueuedMessages.h"

#include <sqlite3.h>

namespace
{
constexpr const char* kTable = "QSYS2/MESSAGE_QUEUE_INFO";

const char* const kCreate = R"SQL(
CREATE TABLE IF NOT EXISTS "QSYS2/MESSAGE_QUEUE_INFO"(MESSAGE_QUEUE_LIBRARY VARCHAR(10), MESSAGE_QUEUE_NAME VARCHAR(10),
    MESSAGE_ID VARCHAR(7), MESSAGE_TYPE VARCHAR(13), MESSAGE_SUBTYPE VARCHAR(22), MESSAGE_TEXT VARGRAPHIC(1024),
    SEVERITY SMALLINT, MESSAGE_TIMESTAMP TIMESTAMP, MESSAGE_KEY BINARY(4), ASSOCIATED_MESSAGE_KEY BINARY(4),
    FROM_USER VARCHAR(10), FROM_JOB VARCHAR(28), FROM_PROGRAM VARCHAR(256), MESSAGE_FILE_LIBRARY VARCHAR(10),
    MESSAGE_FILE_NAME VARCHAR(10), MESSAGE_TOKENS BLOB, MESSAGE_SECOND_LEVEL_TEXT VARGRAPHIC(4096));
)SQL";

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
    return HostSqlExec(libraries, kCreate, error);
}

bool IsNamedIn(const std::string& sqliteText)
{
    return sqliteText.find(kTable) != std::string::npos;
}

bool Refresh(sqlite3* libraries, HostStore& store, std::string& error)
{
    const std::vector<QueuedMessage> messages = QueuedMessages::List(store);
    if (!CreateTable(libraries, error) || !HostSqlExec(libraries, "DELETE FROM \"QSYS2/MESSAGE_QUEUE_INFO\"", error))
        return false;
    for (const QueuedMessage& message : messages)
    {
        sqlite3_stmt* insert = nullptr;
        if (sqlite3_prepare_v2(libraries,
                               "INSERT INTO \"QSYS2/MESSAGE_QUEUE_INFO\" VALUES(?1, ?2, nullif(?3, ''), ?4, "
                               "nullif(?5, ''), ?6, ?7, ?8, ?9, ?10, nullif(?11, ''), nullif(?12, ''), "
                               "nullif(?13, ''), nullif(?14, ''), nullif(?15, ''), ?16, nullif(?17, ''))",
                               -1, &insert, nullptr) != SQLITE_OK)
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
        const auto text = [&](int index, const std::string& value)
        { sqlite3_bind_text(insert, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT); };
        const auto blob = [&](int index, const std::string& value)
        { sqlite3_bind_blob(insert, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); };
        text(1, message.queueLibrary);
        text(2, message.queueName);
        text(3, message.id);
        text(4, message.type);
        text(5, message.subtype);
        text(6, message.text);
        sqlite3_bind_int(insert, 7, message.severity);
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
        const int rc = sqlite3_step(insert);
        sqlite3_finalize(insert);
        if (rc != SQLITE_DONE)
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    return true;
}
} // namespace MessageQueueCatalog
