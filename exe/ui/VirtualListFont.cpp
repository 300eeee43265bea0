// The list's font command: the preferences' font dialog, then the list in the new font.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

void CVirtualList::ChooseListFont()
{
    CListCtrl* list = GetListWindow();
    if (!list || !CVantrelPreferences::ChooseFont(list))
        return;
    list->SetFont(CVantrelPreferences::GetFont());
    SizeColumns();
}
