#include "ReportCatalog.h"

#include "AppLog.h"
#include "ColumnDescriptions.h"
#include "DiskGroupTypes.h"
#include "DiskResponseMapping.h"
#include "GroupTypes.h"
#include "Hook.h"
#include "ODBCDataManager.h"
#include "ProgramCaches.h"
#include "ReportCatalogLink.h"
#include "ReportText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

namespace
{
CReportCatalogCache g_graphCache;
CReportCatalogCache g_reportCache;
std::map<CString, CAltSQLMap> g_altSQLCache;
int g_developerMode = 0;
platform::HookOf<LookupQueryRunner>::type g_runner;
platform::HookOf<CReportCatalog::StatementExecutor>::type g_executor;

void RegisterCaches()
{
    CProgramCaches::Register("Report catalogue", &CReportCatalog::ClearCatalogCaches);
}
} // namespace

void CReportCatalog::Install()
{
    ReportCatalogGetters getters;
    getters.graphs = &CReportCatalog::GetGraphCatalog;
    getters.reports = &CReportCatalog::GetReportCatalog;
    getters.developerMode = &CReportCatalog::GetDeveloperMode;
    getters.entries = &CReportCatalog::GetCatalogEntries;
    SetReportCatalogGetters(getters);
    CColumnDescriptions::Install();
    SetGroupingCaptionMaker(
        [](const CString& componentCode, int, int groupType, bool diskGrouped)
        {
            if (diskGrouped)
                return GetDiskGroupTypeName(static_cast<unsigned>(groupType));
            return CGroupTypes(componentCode).GetGroupTypeDescription(groupType);
        });
    RegisterCaches();
}

CReportCatalogListPtr CReportCatalog::GetGraphCatalog(CReportCatalogFilter filter)
{
    if (filter.m_strDataSource.IsEmpty())
        filter.m_strDataSource = "LOCAL_VANTREL_" + filter.m_strComponentCode;
    return LoadGraphCatalog(&g_graphCache, filter);
}

CReportCatalogListPtr CReportCatalog::GetReportCatalog(CReportCatalogFilter filter)
{
    if (filter.m_strDataSource.IsEmpty())
        filter.m_strDataSource = "LOCAL_VANTREL_" + filter.m_strComponentCode;
    return LoadQueryCatalog(&g_reportCache, filter);
}

CReportCatalogListPtr CReportCatalog::GetCatalogEntries(bool graphs, CReportCatalogFilter filter)
{
    g_developerMode = CVantrelPreferences::GetInt("DeveloperMode", 0);
    return graphs ? GetGraphCatalog(filter) : GetReportCatalog(filter);
}

const CReportCatalogEntry* CReportCatalog::FindReportCatalogEntryByID(const CString& reportID,
                                                                      const CReportCatalogList* list)
{
    if (!list)
        return nullptr;
    for (const auto& entry : *list)
    {
        if (entry->m_strReportID == reportID)
            return entry.get();
    }
    return nullptr;
}

const CReportCatalogEntry* CReportCatalog::FindReportCatalogEntryByGraph(const CString& graph,
                                                                         const CReportCatalogList* list,
                                                                         const CString& subType)
{
    if (!list)
        return nullptr;
    for (const auto& entry : *list)
    {
        const CString base = CString::Formatted("%d", reporttext::LeadingDigitsValue(graph) -
                                                          reporttext::LeadingDigitsValue(entry->m_strAltID));
        if (!subType.IsEmpty() && subType != entry->m_strReportSubType)
            continue;
        if ((!entry->m_strAltID.IsEmpty() && entry->m_strGraphID == base) || entry->m_strGraphID == graph ||
            graph == entry->m_strStoredTitle)
            return entry.get();
    }
    return nullptr;
}

bool CReportCatalog::LoadAlternateSQL(const CString& dataSource, const CString& release)
{
    const CString key = dataSource + "_" + release;
    if (dataSource != "LOCAL_VANTREL_CS" && dataSource != "LOCAL_VANTREL_VK")
        return false;
    if (g_altSQLCache.count(key))
        return true;
    CString sql = "SELECT * FROM QAZKMALTSQL ";
    if (!release.IsEmpty())
        sql += " WHERE" + reporttext::ReleaseCondition("", release).Mid(4);
    sql += "\t\tORDER BY ALTSQLID";
    LookupRows rows;
    if (!RunCatalogQuery(dataSource, sql, 10000, rows))
        return false;
    CAltSQLMap alternates;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        CAltSQLRecord record;
        record.m_strAltSQLID = rows.Value(row, "ALTSQLID").Trim();
        record.m_strAltName = rows.Value(row, "ALTNAME");
        record.m_strFields = rows.Value(row, "FIELDS");
        if (TextToInt(record.m_strAltSQLID) > 0 && !record.m_strFields.IsEmpty())
            alternates[record.m_strAltSQLID] = record;
    }
    RegisterCaches();
    g_altSQLCache[key] = std::move(alternates);
    return true;
}

const CAltSQLMap* CReportCatalog::FindAlternateSQL(const CString& dataSource, const CString& release)
{
    auto found = g_altSQLCache.find(dataSource + "_" + release);
    return found == g_altSQLCache.end() ? nullptr : &found->second;
}

void CReportCatalog::RemoveCachedCatalog(CReportCatalogCache* cache, const CString& key)
{
    if (cache)
        cache->erase(key);
}

CReportCatalogListPtr CReportCatalog::CachedList(CReportCatalogCache* cache, const CString& key, bool user)
{
    if (!cache)
        return nullptr;
    if (user)
        RemoveCachedCatalog(cache, key);
    auto found = cache->find(key);
    return found == cache->end() ? nullptr : found->second;
}

void CReportCatalog::ClearCatalogCaches()
{
    g_graphCache.clear();
    g_reportCache.clear();
    CDiskResponseMapping::ClearCache();
    g_altSQLCache.clear();
    CColumnDescriptions::ClearCache();
}

CReportCatalogCache& CReportCatalog::GraphCache()
{
    return g_graphCache;
}

CReportCatalogCache& CReportCatalog::ReportCache()
{
    return g_reportCache;
}

int CReportCatalog::GetDeveloperMode()
{
    return g_developerMode;
}

void CReportCatalog::SetDeveloperMode(int mode)
{
    g_developerMode = mode;
}

bool CReportCatalog::RunCatalogQuery(const CString& dataSource, const CString& sql, int rowLimit, LookupRows& rows)
{
    RegisterCaches();
    const LookupQueryRunner runner = g_runner.Get();
    // A user-defined reports library on a host: small fetches with room for long statements.
    LookupFetchSettings fetch;
    if (dataSource.Find("LOCAL_") < 0)
    {
        fetch.rowSetSize = 30;
        fetch.maxFieldBytes = "64000";
    }
    const bool ok = runner ? runner(dataSource, sql, {}, rowLimit, nullptr, rows)
                           : RunLookupQueryOnDataManager(dataSource, sql, {}, rowLimit, nullptr, rows, fetch);
    if (!ok)
        VANTREL_LOG("The catalogue statement on " + dataSource + " failed: " + sql, LOG_ERROR,
                    "CReportCatalog::RunCatalogQuery");
    return ok;
}

void CReportCatalog::SetQueryRunner(LookupQueryRunner runner)
{
    g_runner.Set(std::move(runner));
}

BOOL CReportCatalog::ExecuteCatalogStatement(const CString& dataSource, const CString& sql, bool quiet)
{
    const StatementExecutor executor = g_executor.Get();
    if (executor)
        return executor(dataSource, sql, quiet);
    return RunStatementOnDataManager(dataSource, sql, nullptr, quiet) ? TRUE : FALSE;
}

void CReportCatalog::SetStatementExecutor(StatementExecutor executor)
{
    g_executor.Set(std::move(executor));
}
