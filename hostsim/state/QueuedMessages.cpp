#include "QueuedMessages.h"

#include "HostClock.h"
#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

namespace
{
// Keys count up from here in steps of 16, so that most of them spell letters in hex.
constexpr std::int64_t kFirstKey = 0x000001A0;
constexpr std::int64_t kKeyStep = 0x10;
} // namespace

namespace QueuedMessages
{
std::optional<std::uint32_t> Send(HostStore& store, QueuedMessage message)
{
    const std::int64_t now = HostClock::Now(store).toMSecsSinceEpoch();
    std::optional<std::uint32_t> key;
    store.WithState(
        true,
        [&](sqlite3* db)
        {
            // Each message is sent after the one before it, even within one millisecond.
            HostSql next(db, "SELECT coalesce(max(message_key) + ?1, ?2), max(coalesce(max(sent) + 1, 0), ?3) FROM "
                             "queued_messages");
            next.Bind(1, static_cast<int64_t>(kKeyStep))
                .Bind(2, static_cast<int64_t>(kFirstKey))
                .Bind(3, static_cast<int64_t>(now));
            if (!next.Step())
                return false;
            const auto assigned = static_cast<std::uint32_t>(next.Int(0));
            message.sent = next.Int(1);
            HostSql insert(db, "INSERT INTO queued_messages(message_key, queue_library, queue_name, message_id, type, "
                               "subtype, severity, text, help, sent, associated_key, from_job, from_user, "
                               "from_program, message_file, message_file_library, tokens) VALUES(?1, ?2, ?3, ?4, ?5, "
                               "?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)");
            insert.Bind(1, static_cast<int64_t>(assigned))
                .Bind(2, message.queueLibrary)
                .Bind(3, message.queueName)
                .Bind(4, message.id)
                .Bind(5, message.type)
                .Bind(6, message.subtype)
                .Bind(7, static_cast<int64_t>(message.severity))
                .Bind(8, message.text)
                .Bind(9, message.help)
                .Bind(10, static_cast<int64_t>(message.sent))
                .Bind(12, message.fromJob)
                .Bind(13, message.fromUser)
                .Bind(14, message.fromProgram)
                .Bind(15, message.messageFile)
                .Bind(16, message.messageFileLibrary)
                .Bind(17, message.tokens);
            if (message.associatedKey)
                insert.Bind(11, static_cast<int64_t>(*message.associatedKey));
            if (!insert.Run())
                return false;
            key = assigned;
            return true;
        });
    return key;
}

std::vector<QueuedMessage> List(HostStore& store)
{
    std::vector<QueuedMessage> messages;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT message_key, queue_library, queue_name, message_id, type, subtype, "
                                         "severity, text, help, sent, coalesce(associated_key, -1), from_job, from_user, "
                                         "from_program, message_file, message_file_library, coalesce(tokens, '') "
                                         "FROM queued_messages ORDER BY queue_library, queue_name, message_key");
                        while (rows.Step())
                        {
                            QueuedMessage message;
                            message.key = static_cast<std::uint32_t>(rows.Int(0));
                            message.queueLibrary = rows.Text(1);
                            message.queueName = rows.Text(2);
                            message.id = rows.Text(3);
                            message.type = rows.Text(4);
                            message.subtype = rows.Text(5);
                            message.severity = static_cast<int>(rows.Int(6));
                            message.text = rows.Text(7);
                            message.help = rows.Text(8);
                            message.sent = rows.Int(9);
                            if (rows.Int(10) >= 0)
                                message.associatedKey = static_cast<std::uint32_t>(rows.Int(10));
                            message.fromJob = rows.Text(11);
                            message.fromUser = rows.Text(12);
                            message.fromProgram = rows.Text(13);
                            message.messageFile = rows.Text(14);
                            message.messageFileLibrary = rows.Text(15);
                            message.tokens = rows.Text(16);
                            messages.push_back(message);
                        }
                        return true;
                    });
    return messages;
}

Removal Remove(HostStore& store, const std::string& library, const std::string& queue, std::uint32_t key)
{
    bool removed = false;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql remove(db, "DELETE FROM queued_messages WHERE queue_library = ? AND queue_name = ? "
                                           "AND message_key = ?");
                        remove.Bind(1, library).Bind(2, queue).Bind(3, static_cast<int64_t>(key));
                        if (!remove.Run())
                            return false;
                        removed = sqlite3_changes(db) > 0;
                        return true;
                    });
    return removed ? Removal::Removed : Removal::NoKey;
}

int Clear(HostStore& store, const std::string& library, const std::string& queue)
{
    int cleared = 0;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql clear(db, "DELETE FROM queued_messages WHERE queue_library = ? AND queue_name = ?");
                        clear.Bind(1, library).Bind(2, queue);
                        if (!clear.Run())
                            return false;
                        cleared = sqlite3_changes(db);
                        return true;
                    });
    return cleared;
}
} // namespace QueuedMessages
