#pragma once
// The explorer list of the system-collection component: the explorer list for component
// type 5, with the library row's copy-one-per-library command; the creation of database
// files from management collections and the CCSID repair are the explorer list's own.
#include "VantrelListView.h"

#include <vector>

class CZYVListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CZYVListView)
public:
    // The create command's list: each selected management collection's library and name,
    // each padded or cut to 10, in row order.
    std::vector<CString> SelectedObjectEntries();

protected:
    void OnCopyOnePerLibrary();
    void OnGraphJobIntervals();
    // The sizing service's page of the collection, opened in the browser.
    void OnLaunchSizing();
    // The search dialog over the selected collections.
    void OnSearchCollection();
    // The create dialog for the management collection of the selected collection's name.
    void OnSplitCollection();
    DECLARE_MESSAGE_MAP()
};
