#pragma once
// The messages on the host's message queues (the operator's QSYSOPR in QSYS and each
// profile's queue in QUSRSYS), as the state file keeps them: sent by commands and by the
// host's own events, removed by key, cleared with their queue.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HostStore;

struct QueuedMessage
{
    std::uint32_t key = 0;
    std::string queueLibrary;
    std::string queueName;
    std::string id; // "" for a message sent as text
    std::string type = "INFORMATIONAL";
    std::string subtype;
    int severity = 0;
    std::string text;
    std::string help;
    std::int64_t sent = 0; // the host's milliseconds since 1970
    std::optional<std::uint32_t> associatedKey;
    std::string fromJob; // number/user/name
    std::string fromUser;
    std::string fromProgram;
    std::string messageFile;
    std::string messageFileLibrary;
    std::string tokens;
};

namespace QueuedMessages
{
// Puts the message on its queue at the host's present time under the next key; that key.
std::optional<std::uint32_t> Send(HostStore& store, QueuedMessage message);
// Every message, by queue and key.
std::vector<QueuedMessage> List(HostStore& store);
enum class Removal
{
    Removed,
    NoKey
};
Removal Remove(HostStore& store, const std::string& library, const std::string& queue, std::uint32_t key);
// The number of messages removed.
int Clear(HostStore& store, const std::string& library, const std::string& queue);
} // namespace QueuedMessages
