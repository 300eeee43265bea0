#pragma once
// A job queue among a library's objects: opened, it lists the jobs waiting on it as the host's
// list of jobs gives them, each a job that waits on a job queue.
#include "FolderBaseObject.h"

class CFolderObjectJobQueue : public CFolderBaseObject
{
    DECLARE_DYNAMIC(CFolderObjectJobQueue)
public:
    using CFolderBaseObject::CFolderBaseObject;

    BOOL BuildList() override { return ListJobQueueEntries(); }
    // The waiting jobs of the queue; FALSE when the host could not list them.
    BOOL ListJobQueueEntries();
    // The queue as the list's selection takes it: name and library, 10 characters each.
    static CString QualifiedQueue(const CString& library, const CString& name);
};
