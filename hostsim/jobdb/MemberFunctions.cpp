// The server library's member functions, read from the member store: GETRECCNT(library,
// file, member) the member's row count, GETCHGDATE(qualified file) the file's last change,
// GETMBRL2(file, library, member) the file's members that the member name matches, comma
// separated, and the table function QZKMSPLIT(text, delimiter), one row ID, VAL per piece.
#include "MemberFunctions.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <mutex>

namespace
{
std::string Argument(sqlite3_value* value)
{
    const unsigned char* text = sqlite3_value_text(value);
    std::string result = text ? reinterpret_cast<const char*>(text) : std::string();
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    while (!result.empty() && result.front() == ' ')
        result.erase(0, 1);
    return AsciiUpper(result);
}

bool IsNull(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

void RecordCount(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (IsNull(arguments[0]) || IsNull(arguments[1]) || IsNull(arguments[2]))
        return sqlite3_result_null(context);
    sqlite3* db = sqlite3_context_db_handle(context);
    // The file by its name or its system name.
    const auto file = HostCatalog::FindFile(db, Argument(arguments[0]), Argument(arguments[1]));
    const auto member = file ? HostMembers::Find(db, file->library, file->name, Argument(arguments[2])) : std::nullopt;
    if (!member)
        return sqlite3_result_null(context);
    sqlite3_result_int64(context, HostMembers::RowCount(db, *member));
}

// The qualified name is the file in 10 characters and its library; a name that lost its
// blanks on the way is split where a file of the library exists.
std::optional<HostObjectEntry> QualifiedFile(sqlite3* db, const std::string& text)
{
    auto trim = [](std::string value)
    {
        while (!value.empty() && value.back() == ' ')
            value.pop_back();
        return AsciiUpper(value);
    };
    if (text.size() > 10)
    {
        const std::string file = trim(text.substr(0, 10));
        const std::string library = trim(text.substr(10, 10));
        if (auto found = HostCatalog::FindFile(db, library, file))
            return found;
    }
    for (size_t cut = 1; cut < 10 && cut < text.size(); ++cut)
    {
        const std::string file = trim(text.substr(0, cut));
        const std::string library = trim(text.substr(cut, 10));
        if (file.find(' ') != std::string::npos || library.empty())
            continue;
        if (auto found = HostCatalog::FindFile(db, library, file))
            return found;
    }
    return std::nullopt;
}

void ChangeDate(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (IsNull(arguments[0]))
        return sqlite3_result_null(context);
    const unsigned char* raw = sqlite3_value_text(arguments[0]);
    sqlite3* db = sqlite3_context_db_handle(context);
    const auto file = QualifiedFile(db, raw ? reinterpret_cast<const char*>(raw) : "");
    if (!file)
        return sqlite3_result_null(context);
    HostSql last(db, "SELECT CASE WHEN max(max(changed, created)) > 0 THEN host_zone_time(max(max(changed, created))) "
                     "END FROM hostsim_members WHERE library = ? AND file = ?");
    last.Bind(1, file->library).Bind(2, file->name);
    if (!last.Step() || last.Text(0).empty())
        return sqlite3_result_null(context);
    const std::string stamp = last.Text(0);
    sqlite3_result_text(context, stamp.c_str(), static_cast<int>(stamp.size()), SQLITE_TRANSIENT);
}

void MemberList(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (IsNull(arguments[0]) || IsNull(arguments[1]))
        return sqlite3_result_null(context);
    sqlite3* db = sqlite3_context_db_handle(context);
    const std::string pattern = IsNull(arguments[2]) ? std::string("*ALL") : Argument(arguments[2]);
    std::string list;
    const auto file = HostCatalog::FindFile(db, Argument(arguments[1]), Argument(arguments[0]));
    if (!file)
        return sqlite3_result_text(context, "", 0, SQLITE_STATIC);
    for (const HostMember& member : HostMembers::List(db, file->library, file->name))
        if (HostMembers::Matches(pattern.empty() ? std::string("*ALL") : pattern, member.name))
            list += (list.empty() ? "" : ", ") + member.name;
    sqlite3_result_text(context, list.c_str(), static_cast<int>(list.size()), SQLITE_TRANSIENT);
}

bool Split(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    sqlite3* db = job.db;
    std::string text;
    std::string delimiter;
    if (call.arguments.size() != 2 || !TableFunctionArgumentValue(db, call.arguments[0], text) ||
        !TableFunctionArgumentValue(db, call.arguments[1], delimiter) || delimiter.empty())
    {
        failure = "QZKMSPLIT takes a text and a delimiter.";
        return false;
    }
    const std::string create = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
                               "(ID INTEGER, ORDINAL_POSITION INTEGER, VAL VARCHAR(1000))";
    if (!HostSqlExec(db, create.c_str(), failure))
        return false;
    const std::string insert = "INSERT INTO " + tempTable + " VALUES(?, ?, ?)";
    int64_t position = 0;
    size_t start = 0;
    while (true)
    {
        const size_t at = text.find(delimiter, start);
        const std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        HostSql row(db, insert.c_str());
        ++position;
        if (!row.Bind(1, position).Bind(2, position).Bind(3, piece).Run())
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
        if (at == std::string::npos)
            break;
        start = at + delimiter.size();
    }
    return true;
}
} // namespace

namespace MemberFunctions
{
bool Register(sqlite3* db)
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QZKMGUI/QZKMSPLIT"] = Split; });
    return sqlite3_create_function_v2(db, "GETRECCNT", 3, SQLITE_UTF8, nullptr, RecordCount, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "GETCHGDATE", 1, SQLITE_UTF8, nullptr, ChangeDate, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "GETMBRL2", 3, SQLITE_UTF8, nullptr, MemberList, nullptr, nullptr, nullptr) ==
               SQLITE_OK;
}
} // namespace MemberFunctions
