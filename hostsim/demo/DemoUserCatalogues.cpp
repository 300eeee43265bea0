#include "DemoUserCatalogues.h"

#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "ServerLibrary.h"

#include <vector>

namespace
{
struct UserLibrary
{
    const char* name;
    const char* text;
    const char* owner;
    std::vector<std::vector<std::string>> categories; // SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYNAME, SQRYDESC, SID
    std::vector<std::vector<std::string>>
        reports; // SIDCOMP, SQRYCAT, SREFNO, SQRYCATSUB, SQLSTMT, SDESC, SCRTUSR, MODIFIEDON
    std::vector<std::vector<std::string>>
        graphs; // SIDCOMP, SQRYCAT, GRAPHID, SREFNO, SQRYCATSUB, GRAPHDESC, MODIFIEDBY, MODIFIEDON
    std::vector<std::vector<std::string>> lists;   // GENNAME, IDLIST
    std::vector<std::vector<std::string>> columns; // RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, RESERVED1-3
};

const std::vector<UserLibrary>& UserCatalogueLibraries()
{
    static const std::vector<UserLibrary> libraries = {
        {"ZKMREPORTS",
         "User-defined reports",
         "QPGMR",
         {{"CS", "DTL", "USR", "My tables", "Tables defined over system collections", "1"},
          {"CS", "SUM", "USR", "My graphs", "Graphs defined over system collections", "2"}},
         {{"CS", "DTL", "1", "USR", "SELECT INTNUM, DTETIM, SYSPTU, SYSCTA FROM <<LIBNAME>>/QAPMSYSTEM ORDER BY INTNUM",
           "Processor time by interval", "QPGMR", "2026-11-02-09.15.00.000000", "710", "0"},
          {"CS", "DTL", "2", "USR", "SELECT INTNUM, DTETIM, SYDBR, SYDBW FROM <<LIBNAME>>/QAPMSYSTEM ORDER BY INTNUM",
           "Database reads and writes by interval", "QPGMR", "2026-11-03-14.40.00.000000", "710", "0"},
          {"CS", "SUM", "3", "USR", "SELECT INTNUM, SYSPTU FROM <<LIBNAME>>/QAPMSYSTEM ORDER BY INTNUM",
           "Processor time used", "QPGMR", "2026-11-04-08.00.00.000000", "710", "0"}},
         {{"CS", "SUM", "1", "3", "USR", "Processor time used", "QPGMR", "2026-11-04-08.00.00.000000", "710", "0"}},
         {{"Morning checks", "750CS     40001,49005,99999"}, {"Disk review", "750CS     49006,49007"}},
         {{"SYSPTU", "Processor time used", "255,0,0", "1", "1", "Bar", "0,128,0025", "5  3"},
          {"SYDBR", "Database reads", "0,0,255", "2", "", "", "", ""}}},
        {"ZKMTEAMRPT",
         "Team user-defined reports",
         "QSECOFR",
         {{"CS", "DTL", "USR", "Team tables", "Tables the team shares", "1"}},
         {{"CS", "DTL", "1", "USR", "SELECT GKEY, GRES FROM <<LIBNAME>>/QAPMCONF", "Collection configuration keys",
           "QSECOFR", "2026-10-20-16.30.00.000000", "710", "0"}},
         {},
         {},
         {}},
    };
    return libraries;
}

bool InsertUserRows(sqlite3* db, const std::string& library, const char* table, const char* columns, size_t count,
                    const std::vector<std::vector<std::string>>& rows, std::string& error)
{
    const auto member = HostMembers::Find(db, library, table, "*FIRST");
    if (!member)
    {
        error = std::string("no member in ") + library + "/" + table;
        return false;
    }
    std::string markers;
    for (size_t i = 0; i < count; ++i)
        markers += i ? ", ?" : "?";
    for (const auto& row : rows)
        if (!RunDemoStatement(db, "INSERT INTO " + member->SqliteName() + "(" + columns + ") VALUES(" + markers + ")",
                              row, error))
            return false;
    return true;
}
} // namespace

namespace DemoUserCatalogues
{
bool Add(sqlite3* db, std::string& error)
{
    for (const UserLibrary& library : UserCatalogueLibraries())
    {
        const std::string name = library.name;
        if (!HostCatalog::AddLibrary(db, name, "*PROD", library.text, error) ||
            !RunDemoStatement(db, "UPDATE hostsim_libraries SET owner = ? WHERE name = ?", {library.owner, name},
                              error) ||
            !ServerLibrary::CreateUserReportTables(db, name, error) ||
            !InsertUserRows(db, name, "QAZKMCATS", "SIDCOMP, SQRYCAT, SQRYCATSUB, SQRYNAME, SQRYDESC, SID", 6,
                            library.categories, error) ||
            !InsertUserRows(db, name, "QAZKMSQL",
                            "SIDCOMP, SQRYCAT, SREFNO, SQRYCATSUB, SQLSTMT, SDESC, SCRTUSR, MODIFIEDON, MINVRM, MAXVRM",
                            10, library.reports, error) ||
            !InsertUserRows(
                db, name, "QAZKMGPH",
                "SIDCOMP, SQRYCAT, GRAPHID, SREFNO, SQRYCATSUB, GRAPHDESC, MODIFIEDBY, MODIFIEDON, MINVRM, MAXVRM", 10,
                library.graphs, error) ||
            !InsertUserRows(db, name, "QAZKMRGEN", "GENNAME, IDLIST", 2, library.lists, error) ||
            !InsertUserRows(db, name, "COLUMNDESCS",
                            "RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, RESERVED1, RESERVED2, RESERVED3", 8,
                            library.columns, error) ||
            !RunDemoStatement(db, "UPDATE hostsim_objects SET owner = ? WHERE library = ?", {library.owner, name},
                              error))
            return false;
    }
    return true;
}
} // namespace DemoUserCatalogues
