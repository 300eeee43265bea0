// SNDMSG: a message of the user's own text on the operator's queue or a user's, from the job
// that runs the command; SNDPGMMSG puts its message there too when it names a queue or user.
#include "CommandInterpreter.h"

#include "HostBytes.h"
#include "HostStore.h"
#include "MessageQueues.h"
#include "QueuedMessages.h"

CommandOutcome CommandInterpreter::Sndmsg(const ClCommand& command)
{
    const std::string text = command.Value("MSG", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"MSG"});
    std::string type = command.Value("MSGTYPE");
    if (type.empty())
        type = "*INFO";
    if (type != "*INFO" && type != "*INQ")
        return ParameterError("CPD0071", {type, "MSGTYPE"});
    QueuedMessage message;
    message.type = type == "*INQ" ? "INQUIRY" : "INFORMATIONAL";
    message.severity = type == "*INQ" ? 99 : 0;
    message.text = text;
    message.fromProgram = "QUICMD";
    return PutOnMessageQueue(message, command.Value("TOUSR"), command.Value("TOMSGQ"));
}

CommandOutcome CommandInterpreter::PutOnMessageQueue(QueuedMessage message, const std::string& user,
                                                     const std::string& queueText)
{
    if (user.empty() == queueText.empty())
        return ParameterError("CPD0074", {"TOMSGQ"});
    ClQualifiedName queue;
    if (!user.empty())
        queue = user == "*SYSOPR" ? ClQualifiedName{"QSYS", "QSYSOPR"} : ClQualifiedName{"QUSRSYS", user};
    else
        queue = ParseQualifiedName(queueText);
    if (!IsValidName(queue.name))
        return ParameterError("CPD0071", {queue.name, user.empty() ? "TOMSGQ" : "TOUSR"});
    if (!m_job.store)
        return EscapeOutcome("CPF2403", {queue.name, queue.library});
    HostStore& store = *m_job.store;
    if (!user.empty() && user != "*SYSOPR" && !store.ProfileExists(user))
        return EscapeOutcome("CPF2204", {user});
    if (!MessageQueueExists(store, queue))
        return EscapeOutcome("CPF2403", {queue.name, queue.library});
    message.queueLibrary = queue.name == "QSYSOPR" ? "QSYS" : "QUSRSYS";
    message.queueName = queue.name;
    const std::string name = HostBytes::TrimRight(m_job.name);
    const std::string jobUser = HostBytes::TrimRight(m_job.user);
    message.fromJob = m_job.number + "/" + jobUser + "/" + name;
    message.fromUser = m_job.currentUser.empty() ? jobUser : HostBytes::TrimRight(m_job.currentUser);
    if (!QueuedMessages::Send(store, message))
        return EscapeOutcome("CPF2403", {queue.name, queue.library});
    return {};
}
