// DLTSBSD, DLTJOBD, DLTOUTQ and DLTMSGQ over the state file's work-management objects.
#include "CommandInterpreter.h"
#include "MessageQueues.h"
#include "WorkObjectDeletion.h"

namespace
{
using WorkObjectDeletion::Outcome;

struct DeletedKind
{
    const char* keyword;
    const char* type; // without the "*"
    Outcome (*deleter)(HostStore& store, const std::string& library, const std::string& name);
    // The escape message while in use, after the object's name and library (and type).
    const char* inUse;
};

const DeletedKind kSubsystem{"SBSD", "SBSD", &WorkObjectDeletion::DeleteSubsystemDescription, "CPF1697"};
const DeletedKind kJobDescription{"JOBD", "JOBD", &WorkObjectDeletion::DeleteJobDescription, nullptr};
const DeletedKind kOutputQueue{"OUTQ", "OUTQ", &WorkObjectDeletion::DeleteOutputQueue, "CPF3360"};
const DeletedKind kMessageQueue{"MSGQ", "MSGQ", &WorkObjectDeletion::DeleteMessageQueue, "CPF2114"};

// The library a message queue is in: the operator's in QSYS, a user's in QUSRSYS.
std::string MessageQueueLibrary(HostStore* store, const ClQualifiedName& queue)
{
    if (!store || !MessageQueueExists(*store, queue))
        return {};
    return queue.name == "QSYSOPR" ? "QSYS" : "QUSRSYS";
}

CommandOutcome DeleteWorkObject(const CommandInterpreter& host, HostStore* store, const ClCommand& command,
                                const DeletedKind& kind)
{
    const std::string text = command.Value(kind.keyword, 0);
    if (text.empty())
        return ParameterError("CPD0074", {kind.keyword});
    ClQualifiedName given = ParseQualifiedName(text);
    if (given.library.empty())
        given.library = "*LIBL";
    if (!IsValidName(given.name))
        return ParameterError("CPD0071", {given.name, kind.keyword});
    const std::string library = &kind == &kMessageQueue ? MessageQueueLibrary(store, given)
                                                        : host.FindObject(given, std::string("*") + kind.type);
    if (!store || library.empty())
        return EscapeOutcome("CPF2105", {given.name, given.library, kind.type});
    switch (kind.deleter(*store, library, given.name))
    {
    case Outcome::Deleted:
        return Completed("CPC2191", {given.name, library, kind.type});
    case Outcome::InUse:
        if (&kind == &kMessageQueue)
            return EscapeOutcome(kind.inUse, {given.name, library, kind.type});
        return EscapeOutcome(kind.inUse, {given.name, library});
    case Outcome::NotFound:
        break;
    }
    return EscapeOutcome("CPF2105", {given.name, library, kind.type});
}
} // namespace

CommandOutcome CommandInterpreter::Dltsbsd(const ClCommand& command)
{
    return DeleteWorkObject(*this, m_job.store, command, kSubsystem);
}

CommandOutcome CommandInterpreter::Dltjobd(const ClCommand& command)
{
    return DeleteWorkObject(*this, m_job.store, command, kJobDescription);
}

CommandOutcome CommandInterpreter::Dltoutq(const ClCommand& command)
{
    return DeleteWorkObject(*this, m_job.store, command, kOutputQueue);
}

CommandOutcome CommandInterpreter::Dltmsgq(const ClCommand& command)
{
    return DeleteWorkObject(*this, m_job.store, command, kMessageQueue);
}
