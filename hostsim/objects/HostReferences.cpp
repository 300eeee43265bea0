#include "HostReferences.h"

#include "HostCatalog.h"
#include "HostSql.h"

namespace
{
const char* const kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS hostsim_foreign_keys(library TEXT NOT NULL, name TEXT NOT NULL, table_name TEXT NOT NULL,
    parent_library TEXT NOT NULL, parent_name TEXT NOT NULL, parent_key TEXT NOT NULL,
    delete_rule TEXT NOT NULL, update_rule TEXT NOT NULL, PRIMARY KEY(library, name));
CREATE INDEX IF NOT EXISTS hostsim_foreign_keys_parents ON hostsim_foreign_keys(parent_library, parent_name);
CREATE TABLE IF NOT EXISTS hostsim_foreign_key_columns(library TEXT NOT NULL, name TEXT NOT NULL,
    ordinal INTEGER NOT NULL, column_name TEXT NOT NULL, parent_column TEXT NOT NULL,
    PRIMARY KEY(library, name, ordinal));
CREATE TABLE IF NOT EXISTS hostsim_key_names(library TEXT NOT NULL, file TEXT NOT NULL, kind TEXT NOT NULL,
    key_columns TEXT NOT NULL, constraint_name TEXT NOT NULL, PRIMARY KEY(library, file, kind, key_columns));
)SQL";

std::string Table(const std::string& sqliteTable)
{
    return "main." + HostCatalog::QuoteIdentifier(sqliteTable);
}
} // namespace

namespace HostReferences
{
const char* Schema()
{
    return kSchema;
}

bool Any(sqlite3* db)
{
    HostSql any(db, "SELECT 1 FROM hostsim_foreign_keys LIMIT 1");
    return any.Step();
}

std::vector<Constraint> All(sqlite3* db)
{
    std::vector<Constraint> all;
    HostSql keys(db, "SELECT f.library, f.name, f.table_name, f.parent_library, f.parent_name, f.parent_key, "
                     "f.delete_rule, f.update_rule, c.sqlite_table, p.sqlite_table FROM hostsim_foreign_keys f "
                     "JOIN hostsim_objects c ON c.library = f.library AND c.name = f.table_name AND c.member = '' "
                     "JOIN hostsim_objects p ON p.library = f.parent_library AND p.name = f.parent_name AND "
                     "p.member = '' ORDER BY f.library, f.name");
    while (keys.Step())
    {
        Constraint constraint{keys.Text(0), keys.Text(1), keys.Text(2), keys.Text(3), keys.Text(4), keys.Text(5),
                              keys.Text(6), keys.Text(7), {}, {}, keys.Text(8), keys.Text(9)};
        HostSql columns(db, "SELECT column_name, parent_column FROM hostsim_foreign_key_columns WHERE library = ? "
                            "AND name = ? ORDER BY ordinal");
        columns.Bind(1, constraint.library).Bind(2, constraint.name);
        while (columns.Step())
        {
            constraint.columns.push_back(columns.Text(0));
            constraint.parentColumns.push_back(columns.Text(1));
        }
        all.push_back(std::move(constraint));
    }
    return all;
}

bool Add(sqlite3* db, const Constraint& constraint, std::string& error)
{
    HostSql add(db, "INSERT INTO hostsim_foreign_keys(library, name, table_name, parent_library, parent_name, "
                    "parent_key, delete_rule, update_rule) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    add.Bind(1, constraint.library)
        .Bind(2, constraint.name)
        .Bind(3, constraint.table)
        .Bind(4, constraint.parentLibrary)
        .Bind(5, constraint.parentName)
        .Bind(6, constraint.parentKey)
        .Bind(7, constraint.deleteRule)
        .Bind(8, constraint.updateRule);
    if (!add.Run())
    {
        error = "foreign key " + constraint.name + " not stored";
        return false;
    }
    for (size_t c = 0; c < constraint.columns.size(); ++c)
        if (!HostSql(db, "INSERT INTO hostsim_foreign_key_columns(library, name, ordinal, column_name, "
                         "parent_column) VALUES(?, ?, ?, ?, ?)")
                 .Bind(1, constraint.library)
                 .Bind(2, constraint.name)
                 .Bind(3, static_cast<int64_t>(c + 1))
                 .Bind(4, constraint.columns[c])
                 .Bind(5, constraint.parentColumns[c])
                 .Run())
        {
            error = "foreign key " + constraint.name + " columns not stored";
            return false;
        }
    return true;
}

bool Remove(sqlite3* db, const std::string& library, const std::string& name)
{
    HostSql found(db, "SELECT 1 FROM hostsim_foreign_keys WHERE library = ? AND name = ?");
    if (!found.Bind(1, library).Bind(2, name).Step())
        return false;
    for (const char* remove : {"DELETE FROM hostsim_foreign_keys WHERE library = ? AND name = ?",
                               "DELETE FROM hostsim_foreign_key_columns WHERE library = ? AND name = ?"})
        HostSql(db, remove).Bind(1, library).Bind(2, name).Run();
    return true;
}

bool NameKey(sqlite3* db, const std::string& library, const std::string& file, const std::string& kind,
             const std::vector<std::string>& columns, const std::string& name)
{
    std::string joined;
    for (const std::string& column : columns)
        joined += (joined.empty() ? "" : ",") + column;
    return HostSql(db, "INSERT OR REPLACE INTO hostsim_key_names(library, file, kind, key_columns, constraint_name) "
                       "VALUES(?, ?, ?, ?, ?)")
        .Bind(1, library)
        .Bind(2, file)
        .Bind(3, kind)
        .Bind(4, joined)
        .Bind(5, name)
        .Run();
}

void PinKeyNames(sqlite3* db, const std::string& library, const std::string& file)
{
    HostSql(db, "INSERT OR IGNORE INTO hostsim_key_names(library, file, kind, key_columns, constraint_name) SELECT "
                "library, name, kind, key_columns, constraint_name FROM hostsim_constraints WHERE library = ? AND "
                "name = ? AND kind IN ('PRIMARY KEY', 'UNIQUE')")
        .Bind(1, library)
        .Bind(2, file)
        .Run();
}

void ForgetKeyName(sqlite3* db, const std::string& library, const std::string& name)
{
    HostSql(db, "DELETE FROM hostsim_key_names WHERE library = ? AND constraint_name = ?")
        .Bind(1, library)
        .Bind(2, name)
        .Run();
}

bool MoveFile(sqlite3* db, const std::string& library, const std::string& name, const std::string& toLibrary,
              const std::string& toName)
{
    for (const char* move :
         {"UPDATE hostsim_foreign_key_columns SET library = ?3 WHERE ?1 <> ?3 AND (library, name) IN (SELECT "
          "library, name FROM hostsim_foreign_keys WHERE library = ?1 AND table_name = ?2)",
          "UPDATE hostsim_foreign_keys SET library = ?3, table_name = ?4 WHERE library = ?1 AND table_name = ?2",
          "UPDATE hostsim_foreign_keys SET parent_library = ?3, parent_name = ?4 WHERE parent_library = ?1 AND "
          "parent_name = ?2",
          "UPDATE hostsim_key_names SET library = ?3, file = ?4 WHERE library = ?1 AND file = ?2"})
        if (!HostSql(db, move).Bind(1, library).Bind(2, name).Bind(3, toLibrary).Bind(4, toName).Run())
            return false;
    return true;
}

void RemoveFile(sqlite3* db, const std::string& library, const std::string& name)
{
    HostSql(db, "DELETE FROM hostsim_key_names WHERE library = ? AND file = ?").Bind(1, library).Bind(2, name).Run();
    HostSql(db, "DELETE FROM hostsim_foreign_key_columns WHERE (library, name) IN (SELECT library, name FROM "
                "hostsim_foreign_keys WHERE (library = ?1 AND table_name = ?2) OR (parent_library = ?1 AND "
                "parent_name = ?2))")
        .Bind(1, library)
        .Bind(2, name)
        .Run();
    HostSql(db, "DELETE FROM hostsim_foreign_keys WHERE (library = ?1 AND table_name = ?2) OR (parent_library = ?1 "
                "AND parent_name = ?2)")
        .Bind(1, library)
        .Bind(2, name)
        .Run();
}

std::string DependentTable(const Constraint& constraint)
{
    return Table(constraint.tableSqlite);
}

std::string OrphanCondition(const Constraint& constraint)
{
    const std::string dependent = Table(constraint.tableSqlite);
    std::string complete;
    std::string matches;
    for (size_t c = 0; c < constraint.columns.size(); ++c)
    {
        const std::string column = HostCatalog::QuoteIdentifier(constraint.columns[c]);
        complete += dependent + "." + column + " IS NOT NULL AND ";
        matches += std::string(c ? " AND " : "") + "p." + HostCatalog::QuoteIdentifier(constraint.parentColumns[c]) +
                   " = " + dependent + "." + column;
    }
    return complete + "NOT EXISTS (SELECT 1 FROM " + Table(constraint.parentSqlite) + " AS p WHERE " + matches + ")";
}

bool HasOrphan(sqlite3* db, const Constraint& constraint)
{
    HostSql orphan(db, ("SELECT 1 FROM " + DependentTable(constraint) + " WHERE " + OrphanCondition(constraint) +
                        " LIMIT 1")
                           .c_str());
    return orphan.Step();
}

std::optional<Constraint> Broken(sqlite3* db, const std::string& library, const std::string& name)
{
    if (!Any(db))
        return std::nullopt;
    for (Constraint& constraint : All(db))
        if (((constraint.library == library && constraint.table == name) ||
             (constraint.parentLibrary == library && constraint.parentName == name)) &&
            HasOrphan(db, constraint))
            return std::move(constraint);
    return std::nullopt;
}
} // namespace HostReferences
