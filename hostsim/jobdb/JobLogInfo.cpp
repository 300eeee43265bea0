// JOBLOG_INFO(job): the messages of a job's log, one row each. An active job's log is the
// one it keeps while it runs (or its start when it keeps none); an ended job's is its last
// QPJOBLOG spooled file. The job is "*" or number/user/name.
#include "JobLogInfo.h"

#include "AsciiText.h"
#include "CommandProtocol.h"
#include "HostBytes.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostJob.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <regex>

namespace
{
struct TimedLine
{
    std::string line;
    std::string time; // CYYMMDDHHMMSS
};

struct ActiveLogs
{
    std::mutex lock;
    std::map<std::pair<const HostStore*, std::string>, std::vector<TimedLine>> logs;
};

ActiveLogs& Active()
{
    static ActiveLogs active;
    return active;
}

struct LogMessage
{
    std::string id;
    std::string type;
    int severity = 0;
    std::string text;
    std::string secondLevel;
    std::string time;
};

// The host's message types in the log's words and in the function's.
const std::pair<const char*, const char*> kJobLogMessageTypes[] = {
    {"Information", "INFORMATIONAL"}, {"Completion", "COMPLETION"}, {"Diagnostic", "DIAGNOSTIC"},
    {"Escape", "ESCAPE"},             {"Inquiry", "INQUIRY"},       {"Notify", "NOTIFY"},
    {"Reply", "REPLY"},               {"Request", "REQUEST"}};

// Lines in the spooled form: message lines start a message, indented lines continue it
// (its second-level text), other lines are requests; the job's header lines are no messages.
std::vector<LogMessage> ParseJobLog(const std::vector<TimedLine>& lines)
{
    static const std::regex message(R"(^(\*NONE|[A-Z]{3}[0-9A-F]{4}) +([A-Za-z]+) +(\d\d)   (.*)$)");
    std::vector<LogMessage> messages;
    for (const TimedLine& timed : lines)
    {
        std::smatch parts;
        if (std::regex_match(timed.line, parts, message))
        {
            const std::string type = parts[2];
            LogMessage entry;
            for (const auto& [logged, named] : kJobLogMessageTypes)
                if (type == logged)
                    entry.type = named;
            if (entry.type.empty())
                continue;
            entry.id = parts[1] == "*NONE" ? std::string() : std::string(parts[1]);
            entry.severity = std::stoi(parts[3]);
            entry.text = parts[4];
            entry.time = timed.time;
            messages.push_back(std::move(entry));
            continue;
        }
        if (timed.line.empty() || timed.line.rfind("Job name ", 0) == 0 || timed.line.rfind("Job description ", 0) == 0)
            continue;
        // A line of its own, such as a program call, is a request.
        if (timed.line[0] != ' ')
        {
            LogMessage request;
            request.type = "REQUEST";
            request.text = timed.line;
            request.time = timed.time;
            messages.push_back(std::move(request));
            continue;
        }
        if (messages.empty())
            continue;
        const size_t start = timed.line.find_first_not_of(' ');
        if (start == std::string::npos)
            continue;
        std::string& second = messages.back().secondLevel;
        second += (second.empty() ? "" : " ") + timed.line.substr(start);
    }
    return messages;
}


std::vector<TimedLine> SplitSpooledLog(const std::string& data, const std::string& entered, const std::string& ended)
{
    std::vector<TimedLine> lines;
    size_t start = 0;
    while (start < data.size())
    {
        size_t end = data.find('\n', start);
        if (end == std::string::npos)
            end = data.size();
        // The job's start is stamped with its entry, the rest with its end.
        lines.push_back({data.substr(start, end - start), lines.empty() ? entered : ended});
        start = end + 1;
    }
    return lines;
}

bool JobLogRows(HostJob& job, const std::string& argument, std::vector<LogMessage>& messages, std::string& failure)
{
    std::string name, user, number;
    const std::string wanted = AsciiUpper(argument);
    if (wanted == "*")
    {
        name = HostBytes::TrimRight(job.name);
        user = HostBytes::TrimRight(job.user);
        number = job.number;
    }
    else
    {
        static const std::regex qualified(R"(^\s*(\d{6})/([A-Z0-9$#@_.]{1,10})/([A-Z0-9$#@_.]{1,10})\s*$)");
        std::smatch parts;
        if (!std::regex_match(wanted, parts, qualified))
        {
            failure = "Qualified job name " + argument + " not valid.";
            return false;
        }
        number = parts[1];
        user = parts[2];
        name = parts[3];
    }
    const std::optional<HostJobRecord> record = HostJobTable::Find(*job.store, name, user, number);
    if (!record)
    {
        failure = "CPF3C53: Job " + number + "/" + user + "/" + name + " not found.";
        return false;
    }
    if (record->status == "*ACTIVE")
    {
        std::vector<TimedLine> lines;
        {
            ActiveLogs& active = Active();
            std::lock_guard<std::mutex> guard(active.lock);
            const auto found = active.logs.find({job.store, record->Qualified()});
            if (found != active.logs.end())
                lines = found->second;
        }
        // A job that keeps no log of its own has its start in it.
        if (lines.empty())
            lines.push_back({HostJobLog::MessageLine("CPF1124", "Information", 0,
                                                     "Job " + number + "/" + user + "/" + name + " started."),
                             record->entered});
        messages = ParseJobLog(lines);
        return true;
    }
    const std::vector<HostSpooledFile> files = HostJobTable::SpooledFiles(*job.store, record->Qualified(), "", "", "", "");
    const HostSpooledFile* last = nullptr;
    for (const HostSpooledFile& file : files)
        if (file.file == "QPJOBLOG" && (!last || file.number > last->number))
            last = &file;
    // A job on a queue, or one that wrote no log, has no messages.
    if (last)
        messages = ParseJobLog(SplitSpooledLog(last->data, record->entered, last->created));
    return true;
}

bool JobLogInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    sqlite3* db = job.db;
    std::string argument;
    if (call.arguments.size() != 1 || !TableFunctionArgumentValue(db, call.arguments[0], argument))
    {
        failure = "JOBLOG_INFO takes one qualified job name.";
        return false;
    }
    std::vector<LogMessage> messages;
    if (!JobLogRows(job, argument, messages, failure))
        return false;
    const std::string sql =
        "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
        "(ORDINAL_POSITION INTEGER, MESSAGE_ID VARCHAR(7), MESSAGE_TYPE VARCHAR(13), MESSAGE_SUBTYPE VARCHAR(22), "
        "SEVERITY SMALLINT, MESSAGE_TIMESTAMP TIMESTAMP, FROM_LIBRARY VARCHAR(10), FROM_PROGRAM VARCHAR(256), "
        "FROM_USER VARCHAR(10), MESSAGE_FILE VARCHAR(10), MESSAGE_LIBRARY VARCHAR(10), MESSAGE_TEXT VARCHAR(1024), "
        "MESSAGE_SECOND_LEVEL_TEXT VARCHAR(4096))";
    if (!HostSqlExec(db, sql.c_str(), failure))
        return false;
    const std::string fill = "INSERT INTO " + tempTable +
                             " VALUES(?1, nullif(?2, ''), ?3, NULL, ?4, nullif(?5, ''), NULL, NULL, ?6, "
                             "CASE WHEN ?2 = '' THEN NULL ELSE 'QCPFMSG' END, CASE WHEN ?2 = '' THEN NULL ELSE 'QSYS' "
                             "END, ?7, nullif(?8, ''))";
    // The messages' sender: the profile the job works as.
    const std::string user = HostBytes::TrimRight(job.ActingUser());
    int64_t position = 0;
    for (const LogMessage& message : messages)
    {
        HostSql insert(db, fill.c_str());
        if (!insert.Bind(1, ++position)
                 .Bind(2, message.id)
                 .Bind(3, message.type)
                 .Bind(4, static_cast<int64_t>(message.severity))
                 .Bind(5, HostJobLog::Timestamp(message.time))
                 .Bind(6, user)
                 .Bind(7, message.text)
                 .Bind(8, message.secondLevel)
                 .Run())
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}
} // namespace

namespace HostJobLog
{
const char* TypeName(uint8_t type)
{
    switch (type)
    {
    case wire::kMessageCompletion:
        return "Completion";
    case wire::kMessageDiagnostic:
        return "Diagnostic";
    case wire::kMessageEscape:
        return "Escape";
    default:
        return "Information";
    }
}

std::string MessageLine(const std::string& id, const std::string& type, int severity, const std::string& text)
{
    char prefix[48];
    std::snprintf(prefix, sizeof prefix, "%-10s %-13s %02d   ", id.c_str(), type.c_str(), severity);
    return prefix + text;
}

std::string RequestLine(const std::string& command)
{
    return MessageLine("*NONE", "Request", 0, command);
}

void Publish(const HostStore& store, const std::string& qualified, const std::vector<std::string>& lines)
{
    ActiveLogs& active = Active();
    std::lock_guard<std::mutex> guard(active.lock);
    std::vector<TimedLine>& known = active.logs[{&store, qualified}];
    const std::string now = HostJobTable::NowText();
    for (size_t i = known.size(); i < lines.size(); ++i)
        known.push_back({lines[i], now});
}

void Forget(const HostStore& store, const std::string& qualified)
{
    ActiveLogs& active = Active();
    std::lock_guard<std::mutex> guard(active.lock);
    active.logs.erase({&store, qualified});
}
} // namespace HostJobLog

std::string HostJobLog::Timestamp(const std::string& time)
{
    if (time.size() != 13)
        return std::string();
    const int year = 1900 + 100 * (time[0] - '0') + std::stoi(time.substr(1, 2));
    return std::to_string(year) + "-" + time.substr(3, 2) + "-" + time.substr(5, 2) + "-" + time.substr(7, 2) + "." +
           time.substr(9, 2) + "." + time.substr(11, 2) + ".000000";
}

void RegisterJobLogTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QSYS2/JOBLOG_INFO"] = JobLogInfo; });
}
