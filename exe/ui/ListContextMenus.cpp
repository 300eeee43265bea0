#include "ListContextMenus.h"

#include "ListCommandIds.h"
#include "UiResourceIds.h"

#include <array>

namespace
{
struct PlainKindMenu
{
    int kind;
    ListContextMenu menu;
};

// Plain lists outside a modal dialog; a kind not listed has no menu.
constexpr std::array<PlainKindMenu, 7> kPlainMenus{{
    {0, {IDR_LIST_MENU_GENERAL, ID_LIST_ROW_PROPERTIES}},
    {1, {IDR_LIST_MENU_JOBS, ID_LIST_ROW_PROPERTIES}},
    {2, {IDR_LIST_MENU_CALL_STACK, ID_LIST_ROW_PROPERTIES}},
    {3, {IDR_LIST_MENU_OBJECTS, ID_LIST_ROW_PROPERTIES}},
    {4, {IDR_LIST_MENU_MODAL, ID_LIST_ROW_PROPERTIES}},
    {6, {IDR_LIST_MENU_MESSAGES, ID_LIST_OPEN_ROW}},
    {7, {IDR_LIST_MENU_MESSAGES, ID_LIST_OPEN_ROW}},
}};
constexpr int kComponentsKind = 8;
} // namespace

ListContextMenu ChooseListContextMenu(bool ownerData, bool modalDialog, int listKind)
{
    if (ownerData)
        return {modalDialog ? IDR_LIST_MENU_MODAL : IDR_LIST_MENU_OWNER_DATA, 0};
    // The components list keeps its launch menu even in a modal dialog.
    if (listKind == kComponentsKind)
        return {IDR_LIST_MENU_COMPONENTS, ID_LIST_LAUNCH};
    if (modalDialog)
        return {IDR_LIST_MENU_MODAL, ID_LIST_ROW_PROPERTIES};
    for (const PlainKindMenu& row : kPlainMenus)
        if (row.kind == listKind)
            return row.menu;
    return {};
}

CString SortOrderByTerm(const CString& expressions, int column, bool ascending)
{
    CString term;
    if (!expressions.IsEmpty() && column >= 0)
    {
        int start = 0;
        for (int index = 0; index < column && start >= 0; ++index)
        {
            start = expressions.Find(',', start);
            if (start >= 0)
                ++start;
        }
        if (start >= 0)
        {
            const int end = expressions.Find(',', start);
            term = end < 0 ? expressions.Mid(start) : expressions.Mid(start, end - start);
            term.Trim();
            term.MakeUpper();
        }
    }
    if (term.IsEmpty())
        term.Format("%d", column + 1);
    if (!ascending)
        term += " DESC";
    return term;
}
