#include "FolderJobQueue.h"

#include "AppLog.h"
#include "FolderJobQueues.h"
#include "FolderLinks.h"
#include "HostObjectsResourceIds.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CFolderJobQueue, CFolderWRKACTJOB)

namespace
{
struct QueueOperation
{
    const char* command;
    const char* verb;
};

const QueueOperation& OperationOf(CFolderJobQueue::Operation operation)
{
    static const QueueOperation operations[] = {
        {"HLDJOBQ", "held"}, {"RLSJOBQ", "released"}, {"CLRJOBQ", "cleared"}, {"DLTJOBQ", "deleted"}};
    return operations[static_cast<int>(operation)];
}

CString JobQueueCleaned(CString text)
{
    return TrimUpper(text);
}
} // namespace

CFolderJobQueue::CFolderJobQueue(CFolder* parent, const CString& name, const CString& library, bool held)
    : CFolderWRKACTJOB(parent, false, CString(), false, name, library), m_strLibrary(library), m_bHeld(held)
{
    m_iFolderType = held ? kHeldType : kReleasedType;
    SetValue(0, name);
}

CString CFolderJobQueue::QueueCommand(Operation operation, const CString& name, const CString& library)
{
    return CString("QSYS/") + OperationOf(operation).command + " JOBQ(" + JobQueueCleaned(library) + "/" +
           JobQueueCleaned(name) + ") ";
}

CString CFolderJobQueue::QueueDescription(Operation operation, const CString& name)
{
    return "Job queue " + JobQueueCleaned(name) + " " + OperationOf(operation).verb;
}

bool CFolderJobQueue::IsExplorable()
{
    return std::atoi(GetValueByName("NUMBER_OF_JOBS").GetString()) > 0;
}

BOOL CFolderJobQueue::RunQueueCommand(Operation operation)
{
    const CString name = GetValue(0);
    CRemoteCommand::AddCommand(m_strSystem, QueueCommand(operation, name, m_strLibrary),
                               QueueDescription(operation, name));
    return TRUE;
}

int CFolderJobQueue::DisplayProperties(IVantrelWindow* window)
{
    (void)window;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderJobQueue::DisplayProperties");
    OpenObjectProperties(m_strLibrary, GetValue(0), "*JOBQ", CString(), CString());
    return 0;
}

// Only the job queue lists make queue rows: a held queue's menu offers its release.
UINT CFolderJobQueue::GetMenuId()
{
    return m_bHeld ? IDR_HELD_JOB_QUEUE_MENU : IDR_JOB_QUEUE_MENU;
}
