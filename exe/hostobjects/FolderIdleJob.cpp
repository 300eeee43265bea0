#include "FolderIdleJob.h"

#include "FolderBaseObject.h"
#include "HostObjectsResourceIds.h"

IMPLEMENT_DYNAMIC(CFolderIdleJob, CFolderJob)

CFolderIdleJob::CFolderIdleJob(CFolder* parent, const CString& name, const CString& user, const CString& number,
                               bool onJobQueue)
    : CFolderJob(parent, name, user, number, FALSE), m_bOnJobQueue(onJobQueue)
{
    m_iFolderType = kFolderType;
    InitFieldDefinitions();
    SetValue(0, name);
}

FolderFieldList* CFolderIdleJob::GetFieldDefinitions()
{
    return CFolderBaseObject::JobSpooledFileFields();
}

BOOL CFolderIdleJob::BuildList()
{
    return CFolderBaseObject::ListJobSpooledFiles(*this, GetQualifiedName());
}

UINT CFolderIdleJob::GetMenuId()
{
    return m_bOnJobQueue ? IDR_QUEUED_JOB_MENU : IDR_ENDED_JOB_MENU;
}
