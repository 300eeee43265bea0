#pragma once
// The legend's "Alternate views" menu as data: the report's alternate graphs from the
// catalogue grouped by their common title, the graph shown as the default item. The
// legend fills a menu from it; the menu's rules live here, without windows.
#include "CString.h"
#include "ReportCatalogEntry.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

// The legend's alternate-graph commands.
inline constexpr UINT kAltViewFirstCommand = 10000;
inline constexpr UINT kAltViewLastCommand = 24999;

// 10000 + the graph id + the alternate id, both read as numbers.
UINT AltViewCommandId(const CString& graphID, const CString& altID);

struct CAltViewMenuItem
{
    CString strText;
    UINT nCommand = 0;
    bool bSeparator = false;
    // A group's items; a group carries no command.
    std::vector<CAltViewMenuItem> vecItems;
    int iDefault = -1;
};

struct CAltViewsMenuModel
{
    std::vector<CAltViewMenuItem> vecItems;
    int iDefault = -1;
};

// The catalogue entries in their order (favourites and repeated titles left out), the
// current graph's description, and the report's filling of a title's parameters.
CAltViewsMenuModel BuildAltViewsModel(const std::vector<const CReportCatalogEntry*>& entries,
                                      const CString& graphDescription,
                                      const std::function<CString(const CString&)>& formatTitle);
