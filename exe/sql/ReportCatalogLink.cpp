#include "ReportCatalogLink.h"

#include "ComponentTypes.h"
#include "VantrelQueryDefinition.h"

#include <mutex>

namespace
{
std::mutex g_linkMutex;
ReportCatalogLookup g_lookup;
SQLServicesDefinitionMaker g_maker;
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
