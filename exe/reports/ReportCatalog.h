#pragma once
// The report and graph catalogues: lookups over the catalogue tables of the components'
// local databases and of the user-defined reports database, each product lookup read
// once and kept in a process-wide cache under a key naming every filter member its
// statement uses. User-catalogue lookups are read again every time. A failed statement
// is logged and not cached, so the next lookup reads again. User-interface thread.
#include "CodeLookups.h"
#include "ReportCatalogEntry.h"

#include <map>

using CReportCatalogCache = std::map<CString, CReportCatalogListPtr>;
using CAltSQLMap = std::map<CString, CAltSQLRecord>;

class CReportCatalog
{
public:
    // Registers the getters with the lower layers' link and the caches with the
    // program-wide caches.
    static void Install();

    static CReportCatalogListPtr GetGraphCatalog(CReportCatalogFilter filter);
    static CReportCatalogListPtr GetReportCatalog(CReportCatalogFilter filter);
    // Refreshes developer mode from the preference first.
    static CReportCatalogListPtr GetCatalogEntries(bool graphs, CReportCatalogFilter filter);
    static const CReportCatalogEntry* FindReportCatalogEntryByID(const CString& reportID,
                                                                 const CReportCatalogList* list);
    static const CReportCatalogEntry*
    FindReportCatalogEntryByGraph(const CString& graph, const CReportCatalogList* list, const CString& subType);
    static bool LoadAlternateSQL(const CString& dataSource, const CString& release);
    // The cached alternates of the data source and release; null when not loaded.
    static const CAltSQLMap* FindAlternateSQL(const CString& dataSource, const CString& release);

    // With a null cache the list is the caller's alone.
    static CReportCatalogListPtr LoadQueryCatalog(CReportCatalogCache* cache, CReportCatalogFilter filter);
    static CReportCatalogListPtr LoadGraphCatalog(CReportCatalogCache* cache, CReportCatalogFilter filter);
    static void RemoveCachedCatalog(CReportCatalogCache* cache, const CString& key);
    // The cached list of the key, null when there is none; a user catalogue's list is
    // dropped first, so that it is read again.
    static CReportCatalogListPtr CachedList(CReportCatalogCache* cache, const CString& key, bool user);
    static CString QueryCatalogKey(const CReportCatalogFilter& filter, int reportMode);
    static CString GraphCatalogKey(const CReportCatalogFilter& filter, int reportMode);

    // What both loaders settle first: the data source trimmed and upper-cased, the report
    // mode, the library prefix of a user-defined reports database on a host ("" when
    // local), whether the lookup reads a user catalogue, and the component condition
    // (empty for the component's own database).
    struct LookupPlace
    {
        int reportMode = 2;
        CString libraryPrefix;
        bool user = false;
        CString component;
    };
    static LookupPlace SettleLookup(CReportCatalogFilter& filter);
    // The start both cache keys share: mode, browse flag, data source, database type, kind.
    static CString KeyStart(const CReportCatalogFilter& filter, int reportMode, const char* kind);

    // The user-defined reports database (local or in a host library) and its lookups.
    static bool IsUserDatabaseOnHost(const CReportCatalogFilter& filter);
    static CString UserLibrary(const CReportCatalogFilter& filter);
    static bool IsUserCatalogue(const CReportCatalogFilter& filter);
    static BOOL DeleteUserReportDefinition(const CReportCatalogEntry& entry, bool quiet);
    static BOOL DeleteUserGraphDefinition(const CReportCatalogEntry& entry, bool quiet);

    // Empties the catalogue, disk-bucket, alternate and column-description caches.
    static void ClearCatalogCaches();
    static CReportCatalogCache& GraphCache();
    static CReportCatalogCache& ReportCache();
    static int GetDeveloperMode();
    static void SetDeveloperMode(int mode);

    // Runs one catalogue statement; a failure is logged naming the data source. Tests
    // put a counting runner in front of the data manager's; null restores it.
    static bool RunCatalogQuery(const CString& dataSource, const CString& sql, int rowLimit, LookupRows& rows);
    static void SetQueryRunner(LookupQueryRunner runner);
    // Runs a change statement on the data source; quiet keeps SQL errors from the owner.
    static BOOL ExecuteCatalogStatement(const CString& dataSource, const CString& sql, bool quiet);
    // Tests hand the executor a recorder; null restores the data manager's.
    using StatementExecutor = std::function<BOOL(const CString& dataSource, const CString& sql, bool quiet)>;
    static void SetStatementExecutor(StatementExecutor executor);
};
