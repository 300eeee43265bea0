#pragma once
// The base of the lists that show the host's live statistics (active jobs, subsystems, job
// queues, pools, message queues, system status): the time from which the host's elapsed
// statistics count, and the activity text that names the list in its timing line.
#include "FolderSubRoot.h"

class CFolderStats : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderStats)
public:
    // The system, connection and component come from the parent; each list sets its own
    // name and description.
    CFolderStats(CFolder* parent, const CString& listAction);

    bool CanEditFields() override { return true; }
    bool IsVirtualList() const override { return true; }

    // Set when the list is made; empty asks the host to reset its elapsed statistics at the
    // next build, which sets it again.
    CString m_strResetStats;
    CString m_strListAction;
};
