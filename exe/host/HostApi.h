#pragma once
// What every host API wrapper shares: the call itself (parameters, one retry after a
// reconnect), the error-code parameter and the host message text it leads to, user
// spaces and the generic list header, the cached object check, and the calling
// convention of service-program procedures (QZRUCLSP). Wrappers run on the caller's
// thread and block it; a session serves one thread, so they take no locks of their own.
#include "CString.h"
#include "Win32Types.h"

#include <QtCore/QDateTime>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CTimedTryLock;
class CVantrelRPC;

// One program call as a wrapper builds it: the parameters in the API's order, kept so
// that the whole call can be prepared again after a reconnect.
class CHostApiCall
{
public:
    CHostApiCall(CVantrelRPC* session, const CString& program, const CString& library = "QSYS");
    ~CHostApiCall();
    CHostApiCall(CHostApiCall&&) noexcept;
    CHostApiCall& operator=(CHostApiCall&&) = delete;

    // A receiver the session converts: text view and raw view after the call (kind 3).
    int Receiver(ULONG length);
    // A 4-byte big-endian integer (kind 3).
    int Binary(int value);
    // Bytes the caller built; the host writes its answer back into them (Buffer).
    int Bytes(std::vector<BYTE> bytes);
    // Text input, blank-padded or cut to the length (kind 19).
    int Text(const CString& text, ULONG length);
    // Text both ways (kind 51): short outputs of the product's programs.
    int Output(ULONG length, const CString& initial = CString());
    // A one-character output indicator (kind 35).
    int Indicator(ULONG length);
    // The error code: blanks of the given length (kind 51).
    int ErrorCode(ULONG length = 250);

    // Prepares and calls; a failed call is made once more when the session reconnected.
    BOOL Call();
    // Call, then the error code's check with the failure text (when an error code was added).
    BOOL Run(const CString& failureText, BOOL quiet = FALSE);

    BYTE* TextView(int index) const;
    BYTE* RawView(int index) const;
    // A parameter of Bytes or Binary as the host wrote it back.
    BYTE* Buffer(int index);
    const BYTE* Buffer(int index) const;
    // A kind-51 or kind-35 output as PC text.
    CString OutputText(int index) const;
    int ErrorCodeIndex() const { return m_iErrorCode; }
    int Count() const { return static_cast<int>(m_parms.size()); }
    CVantrelRPC* Session() const { return m_pSession; }

private:
    struct Parm
    {
        USHORT kind = 0;
        ULONG length = 0;
        CString text;
        bool convert = false;
        bool bytes = false;
        std::vector<BYTE> buffer;
    };
    int Add(Parm parm);

    CVantrelRPC* m_pSession;
    CString m_strProgram;
    CString m_strLibrary;
    std::deque<Parm> m_parms; // a deque: the byte buffers must not move while the host writes them
    int m_iErrorCode = -1;
    // The session's parameters and outputs are this call's from its first Call until it
    // is destroyed: another thread's call on the same session waits.
    std::unique_ptr<CTimedTryLock> m_use;
};

// TRUE when the error code at the parameter index holds no exception; otherwise the
// caller text and the host message go to the owner's message bar (unless quiet) and
// become the session's pending error.
BOOL CheckAPIError(CVantrelRPC* session, int index, const CString& callerText, BOOL quiet);
// The same on an error-code buffer of the caller's own (procedure calls), in host bytes.
BOOL CheckAPIErrorBuffer(CVantrelRPC* session, const BYTE* errorCode, const CString& callerText, BOOL quiet);
// The message text with its help and the exception data put into its variables, from a
// message description in format RTVM0300 (both views). *HEX variables only when asked.
// Stops at a variable it cannot read, and never reads past the 234 bytes of data.
CString BuildAPIErrorText(const CString& messageId, const BYTE* dataText, const BYTE* dataRaw,
                          const BYTE* descriptionText, const BYTE* descriptionRaw, bool hexVariables);
BOOL RetrieveMessage_QMHRTVM(CVantrelRPC* session, const CString& format, const CString& messageId,
                             const BYTE* replacement, int replacementLength, BYTE** textView, BYTE** rawView);

// The cached object check; the session's own program calls use it too.
BOOL CheckObject_CHKOBJ(CVantrelRPC* session, CString library, CString object, CString type, CString member,
                        BOOL clearCache);
// Empties the object-check cache; keepPrograms keeps programs, service programs and data areas.
void ClearObjectCheckCache(BOOL keepPrograms);
// Forgets one object's answer: a call that found the object gone asks the host again next time.
void ForgetObjectCheck(const CString& system, const CString& library, const CString& object, const CString& type);

// User spaces in QTEMP of the session's job; qualified names are name (10) then library (10).
BOOL CreateUserSpace_QUSCRTUS(CVantrelRPC* session, CString& qualifiedName, const CString& library);
BOOL ChangeUserSpaceAttributes_QUSCUSAT(CVantrelRPC* session, const CString& qualifiedName);
int DeleteUserSpace_DLTUSRSPC(CVantrelRPC* session, const CString& qualifiedName);
// start is 1-based.
BOOL RetrieveUserSpace_QUSRTVUS(CVantrelRPC* session, const CString& qualifiedName, int start, int length,
                                BYTE** textView, BYTE** rawView);
// The first entry's position (1-based), the count and the size; TRUE when there are entries.
BOOL GetUserSpaceListInfo(CVantrelRPC* session, const CString& qualifiedName, int& start, int& count, int& size);
// The entries of a list, read in slices of whole entries of at most 50,000 bytes; the
// visitor gets each entry's two views and ends the reading by returning false. FALSE
// when a slice cannot be read.
using ListEntryVisitor = std::function<bool(const BYTE* text, const BYTE* raw)>;
// How many entries of that size one slice of ReadUserSpaceList holds.
int UserSpaceSliceEntries(int size);
BOOL ReadUserSpaceList(CVantrelRPC* session, const CString& qualifiedName, int start, int count, int size,
                       const ListEntryVisitor& visit);

// A procedure of a service program, called through QZRUCLSP: the seven fixed parameters
// and the procedure's own. Integer return value with error number when withErrno.
// The error codes of a procedure call: byte buffers (blankRest: after the bytes provided,
// blanks instead of zeros), or blank text parameters.
struct ProcedureErrorCodes
{
    bool blankRest = false;
    bool text = false;
};

class CProcedureCall
{
public:
    using ErrorCodes = ProcedureErrorCodes;
    CProcedureCall(CVantrelRPC* session, const CString& serviceProgram, const CString& exportName, bool withErrno,
                   const std::vector<int>& parameterFormats, ErrorCodes errorCodes = ErrorCodes());
    CHostApiCall& Api() { return m_call; }
    // The procedure's own error code, of the kind the error codes are.
    int ProcedureErrorCode();
    // Calls, then checks QZRUCLSP's error code and the procedure's own (when one was added).
    BOOL Run(const CString& viaText, const CString& procedureText, BOOL quiet);
    int ReturnValue() const;
    int ErrorNumber() const;

private:
    CHostApiCall m_call;
    ErrorCodes m_errorCodes;
    int m_iCallerError = -1;
    int m_iReturnValue = -1;
    int m_iProcedureError = -1;
};
std::vector<BYTE> ApiErrorCodeBuffer(bool blankRest);

// The prefix and the current UTC day, hour, minute, second and millisecond; unless
// fullLength, cut to 10 characters keeping the prefix and the last digits.
CString MakeTimeBasedObjectName(const CString& prefix, BOOL fullLength);
CString MakeTimeBasedObjectName(const CString& prefix, BOOL fullLength, const QDateTime& utc);
// The workstation process runs with an elevated token.
BOOL IsProcessElevated();
// Replaces IsProcessElevated's answer until called again with an empty check.
void SetProcessElevatedCheck(std::function<bool()> check);
