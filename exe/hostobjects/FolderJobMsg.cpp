#include "FolderJobMsg.h"

#include "ActiveJobSheet.h"
#include "AppLog.h"
#include "HostObjectsResourceIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CFolderJobMsg, CFolderJob)

CFolderJobMsg::CFolderJobMsg(CFolder* parent, const CActiveJobRecord& record)
    : CFolderJob(parent, record.m_strJobName, record.m_strJobUser, record.m_strJobNumber, TRUE),
      m_strMessageQueueLibrary(record.m_strMessageQueueLibrary), m_strMessageQueue(record.m_strMessageQueue),
      m_strMessageId(record.m_strMessageId), m_strMessageTime(record.m_strMessageTime)
{
}

CFolderJobMsg::CFolderJobMsg(CFolder* parent, const CString& name, const CString& user, const CString& number,
                             const CString& queueLibrary, const CString& queue)
    : CFolderJob(parent, name, user, number, FALSE), m_strMessageQueueLibrary(queueLibrary), m_strMessageQueue(queue)
{
}

namespace
{
// The parts of "number/user/name"; all empty without a "/".
void SplitJobText(QStringView fromJob, QStringView& name, QStringView& user, QStringView& number)
{
    name = user = number = QStringView();
    const qsizetype first = fromJob.indexOf(u'/');
    if (first < 0)
        return;
    const qsizetype last = fromJob.lastIndexOf(u'/');
    number = fromJob.left(first);
    name = fromJob.mid(last + 1);
    if (last > first)
        user = fromJob.mid(first + 1, last - first - 1);
}
} // namespace

void CFolderJobMsg::SplitFromJob(const CString& fromJob, CString& name, CString& user, CString& number)
{
    QStringView nameText, userText, numberText;
    SplitJobText(fromJob.Q(), nameText, userText, numberText);
    name.SetText(nameText);
    user.SetText(userText);
    number.SetText(numberText);
}

CString CFolderJobMsg::SendingJobText(const CString& name, const CString& user, const CString& number)
{
    // One string of its own size.
    QString text;
    text.reserve(name.GetLength() + user.GetLength() + number.GetLength() + 2);
    text.append(name.Q()).append(u'/').append(user.Q()).append(u'/').append(number.Q());
    return CString(std::move(text));
}

CFolderJobMsg* CFolderJobMsg::RowMaker::Make(const CString& fromJob, const CString& queueLibrary, const CString& queue)
{
    if (fromJob.IsEmpty())
        return nullptr;
    if (fromJob != m_strFromJob)
    {
        m_strFromJob = fromJob;
        QStringView name, user, number;
        SplitJobText(m_strFromJob.Q(), name, user, number);
        // Jobs of one name and user differ in number: the parts that stay keep their strings.
        KeepText(m_strName, name);
        KeepText(m_strUser, user);
        KeepText(m_strNumber, number);
        m_strShown = SendingJobText(m_strName, m_strUser, m_strNumber);
    }
    auto* message = new CFolderJobMsg(m_pList, m_strName, m_strUser, m_strNumber, queueLibrary, queue);
    if (!m_bPlanned)
    {
        // The job's column set and the list's places, as the job's own fill finds them.
        message->InitFieldDefinitions();
        m_pJobFields = message->m_pFieldDefs;
        m_pJobIndex = message->m_pFieldIndex;
        m_strJobColumnSetKey = message->m_strColumnSetKey;
        m_iUserIndex = message->GetColumnIndex("JOBUSER");
        m_iNumberIndex = message->GetColumnIndex("JOBNBR");
        m_iIdIndex = message->GetColumnIndex("MESSAGE_ID");
        m_iTimeIndex = message->GetColumnIndex("MESSAGE_TIMESTAMP");
        m_bPlanned = true;
    }
    else
    {
        message->m_pFieldDefs = m_pJobFields;
        message->m_pFieldIndex = m_pJobIndex;
        message->m_strColumnSetKey = m_strJobColumnSetKey;
    }
    message->SetValue(0, m_strShown);
    if (m_iUserIndex >= 0)
        message->SetValue(m_iUserIndex, m_strUser);
    if (m_iNumberIndex >= 0)
        message->SetValue(m_iNumberIndex, m_strNumber);
    return message;
}

bool CFolderJobMsg::RowMaker::TakeMessage(CFolderJobMsg* message)
{
    if (m_iIdIndex < 0 || m_iTimeIndex < 0)
        return false;
    // Read in place: the row's values are shared, not copied, unless they hold blanks.
    const FolderValues& values = message->m_vecValues;
    const auto take = [&values](int index, CString& text)
    {
        if (static_cast<size_t>(index) >= values.size())
            text.Empty();
        else
        {
            text = values[static_cast<size_t>(index)];
            text.Trim();
        }
    };
    take(m_iIdIndex, message->m_strMessageId);
    take(m_iTimeIndex, message->m_strMessageTime);
    return true;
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
