#pragma once
// "Graphs" under the explorer root: the product's graphs and reports that the graphs pane's
// search finds in the local catalogue, each a folder that opens its entry's editor and
// renumbers its graph.
#include "FolderKinds.h"
#include "FolderSubRoot.h"
#include "FolderVantrelReport.h"

#include <vector>

class CFolderGraphSearch : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderGraphSearch)
public:
    static constexpr int kFolderType = 61;

    explicit CFolderGraphSearch(CFolder* parent);

    // The search's found entry as a child, its list values in the column order (a graph's
    // folder type 55, a report's 54).
    class CFolderGraphSearchData* AddFound(const CReportCatalogEntry& entry, BOOL graph,
                                           const std::vector<CString>& values);
    // The same, the values taken over.
    class CFolderGraphSearchData* AddFound(const CReportCatalogEntry& entry, BOOL graph,
                                           std::vector<CString>&& values);

    // The graphs pane's search for the folder's system; without one, no children.
    BOOL BuildList() override;
    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override;
    // At the top of a graph-search window: that window's bookmark.
    CString GetViewInfo(CString& title) override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return true; }
    bool CanEditFields() override { return false; }
    bool IsVirtualList() const override { return false; }
    CString GetColumnSetVersion() const override { return CFolder::GetColumnSetVersion() + "_10_09_23"; }
};

class CFolderGraphSearchData : public CFolderVantrelReport, public IGraphSearchFolder
{
    DECLARE_DYNAMIC(CFolderGraphSearchData)
public:
    CFolderGraphSearchData(CFolder* parent, const CReportCatalogEntry* entry);

    // The entry's editor: the graph definition sheet for a graph, else the user-defined query
    // sheet, on a definition of the entry's component; TRUE after an editor, FALSE after
    // "Not yet supported!" for a component without one.
    int DisplayProperties(IVantrelWindow* window) override;
    // Adds the offset to the entry's graph id in its component's local catalogue; TRUE when
    // the statement ran.
    BOOL ShiftGraphID(int offset);
    static CString ShiftStatement(const CString& category, const CString& graphID, int offset);
    // IGraphSearchFolder
    BOOL AdjustGraphID(int adjustment) override { return ShiftGraphID(adjustment); }

    UINT GetMenuId() override;
    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;
    CString GetViewInfo(CString&) override { return CString(); }
    bool IsLeafInTree() override { return true; }
    bool HasProperties() override { return true; }
    bool IsPropertiesDefault() override { return true; }
    bool OpensReport() override { return false; }
    bool OpensGraph() override { return false; }
};
