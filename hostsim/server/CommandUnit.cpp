#include "CommandUnit.h"

#include "AsciiText.h"
#include "ClCommand.h"
#include "HostLog.h"
#include "HostMessages.h"
#include "HostWriteUnit.h"

namespace
{
// CPF3202 for a command on a file, else CPF1002 for the object it names first.
CommandOutcome AllocationFailure(const std::string& request, bool isCommand)
{
    std::string id = "CPF1002";
    std::vector<std::string> values = {AsciiUpper(request)};
    ClCommand parsed;
    std::string error;
    if (isCommand && ParseClCommand(request, parsed, error))
    {
        values = {parsed.name};
        const ClValue* file = parsed.Find("FILE");
        const ClValue* first = file                         ? file
                               : !parsed.keywords.empty()   ? &parsed.keywords.front().second
                               : !parsed.positional.empty() ? &parsed.positional.front()
                                                            : nullptr;
        if (first && !first->First().empty())
        {
            const ClQualifiedName name = ParseQualifiedName(first->First());
            values = {AsciiUpper(name.name)};
            if (file)
                id = "CPF3202", values.push_back(AsciiUpper(name.library));
        }
    }
    CommandOutcome outcome;
    outcome.ok = false;
    outcome.messages.push_back(HostMessages::Make(id, wire::kMessageEscape, values));
    outcome.messageId = outcome.messages.back().id;
    outcome.text = outcome.messages.back().text;
    return outcome;
}
} // namespace

CommandOutcome RunInWriteUnit(sqlite3* db, const std::string& request, bool isCommand,
                              const std::function<CommandOutcome()>& run)
{
    HostLockWait::TakeRefusedRead();
    if (!db || (isCommand && HostWriteUnit::RunsOutsideUnit(request)))
    {
        CommandOutcome outcome = run();
        if (!HostLockWait::TakeRefusedRead())
            return outcome;
        HOSTSIM_LOG(Info, "lock wait ended in a read of " + request, "RunInWriteUnit");
        return AllocationFailure(request, isCommand);
    }
    HostWriteUnit unit(db);
    int code = 0;
    if (!unit.Begin(code))
    {
        HOSTSIM_LOG(Info, "lock wait ended for " + request + ": " + std::to_string(code), "RunInWriteUnit");
        return AllocationFailure(request, isCommand);
    }
    // A command's work stays when it ends in an error, as on the host: only the lock's
    // failure undoes it.
    CommandOutcome outcome = run();
    if (HostLockWait::TakeRefusedRead())
    {
        // An answer built on a read the lock refused is no answer: nothing of it stays.
        unit.Rollback();
        HOSTSIM_LOG(Info, "lock wait ended in a read of " + request, "RunInWriteUnit");
        return AllocationFailure(request, isCommand);
    }
    if (!unit.Commit(code))
    {
        HOSTSIM_LOG(Error, "commit failed after " + request + ": " + std::to_string(code), "RunInWriteUnit");
        return AllocationFailure(request, isCommand);
    }
    return outcome;
}
