#include "DataAreaCatalog.h"

#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <vector>

namespace
{
const char* const kTable = "QSYS2/DATA_AREA_INFO";

struct DataAreaRow
{
    std::string library;
    std::string name;
    std::string type;
    int64_t length = 0;
    int64_t decimals = 0;
    std::string value;
    std::string text;
};
} // namespace

namespace DataAreaCatalog
{
bool CreateTable(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(libraries,
                       "CREATE TABLE IF NOT EXISTS \"QSYS2/DATA_AREA_INFO\"(DATA_AREA_LIBRARY VARCHAR(10), "
                       "DATA_AREA_NAME VARCHAR(10), DATA_AREA_TYPE VARCHAR(5), LENGTH INTEGER, DECIMAL_POSITIONS "
                       "INTEGER, DATA_AREA_VALUE VARCHAR(2000), TEXT_DESCRIPTION VARCHAR(50))",
                       error);
}

bool IsNamedIn(const std::string& sqliteText)
{
    return sqliteText.find(kTable) != std::string::npos;
}

bool Refresh(sqlite3* libraries, HostStore& store, std::string& error)
{
    std::vector<DataAreaRow> areas;
    const bool read = store.WithState(false,
                                      [&](sqlite3* db)
                                      {
                                          HostSql rows(db, "SELECT library, name, type, length, decimals, value, "
                                                           "text FROM data_areas ORDER BY library, name");
                                          while (rows.Step())
                                              areas.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Int(3),
                                                               rows.Int(4), rows.Text(5), rows.Text(6)});
                                          return true;
                                      });
    if (!read)
    {
        error = "the host's data areas cannot be read";
        return false;
    }
    if (!HostSql(libraries, "DELETE FROM \"QSYS2/DATA_AREA_INFO\"").Run())
    {
        error = sqlite3_errmsg(libraries);
        return false;
    }
    for (const DataAreaRow& area : areas)
    {
        // A character data area's value fills its whole length, as the host keeps it.
        std::string value = area.value;
        if (area.type == "*CHAR" && value.size() < static_cast<size_t>(area.length))
            value.resize(static_cast<size_t>(area.length), ' ');
        HostSql insert(libraries, "INSERT INTO \"QSYS2/DATA_AREA_INFO\" VALUES(?, ?, ?, ?, ?, ?, ?)");
        insert.Bind(1, area.library).Bind(2, area.name).Bind(3, area.type).Bind(4, area.length);
        if (!insert.Bind(5, area.decimals).Bind(6, value).Bind(7, area.text).Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    return true;
}
} // namespace DataAreaCatalog
