// CLRMSGQ: the queue must exist; its messages are removed.
#include "CommandInterpreter.h"

#include "HostStore.h"
#include "MessageQueues.h"
#include "QueuedMessages.h"
#include "WorkObjectDeletion.h"

bool MessageQueueExists(HostStore& store, const ClQualifiedName& queue)
{
    if (queue.name == "QSYSOPR")
        return queue.library == "QSYS" || queue.library == "*LIBL";
    return (queue.library == "QUSRSYS" || queue.library == "*LIBL") && store.ProfileExists(queue.name) &&
           !WorkObjectDeletion::MessageQueueDeleted(store, "QUSRSYS", queue.name);
}

CommandOutcome CommandInterpreter::Clrmsgq(const ClCommand& command)
{
    const std::string text = command.Value("MSGQ", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"MSGQ"});
    const ClQualifiedName name = ParseQualifiedName(text);
    if (!IsValidName(name.name))
        return ParameterError("CPD0071", {name.name, "MSGQ"});
    if (!m_job.store || !MessageQueueExists(*m_job.store, name))
        return EscapeOutcome("CPF2403", {name.name, name.library});
    const std::string library = name.name == "QSYSOPR" ? "QSYS" : "QUSRSYS";
    const int cleared = QueuedMessages::Clear(*m_job.store, library, name.name);
    return Completed("CPC2402", {std::to_string(cleared), name.name, library});
}
