#include "ListFind.h"

#include "CListCtrl.h"
#include "ODBCDataManager.h"
#include "VirtualList.h"

#include <algorithm>

void CollectListHits(CVirtualList& list, CListCtrl& rows, int firstColumn, int endColumn, const CString& findText,
                     const FindRules::Options& options)
{
    auto& hits = list.GetFindHits();
    const FindRules::Matcher matches(findText, options);
    const int rowCount = rows.GetItemCount();
    if (CODBCDataManager* manager = list.GetOwnerManager())
    {
        for (const auto& [row, values] : manager->m_mapRowCache)
        {
            if (row >= rowCount)
                break;
            const int cells = std::min(endColumn, static_cast<int>(values.size()));
            for (int column = firstColumn; column < cells; ++column)
                if (matches(values.View(static_cast<size_t>(column))))
                    hits.push_back({static_cast<int>(row), column});
        }
        return;
    }
    for (int row = 0; row < rowCount; ++row)
        for (int column = firstColumn; column < endColumn; ++column)
            if (matches(rows.GetItemText(row, column).Q()))
                hits.push_back({row, column});
}
