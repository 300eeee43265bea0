#pragma once
// Walks the child windows of a client area's tabs for the first one a test accepts.
#include "VantrelMDIChildWndEx.h"

enum class TabStripOrder
{
    FromFirst,
    FromLast
};

// Each tab group from its last tab, or the one tab strip in the order asked; null without
// tabs or without a match.
template <class Matches>
CVantrelMDIChildWndEx* FirstTabbedChildWhere(CMDIClientAreaWnd& clientArea, const Matches& matches,
                                             TabStripOrder order = TabStripOrder::FromFirst)
{
    if (clientArea.IsMDITabbedGroup())
    {
        for (CMFCTabCtrl* tabs : clientArea.GetMDITabGroups())
            for (int i = tabs->GetTabsNum() - 1; i >= 0; --i)
                if (CVantrelMDIChildWndEx* child = matches(tabs->GetTabWnd(i)))
                    return child;
        return nullptr;
    }
    if (clientArea.AreMDITabs())
    {
        CMFCTabCtrl& tabs = clientArea.GetMDITabs();
        const int count = tabs.GetTabsNum();
        for (int n = 0; n < count; ++n)
        {
            const int i = order == TabStripOrder::FromFirst ? n : count - 1 - n;
            if (CVantrelMDIChildWndEx* child = matches(tabs.GetTabWnd(i)))
                return child;
        }
    }
    return nullptr;
}
