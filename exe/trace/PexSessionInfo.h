#pragma once
// One PEX session of the host as QYPERPEX describes it (formats PEXI0100 and PEXI0200),
// and the call that lists the host's sessions.
#include "ReceiverReader.h"

#include <vector>

class CWnd;

class CPexSessionInfo : public CReceiverReader
{
public:
    CPexSessionInfo() = default;
    // The entry at the offset of the receiver; the definition, second name and PMCO
    // interval only in format PEXI0200.
    CPexSessionInfo(const CString& format, const BYTE* raw, const BYTE* text, int entryOffset, int receiverSize);

    CString m_strSessionId;
    int m_iCollectionType = 0;
    int m_iStatus = 0;
    int m_iReason = 0;
    int m_iValue24 = 0;
    int m_iValue28 = 0;
    // The start and resume times: 8-byte system timestamps and the byte after each, as
    // the host's date conversion takes them; all 0 when the receiver does not hold them.
    std::vector<BYTE> m_startStamp;
    std::vector<BYTE> m_resumeStamp;
    int m_iStorage = 0;
    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    CString m_strDefinitionName;
    CString m_strSecondName;
    int m_iPMCOInterval = 0;

private:
    std::vector<BYTE> RawBytes(int offset, int length) const;
};

// A session's status word and the reason after it ("Suspended (Wrapped)"); codes the host
// does not define give no word.
CString PexSessionStatusText(int status, int reason);
// The status of the session in a PEXI0100 receiver of the size ("In Progress - Events:  12");
// "" when the receiver holds no session or its entry does not lie inside the receiver.
CString PexReceiverStatusText(const BYTE* raw, int size);
// The sessions of a PEXI0100 or PEXI0200 receiver of the size: the entries that lie wholly
// inside it, whatever the header counts.
std::vector<CPexSessionInfo> ReadPexSessions(const CString& format, const BYTE* raw, const BYTE* text, int size);

// The sessions of the system; "*ALL" for every one. Every failure gives an empty vector;
// the only message is the error-code check's. All sessions come back however many there are.
std::vector<CPexSessionInfo> RetrievePexInformation_QYPERPEX(const CString& system, HWND owner, const CString& format,
                                                             const CString& sessionId);
