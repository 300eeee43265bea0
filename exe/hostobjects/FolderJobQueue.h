#pragma once
// One job queue of the host as a row of the job queue lists: opened, it lists the jobs on the
// queue; held, released, cleared and deleted on the host; its properties are those of the
// queue object.
#include "FolderKinds.h"
#include "FolderWRKACTJOB.h"

class CFolderJobQueue : public CFolderWRKACTJOB, public IJobQueueFolder
{
    DECLARE_DYNAMIC(CFolderJobQueue)
public:
    static constexpr int kHeldType = 786;
    static constexpr int kReleasedType = 762;

    enum class Operation
    {
        Hold,
        Release,
        Clear,
        Delete
    };
    // The queue command of an operation and its description, name and library trimmed and
    // upper-cased.
    static CString QueueCommand(Operation operation, const CString& name, const CString& library);
    static CString QueueDescription(Operation operation, const CString& name);

    CFolderJobQueue(CFolder* parent, const CString& name, const CString& library, bool held);

    bool IsHeld() const { return m_bHeld; }
    CString GetQueueLibrary() const { return m_strLibrary; }

    // IJobQueueFolder
    BOOL HoldJobQueue() override { return RunQueueCommand(Operation::Hold); }
    BOOL ReleaseJobQueue() override { return RunQueueCommand(Operation::Release); }

    int Clear() override { return RunQueueCommand(Operation::Clear); }
    bool CanClear() override { return true; }
    int Delete() override { return RunQueueCommand(Operation::Delete); }
    bool CanDelete() override { return true; }
    // A queue opens to its jobs only when the host counted some on it.
    bool IsExplorable() override;
    bool IsLeafInTree() override { return true; }
    bool HasProperties() override { return true; }
    int DisplayProperties(IVantrelWindow* window) override;
    UINT GetMenuId() override;

private:
    BOOL RunQueueCommand(Operation operation);

    CString m_strLibrary;
    bool m_bHeld;
};
