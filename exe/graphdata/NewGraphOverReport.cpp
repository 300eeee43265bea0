#include "NewGraphOverReport.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "GraphDefSheet.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

#include <memory>

CVantrelGraphDefinition* DefineNewGraphOverReport(CWnd* parent, CVantrelQueryDefinition& report,
                                                  CVirtualDataManager* manager)
{
    auto graph = std::make_unique<CVantrelGraphDefinition>();
    graph->m_strGraphDesc = report.m_strDescription;
    graph->m_strFile = report.m_strFileName;
    graph->m_strLibrary = report.GetLibraryName();
    graph->m_strSelectStmt = report.m_strSQL;
    graph->m_strMember = report.GetMemberName();
    if (GetComponentCode(report.m_iComponentType) == "GV")
    {
        graph->m_strCollection = report.GetCollectionName();
        graph->m_strCollection.MakeUpper();
    }
    CGraphDefSheet sheet(parent, &report, graph.get(), manager, nullptr);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "DefineNewGraphOverReport");
    if (sheet.DoModal() != IDOK)
        return nullptr;
    return graph.release();
}
