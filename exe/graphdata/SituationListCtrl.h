#pragma once
// The situations list of a collection's situations page: its four commands go to the
// page as messages of the same numbers.
#include "VirtualListCtrl.h"

class CSituationListCtrl : public CVirtualListCtrl
{
    DECLARE_DYNCREATE(CSituationListCtrl)
public:
    // Add, change, return to the maker's definition, open the situation's document.
    static constexpr UINT kCommands[] = {38305, 38301, 38303, 37747};
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The four commands' menu, in a dialog or not.
    ListContextMenu ContextMenu() const override;
};
