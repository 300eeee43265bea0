#include "HostJobEnvironment.h"

#include "HostSql.h"
#include "HostStore.h"

namespace
{
const char* const kEnvironmentSchema = R"SQL(
CREATE TABLE IF NOT EXISTS job_environment(job_name TEXT NOT NULL, job_user TEXT NOT NULL, job_number TEXT NOT NULL,
    name TEXT NOT NULL, value TEXT NOT NULL, ccsid INTEGER NOT NULL DEFAULT 37,
    PRIMARY KEY(job_name, job_user, job_number, name));
)SQL";

// System variables are system values "ENVVAR <name>" whose text is "=" and the value.
const char* const kEnvironmentSeed = R"SQL(
INSERT OR IGNORE INTO system_values(name, value) VALUES
    ('ENVVAR JAVA_HOME', '=/QOpenSys/QIBM/ProdData/JavaVM/jdk80/64bit'),
    ('ENVVAR LANG', '=/QSYS.LIB/EN_US.LOCALE'), ('ENVVAR QIBM_MULTI_THREADED', '=Y'), ('ENVVAR TZ', '=UTC');
INSERT INTO job_environment(job_name, job_user, job_number, name, value, ccsid) VALUES
    ('QPADEV0001', 'QSECOFR', '000007', 'JAVA_HOME', '/QOpenSys/QIBM/ProdData/JavaVM/jdk80/64bit', 37),
    ('QPADEV0001', 'QSECOFR', '000007', 'LANG', '/QSYS.LIB/DE_DE.LOCALE', 37),
    ('QPADEV0001', 'QSECOFR', '000007', 'Lang', 'de', 37),
    ('QPADEV0001', 'QSECOFR', '000007', 'CLASSPATH',
     '/QIBM/ProdData/OS400/jt400/lib/jt400Native.jar:/QIBM/UserData/Vantrel/lib/collector-services.jar:'
     || '/QIBM/UserData/Vantrel/lib/analysis-engine.jar:/QIBM/UserData/Vantrel/lib/reports.jar:/home/QSECOFR/classes',
     1208),
    ('QPADEV0001', 'QSECOFR', '000007', 'QUOTE', '', 37);
)SQL";

std::vector<HostEnvironmentVariable> ReadVariables(HostStore& store, const char* sql, const std::vector<std::string>& binds)
{
    std::vector<HostEnvironmentVariable> variables;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, sql);
                        for (size_t i = 0; i < binds.size(); ++i)
                            rows.Bind(static_cast<int>(i + 1), binds[i]);
                        while (rows.Step())
                            variables.push_back({rows.Text(0), rows.Text(1), static_cast<int>(rows.Int(2))});
                        return true;
                    });
    return variables;
}
} // namespace

namespace HostJobEnvironment
{
bool Create(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kEnvironmentSchema, error);
}

bool Seed(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kEnvironmentSeed, error);
}

std::vector<HostEnvironmentVariable> Variables(HostStore& store, const std::string& name, const std::string& user,
                                               const std::string& number)
{
    return ReadVariables(store,
                "SELECT name, value, ccsid FROM job_environment WHERE job_name = ? AND job_user = ? AND "
                "job_number = ? ORDER BY CAST(name AS BLOB)",
                {name, user, number});
}

std::vector<HostEnvironmentVariable> SystemVariables(HostStore& store)
{
    return ReadVariables(store,
                "SELECT substr(name, 8), substr(value, 2), 37 FROM system_values WHERE name LIKE 'ENVVAR %' AND "
                "value <> '' ORDER BY CAST(substr(name, 8) AS BLOB)",
                {});
}
} // namespace HostJobEnvironment

namespace HostJobEnvironment
{
std::string Listing(const std::string& name, const std::string& user, const std::string& number,
                    const std::vector<HostEnvironmentVariable>& variables)
{
    constexpr size_t kNameWidth = 41;
    constexpr size_t kValueWidth = 82;
    const auto pad = [](std::string text, size_t width) { return text.resize(width, ' '), text; };
    std::string listing = "Display Job\nJob . . . :   " + name + "     User . . . :   " + user +
                          "     Number . . . :   " + number + "\nEnvironment variables\n"
                          "Name                                    Value                                   "
                          "                                          CCSID\n";
    for (const HostEnvironmentVariable& variable : variables)
    {
        const size_t part = kValueWidth - 2;
        size_t at = 0;
        do
        {
            const std::string ccsid = at == 0 ? std::to_string(variable.ccsid) : std::string();
            listing += pad(at == 0 ? variable.name : std::string(), kNameWidth) +
                       pad("'" + variable.value.substr(at, part) + "'", kValueWidth) +
                       std::string(5 - ccsid.size(), ' ') + ccsid + "\n";
            at += part;
        } while (at < variable.value.size());
    }
    return listing + "* * * * *  E N D  O F  L I S T I N G  * * * * *\n";
}
} // namespace HostJobEnvironment
