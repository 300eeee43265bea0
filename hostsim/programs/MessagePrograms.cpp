// Message descriptions of the host's message files, and the removal of a queued message.
#include "ApiFormats.h"
#include "HostBytes.h"
#include "HostMessages.h"
#include "HostProgramTable.h"
#include "MessageQueues.h"
#include "ProgramCall.h"
#include "QueuedMessages.h"

#include <algorithm>

namespace
{
using namespace hostfmt;

// A message's file is named after its prefix: CPF1234 is in QCPFMSG.
bool IsMessageFileOf(const std::string& file, const std::string& id)
{
    return id.size() == 7 && HostBytes::TrimRight(file.substr(0, 10)) == "Q" + id.substr(0, 3) + "MSG";
}

CommandOutcome RetrieveMessage(ProgramCall& call)
{
    // Receiver, length, format, message id, message file, replacement data, its length,
    // replace substitution values, return format control characters, error code.
    if (call.Count() != 10)
        return call.WrongCount();
    const size_t errorCode = 9;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    const std::string id = call.Text(3);
    const std::string file = HostBytes::FromEbcdic(call.Bytes(4));
    const int32_t dataLength = std::max(0, call.Int(6));
    const std::string data = call.Bytes(5).substr(0, static_cast<size_t>(dataLength));
    const bool substitute = call.Text(7) != "*NO";
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"RTVM0100", "RTVM0300"}))
        return *refused;
    const HostMessageDefinition* definition = HostMessages::Find(id);
    if (!definition || !IsMessageFileOf(file, id))
        return call.Error(errorCode, "CPF2419", {id, file});
    const int codePage = call.Job().CodePage();
    const std::string text =
        HostBytes::ToEbcdic(substitute ? HostMessages::Substitute(*definition, data) : definition->text, 0, codePage);
    const std::string help = HostBytes::ToEbcdic(
        substitute ? HostMessages::Help(*definition, data) : HostMessages::Help(*definition), 0, codePage);

    std::string record;
    if (format == "RTVM0100")
    {
        record.assign(RTVM0100::kTextStart, '\0');
        HostBytes::Put(record, RTVM0100::TextReturned, static_cast<int64_t>(text.size()));
        HostBytes::Put(record, RTVM0100::TextAvailable, static_cast<int64_t>(text.size()));
        HostBytes::Put(record, RTVM0100::HelpReturned, static_cast<int64_t>(help.size()));
        HostBytes::Put(record, RTVM0100::HelpAvailable, static_cast<int64_t>(help.size()));
        record += text + help;
    }
    else
    {
        record.assign(RTVM0300::kHeaderSize, '\0');
        HostBytes::Put(record, RTVM0300::Severity, definition->severity);
        HostBytes::Put(record, RTVM0300::AlertOption, "*UNATTEND");
        HostBytes::Put(record, RTVM0300::LogIndicator, "N");
        HostBytes::Put(record, RTVM0300::MessageId, id);
        HostBytes::Put(record, RTVM0300::VariableCount, static_cast<int64_t>(definition->variables.size()));
        HostBytes::Put(record, RTVM0300::TextOffset, static_cast<int64_t>(record.size()));
        HostBytes::Put(record, RTVM0300::TextReturned, static_cast<int64_t>(text.size()));
        HostBytes::Put(record, RTVM0300::TextAvailable, static_cast<int64_t>(text.size()));
        record += text;
        HostBytes::Put(record, RTVM0300::HelpOffset, static_cast<int64_t>(record.size()));
        HostBytes::Put(record, RTVM0300::HelpReturned, static_cast<int64_t>(help.size()));
        HostBytes::Put(record, RTVM0300::HelpAvailable, static_cast<int64_t>(help.size()));
        record += help;
        HostBytes::Put(record, RTVM0300::FormatsOffset, static_cast<int64_t>(record.size()));
        const auto formats = static_cast<int64_t>(definition->variables.size() * RTVM0300::kFormatSize);
        HostBytes::Put(record, RTVM0300::FormatsReturned, formats);
        HostBytes::Put(record, RTVM0300::FormatsAvailable, formats);
        HostBytes::Put(record, RTVM0300::FormatLength, RTVM0300::kFormatSize);
        for (const HostMessageVariable& variable : definition->variables)
        {
            std::string element(RTVM0300::kFormatSize, '\0');
            HostBytes::Put(element, RTVM0300::VariableLength, variable.length);
            HostBytes::Put(element, RTVM0300::VariableType, variable.type);
            record += element;
        }
    }
    call.Return(0, record, length);
    return {};
}

CommandOutcome RemoveMessages(ProgramCall& call)
{
    // Qualified message queue, message key, messages to remove, error code.
    if (call.Count() != 4)
        return call.WrongCount();
    const size_t errorCode = 3;
    const ClQualifiedName queue = call.QualifiedName(0);
    const std::string& key = call.Bytes(1);
    const std::string remove = call.Text(2);
    if (remove != "*BYKEY" || key.size() < 4)
        return call.Error(errorCode, "CPF2422", {remove});
    if (!MessageQueueExists(call.Store(), queue))
        return call.Error(errorCode, "CPF2403", {queue.name, queue.library});
    const std::string library = queue.name == "QSYSOPR" ? "QSYS" : "QUSRSYS";
    const std::uint32_t value = static_cast<std::uint32_t>(static_cast<unsigned char>(key[0])) << 24 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(key[1])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(key[2])) << 8 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(key[3]));
    if (QueuedMessages::Remove(call.Store(), library, queue.name, value) != QueuedMessages::Removal::Removed)
        return call.Error(errorCode, "CPF2410", {queue.name, library});
    return {};
}
} // namespace

void RegisterMessagePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QMHRTVM", RetrieveMessage);
    table.AddProgram("QSYS", "QMHRMVM", RemoveMessages);
}
