#pragma once
// The trace events behind a trace graph's bars: the event a series names, the record whose
// call stack a row has, and that call stack read from the host as the flyover's last lines.
#include "CString.h"

#include <vector>

class CVantrelRPC;

// A series "EVT_<type>_<subtype>" names its event: the part after "EVT_" up to its first
// "_" is the type, the rest the subtype; without a "_" the whole rest is the type and the
// subtype stays. Other names change neither.
void SplitEventSeries(const CString& fieldName, CString& eventType, CString& eventSubtype);

// The record whose call stack a row has: IAD_QRECN when it is above 0, else QRECN when
// IAD_QRECN is empty and QRECN is above 0. record becomes QRECN first, then IAD_QRECN
// when that one names the stack; FALSE when the row has no call stack.
BOOL StackRecordOfRow(const CString& iadRecord, const CString& qrecn, CString& record);

// The record a flyover asks the host's call stack of: QRECN, only when IAD_QRECN is a
// number other than 0 and QRECN is not empty; else "" (no host call).
CString FlyoverStackRecord(const CString& iadRecord, const CString& qrecn);

// The server library's RTVSTKDTA of one trace event; empty unless the collection and the
// library are host object names of at most 10 characters and the record is 1 to 10 digits
// (blanks around it aside).
CString TraceCallStackCommand(const CString& collection, const CString& library, const CString& record);

struct TraceStackEntry
{
    CString level;
    CString program;
    CString module;
    CString procedure;
    CString library;
};

// "\r\n", then a line per entry up to the first of level 0: level, two blanks, library "/"
// program (the program alone for an empty library or QSYS), "::" module "::" procedure,
// each line cut to 90 characters and ended by "\r\n".
CString TraceCallStackText(const std::vector<TraceStackEntry>& entries);

// The entries of the call-stack user space: the header's count (offset 0, 3 characters) and
// message (offset 60, 50 characters), then 384-byte entries. Empty on a message or no count.
std::vector<TraceStackEntry> ReadTraceStackEntries(const BYTE* header, const BYTE* entries, int entryBytes);

// The call stack of the event on the system's remote-command connection: the command run,
// then QTEMP/QCALLSTACK (else QTEMP/$CALLSTACK) read back. Any failure gives "".
CString RetrieveTraceCallStack(CVantrelRPC* session, const CString& system, const CString& collection,
                               const CString& library, const CString& record);
