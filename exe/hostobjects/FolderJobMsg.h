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
    // The row's name for its sending job: name/user/number.
    static CString SendingJobText(const CString& name, const CString& user, const CString& number);

    // Makes the message rows of one walk of a message list. A job's messages mostly come one
    // after another and jobs of one name and user differ in number, so a row shares the
    // sending job's parts and name it has in common with the row before; the job's own column
    // set is looked up once a walk.
    class RowMaker
    {
    public:
        explicit RowMaker(CFolder* list) : m_pList(list) {}
        // The row of a message sent by fromJob ("number/user/name") on the queue, named by its
        // job, with its job's places filled; null for a message without a sending job. The
        // message id and timestamp follow with TakeMessage once the row's columns are filled.
        CFolderJobMsg* Make(const CString& fromJob, const CString& queueLibrary, const CString& queue);
        // The row's message id and timestamp: its own filled MESSAGE_ID and MESSAGE_TIMESTAMP
        // values without their blanks; false when the list has no such columns.
        bool TakeMessage(CFolderJobMsg* message);

    private:
        CFolder* m_pList;
        CString m_strFromJob;
        CString m_strName;
        CString m_strUser;
        CString m_strNumber;
        CString m_strShown;
        bool m_bPlanned = false;
        std::shared_ptr<FolderFieldList> m_pJobFields;
        std::shared_ptr<FolderFieldIndex> m_pJobIndex;
        CString m_strJobColumnSetKey;
        int m_iUserIndex = -1;
        int m_iNumberIndex = -1;
        int m_iIdIndex = -1;
        int m_iTimeIndex = -1;
    };

    // The live-job sheet on the sending job, opened on the message; 0.
    int DisplayProperties(IVantrelWindow* window) override;
    UINT GetMenuId() override;

    const CString& GetMessageQueueLibrary() const { return m_strMessageQueueLibrary; }
    const CString& GetMessageQueue() const { return m_strMessageQueue; }
    const CString& GetMessageId() const { return m_strMessageId; }
    const CString& GetMessageTime() const { return m_strMessageTime; }
    void SetMessageTexts(const CString& messageId, const CString& messageTime)
    {
        m_strMessageId = messageId;
        m_strMessageTime = messageTime;
    }

private:
    // The row without the job's own fill: RowMaker fills it.
    CFolderJobMsg(CFolder* parent, const CString& name, const CString& user, const CString& number,
                  const CString& queueLibrary, const CString& queue);

    CString m_strMessageQueueLibrary;
    CString m_strMessageQueue;
    CString m_strMessageId;
    CString m_strMessageTime;
};
