#include "GraphViews.h"

#include "FolderLinks.h"
#include "GraphDefSheet.h"
#include "GraphViewHost.h"
#include "VantrelSRGraphDisplay.h"
#include "VantrelSRGraphScales.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelSRGraphView.h"
#include "VantrelCSGraphView.h"
#include "VantrelSaveGraphDlg.h"
#include "VantrelCSVGraphWnd.h"
#include "VantrelGVGraphView.h"
#include "VantrelQXGraphView.h"
#include "VantrelQueryDefinition.h"

#include <map>
#include <memory>

namespace
{
// The view host of a report graph as its displays read it.
class ViewHostLabels : public IGraphLabelHost
{
public:
    explicit ViewHostLabels(IGraphViewHost* host) : m_pHost(host) {}
    BOOL IsWindowReady() const override { return m_pHost != nullptr; }
    BOOL GetShownTableRows(int& first, int& last) override { return m_pHost && m_pHost->GetTableRange(first, last); }
    const std::vector<int>& GetFoundLabels() const override { return m_found; }
    int GetFindPosition() const override { return -1; }
    int GetDrawnLabelCount() const override { return 0; }
    void AddDrawnLabelText(int, const CString&) override {}

private:
    IGraphViewHost* m_pHost;
    std::vector<int> m_found;
};

class CVantrelGraphDisplayFactory : public IGraphDisplayFactory
{
public:
    CGraphCompoundDisplayBase* CreateCompoundDisplay() override { return new CVantrelSRGraphCompoundDisplay; }
    CGraphDisplayBase* CreateDisplay(CVantrelGraphDefinition* definition, CVantrelGraphNewDataManager* manager,
                                     IGraphViewHost* view) override
    {
        return new CVantrelSRGraphDisplay(definition, manager ? DataOf(manager) : nullptr, LabelsOf(view));
    }
    CGraphDateScaleBase* CreateDateScale(IGraphViewHost* view) override { return new CVantrelSRDateScale(LabelsOf(view)); }
    SRGIndexScale* CreateIndexScale(IGraphViewHost* view) override { return new CVantrelSRIndexScale(LabelsOf(view)); }
    SRGraphLabel* CreateLabel(IGraphViewHost* view) override { return new CVantrelSRGraphLabel(LabelsOf(view)); }

private:
    static IGraphDisplayData* DataOf(CVantrelGraphNewDataManager* manager);
    // One adapter per view host, kept for the program's life (views are few).
    IGraphLabelHost* LabelsOf(IGraphViewHost* view)
    {
        if (!view)
            return nullptr;
        if (auto* labels = dynamic_cast<IGraphLabelHost*>(view))
            return labels;
        auto& adapter = m_adapters[view];
        if (!adapter)
            adapter = std::make_unique<ViewHostLabels>(view);
        return adapter.get();
    }
    std::map<IGraphViewHost*, std::unique_ptr<ViewHostLabels>> m_adapters;
};
} // namespace

IGraphDisplayData* CVantrelGraphDisplayFactory::DataOf(CVantrelGraphNewDataManager* manager)
{
    return manager;
}

void InstallGraphViews()
{
    static CVantrelGraphDisplayFactory factory;
    SetGraphDisplayFactory(&factory);
    SetGraphWindowClassCompleter(&CompleteGraphWindowClass);
    // The graph window finds the views of trace, system and disk-wait reports by class name.
    for (const CRuntimeClass* view : {RUNTIME_CLASS(CVantrelGVGraphView), RUNTIME_CLASS(CVantrelCSGraphView),
                                      RUNTIME_CLASS(CVantrelQXGraphView)})
        (void)view;
    RegisterCSVGraphWindowClass();
    CVantrelSaveGraphDlg::Install();
    // A user-defined graph's properties: its definition sheet, modal, the SQL page on the
    // folder's catalogue entry; the folder writes the definition back after OK.
    FolderReportLinks().graphDefinitionSheet =
        [](IVantrelWindow* parent, CVantrelQueryDefinition* definition, CReportCatalogEntry* entry) -> BOOL
    {
        if (!definition || !definition->m_pGraphDefinition)
            return FALSE;
        CGraphDefSheet sheet(dynamic_cast<CWnd*>(parent), definition, definition->m_pGraphDefinition, nullptr, entry);
        return sheet.DoModal() == IDOK;
    };
}
