#include "ReportCatalogLink.h"

#include "ComponentTypes.h"
#include "VantrelQueryDefinition.h"

#include <map>
#include <mutex>

namespace
{
std::mutex g_linkMutex;
ReportCatalogLookup g_lookup;
SQLServicesDefinitionMaker g_maker;
ColumnDescriptionStore g_descriptionStore;
ColumnDescriptionLookup g_descriptionLookup;
std::map<CString, CString> g_descriptions;

CString DescriptionKey(const CString& dataSource, const CString& column, const CString& library)
{
    return dataSource + "\n" + library + "\n" + column;
}
} // namespace

void SetReportCatalogLookup(ReportCatalogLookup lookup)
{
    std::lock_guard<std::mutex> guard(g_linkMutex);
    g_lookup = std::move(lookup);
}

std::vector<CReportCatalogEntry> GetGraphCatalog(const CString& componentCode, const CString& reportId,
                                                 const CString& condition, const CString& filterValue)
{
    ReportCatalogLookup lookup;
    {
        std::lock_guard<std::mutex> guard(g_linkMutex);
        lookup = g_lookup;
    }
    return lookup ? lookup(componentCode, reportId, condition, filterValue) : std::vector<CReportCatalogEntry>();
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
