#include "HistoryLog.h"

#include "HostBytes.h"
#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <algorithm>

namespace
{
// The system arbiter, which the host names as the sender of its own events.
constexpr const char* kArbiter = "000001/QSYS/QSYSARB";

std::string JobText(const std::string& name, const std::string& user, const std::string& number)
{
    return HostBytes::TrimRight(number) + "/" + HostBytes::TrimRight(user) + "/" + HostBytes::TrimRight(name);
}

std::string DateText(const QDateTime& at)
{
    return at.toString(QStringLiteral("MM/dd/yy")).toStdString();
}

std::string TimeText(const QDateTime& at)
{
    return at.toString(QStringLiteral("HH:mm:ss")).toStdString();
}
} // namespace

namespace HistoryLog
{
bool Write(sqlite3* state, const HistoryMessage& message)
{
    return HostSql(state, "INSERT INTO history_log(message_id, type, subtype, severity, text, help, sent, from_job, "
                          "from_user, from_program, tokens) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)")
        .Bind(1, message.id)
        .Bind(2, message.type)
        .Bind(3, message.subtype)
        .Bind(4, static_cast<int64_t>(message.severity))
        .Bind(5, message.text)
        .Bind(6, message.help)
        .Bind(7, static_cast<int64_t>(message.sent))
        .Bind(8, message.fromJob)
        .Bind(9, message.fromUser)
        .Bind(10, message.fromProgram)
        .Bind(11, message.tokens)
        .Run();
}

std::vector<HistoryMessage> Between(HostStore& store, std::int64_t from, std::int64_t to)
{
    std::vector<HistoryMessage> messages;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT position, message_id, type, subtype, severity, text, help, sent, "
                                         "from_job, from_user, from_program, tokens FROM history_log WHERE sent "
                                         "BETWEEN ?1 AND ?2 ORDER BY sent, position");
                        rows.Bind(1, static_cast<int64_t>(from)).Bind(2, static_cast<int64_t>(to));
                        while (rows.Step())
                        {
                            HistoryMessage message;
                            message.position = rows.Int(0);
                            message.id = rows.Text(1);
                            message.type = rows.Text(2);
                            message.subtype = rows.Text(3);
                            message.severity = static_cast<int>(rows.Int(4));
                            message.text = rows.Text(5);
                            message.help = rows.Text(6);
                            message.sent = rows.Int(7);
                            message.fromJob = rows.Text(8);
                            message.fromUser = rows.Text(9);
                            message.fromProgram = rows.Text(10);
                            message.tokens = rows.Text(11);
                            messages.push_back(std::move(message));
                        }
                        return true;
                    });
    return messages;
}

HistoryMessage JobStarted(const std::string& name, const std::string& user, const std::string& number,
                          const std::string& subsystem, const QDateTime& at)
{
    HistoryMessage message;
    message.id = "CPF1124";
    message.fromJob = JobText(name, user, number);
    message.fromUser = HostBytes::TrimRight(user);
    message.fromProgram = "QWTPIIPP";
    const std::string inSubsystem = HostBytes::TrimRight(subsystem.substr(0, std::min<size_t>(10, subsystem.size())));
    message.text = "Job " + message.fromJob + " started on " + DateText(at) + " at " + TimeText(at) +
                   (inSubsystem.empty() ? std::string(".") : " in subsystem " + inSubsystem + ".");
    message.sent = at.toMSecsSinceEpoch();
    return message;
}

HistoryMessage JobEnded(const std::string& name, const std::string& user, const std::string& number, int endCode,
                        const QDateTime& at)
{
    HistoryMessage message;
    message.id = "CPF1164";
    message.type = "COMPLETION";
    message.fromJob = JobText(name, user, number);
    message.fromUser = HostBytes::TrimRight(user);
    message.fromProgram = "QWTMCEOJ";
    message.text = "Job " + message.fromJob + " ended on " + DateText(at) + " at " + TimeText(at) + "; end code " +
                   std::to_string(endCode) + ".";
    message.severity = endCode == 0 ? 0 : 30;
    message.sent = at.toMSecsSinceEpoch();
    return message;
}

HistoryMessage SubsystemChanged(const std::string& library, const std::string& name, bool started, const QDateTime& at)
{
    HistoryMessage message;
    message.id = started ? "CPF0981" : "CPF0982";
    message.type = started ? "INFORMATIONAL" : "COMPLETION";
    message.fromJob = kArbiter;
    message.fromUser = "QSYS";
    message.fromProgram = "QWCSBSC";
    message.text = "Subsystem " + HostBytes::TrimRight(name) + " in library " + HostBytes::TrimRight(library) +
                   (started ? " started." : " ended.");
    message.sent = at.toMSecsSinceEpoch();
    return message;
}

bool Generate(sqlite3* state, int count, const QDateTime& now)
{
    if (count <= 0)
        return true;
    // Pairs of a start and an end of batch jobs numbered from 700000, evenly over the half
    // hour before now: a host made for a run lists them all for half an hour.
    const std::int64_t span = 1800LL * 1000;
    for (int i = 0; i < count; ++i)
    {
        const std::int64_t back = span - span * i / count;
        const QDateTime at = now.addMSecs(-back);
        const std::string number = std::to_string(700000 + i / 2);
        const HistoryMessage message = i % 2 == 0 ? JobStarted("QZRCSRVS", "QUSER", number, "QUSRWRK", at)
                                                  : JobEnded("QZRCSRVS", "QUSER", number, 0, at);
        if (!Write(state, message))
            return false;
    }
    return true;
}
} // namespace HistoryLog
