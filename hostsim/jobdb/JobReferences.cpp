// The referential constraints a job's statements make and meet: FOREIGN KEY checked
// against the files it joins when it is made, and after every statement that writes to
// either file.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostReferences.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <sqlite3.h>

#include <cstdio>
#include <set>

using jobdb::BareTable;
using jobdb::Std;

namespace
{
// The primary and unique keys of a file, each with its columns in order.
struct ParentKey
{
    std::string name;
    bool primary = false;
    std::vector<std::string> columns;
};

std::vector<ParentKey> KeysOf(sqlite3* db, const std::string& library, const std::string& name)
{
    std::vector<ParentKey> keys;
    HostSql read(db, "SELECT k.CONSTRAINT_NAME, c.kind, k.COLUMN_NAME FROM main.\"QSYS2/SYSKEYCST\" k JOIN "
                     "hostsim_constraints c ON c.library = k.TABLE_SCHEMA AND c.constraint_name = k.CONSTRAINT_NAME "
                     "WHERE k.TABLE_SCHEMA = ? AND k.TABLE_NAME = ? AND c.kind IN ('PRIMARY KEY', 'UNIQUE') "
                     "ORDER BY c.kind = 'UNIQUE', k.CONSTRAINT_NAME, k.ORDINAL_POSITION");
    read.Bind(1, library).Bind(2, name);
    while (read.Step())
    {
        if (keys.empty() || keys.back().name != read.Text(0))
            keys.push_back({read.Text(0), read.Text(1) == "PRIMARY KEY", {}});
        keys.back().columns.push_back(read.Text(2));
    }
    return keys;
}

int ConstraintCount(sqlite3* db, const std::string& library, const std::string& name)
{
    HostSql count(db, "SELECT count(*) FROM hostsim_constraints WHERE library = ? AND name = ?");
    count.Bind(1, library).Bind(2, name).Step();
    return static_cast<int>(count.Int(0));
}

// The column's default as its file's declaration gives it, NULL where it gives none.
std::string ColumnDefault(sqlite3* db, const std::string& table, const std::string& column)
{
    HostSql read(db, "SELECT dflt_value FROM pragma_table_info(?) WHERE name = ?");
    read.Bind(1, table).Bind(2, column);
    const std::string value = read.Step() ? read.Text(0) : std::string();
    return value.empty() ? "NULL" : "(" + value + ")";
}

// Named as the host names the constraints it makes: the file, its first column and the
// constraint's number on the file.
std::string HostName(const std::string& library, const std::string& file, const std::string& column, int number)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", number);
    return "Q_" + library + "_" + file + "_" + column + "_" + digits;
}

// The file a CREATE TABLE made or an ALTER TABLE changes; SQL0204 when it is not there.
std::optional<HostObjectEntry> CreatedFile(sqlite3* db, const HostSqlResult& statement, const std::string& library,
                                           wire::ErrorReply& error)
{
    const std::string name = AsciiUpper(Std(statement.createdObject.file));
    auto file = HostCatalog::FindFile(db, library, name);
    if (!file)
        error = JobDatabase::HostError("42704", -204, "SQL0204", name + " in " + library + " type *FILE not found.");
    return file;
}

bool ConstraintExists(sqlite3* db, const std::string& library, const std::string& name)
{
    HostSql found(db, "SELECT 1 FROM hostsim_constraints WHERE library = ? AND constraint_name = ?");
    return found.Bind(1, library).Bind(2, name).Step();
}
} // namespace

bool JobDatabase::AddForeignKeys(const HostSqlResult& statement, bool existingRows, wire::ErrorReply& error)
{
    const std::string library = AsciiUpper(Std(statement.createdObject.library));
    // The job's own temporary files take part in no referential constraint.
    if (library == "QTEMP")
    {
        error = HostError("55019", -7008, "SQL7008",
                          AsciiUpper(Std(statement.createdObject.file)) + " in QTEMP not valid for operation.");
        return false;
    }
    const auto file = CreatedFile(m_db, statement, library, error);
    if (!file)
        return false;
    std::set<std::string> columns;
    for (const HostCatalog::HostColumn& column : HostCatalog::Columns(m_db, *file))
        columns.insert(column.name);
    for (const HostForeignKey& key : statement.foreignKeys)
    {
        HostReferences::Constraint constraint;
        constraint.library = library;
        constraint.table = file->name;
        constraint.name = Std(key.name);
        constraint.deleteRule = Std(key.deleteRule);
        constraint.updateRule = Std(key.updateRule);
        for (const QString& column : key.columns)
        {
            constraint.columns.push_back(Std(column));
            if (!columns.count(constraint.columns.back()))
            {
                error = HostError("42703", -205, "SQL0205",
                                  "Column " + constraint.columns.back() + " not in table " + file->name + " in " +
                                      library + ".");
                return false;
            }
        }
        constraint.parentLibrary = AsciiUpper(Std(key.parent.library));
        const std::string parentName = AsciiUpper(Std(key.parent.file));
        const auto parent = HostCatalog::FindFile(m_db, constraint.parentLibrary, parentName);
        if (!parent || parent->kind != "TABLE")
        {
            error = HostError("42704", -204, "SQL0204",
                              parentName + " in " + constraint.parentLibrary + " type *FILE not found.");
            return false;
        }
        constraint.parentName = parent->name;
        // The parent key: the primary key when the constraint names no columns, else the
        // primary or unique key of exactly those columns.
        std::vector<std::string> wanted;
        for (const QString& column : key.parentColumns)
            wanted.push_back(Std(column));
        const ParentKey* match = nullptr;
        const std::vector<ParentKey> keys = KeysOf(m_db, constraint.parentLibrary, parent->name);
        for (const ParentKey& candidate : keys)
            if (wanted.empty() ? candidate.primary : candidate.columns == wanted)
            {
                match = &candidate;
                break;
            }
        if (!match)
        {
            error = HostError("42890", -573, "SQL0573",
                              "Table " + parent->name + " in " + constraint.parentLibrary +
                                  " does not have a matching parent key.");
            return false;
        }
        if (match->columns.size() != constraint.columns.size())
        {
            error = HostError("42830", -538, "SQL0538",
                              "FOREIGN KEY does not match the parent key of " + parent->name + " in " +
                                  constraint.parentLibrary + ".");
            return false;
        }
        constraint.parentKey = match->name;
        HostReferences::PinKeyNames(m_db, constraint.parentLibrary, parent->name);
        constraint.parentColumns = match->columns;
        if (constraint.name.empty())
            constraint.name = HostName(library, file->name, constraint.columns.front(),
                                       ConstraintCount(m_db, library, file->name) + 1);
        if (ConstraintExists(m_db, library, constraint.name))
        {
            error = HostError("42710", -601, "SQL0601", constraint.name + " in " + library + " type *N already exists.");
            return false;
        }
        std::string failure;
        if (!HostReferences::Add(m_db, constraint, failure))
        {
            HOSTSIM_LOG(Error, failure, "JobDatabase::AddForeignKeys");
            error = HostError("58004", -901, "SQL0901", "SQL system error.");
            return false;
        }
        constraint.tableSqlite = file->sqliteTable;
        constraint.parentSqlite = parent->sqliteTable;
        if (existingRows)
        {
            if (HostReferences::HasOrphan(m_db, constraint))
            {
                error = HostError("23520", -667, "SQL0667",
                                  "FOREIGN KEY " + constraint.name + " in " + library + " not valid.");
                return false;
            }
        }
    }
    return true;
}

bool JobDatabase::EnforceReferences(const HostSqlResult& statement, wire::ErrorReply& error)
{
    std::set<std::string> written;
    for (const HostTableRef& table : statement.tables)
        written.insert(BareTable(Std(table.sqliteName)));
    const std::vector<HostReferences::Constraint> constraints = HostReferences::All(m_db);
    // The delete rules, down every file a cascade reaches.
    std::set<std::string> deleted;
    if (statement.kind == HostStatementKind::Delete)
    {
        deleted = written;
        for (bool more = true; more;)
        {
            more = false;
            for (const HostReferences::Constraint& constraint : constraints)
            {
                if (!deleted.count(constraint.parentSqlite) || constraint.deleteRule == "NO ACTION" ||
                    constraint.deleteRule == "RESTRICT")
                    continue;
                const bool cascade = constraint.deleteRule == "CASCADE";
                std::string sql = cascade ? "DELETE FROM " + HostReferences::DependentTable(constraint)
                                          : "UPDATE " + HostReferences::DependentTable(constraint) + " SET ";
                if (!cascade)
                    for (size_t c = 0; c < constraint.columns.size(); ++c)
                        sql += std::string(c ? ", " : "") + HostCatalog::QuoteIdentifier(constraint.columns[c]) +
                               " = " +
                               (constraint.deleteRule == "SET DEFAULT"
                                    ? ColumnDefault(m_db, constraint.tableSqlite, constraint.columns[c])
                                    : std::string("NULL"));
                sql += " WHERE " + HostReferences::OrphanCondition(constraint);
                if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                {
                    error = SqliteError(sqlite3_errcode(m_db), sql);
                    return false;
                }
                // Rows a cascade deleted may be parents in their turn: another round, until
                // a round changes nothing.
                if (sqlite3_changes(m_db) > 0)
                {
                    written.insert(constraint.tableSqlite);
                    if (cascade)
                    {
                        deleted.insert(constraint.tableSqlite);
                        more = true;
                    }
                }
            }
        }
    }
    for (const HostReferences::Constraint& constraint : constraints)
    {
        const bool parentSide = written.count(constraint.parentSqlite) > 0;
        if (!parentSide && !written.count(constraint.tableSqlite))
            continue;
        if (!HostReferences::HasOrphan(m_db, constraint))
            continue;
        const std::string where = constraint.name + " in " + constraint.library + ".";
        if (statement.kind == HostStatementKind::Delete)
            error = HostError("23504", -532, "SQL0532", "Delete prevented by referential constraint " + where);
        else if (statement.kind == HostStatementKind::Update && parentSide &&
                 constraint.parentSqlite != constraint.tableSqlite)
            error = HostError("23504", -531, "SQL0531", "Update prevented by referential constraint " + where);
        else
            error = HostError("23503", -530, "SQL0530", "Operation not allowed by referential constraint " + where);
        return false;
    }
    return true;
}

bool JobDatabase::NameKeys(const HostSqlResult& statement, wire::ErrorReply& error)
{
    const std::string library = AsciiUpper(Std(statement.createdObject.library));
    // The job's own temporary files are not in the host's catalogue.
    if (statement.namedKeys.empty() || library == "QTEMP")
        return true;
    const auto file = CreatedFile(m_db, statement, library, error);
    if (!file)
        return false;
    for (const HostNamedKey& key : statement.namedKeys)
    {
        std::string name = Std(key.name);
        // Unnamed, it is named as the host names the constraints it makes, by its number on the file.
        for (int number = ConstraintCount(m_db, library, file->name); name.empty(); ++number)
            if (const std::string made = HostName(library, file->name, Std(key.columns.front()), number);
                !ConstraintExists(m_db, library, made))
                name = made;
        if (ConstraintExists(m_db, library, name))
        {
            error = HostError("42710", -601, "SQL0601", name + " in " + library + " type *N already exists.");
            return false;
        }
        std::vector<std::string> columns;
        for (const QString& column : key.columns)
            columns.push_back(Std(column));
        if (!HostReferences::NameKey(m_db, library, file->name, key.primary ? "PRIMARY KEY" : "UNIQUE", columns, name))
        {
            HOSTSIM_LOG(Error, "key name " + name + " not stored", "JobDatabase::NameKeys");
            error = HostError("58004", -901, "SQL0901", "SQL system error.");
            return false;
        }
    }
    return true;
}

bool JobDatabase::DropConstraint(const HostSqlResult& statement, const std::set<std::string>& tables, JobCursor& cursor,
                                 wire::ResultReply& reply, wire::ErrorReply& error)
{
    const std::string library = AsciiUpper(Std(statement.createdObject.library));
    const auto file = HostCatalog::FindFile(m_db, library, AsciiUpper(Std(statement.createdObject.file)));
    const std::string kind = Std(statement.droppedConstraintKind);
    const std::string name = Std(statement.droppedConstraint);
    std::string foundKind;
    std::string foundName;
    if (file)
    {
        HostSql find(m_db, "SELECT kind, constraint_name FROM hostsim_constraints WHERE library = ?1 AND name = ?2 "
                           "AND (?3 = '' OR constraint_name = ?3) AND (?4 = '' OR kind = ?4)");
        find.Bind(1, library).Bind(2, file->name).Bind(3, name).Bind(4, kind);
        if (find.Step())
            foundKind = find.Text(0), foundName = find.Text(1);
    }
    if (foundKind.empty())
    {
        error = kind == "PRIMARY KEY"
                    ? HostError("42888", -539, "SQL0539",
                                "Table " + (file ? file->name : std::string()) + " in " + library +
                                    " does not have a primary or unique key.")
                    : HostError("42704", -204, "SQL0204", name + " in " + library + " type *N not found.");
        return false;
    }
    if (foundKind == "FOREIGN KEY")
        return HostReferences::Remove(m_db, library, foundName);
    std::vector<std::string> columns;
    for (const ParentKey& key : KeysOf(m_db, library, file->name))
        if (key.name == foundName)
            columns = key.columns;
    // The foreign keys over this key go with it, unless RESTRICT keeps them all.
    std::vector<HostReferences::Constraint> dependents;
    for (HostReferences::Constraint& constraint : HostReferences::All(m_db))
        if (constraint.parentLibrary == library && constraint.parentName == file->name &&
            constraint.parentColumns == columns)
            dependents.push_back(std::move(constraint));
    if (!dependents.empty() && statement.dropRestrict)
    {
        error = HostError("42893", -478, "SQL0478",
                          "DROP, ALTER, TRANSFER OWNERSHIP or REVOKE on object " + foundName + " in " + library +
                              " type *N not allowed.");
        return false;
    }
    for (const HostReferences::Constraint& constraint : dependents)
        HostReferences::Remove(m_db, constraint.library, constraint.name);
    HostReferences::PinKeyNames(m_db, library, file->name);
    for (const std::string& table : tables)
        if (!RebuildWithoutKey(table, foundKind, columns, cursor, reply, error))
            return false;
    HostReferences::ForgetKeyName(m_db, library, foundName);
    return true;
}
