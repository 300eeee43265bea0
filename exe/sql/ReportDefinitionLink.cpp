#include "ReportDefinitionLink.h"

#include "VantrelWindow.h"

#include <mutex>

namespace
{
std::mutex g_definitionLinkMutex;
std::shared_ptr<ReportDefinitionLink> g_report;
std::shared_ptr<GraphDefinitionLink> g_graph;
} // namespace

void SetReportDefinitionLink(std::shared_ptr<ReportDefinitionLink> link)
{
    std::lock_guard<std::mutex> guard(g_definitionLinkMutex);
    g_report = std::move(link);
}

BOOL ReportDefinitionLink::SaveQueryDefinition(IVantrelWindow* parent, CVantrelQueryDefinition&, bool, bool)
{
    if (IErrorLine* line = parent ? parent->GetErrorLine() : nullptr)
        line->SetError(kQuerySaveUnavailable, 0, 0, 0, FALSE, TRUE);
    return FALSE;
}

std::shared_ptr<ReportDefinitionLink> GetReportDefinitionLink()
{
    std::lock_guard<std::mutex> guard(g_definitionLinkMutex);
    return g_report;
}

void SetGraphDefinitionLink(std::shared_ptr<GraphDefinitionLink> link)
{
    std::lock_guard<std::mutex> guard(g_definitionLinkMutex);
    g_graph = std::move(link);
}

std::shared_ptr<GraphDefinitionLink> GetGraphDefinitionLink()
{
    std::lock_guard<std::mutex> guard(g_definitionLinkMutex);
    return g_graph;
}
