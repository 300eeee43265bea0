#pragma once
// A message row of a host message list: the job that sent the message, whose properties open
// the live-job sheet on that job with the message.
#include "ActiveJobRecord.h"
#include "FolderJob.h"

class CFolderJobMsg : public CFolderJob
{
    DECLARE_DYNAMIC(CFolderJobMsg)
public:
    // The sending job and the message of the record.
    CFolderJobMsg(CFolder* parent, const CActiveJobRecord& record);

    // Splits a host job text "number/user/name": the name after the last "/", the number
    // before the first, the user between them; all empty without a "/".
    static void SplitFromJob(const CString& fromJob, CString& name, CString& user, CString& number);
    // The row of a message sent by fromJob ("number/user/name") on the queue; null for a
    // message without a sending job.
    static CFolderJobMsg* FromMessageRow(CFolder* list, const CString& fromJob, const CString& queueLibrary,
                                         const CString& queue, const CString& messageId, const CString& messageTime);
    // Names the row by its sending job as name/user/number, after its columns were filled.
    void NameBySendingJob();

    // The live-job sheet on the sending job, opened on the message; 0.
    int DisplayProperties(IVantrelWindow* window) override;
    UINT GetMenuId() override;

    const CString& GetMessageQueueLibrary() const { return m_strMessageQueueLibrary; }
    const CString& GetMessageQueue() const { return m_strMessageQueue; }
    const CString& GetMessageId() const { return m_strMessageId; }
    const CString& GetMessageTime() const { return m_strMessageTime; }

private:
    CString m_strMessageQueueLibrary;
    CString m_strMessageQueue;
    CString m_strMessageId;
    CString m_strMessageTime;
};
