#pragma once
// The explorer tree of the system-collection component: the navigation tree over the
// component's own root folder, shown as "Zyvanth", with the command that creates
// database files from the selected management collection and the library commands.
#include "VantrelTreeView.h"

#include <vector>

class CZYVTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CZYVTreeView)
public:
    static constexpr const char* kRootText = "Zyvanth";

    void OnInitialUpdate() override;
    // The create command's list for the selected collection folder: its library and name,
    // each padded or cut to 10; empty when the selection is no collection folder.
    std::vector<CString> SelectedObjectEntry();

protected:
    void OnCreateDatabaseFiles();
    // The library menu's commands on the selected system-collection library.
    void OnFixCCSIDs();
    // The selected collection's job-interval graph.
    void OnGraphJobIntervals();
    // The sizing service's page of the collection, opened in the browser.
    void OnLaunchSizing();
    // The search dialog over the selected collections.
    void OnSearchCollection();
    // The selected database collection split by its management collection.
    void OnSplitCollection();
    DECLARE_MESSAGE_MAP()
};
