#pragma once
// Host file, spooled-file and PTF helpers over a system's session: a spooled file copied
// into a new database file by queued commands, the PTF and PTF group checks, and the
// conversion of a system timestamp. Each checks its session first and answers FALSE
// or "" at once for one that is not valid. Caller's thread; it blocks on the host.
#include "CString.h"
#include "Win32Types.h"

class CVantrelRPC;

// Queues (for the remote-command worker, which the caller starts) the delete of the
// target when deleteFirst is set, its creation with the spooled file's record length,
// and the copy. qualifiedJob is 26 characters. FALSE, with nothing queued, when the
// attributes cannot be read or give no record length; with a job text of another
// length at most the delete is queued.
BOOL CopySpooledFileToDatabaseFile(CVantrelRPC* session, const CString& qualifiedJob, const CString& spooledFile,
                                   const CString& number, const CString& library, const CString& file,
                                   BOOL deleteFirst);
// The message tells the installed level of the group that the settings prefix + release
// + "Group" name, against the recommended prefix + release + "GroupLevel"; TRUE when
// the installed level is at least the recommended one.
BOOL CheckPTFGroupLevel(CVantrelRPC* session, CString& message, const CString& prefix, const CString& description);
// The release override "730" to "760" asks for that release instead of the host's own.
BOOL IsPTFInstalled(CVantrelRPC* session, const CString& product, const CString& ptf, const CString& releaseOverride);
// value: the 8 bytes of a *DTS value and the byte after them; the host timestamp text
// of its local time, "" when the first byte is 0 or the host cannot convert it.
CString ConvertDTSToTimestamp(CVantrelRPC* session, const BYTE* value);
// The group's installed level from the server library's RTVGRPINFO, for hosts before
// release 7.3; "" on every failure.
CString GetPTFGroupLevelByProgram(CVantrelRPC* session, const CString& group);
