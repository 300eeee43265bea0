// QSQCHKS: the syntax check of SQL statements by the dialect's own parser.
#include "ApiFormats.h"
#include "HostBytes.h"
#include "HostProgramTable.h"
#include "HostSqlTranslator.h"
#include "ProgramCall.h"

#include <sqlite3.h>

namespace
{
using namespace hostfmt;

// What only SQLite's own parser finds in the translated text, placed in the client's text
// as a run of the statement places it. Names are not looked up: an empty database
// parses the whole statement before it resolves any.
bool SqliteParses(const QString& translated, const QString& statement, HostSqlError& error)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return true;
    }
    sqlite3_stmt* prepared = nullptr;
    const QByteArray sql = translated.toUtf8();
    const int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &prepared, nullptr);
    bool parses = true;
    if (rc != SQLITE_OK)
    {
        const HostSqlError mapped =
            HostSqlErrorFromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(db)), statement);
        if (mapped.messageId == QLatin1String("SQL0104"))
        {
            error = mapped;
            parses = false;
        }
    }
    sqlite3_finalize(prepared);
    sqlite3_close(db);
    return parses;
}

CommandOutcome CheckSqlStatement(ProgramCall& call)
{
    // Statement text, its length, number of records, language, options, statement
    // information, its length, records processed, error code.
    if (call.Count() != 9)
        return call.WrongCount();
    const size_t errorCode = 8;
    const int32_t length = call.Int(1);
    const int32_t records = call.Int(2);
    const int32_t informationLength = call.Int(6);
    if (length <= 0 || static_cast<size_t>(length) > call.Bytes(0).size())
        return call.Error(errorCode, "CPF3C1D", {"2"});
    if (records != 1)
        return call.Error(errorCode, "CPF3C1D", {"3"});
    if (informationLength < 56 || static_cast<size_t>(informationLength) > call.Bytes(5).size())
        return call.Error(errorCode, "CPF3C1D", {"7"});
    const std::string language = call.Text(3);
    if (language != "*NONE")
        return call.Error(errorCode, "CPF3C1D", {"4"});

    // The options: naming is the one this check reads.
    HostSqlContext context;
    const std::string& options = call.Bytes(4);
    const int32_t count = call.Int(4, SQLCheck::OptionCount.offset);
    size_t at = 4;
    for (int32_t i = 0; i < count && at + 8 <= options.size(); ++i)
    {
        const int32_t key = call.Int(4, at);
        const int32_t size = call.Int(4, at + 4);
        if (size < 0 || at + 8 + static_cast<size_t>(size) > options.size())
            return call.Error(errorCode, "CPF3C1D", {"5"});
        if (key == SQLCheck::kKeyNaming)
            context.naming =
                call.Text(4, at + 8, static_cast<size_t>(size)) == "*SQL" ? HostNaming::Sql : HostNaming::System;
        at += 8 + static_cast<size_t>(size);
    }

    const QString statement = QString::fromStdString(call.Text(0, 0, static_cast<size_t>(length)));
    HostSqlResult result;
    HostSqlError error;
    bool sound = HostSqlTranslator(context).Translate(statement, result, error);
    if (sound && !result.sqlite.isEmpty())
        sound = SqliteParses(result.sqlite, statement, error);
    std::string information(static_cast<size_t>(informationLength), '\0');
    HostBytes::Put(information, SQLCheck::ErrorPosition, sound ? 0 : std::max(error.offset, 1));
    if (!sound)
        HostBytes::Put(information, SQLCheck::MessageId, error.messageId.toStdString());
    call.Return(5, information, informationLength, false);
    HostBytes::Put(call.Bytes(7), SQLCheck::RecordsProcessed, 1);
    return {};
}
} // namespace

void RegisterSqlCheckPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QSQCHKS", CheckSqlStatement);
}
