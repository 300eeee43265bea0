#include "HistoryLogInfo.h"

#include "AsciiText.h"
#include "HistoryLog.h"
#include "HostClock.h"
#include "HostJob.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <QtCore/QTimeZone>

#include <limits>
#include <mutex>
#include <optional>
#include <string>

namespace
{
constexpr const char* kFunction = "QSYS2/HISTORY_LOG_INFO";

const char* const kColumns =
    "(ORDINAL_POSITION INTEGER, MESSAGE_ID VARCHAR(7), MESSAGE_TYPE VARCHAR(13), MESSAGE_SUBTYPE VARCHAR(22), "
    "SEVERITY SMALLINT, MESSAGE_TIMESTAMP TIMESTAMP, FROM_USER VARCHAR(10), FROM_JOB VARCHAR(28), FROM_PROGRAM "
    "VARCHAR(256), MESSAGE_LIBRARY VARCHAR(10), MESSAGE_FILE VARCHAR(10), MESSAGE_TOKEN_LENGTH SMALLINT, "
    "MESSAGE_TOKENS BLOB, MESSAGE_TEXT VARGRAPHIC(1024), MESSAGE_SECOND_LEVEL_TEXT VARGRAPHIC(4096), MESSAGE_KEY "
    "BINARY(4), SYSLOG_FACILITY SMALLINT, SYSLOG_SEVERITY SMALLINT, SYSLOG_PRIORITY SMALLINT, SYSLOG_TIMESTAMP "
    "VARCHAR(32), SYSLOG_HOSTNAME VARCHAR(255), SYSLOG_APPNAME VARCHAR(48), SYSLOG_PROCID VARCHAR(128), "
    "SYSLOG_STRUCTURED_DATA VARCHAR(1024), SYSLOG_EVENT VARCHAR(2000))";

// A host timestamp text (yyyy-MM-dd-HH.mm.ss.ffffff, shorter forms and "yyyy-MM-dd HH:mm:ss"
// too) in the host's zone as milliseconds since 1970.
std::optional<std::int64_t> HostInstant(const std::string& text, const QTimeZone& zone)
{
    QString value = QString::fromStdString(text).trimmed();
    if (value.size() == 10)
        value += QStringLiteral("-00.00.00");
    if (value.size() > 10 && value[10] == QLatin1Char(' '))
    {
        value[10] = QLatin1Char('-');
        value.replace(QLatin1Char(':'), QLatin1Char('.'));
    }
    QDateTime when = QDateTime::fromString(value.left(19), QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
    if (!when.isValid())
        return std::nullopt;
    const QString fraction = value.mid(20, 3);
    when.setTimeZone(zone);
    return when.toMSecsSinceEpoch() + (fraction.isEmpty() ? 0 : fraction.leftJustified(3, QLatin1Char('0')).toInt());
}

// The syslog severity of a message severity.
int SyslogSeverity(int severity)
{
    if (severity >= 90)
        return 1;
    if (severity >= 70)
        return 2;
    if (severity >= 40)
        return 3;
    if (severity >= 30)
        return 4;
    if (severity >= 10)
        return 5;
    return 6;
}

std::string FourBytes(std::int64_t value)
{
    const auto key = static_cast<std::uint32_t>(value);
    return std::string{static_cast<char>(key >> 24), static_cast<char>(key >> 16), static_cast<char>(key >> 8),
                       static_cast<char>(key)};
}

bool HistoryLogInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    // START_TIME and END_TIME by position or name, GENERATE_SYSLOG by name.
    std::string start, end, syslog;
    bool startGiven = false, endGiven = false;
    size_t position = 0;
    for (const HostArgument& argument : call.arguments)
    {
        std::string value;
        if (!TableFunctionArgumentValue(job.db, argument, value))
        {
            failure = "SQL0171: An argument of HISTORY_LOG_INFO in QSYS2 is not valid.";
            return false;
        }
        const std::string name = argument.name.isEmpty() ? (position == 0   ? "START_TIME"
                                                            : position == 1 ? "END_TIME"
                                                                            : "")
                                                         : argument.name.toUpper().toStdString();
        ++position;
        if (name == "START_TIME")
            start = value, startGiven = true;
        else if (name == "END_TIME")
            end = value, endGiven = true;
        else if (name == "GENERATE_SYSLOG")
            syslog = AsciiUpper(value);
        else
        {
            failure = name.empty() ? "SQL0440: HISTORY_LOG_INFO in QSYS2 takes at most two arguments by position."
                                   : "SQL0171: The argument " + name + " of HISTORY_LOG_INFO in QSYS2 is not valid.";
            return false;
        }
    }
    if (!syslog.empty() && syslog != "RFC3164" && syslog != "RFC5424")
    {
        failure = "SQL0171: The argument GENERATE_SYSLOG of HISTORY_LOG_INFO in QSYS2 is not valid.";
        return false;
    }
    HostStore& store = *job.store;
    const QDateTime now = HostClock::Now(store);
    const QTimeZone zone = now.timeZone();
    std::int64_t from = QDateTime(now.date(), QTime(0, 0), zone).toMSecsSinceEpoch();
    std::int64_t to = std::numeric_limits<std::int64_t>::max();
    const auto instant = [&](const std::string& text, bool given, std::int64_t& target, const char* name)
    {
        if (!given || text.empty())
            return true;
        const std::optional<std::int64_t> parsed = HostInstant(text, zone);
        if (!parsed)
            failure = std::string("SQL0181: The value of ") + name +
                      " of HISTORY_LOG_INFO in QSYS2 is not a valid "
                      "timestamp.";
        else
            target = *parsed;
        return parsed.has_value();
    };
    if (!instant(start, startGiven, from, "START_TIME") || !instant(end, endGiven, to, "END_TIME"))
        return false;

    const std::string create = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + kColumns;
    if (!HostSqlExec(job.db, create.c_str(), failure))
        return false;
    HostSqlSavepoint filling(job.db, "hostsim_history_log");
    const std::string insert = "INSERT INTO " + tempTable +
                               " VALUES(?1, ?2, ?3, nullif(?4, ''), ?5, ?6, nullif(?7, ''), nullif(?8, ''), "
                               "nullif(?9, ''), 'QSYS', 'QCPFMSG', length(?10), nullif(?10, ''), ?11, "
                               "nullif(?12, ''), ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22)";
    const std::string host = AsciiUpper(store.SystemName());
    bool written = true;
    for (const HistoryMessage& message : HistoryLog::Between(store, from, to))
    {
        const QDateTime sent = QDateTime::fromMSecsSinceEpoch(message.sent, zone);
        HostSql row(job.db, insert.c_str());
        row.Bind(1, static_cast<int64_t>(message.position))
            .Bind(2, message.id)
            .Bind(3, message.type)
            .Bind(4, message.subtype)
            .Bind(5, static_cast<int64_t>(message.severity))
            .Bind(6, sent.toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000")).toStdString())
            .Bind(7, message.fromUser)
            .Bind(8, message.fromJob)
            .Bind(9, message.fromProgram)
            .Bind(10, message.tokens)
            .Bind(11, message.text)
            .Bind(12, message.help)
            .Bind(13, FourBytes(message.position * 16));
        if (!syslog.empty())
        {
            // Facility 1 (user-level messages) for every message of the log.
            const int severity = SyslogSeverity(message.severity);
            const int priority = 8 + severity;
            const bool rfc3164 = syslog == "RFC3164";
            const std::string stamp = (rfc3164 ? sent.toString(QStringLiteral("MMM d HH:mm:ss"))
                                               : sent.toOffsetFromUtc(sent.offsetFromUtc()).toString(Qt::ISODateWithMs))
                                          .toStdString();
            const std::string procid = message.fromJob;
            row.Bind(14, static_cast<int64_t>(1))
                .Bind(15, static_cast<int64_t>(severity))
                .Bind(16, static_cast<int64_t>(priority))
                .Bind(17, stamp)
                .Bind(18, host)
                .Bind(19, std::string("QHST"))
                .Bind(20, procid)
                .Bind(21, rfc3164 ? std::string() : "[event@14 MSGID=\"" + message.id + "\"]")
                .Bind(22, "<" + std::to_string(priority) + ">" + (rfc3164 ? "" : "1 ") + stamp + " " + host + " QHST" +
                              (rfc3164 ? "[" + procid + "]: " : " " + procid + " " + message.id + " - ") +
                              message.text);
        }
        if (!row.Run())
        {
            failure = sqlite3_errmsg(job.db);
            written = false;
            break;
        }
    }
    if (!written)
        return false;
    filling.Release();
    return true;
}
} // namespace

void RegisterHistoryLogInfoTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()[kFunction] = HistoryLogInfo; });
}
