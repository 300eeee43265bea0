#pragma once
// The frame of the installer's host API wrappers: receiver readers, the error-code check,
// message descriptions and user spaces, on the installer's program-call session. Readers
// take the receiver's length: a field outside it reads as 0 or "".
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

class CVantrelRPC;

// Parameter kinds of the installer's calls: bytes as they are, text sent converted, a
// one-character answer read back as text, and text both ways.
constexpr USHORT kApiBytes = 3;
constexpr USHORT kApiTextIn = 19;
constexpr USHORT kApiTextOut = 35;
constexpr USHORT kApiTextInOut = 51;
constexpr ULONG kApiErrorCodeLength = 250;

void WriteBinary4(BYTE* buffer, int value);
std::vector<BYTE> Binary4(int value);
// Four (two) host blanks read as 0; the value goes through the client's binary-to-text
// conversion.
int ReadBinary4(const BYTE* receiver, size_t size, size_t offset);
int ReadBinary2(const BYTE* receiver, size_t size, size_t offset);
// Cut at the first NUL and right-trimmed; "" beyond 65,000 bytes or outside the receiver.
CString ReadFixedText(const BYTE* receiver, size_t size, size_t offset, size_t length);

// "T"-style names: the prefix, then the UTC day, hour, minute, second and milliseconds;
// cut to 10 characters unless kept whole.
CString MakeTimeBasedObjectName(const CString& prefix, BOOL keepWhole);
CString PadLeftZeros(const CString& text, int width);
// 10 characters, blank-padded or cut.
CString PadOrTruncate(const CString& text, int width);
CString TrimUpper(const CString& text);
// A name a command may carry: an object name or one of the special values given.
bool IsCommandName(const CString& name, std::initializer_list<const char*> specials = {});

// A wrapper's program call, at most twice: prepare adds the parameters after
// InitProgramCall; a failed call is repeated once when it re-opened the connection.
BOOL CallHostApi(CVantrelRPC* session, const CString& program, int count, const std::function<void()>& addParms);

// TRUE when the error code at the index holds no exception. On one, unless quiet, the
// caller's text and the message's own text go to the error dialog (from a worker: logged,
// and the dialog posted to the user-interface thread).
BOOL CheckAPIError(CVantrelRPC* session, int index, const CString& callerText, BOOL quiet);
// The message's text with its help, control characters and variables as CheckAPIError
// shows them; description is an RTVM0300 receiver (PC text and host bytes).
CString BuildAPIErrorText(const CString& messageId, const BYTE* data, size_t dataLength, const BYTE* descriptionText,
                          const BYTE* descriptionBytes, size_t descriptionSize);

BOOL RetrieveMessage_QMHRTVM(CVantrelRPC* session, const CString& messageId, const CString& format,
                             const BYTE* replacement, int replacementLength, BYTE** text, BYTE** bytes);

// User spaces: a qualified name is the name (10) then the library (10).
BOOL CreateUserSpace_QUSCRTUS(CVantrelRPC* session, CString& qualifiedName, const CString& library);
BOOL ChangeUserSpaceAttributes_QUSCUSAT(CVantrelRPC* session, const CString& qualifiedName);
int DeleteUserSpace_DLTUSRSPC(CVantrelRPC* session, const CString& qualifiedName);
// start is 1-based.
BOOL RetrieveUserSpace_QUSRTVUS(CVantrelRPC* session, const CString& qualifiedName, int start, int length, BYTE** text,
                                BYTE** bytes);
BOOL GetUserSpaceListInfo(CVantrelRPC* session, const CString& qualifiedName, int& start, int& count, int& size);
