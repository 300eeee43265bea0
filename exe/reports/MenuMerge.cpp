#include "MenuMerge.h"

#include "CMenu.h"

#include <memory>

bool MergeMenu(CMenu* target, const CMenu* source)
{
    if (!source || !target || !CMenu::FromHandle(source->GetSafeHmenu()) || !CMenu::FromHandle(target->GetSafeHmenu()))
        return true;
    const int count = source->GetMenuItemCount();
    if (count == 0)
        return true;
    if (target->GetMenuItemCount() > 0 && !target->AppendMenu(MF_SEPARATOR))
        return false;
    for (int position = 0; position < count; ++position)
    {
        CString text;
        source->GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        if (const CMenu* sub = source->GetSubMenu(position))
        {
            auto popup = std::make_unique<CMenu>();
            if (!popup->CreatePopupMenu() || !MergeMenu(popup.get(), sub) ||
                !target->InsertMenu(static_cast<UINT>(target->GetMenuItemCount()), MF_BYPOSITION | MF_POPUP,
                                    reinterpret_cast<UINT_PTR>(popup.get()), text.ToStdString().c_str()))
                return false;
            continue;
        }
        const UINT state = source->GetMenuState(static_cast<UINT>(position), MF_BYPOSITION);
        const UINT id = source->GetMenuItemID(position);
        if (!target->AppendMenu(state, id, (state & MF_SEPARATOR) ? nullptr : text.ToStdString().c_str()))
            return false;
    }
    return true;
}
