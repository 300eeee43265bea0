#pragma once
// Single facts about a host for the property pages, schedule dialogs and collection
// views: its processor group, the start value of a schedule on its clock and the
// release a trace collection ran on. Caller's thread; each blocks on the host.
#include "CString.h"

#include <cstdint>

class CVantrelRPC;
class IVantrelWindow;

// The group of licence feature 5050 of the operating system, also kept (empty too) as
// the system's connection value "PGroup"; "" for a session that is not valid.
CString GetProcessorGroup(CVantrelRPC* session);
// The host's clock (its own local date and time) as a time value whose local reading
// on the workstation is that date and time, moved on by SchedDays days and SchedHours
// hours (useSchedulePreferences) or by the minutes, on the calendar. The workstation's
// time unchanged without a session or when the host's values cannot be read.
std::int64_t GetHostScheduleTime(CVantrelRPC* session, BOOL useSchedulePreferences, int minutes);
// The release of the trace collection in the library as a number text (740), read from
// its run information; the host's own release when that statement fails or the library
// is no object name.
CString GetCollectionVRM(CVantrelRPC* session, const CString& library, IVantrelWindow* owner);
