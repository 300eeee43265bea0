#pragma once
// The filter page of the query definition sheet: the page form of the filter dialog over
// the edited definition's filters. The sheet builds it with itself but never shows it.
#include "QueryDefPage.h"
#include "VirtualListCtrl.h"

class CQueryDefFilterPage : public CQueryDefPage
{
    DECLARE_DYNAMIC(CQueryDefFilterPage)
public:
    explicit CQueryDefFilterPage(CVantrelQueryDefinition* pDefinition);

    CVirtualListCtrl m_list;
    // Shared with the filter dialog.
    int m_iCaseSensitive = 1;
    // A value was typed since the last Add or Update.
    BOOL m_bValueTyped = FALSE;
};
