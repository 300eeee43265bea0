#include "ColumnStatisticsMenu.h"

#include "CMenu.h"
#include "CWnd.h"
#include "Cursor.h"
#include "WindowRouting.h"

#include <array>

namespace
{
constexpr std::array<const char*, 7> kStatisticTexts{
    "None", "Sum", "Average", "Min and Max", "Percent of", "Delta (current - prior)", "Delta (prior - current)"};
} // namespace

void ShowColumnStatisticsMenu(CWnd* pWnd, int nStatistic)
{
    if (!pWnd || !pWnd->GetSafeHwnd() || !IsWindow(pWnd->GetSafeHwnd()))
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    for (size_t index = 0; index < kStatisticTexts.size(); ++index)
        menu.AppendMenu(MF_STRING, ID_COLUMN_STATISTIC_FIRST + static_cast<UINT>(index), kStatisticTexts[index]);
    menu.SetMenuDefaultItem(ID_COLUMN_STATISTIC_FIRST + static_cast<UINT>(nStatistic), FALSE);
    CPoint cursor;
    GetCursorPos(&cursor);
    TrackContextMenu(&menu, pWnd, cursor.x, cursor.y, FALSE, FALSE);
    menu.DestroyMenu();
}
