#include "FolderJobMsg.h"

#include "ActiveJobSheet.h"
#include "AppLog.h"
#include "HostObjectsResourceIds.h"

IMPLEMENT_DYNAMIC(CFolderJobMsg, CFolderJob)

CFolderJobMsg::CFolderJobMsg(CFolder* parent, const CActiveJobRecord& record)
    : CFolderJob(parent, record.m_strJobName, record.m_strJobUser, record.m_strJobNumber, TRUE),
      m_strMessageQueueLibrary(record.m_strMessageQueueLibrary), m_strMessageQueue(record.m_strMessageQueue),
      m_strMessageId(record.m_strMessageId), m_strMessageTime(record.m_strMessageTime)
{
}

void CFolderJobMsg::SplitFromJob(const CString& fromJob, CString& name, CString& user, CString& number)
{
    name.Empty();
    user.Empty();
    number.Empty();
    const int first = fromJob.Find('/');
    if (first < 0)
        return;
    const int last = fromJob.ReverseFind('/');
    number = fromJob.Left(first);
    name = fromJob.Mid(last + 1);
    if (last > first)
        user = fromJob.Mid(first + 1, last - first - 1);
}

CFolderJobMsg* CFolderJobMsg::FromMessageRow(CFolder* list, const CString& fromJob, const CString& queueLibrary,
                                             const CString& queue, const CString& messageId, const CString& messageTime)
{
    if (fromJob.IsEmpty())
        return nullptr;
    CActiveJobRecord record;
    SplitFromJob(fromJob, record.m_strJobName, record.m_strJobUser, record.m_strJobNumber);
    record.m_strMessageQueueLibrary = queueLibrary;
    record.m_strMessageQueue = queue;
    record.m_strMessageId = messageId;
    record.m_strMessageTime = messageTime;
    return new CFolderJobMsg(list, record);
}

void CFolderJobMsg::NameBySendingJob()
{
    // One string of its own size: a list row per message comes through here.
    const QString name = GetJobName().Q();
    const QString user = GetJobUser().Q();
    const QString number = GetJobNumber().Q();
    QString text;
    text.reserve(name.size() + user.size() + number.size() + 2);
    text.append(name).append(u'/').append(user).append(u'/').append(number);
    SetValue(0, CString(std::move(text)));
}

int CFolderJobMsg::DisplayProperties(IVantrelWindow* /*window*/)
{
    // Asks the host while the job was last seen active; an ended job stays ended.
    const BOOL active = IsActive();
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderJobMsg::DisplayProperties");
    CActiveJobRecord record = CActiveJobSheet::RecordOf(GetJobName(), GetJobUser(), GetJobNumber(), IsJVM());
    record.m_bActive = active;
    record.m_strMessageQueueLibrary = m_strMessageQueueLibrary;
    record.m_strMessageQueue = m_strMessageQueue;
    record.m_strMessageId = m_strMessageId;
    record.m_strMessageTime = m_strMessageTime;
    OpenJobSheet(record);
    return 0;
}

UINT CFolderJobMsg::GetMenuId()
{
    return IDR_JOB_MESSAGE_MENU;
}
