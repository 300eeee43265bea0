#include "DemoApplication.h"

#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostProgramTable.h"
#include "HostSql.h"

#include <sqlite3.h>

#include <vector>

namespace
{
struct SourceMember
{
    const char* name;
    const char* text;
    std::vector<const char*> lines;
};

const std::vector<SourceMember>& SourceMembers()
{
    static const std::vector<SourceMember> members = {
        {"ORDENTRY", "Order entry", {"**free", "ctl-opt dftactgrp(*no);", "dcl-f ORDERS usage(*update);", "*inlr = *on;"}},
        {"INVCALC", "Invoice totals", {"**free", "dcl-proc InvoiceTotal export;", "end-proc;"}},
        {"CUSTUTIL", "Customer utilities", {"**free", "ctl-opt nomain;", "dcl-proc CustomerName export;", "end-proc;"}},
    };
    return members;
}

// Objects built from the members: each a copy of a program the host has, by type.
struct BuiltObject
{
    const char* library;
    const char* name;
    const char* type;
};
const BuiltObject kBuilt[] = {
    {"USERLIB", "ORDENTRY", "*PGM"},    {"APPQSYS", "ORDENTRY", "*PGM"},    {"USERLIB", "INVCALC", "*MODULE"},
    {"APPQSYS", "INVCALC", "*PGM"},     {"USERLIB", "CUSTUTIL", "*SRVPGM"}, {"APPQSYS", "CUSTUTIL", "*MODULE"},
    {"USERLIB", "CUSTUTIL", "*MODULE"},
    // A program and its module in both libraries beside a file of the same name.
    {"USERLIB", "MYPGM", "*PGM"},       {"USERLIB", "MYPGM", "*MODULE"},    {"APPQSYS", "MYPGM", "*PGM"},
    {"APPQSYS", "MYPGM", "*MODULE"},    {"USERLIB", "ORDCMD", "*CMD"},      {"USERLIB", "ORDHELP", "*PNLGRP"},
};

bool AddFile(sqlite3* db, const std::string& name, const std::string& kind, const std::string& create,
             const std::string& text, std::string& error)
{
    return DemoApplication::AddLibraryFile(db, "USERLIB", name, kind, create, text, error);
}

std::string OrdersReference()
{
    return "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("USERLIB", "ORDERS"));
}

bool AddOrders(sqlite3* db, std::string& error)
{
    const std::string orders = OrdersReference();
    if (!AddFile(db, "ORDERS", "TABLE",
                 "CREATE TABLE @(ORDNO INTEGER NOT NULL, CUSTNO CHAR(8) NOT NULL, ORDDATE DATE, AMOUNT DECIMAL(11, "
                 "2), PRIMARY KEY(ORDNO))",
                 "Customer orders", error))
        return false;
    HostCatalog::MarkSqlTable(db, "USERLIB", "ORDERS");
    for (int order = 1; order <= 12; ++order)
        if (!RunDemoStatement(db, "INSERT INTO " + orders + " VALUES(?, ?, ?, ?)",
                              {std::to_string(1000 + order), "C" + std::to_string(100 + order % 4),
                               "2026-0" + std::to_string(1 + order % 9) + "-1" + std::to_string(order % 10),
                               std::to_string(order * 37) + ".50"},
                              error))
            return false;
    if (!AddFile(db, "ORDERSIX", "INDEX", "CREATE INDEX @ ON " + orders.substr(5) + "(CUSTNO, ORDDATE)",
                 "Orders by customer", error) ||
        !AddFile(db, "ORDERSV", "VIEW", "CREATE VIEW @ AS SELECT ORDNO, CUSTNO, AMOUNT FROM " + orders + " WHERE AMOUNT > 100",
                 "Large orders", error) ||
        !AddFile(db, "ORDERSL", "VIEW", "CREATE VIEW @ AS SELECT ORDNO, CUSTNO, ORDDATE FROM " + orders,
                 "Orders logical file", error))
        return false;
    if (!AddFile(db, "MYPGM", "TABLE", "CREATE TABLE @(LINE CHAR(80))", "Report lines", error))
        return false;
    return RunDemoStatement(db, "INSERT INTO hostsim_logical_files(library, name) VALUES('USERLIB', 'ORDERSL')", {}, error);
}

// An order history by year, a member a year, and a logical file with a member over each.
bool AddOrderHistory(sqlite3* db, std::string& error)
{
    static const struct
    {
        const char* member;
        const char* text;
        int orders;
    } kYears[] = {{"ORD2025", "Orders of 2025", 5}, {"ORD2026", "Orders of 2026", 3}};
    if (!AddFile(db, "ORDHIST", "TABLE",
                 "CREATE TABLE @(ORDNO INTEGER NOT NULL, CUSTNO CHAR(8), AMOUNT DECIMAL(11, 2))", "Order history",
                 error))
        return false;
    const auto file = HostCatalog::Find(db, "USERLIB", "ORDHIST", "");
    const auto own = HostMembers::Find(db, "USERLIB", "ORDHIST", "*FIRST");
    if (!file || !own || !HostMembers::Rename(db, *own, kYears[0].member) ||
        !HostMembers::Add(db, *file, kYears[1].member, kYears[1].text, error))
    {
        error = "order history members could not be added: " + error;
        return false;
    }
    std::vector<HostMember> members;
    for (const auto& year : kYears)
    {
        const auto member = HostMembers::Find(db, "USERLIB", "ORDHIST", year.member);
        if (!member)
        {
            error = std::string("order history member ") + year.member + " is missing";
            return false;
        }
        HostMembers::SetText(db, *member, year.text);
        for (int order = 1; order <= year.orders; ++order)
            if (!RunDemoStatement(db, "INSERT INTO " + member->SqliteName() + " VALUES(?, ?, ?)",
                                  {std::string(year.member).substr(3) + std::to_string(order),
                                   "C" + std::to_string(100 + order % 3), std::to_string(order * 21) + ".25"},
                                  error))
                return false;
        members.push_back(*member);
    }
    const std::string history = "main." + HostCatalog::QuoteIdentifier(file->sqliteTable);
    if (!AddFile(db, "ORDHISTL", "VIEW", "CREATE VIEW @ AS SELECT ORDNO, CUSTNO, AMOUNT FROM " + history,
                 "Order history by year", error))
        return false;
    const auto logical = HostCatalog::Find(db, "USERLIB", "ORDHISTL", "");
    if (!logical)
        return false;
    for (size_t i = 0; i < members.size(); ++i)
        if (!HostMembers::AddLogical(db, *logical, kYears[i].member, members[i], kYears[i].text, error))
            return false;
    return RunDemoStatement(db, "INSERT INTO hostsim_logical_files(library, name) VALUES('USERLIB', 'ORDHISTL')", {},
                            error);
}

// A keyed logical file of three record formats: orders by number, the order history by
// number and orders by customer, newest first.
bool AddKeyedLogical(sqlite3* db, std::string& error)
{
    static const struct
    {
        const char* format;
        const char* based;
        const char* fields;
        const char* keys;
    } kFormats[] = {{"ORDHDR", "ORDERS", "ORDNO,CUSTNO,ORDDATE,AMOUNT", "ORDNO"},
                    {"ORDHST", "ORDHIST", "ORDNO,CUSTNO,AMOUNT", "ORDNO"},
                    {"ORDCUS", "ORDERS", "CUSTNO,ORDDATE,ORDNO", "CUSTNO,ORDDATE DESC"}};
    if (!AddFile(db, "ORDKEYL", "VIEW", "CREATE VIEW @ AS SELECT ORDNO, CUSTNO, ORDDATE, AMOUNT FROM " + OrdersReference(),
                 "Orders and history by key", error) ||
        !RunDemoStatement(db, "INSERT INTO hostsim_logical_files(library, name) VALUES('USERLIB', 'ORDKEYL')", {},
                          error))
        return false;
    int seq = 0;
    for (const auto& format : kFormats)
        if (!RunDemoStatement(db,
                              "INSERT INTO hostsim_logical_formats(library, name, seq, format, based_library, "
                              "based_name, fields, keys) VALUES('USERLIB', 'ORDKEYL', ?, ?, 'USERLIB', ?, ?, ?)",
                              {std::to_string(++seq), format.format, format.based, format.fields, format.keys}, error))
            return false;
    return true;
}

bool AddSource(sqlite3* db, std::string& error)
{
    // The demo's other source members may have made the file already, without a member of its
    // own name.
    const bool existed = HostCatalog::Find(db, "USERLIB", "QRPGLESRC", "").has_value();
    if (!existed &&
        !AddFile(db, "QRPGLESRC", "TABLE", "CREATE TABLE @(SRCSEQ DECIMAL(6, 2), SRCDAT DECIMAL(6, 0), SRCDTA CHAR(80))",
                 "Application source", error))
        return false;
    const auto file = HostCatalog::Find(db, "USERLIB", "QRPGLESRC", "");
    bool first = !existed;
    for (const SourceMember& member : SourceMembers())
    {
        // The file came with a member of its own name: the first source member takes it.
        const auto own = first && file ? HostMembers::Find(db, "USERLIB", "QRPGLESRC", "*FIRST") : std::nullopt;
        if (!file || !(first ? own && HostMembers::Rename(db, *own, member.name)
                             : HostMembers::Add(db, *file, member.name, member.text, error)))
        {
            error = std::string("source member ") + member.name + " could not be added: " + error;
            return false;
        }
        const auto added = HostMembers::Find(db, "USERLIB", "QRPGLESRC", member.name);
        if (!added)
        {
            error = std::string("source member ") + member.name + " is missing";
            return false;
        }
        if (first)
            HostMembers::SetText(db, *added, member.text);
        // Free-form RPG, as its lines are.
        HostMembers::SetSourceType(db, *added, "RPGLE");
        first = false;
        for (size_t i = 0; i < member.lines.size(); ++i)
            if (!RunDemoStatement(db, "INSERT INTO " + added->SqliteName() + " VALUES(?, 260101, ?)",
                                  {std::to_string(i + 1) + ".00", member.lines[i]}, error))
                return false;
    }
    return true;
}

// The host's own programs the built objects are copies of, one of each type.
bool AddPrograms(sqlite3* state, int64_t now, std::string& error)
{
    const HostProgramEntry* program = nullptr;
    const HostProgramEntry* service = nullptr;
    for (const HostProgramEntry& entry : HostProgramTable::Host().Entries())
    {
        if (!program && entry.type == "*PGM")
            program = &entry;
        if (!service && entry.type == "*SRVPGM")
            service = &entry;
    }
    for (const BuiltObject& built : kBuilt)
    {
        const HostProgramEntry* from = std::string(built.type) == "*SRVPGM" ? service : program;
        if (!from)
        {
            error = "the host has no program to copy";
            return false;
        }
        // USERLIB's objects name the member they were made from.
        std::string member;
        for (const SourceMember& source : SourceMembers())
            if (std::string(built.library) == "USERLIB" && built.name == std::string(source.name))
                member = source.name;
        HostSql insert(state, "INSERT OR REPLACE INTO program_copies(library, name, type, from_library, from_name, "
                              "created, source_library, source_file, source_member) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
        if (!insert.Bind(1, built.library).Bind(2, built.name).Bind(3, built.type).Bind(4, from->library)
                 .Bind(5, from->name).Bind(6, now).Bind(7, member.empty() ? "" : "USERLIB")
                 .Bind(8, member.empty() ? "" : "QRPGLESRC").Bind(9, member).Run())
        {
            error = sqlite3_errmsg(state);
            return false;
        }
    }
    return true;
}
} // namespace

namespace DemoApplication
{
bool AddLibraryFile(sqlite3* db, const std::string& library, const std::string& name, const std::string& kind,
                    const std::string& create, const std::string& text, std::string& error)
{
    const std::string table = HostCatalog::TableNameFor(library, name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    std::string sql = create;
    for (size_t at = sql.find("@"); at != std::string::npos; at = sql.find("@"))
        sql.replace(at, 1, reference);
    if (!RunDemoStatement(db, sql, {}, error) ||
        !HostCatalog::AddObject(db, {library, name, "", kind, reference, table}, error))
        return false;
    HostCatalog::SetText(db, library, name, "", text);
    return true;
}

bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, std::string& error)
{
    if (!HostCatalog::LibraryExists(libraries, "USERLIB"))
        return true;
    return HostCatalog::AddLibrary(libraries, "APPQSYS", "*PROD", "Application programs", error) &&
           RunDemoStatement(libraries, "UPDATE hostsim_libraries SET owner = 'APPOWNER' WHERE name = 'APPQSYS'", {}, error) &&
           AddOrders(libraries, error) && AddOrderHistory(libraries, error) && AddKeyedLogical(libraries, error) &&
           AddSource(libraries, error) &&
           RunDemoStatement(libraries, "UPDATE hostsim_objects SET owner = 'APPOWNER' WHERE library = 'USERLIB'", {}, error) &&
           AddPrograms(state, now, error);
}
} // namespace DemoApplication
