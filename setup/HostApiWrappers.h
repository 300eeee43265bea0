#pragma once
// The installer's host API and command wrappers over the frame of HostApiFrame.h: object
// checks, system values, library texts, active subsystems and special authorities, and
// the job information, job status and job-log display.
#include "CString.h"
#include "Win32Types.h"

class CVantrelRPC;

// CHKOBJ, answered from the program-wide object-check cache once the object was found.
// A name that is neither an object name nor *LIBL (library) or *ALL (member) is refused.
BOOL CheckObject_CHKOBJ(CVantrelRPC* session, CString library, CString object, CString type, CString member);
BOOL FileExists(CVantrelRPC* session, const CString& library, const CString& file);
BOOL MemberExists(CVantrelRPC* session, const CString& library, const CString& file, const CString& member);
// The system name of a file whose SQL name is longer than 10 characters; "" when unknown.
CString RetrieveShortName_QDBRTVSN(CVantrelRPC* session, const CString& library, const CString& longName);

// A file's record formats and a format's fields listed into a new user space in QTEMP
// (qualified names are the name, then the library, 10 characters each); start is 1-based.
BOOL ListRecordFormats_QUSLRCD(CVantrelRPC* session, CString& userSpace, const CString& qualifiedFile,
                               const CString& format, int& start, int& count, int& size);
BOOL ListFields_QUSLFLD(CVantrelRPC* session, CString& userSpace, const CString& qualifiedFile, const CString& format,
                        const CString& recordFormat, int& start, int& count, int& size);

// System value names are 10 characters each, run together.
BOOL RetrieveSystemValue_QWCRSVAL(CVantrelRPC* session, const CString& names, BYTE** text, BYTE** bytes);
BOOL RetrieveLibraryDescription(CVantrelRPC* session, const CString& library, CString& description);

// The active subsystems into a user space (made in QTEMP when the name is empty).
BOOL ListActiveSubsystems_QWCLASBS(CVantrelRPC* session, CString& userSpace, int& start, int& count, int& size);
// TRUE when the subsystem is active, after asking to start it when it is not.
BOOL StartSubsystemIfInactive(CVantrelRPC* session, const CString& library, const CString& name, HWND owner);

// QSYCUSRS: whether the user holds all the special authorities (10-character names run
// together); indicator "Y" or "N". FALSE when the check did not run.
BOOL CheckUserSpecialAuthority_QSYCUSRS(CVantrelRPC* session, const CString& user, const CString& authorities,
                                        int callLevel, CString& indicator);

// QUSRJOBI, silent: TRUE when the call completed without an exception. The receiver's
// views point into the session's buffers until its next call is prepared.
BOOL RetrieveJobInformation_QUSRJOBI(CVantrelRPC* session, CString job, CString format, BYTE** text, BYTE** bytes,
                                     int length);
// "*ACTIVE", "*OUTQ", ...; "" when the job is not known or the call failed.
CString GetJobStatus(CVantrelRPC* session, const CString& name, const CString& user, const CString& number);
BOOL IsJobActive(CVantrelRPC* session, const CString& name, const CString& user, const CString& number);
// Starts the client package's job-log viewer for the job ("*": the session's own job);
// message holds the command line or the reason it did not start.
BOOL DisplayJobLogOfJob(CVantrelRPC* session, CString& message, CString name, CString user, CString number,
                        const CString& spooledFile, BOOL show);
// The name, user and number of a 26-character qualified job, without their blanks.
void SplitQualifiedJob(const CString& job, CString& name, CString& user, CString& number);
BOOL IsProcessElevated();
