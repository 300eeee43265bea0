#include "SpooledFileFunctions.h"

#include "AsciiText.h"
#include "HostBytes.h"
#include "HostJob.h"
#include "HostJobEnvironment.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "JobLogInfo.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace
{
constexpr const char* kInfoFunction = "QSYS2/SPOOLED_FILE_INFO";
constexpr const char* kDataFunction = "SYSTOOLS/SPOOLED_FILE_DATA";
constexpr const char* kEnvironmentView = "QSYS2/ENVIRONMENT_VARIABLE_INFO";

bool FillSpooledTable(HostJob& job, const std::string& table, const char* columns, const std::string& insert,
          const std::function<bool(const std::string&)>& rows, std::string& failure)
{
    const std::string create = "DROP TABLE IF EXISTS " + table + "; CREATE TABLE " + table + columns;
    if (!HostSqlExec(job.db, create.c_str(), failure))
        return false;
    HostSqlSavepoint filling(job.db, "hostsim_spooled_files");
    if (!rows("INSERT INTO " + table + " VALUES" + insert))
    {
        failure = sqlite3_errmsg(job.db);
        return false;
    }
    filling.Release();
    return true;
}

bool SpooledFileInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                     std::string& failure)
{
    std::map<std::string, std::string> values;
    if (!NamedTableFunctionArguments(job.db, call, kInfoFunction, values, failure) ||
        !OnlyArguments(values, {"USER_NAME"}, kInfoFunction, failure))
        return false;
    std::string user = values.count("USER_NAME") ? values["USER_NAME"] : "*CURRENT";
    if (user == "*CURRENT")
        user = HostBytes::TrimRight(job.ActingUser());
    const std::vector<HostSpooledFile> files = HostJobTable::SpooledFiles(*job.store, "", user, "", "", "");
    return FillSpooledTable(job, tempTable,
                "(JOB_NAME VARCHAR(10), JOB_USER VARCHAR(10), JOB_NUMBER VARCHAR(6), SPOOLED_FILE_NAME VARCHAR(10), "
                "SPOOLED_FILE_NUMBER INTEGER, CREATION_TIMESTAMP TIMESTAMP, OUTPUT_QUEUE_NAME VARCHAR(10), "
                "OUTPUT_QUEUE_LIBRARY VARCHAR(10), USER_NAME VARCHAR(10))",
                "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                [&](const std::string& insert)
                {
                    for (const HostSpooledFile& file : files)
                    {
                        HostSql row(job.db, insert.c_str());
                        row.Bind(1, file.jobName)
                            .Bind(2, file.jobUser)
                            .Bind(3, file.jobNumber)
                            .Bind(4, file.file)
                            .Bind(5, static_cast<int64_t>(file.number))
                            .Bind(6, HostJobLog::Timestamp(file.created))
                            .Bind(7, file.outputQueue)
                            .Bind(8, file.outputQueueLibrary)
                            .Bind(9, file.owner.empty() ? file.jobUser : file.owner);
                        if (!row.Run())
                            return false;
                    }
                    return true;
                },
                failure);
}

bool SpooledFileData(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                     std::string& failure)
{
    std::map<std::string, std::string> values;
    if (!NamedTableFunctionArguments(job.db, call, kDataFunction, values, failure) ||
        !OnlyArguments(values, {"JOB_NAME", "SPOOLED_FILE_NAME", "SPOOLED_FILE_NUMBER"}, kDataFunction, failure))
        return false;
    const std::string qualified = values["JOB_NAME"];
    const size_t first = qualified.find('/');
    const size_t last = qualified.rfind('/');
    if (first == std::string::npos || last == first || values["SPOOLED_FILE_NAME"].empty())
    {
        failure = "SQL0171: The argument JOB_NAME of SPOOLED_FILE_DATA in SYSTOOLS is not valid.";
        return false;
    }
    const auto padded = [](std::string text, size_t width) { return text.resize(width, ' '), text; };
    const std::string job26 = padded(qualified.substr(last + 1), 10) +
                              padded(qualified.substr(first + 1, last - first - 1), 10) + qualified.substr(0, first);
    const std::string number = values.count("SPOOLED_FILE_NUMBER") ? values["SPOOLED_FILE_NUMBER"] : "*LAST";
    std::optional<HostSpooledFile> chosen;
    for (const HostSpooledFile& file : HostJobTable::SpooledFiles(*job.store, job26, "", "", "", ""))
        if (file.file == values["SPOOLED_FILE_NAME"] &&
            (number == "*LAST" ? !chosen || file.number > chosen->number : std::to_string(file.number) == number))
            chosen = file;
    return FillSpooledTable(job, tempTable, "(ORDINAL_POSITION INTEGER, SPOOLED_DATA VARCHAR(378))", "(?1, ?2)",
                [&](const std::string& insert)
                {
                    if (!chosen)
                        return true;
                    std::istringstream lines(chosen->data);
                    std::string line;
                    for (int64_t position = 1; std::getline(lines, line); ++position)
                    {
                        HostSql row(job.db, insert.c_str());
                        row.Bind(1, position).Bind(2, line);
                        if (!row.Run())
                            return false;
                    }
                    return true;
                },
                failure);
}

const char* const kEnvironmentColumns =
    "(VAR_TYPE VARCHAR(6), VAR_NAME VARCHAR(128), VAR_VALUE VARGRAPHIC(1024), VAR_CCSID INTEGER)";
} // namespace

void RegisterSpooledFileTableFunctions()
{
    static std::once_flag registered;
    std::call_once(registered,
                   []
                   {
                       HostTableFunctions()[kInfoFunction] = SpooledFileInfo;
                       HostTableFunctions()[kDataFunction] = SpooledFileData;
                   });
}

namespace EnvironmentVariableCatalog
{
bool CreateTable(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(libraries,
                       (std::string("CREATE TABLE IF NOT EXISTS \"") + kEnvironmentView + "\"" + kEnvironmentColumns)
                           .c_str(),
                       error);
}

bool IsNamedIn(const std::string& sqliteText)
{
    return sqliteText.find(kEnvironmentView) != std::string::npos;
}

bool Refresh(sqlite3* libraries, HostJob& job, std::string& error)
{
    const std::string table = std::string("\"") + kEnvironmentView + "\"";
    if (!CreateTable(libraries, error) || !HostSqlExec(libraries, ("DELETE FROM " + table).c_str(), error))
        return false;
    std::vector<std::pair<std::string, HostEnvironmentVariable>> rows;
    if (job.store)
        for (const HostEnvironmentVariable& variable : HostJobEnvironment::SystemVariables(*job.store))
            rows.emplace_back("SYSTEM", variable);
    for (const auto& [name, value] : job.environment)
        rows.emplace_back("JOB", HostEnvironmentVariable{name, value, job.ccsid});
    const std::string sql = "INSERT INTO " + table + " VALUES(?1, ?2, ?3, ?4)";
    for (const auto& [type, variable] : rows)
    {
        HostSql insert(libraries, sql.c_str());
        insert.Bind(1, type).Bind(2, variable.name).Bind(3, variable.value).Bind(4, static_cast<int64_t>(variable.ccsid));
        if (!insert.Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    return true;
}
} // namespace EnvironmentVariableCatalog
