#pragma once
// The explorer list of the trace component: the explorer list for component type 0, with
// the stop and end commands of the selected trace sessions; restart, resume and the
// ends that keep the data are the explorer list's own.
#include "VantrelListView.h"

class CPexCollection;

class CGavrexListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CGavrexListView)

public:
    // The stop of a trace session comes before the explorer's own stop of that id.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    void OnStopTraceSession();
    // The end of the selected running sessions, each asked first.
    void OnEndTraceSessions();
    // The library's deletes of all analyses and of all collections.
    void OnDeleteAllAnalyses();
    void OnDeleteAllCollections();
    // The clean-up of the selected running sessions that ended abnormally, and the answer
    // of the retired commands.
    void OnCleanUpEndedSessions();
    void OnRetiredCommand();
    // The definition wizard over the selected stored definition.
    void OnChangeDefinition();
    // The definition wizard for a new definition on the list's system.
    void OnAddDefinition();
    // The split of the selected trace collection.
    DECLARE_MESSAGE_MAP()
};
