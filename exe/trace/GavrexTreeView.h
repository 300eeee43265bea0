#pragma once
// The explorer tree of the trace component: the navigation tree over the component's
// root folder, shown as "Gavrex", with the stop, resume, restart and end commands of a
// trace session.
#include "VantrelTreeView.h"

class CPexCollection;

class CGavrexTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CGavrexTreeView)
public:
    static constexpr const char* kRootText = "Gavrex";

    void OnInitialUpdate() override;
    // A running session is ended (asked first); any other folder goes to the tree's delete.
    void OnFolderDelete() override;

protected:
    // The stop and resume commands of the selected trace session.
    void OnStopTraceSession();
    void OnResumeTraceSession();
    // The ends into database files or an object, and the restart, of the selected running
    // session; the selected folder is read again when it reports success.
    void OnEndCreateDatabaseFiles();
    void OnEndCreateManagementCollection();
    void OnRestartTraceSession();
    CPexCollection* SelectedSession();
    void RunOnSelectedSession(BOOL (CPexCollection::*operation)());
    // The library's deletes of all analyses and of all collections.
    void OnDeleteAllAnalyses();
    void OnDeleteAllCollections();
    // The clean-up of the selected session's calling job; the session table keeps its row.
    void OnCleanUpEndedSession();
    // The definition wizard for a new definition on the selected folder's system.
    void OnAddDefinition();
    // The collection wizard for the selected library.
    void OnStartCollection();
    // The split of the selected trace collection.
    void OnSplitCollection();
    DECLARE_MESSAGE_MAP()
};
