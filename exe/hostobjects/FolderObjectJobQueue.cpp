#include "FolderObjectJobQueue.h"

#include "FolderIdleJob.h"
#include "HostListAPI.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "OpenListFormats.h"

IMPLEMENT_DYNAMIC(CFolderObjectJobQueue, CFolderBaseObject)

namespace
{
constexpr const char* kEveryJob = "*ALL      *ALL      *ALL  ";
constexpr const char* kWaitingStatus = "*JOBQ     ";
} // namespace

CString CFolderObjectJobQueue::QualifiedQueue(const CString& library, const CString& name)
{
    CString queue = PadOrTruncate(name, 10) + PadOrTruncate(library, 10);
    return queue.MakeUpper();
}

BOOL CFolderObjectJobQueue::ListJobQueueEntries()
{
    CHostListAPI api(m_strSystem, GetOwnerWindow());
    COpenListResult listed;
    if (!api.ListJobs(kEveryJob, "OLJB0200", kWaitingStatus, CString(), QualifiedQueue(m_strLibrary, m_strObjectName),
                      {hostfmt::JobKey::kJobQueue}, nullptr, CString(), CString(), CString(), listed))
        return FALSE;
    for (int i = 0; i < listed.m_iRecordsReturned && listed.m_pText && listed.m_iRecordLength > 0; ++i)
    {
        const BYTE* entry = listed.m_pText + static_cast<size_t>(i) * static_cast<size_t>(listed.m_iRecordLength);
        const CString name = ReadFixedText(entry, 0, 10);
        if (name.IsEmpty())
            continue;
        const CString user = ReadFixedText(entry, 10, 10);
        const CString number = ReadFixedText(entry, 20, 6);
        auto* job = new CFolderIdleJob(this, name, user, number, true);
        job->SetValueByName("JOBUSER", user);
        job->SetValueByName("JOBNBR", number);
        AddChild(job, -1);
    }
    api.CloseList(listed.m_iHandle);
    return TRUE;
}
