#include "ReportCatalogLink.h"

#include "ComponentTypes.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <map>
#include <mutex>

namespace
{
std::mutex g_linkMutex;
ReportCatalogGetters g_getters;
SQLServicesDefinitionMaker g_maker;
ColumnDescriptionStore g_descriptionStore;
ColumnDescriptionLookup g_descriptionLookup;
ColumnOverrideLink g_overrides;
std::map<CString, CString> g_descriptions;

CString DescriptionKey(const CString& dataSource, const CString& column, const CString& library)
{
    return dataSource + "\n" + library + "\n" + column;
}
} // namespace

void SetReportCatalogGetters(ReportCatalogGetters getters)
{
    std::lock_guard<std::mutex> guard(g_linkMutex);
    g_getters = std::move(getters);
}

namespace
{
CReportCatalogListPtr Lookup(std::function<CReportCatalogListPtr(CReportCatalogFilter)> ReportCatalogGetters::*getter,
                             const CReportCatalogFilter& filter)
{
    std::function<CReportCatalogListPtr(CReportCatalogFilter)> function;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        function = g_getters.*getter;
    }
    CReportCatalogListPtr list = function ? function(filter) : nullptr;
    return list ? list : std::make_shared<const CReportCatalogList>();
}
} // namespace

int GetCatalogDeveloperMode()
{
    std::function<int()> function;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        function = g_getters.developerMode;
    }
    return function ? function() : CVantrelPreferences::GetInt("DeveloperMode", 0);
}

CReportCatalogListPtr GetGraphCatalog(const CReportCatalogFilter& filter)
{
    return Lookup(&ReportCatalogGetters::graphs, filter);
}

CReportCatalogListPtr GetReportCatalog(const CReportCatalogFilter& filter)
{
    return Lookup(&ReportCatalogGetters::reports, filter);
}

CReportCatalogListPtr GetCatalogEntries(bool graphs, const CReportCatalogFilter& filter)
{
    std::function<CReportCatalogListPtr(bool, CReportCatalogFilter)> function;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        function = g_getters.entries;
    }
    if (!function)
        return graphs ? GetGraphCatalog(filter) : GetReportCatalog(filter);
    CReportCatalogListPtr list = function(graphs, filter);
    return list ? list : std::make_shared<const CReportCatalogList>();
}

void SetSQLServicesDefinitionMaker(SQLServicesDefinitionMaker maker)
{
    std::lock_guard<std::mutex> guard(g_linkMutex);
    g_maker = std::move(maker);
}

CVantrelQueryDefinition* MakeSQLServicesDefinition(const CString& system)
{
    SQLServicesDefinitionMaker maker;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        maker = g_maker;
    }
    if (maker)
        return maker(system);
    auto* definition = new CVantrelQueryDefinition(system, CString(), CString(), CString());
    definition->m_iComponentType = GetComponentType("SQ");
    return definition;
}

void SetColumnDescriptionLink(ColumnDescriptionStore store, ColumnDescriptionLookup lookup)
{
    std::lock_guard<std::mutex> guard(g_linkMutex);
    g_descriptionStore = std::move(store);
    g_descriptionLookup = std::move(lookup);
}

void SetCachedColumnDescription(const CString& dataSource, const CString& column, const CString& caption,
                                const CString& library)
{
    ColumnDescriptionStore store;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        store = g_descriptionStore;
        if (!store)
        {
            g_descriptions[DescriptionKey(dataSource, column, library)] = caption;
            return;
        }
    }
    store(dataSource, column, caption, library);
}

void SetColumnOverrideLink(ColumnOverrideLink link)
{
    std::lock_guard<std::mutex> guard(g_linkMutex);
    g_overrides = std::move(link);
}

bool LookupColumnOverride(const CString& column, const CString& componentCode, CGraphField& record)
{
    decltype(g_overrides.lookup) lookup;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        lookup = g_overrides.lookup;
    }
    return lookup && lookup(column, componentCode, record);
}

BOOL SaveColumnOverride(const CGraphField& record)
{
    decltype(g_overrides.save) save;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        save = g_overrides.save;
    }
    return save ? save(record) : FALSE;
}

CString LookupCachedColumnDescription(const CString& dataSource, const CString& column, const CString& library)
{
    ColumnDescriptionLookup lookup;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        lookup = g_descriptionLookup;
        if (!lookup)
        {
            auto found = g_descriptions.find(DescriptionKey(dataSource, column, library));
            return found == g_descriptions.end() ? CString() : found->second;
        }
    }
    return lookup(dataSource, column, library);
}

namespace
{
GroupingCaptionMaker g_groupingCaptionMaker;
} // namespace

void SetGroupingCaptionMaker(GroupingCaptionMaker maker)
{
    std::lock_guard<std::mutex> guard(g_linkMutex);
    g_groupingCaptionMaker = std::move(maker);
}

CString MakeGroupingCaption(const CString& componentCode, int release, int groupType, bool diskGrouped)
{
    GroupingCaptionMaker maker;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        maker = g_groupingCaptionMaker;
    }
    return maker ? maker(componentCode, release, groupType, diskGrouped) : CString();
}
