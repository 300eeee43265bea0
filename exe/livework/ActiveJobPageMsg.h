#pragma once
// The message page of a live job's sheet: the one message the sheet was opened from, read
// once from the history log or its message queue through the host's SQL services, with its
// sender and its first- and second-level texts.
#include "ActiveJobPage.h"

class CActiveJobPageMsg : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageMsg)
public:
    static constexpr UINT kTemplate = 4710;
    static constexpr UINT kFromUser = 1497;
    static constexpr UINT kFromProgram = 3702;
    static constexpr UINT kMessageId = 3635;
    static constexpr UINT kMessageTime = 2375;
    static constexpr UINT kDisplayText = 4057;

    CActiveJobPageMsg(const CString& system, const CActiveJobRecord* record);

    UINT GetTemplateID() const override { return kTemplate; }
    BOOL Refresh() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The statement that reads the message; every value a quoted literal.
    static CString MessageStatement(const CString& queueLibrary, const CString& queue, const CString& messageId,
                                    const CString& timestamp);
    // The display text: "Message: " and the text, then "Help text: " and the second-level
    // text with &N, &P and &B as line breaks when there is one.
    static CString DisplayText(const CString& message, CString help);

    CString m_strMessageQueue;
    CString m_strMessageQueueLibrary;
    CString m_strMessageId;
    CString m_strMessageTime;
    CString m_strFromUser;
    CString m_strFromProgram;
    CString m_strMessageText;
    CString m_strHelpText;
    CString m_strDisplayText;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
