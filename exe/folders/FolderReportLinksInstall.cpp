// The report sections' calls answered by the collection and library folders, the report
// definitions' link and the main window.
#include "AppWndLink.h"
#include "CMenu.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderLinks.h"
#include "ReportDefinitionLink.h"
#include "VantrelQueryDefinition.h"
#include "VantrelUserDefinedQryPropertiesSheet.h"
#include "WindowRouting.h"

void InstallFolderReportLinks()
{
    CFolderReportLinks& links = FolderReportLinks();
    links.buildReportCatalogList = [](CFolder* owner, CFolder* parent, std::vector<CFolder*>* children,
                                      const CString& category) -> BOOL
    {
        if (auto* collection = dynamic_cast<CFolderCollection*>(owner))
            return collection->BuildReportCatalogList(parent, children, category);
        if (auto* library = dynamic_cast<CFolderLib*>(owner))
            return library->BuildReportCatalogList(parent, children, category);
        return FALSE;
    };
    links.collectionCatalogFilter = [](CFolderCollection* collection)
    {
        CReportCatalogFilter filter;
        collection->GetReportCatalogFilter(filter, FALSE);
        return filter;
    };
    links.loadSummaryGraphMenu = [](CFolderCollection* collection, CMenu* menu)
    { return collection->LoadSummaryGraphMenu(menu, collection, FALSE, nullptr, nullptr, FALSE, FALSE); };
    links.setDefinitionParameters = [](CFolderCollection* collection, CVantrelQueryDefinition* definition)
    { collection->SetDefinitionParameters(definition); };
    links.waitBucketDescription =
        [](const CString& system, const CString& release, const CString& bucketID, IVantrelWindow* window)
    {
        const std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink();
        return link ? link->GetWaitBucketDescription(window, system, bucketID, release) : CString();
    };
    links.buildReportContextMenu = [](CMenu& menu, UINT menuId, UINT variant, BOOL graph, IVantrelWindow* owner,
                                      BOOL graphCommands, BOOL tableCommands, BOOL canDelete) -> CMenu*
    {
        CVantrelAppWndLink* app = GetAppWnd();
        return app ? app->BuildReportContextMenu(menu, menuId, variant, graph, dynamic_cast<CWnd*>(owner),
                                                 tableCommands ? FALSE : TRUE, graphCommands ? FALSE : TRUE, FALSE,
                                                 FALSE, canDelete)
                   : nullptr;
    };
    links.saveUserDefinition = [](IVantrelWindow* parent, CVantrelQueryDefinition* definition, BOOL graph) -> BOOL
    {
        const std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink();
        if (!link || !definition)
            return FALSE;
        return graph ? link->SaveGraphDefinition(parent, *definition, true)
                     : link->SaveQueryDefinition(parent, *definition, true, false);
    };
    // A user-defined report's properties: modal, on the folder's catalogue entry.
    links.userReportPropertiesSheet = [](IVantrelWindow* parent, CReportCatalogEntry* entry,
                                         CVantrelQueryDefinition* definition) -> BOOL
    {
        CVantrelUserDefinedQryPropertiesSheet sheet(dynamic_cast<CWnd*>(parent), entry, definition);
        return sheet.DoModal() == IDOK;
    };
}
