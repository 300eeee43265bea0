#pragma once
// The explorer tree of the trace component: the navigation tree over the component's
// root folder, shown as "Gavrex", with the stop and resume commands of a trace session.
#include "VantrelTreeView.h"

class CGavrexTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CGavrexTreeView)
public:
    static constexpr const char* kRootText = "Gavrex";

    void OnInitialUpdate() override;

protected:
    // The stop and resume commands of the selected trace session.
    void OnStopTraceSession();
    void OnResumeTraceSession();
    // The library's deletes of all analyses and of all collections.
    void OnDeleteAllAnalyses();
    void OnDeleteAllCollections();
    // The definition wizard for a new definition on the selected folder's system.
    void OnAddDefinition();
    // The collection wizard for the selected library.
    void OnStartCollection();
    // The split of the selected trace collection.
    void OnSplitCollection();
    DECLARE_MESSAGE_MAP()
};
