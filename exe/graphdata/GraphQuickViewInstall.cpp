#include "GraphQuickViewInstall.h"

#include "GraphQuickViewLink.h"
#include "VantrelGraphDataManager.h"

void InstallGraphQuickView()
{
    GraphSelectionCount().Set(
        [](CODBCDataManager* manager) -> int
        {
            auto* graph = dynamic_cast<CVantrelGraphDataManager*>(manager);
            return graph ? static_cast<int>(graph->GetSelection().size()) : -1;
        });
    GraphQuickViewFill().Set(
        [](CODBCDataManager* manager, CListCtrl* list, int set, int point, BOOL axis, const int* kinds)
        {
            if (auto* graph = dynamic_cast<CVantrelGraphDataManager*>(manager))
                graph->ShowQuickView(list, set, point, axis, 0, kinds[0], kinds[1], kinds[2], kinds[3], kinds[4]);
        });
}
