#include "HostInfoQueries.h"

#include "ApiFormats.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "PreferenceDefaults.h"
#include "SingleValueQuery.h"
#include "SystemFormats.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelWindow.h"

#include <ctime>

namespace
{
namespace values = hostfmt::SystemValues;

// The clock's values in the order they are asked for: year, month, day, hour, minute, second.
const char* const kClockValues = "QYEAR     QMONTH    QDAY      QHOUR     QMINUTE   QSECOND   ";
constexpr int kClockValueCount = 6;

struct Range
{
    int lowest;
    int highest;
};
const Range kRanges[kClockValueCount] = {{1970, 9999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}};

// The host's date and time fields; false when they cannot be read or are out of range.
bool ReadHostClock(CVantrelRPC* session, int (&fields)[kClockValueCount])
{
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveSystemValue_QWCRSVAL(session, kClockValues, &text, &raw) ||
        ReadBinary4(raw, static_cast<int>(values::Count.offset)) != kClockValueCount)
        return false;
    for (int i = 0; i < kClockValueCount; ++i)
    {
        const int offset = ReadBinary4(raw, static_cast<int>(values::kOffsetsStart) + 4 * i);
        const int length = ReadBinary4(raw, offset + static_cast<int>(values::Length.offset));
        const CString value =
            length > 0 ? ReadFixedText(text, offset + static_cast<int>(values::kDataStart), length) : CString();
        fields[i] = TextToInt(value) + (i == 0 ? 2000 : 0);
        if (fields[i] < kRanges[i].lowest || fields[i] > kRanges[i].highest)
            return false;
    }
    return true;
}
} // namespace

CString GetProcessorGroup(CVantrelRPC* session)
{
    namespace licr = hostfmt::LICR0200;
    if (!CVantrelRPC::IsValid(session))
        return CString();
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    CString group;
    if (RetrieveLicenseInformation_QLZARTV(session, "4120QH7", "LICR0200", "*ONLY ", "5050", &text, &raw))
        group = ReadFixedText(text, static_cast<int>(licr::ProcessorGroup.offset),
                              static_cast<int>(licr::ProcessorGroup.length));
    CVantrelPreferences::SetConnectionString(session->m_strSystem, "PGroup", group, FALSE);
    return group;
}

std::int64_t GetHostScheduleTime(CVantrelRPC* session, BOOL useSchedulePreferences, int minutes)
{
    const std::int64_t now = std::time(nullptr);
    int fields[kClockValueCount] = {};
    if (!CVantrelRPC::IsValid(session) || !ReadHostClock(session, fields))
        return now;
    // The host's fields are its local time: they are read once, as the local time that
    // the workstation shows back, and moved on on the calendar, with no zone in between.
    std::tm local{};
    local.tm_year = fields[0] - 1900;
    local.tm_mon = fields[1] - 1;
    local.tm_mday = fields[2];
    local.tm_hour = fields[3];
    local.tm_min = fields[4];
    local.tm_sec = fields[5];
    local.tm_isdst = -1;
    if (useSchedulePreferences)
    {
        local.tm_mday += TextToInt(CVantrelPreferences::GetString("SchedDays", PreferenceDefaults::kSchedDays));
        local.tm_hour += TextToInt(CVantrelPreferences::GetString("SchedHours", PreferenceDefaults::kSchedHours));
    }
    else
        local.tm_min += minutes;
    const std::time_t time = std::mktime(&local);
    return time == static_cast<std::time_t>(-1) ? now : static_cast<std::int64_t>(time);
}

CString GetCollectionVRM(CVantrelRPC* session, const CString& library, IVantrelWindow* owner)
{
    if (!CVantrelRPC::IsValid(session))
        return CString();
    // The library enters the statement as a name, so it must be one.
    CString release;
    if (!IsValidObjectName(library, true) ||
        !RetrieveFirstValue(session->m_strSystem, owner ? owner->GetWindowHandle() : nullptr,
                            "SELECT INTEGER(SUBSTR(QRNVRM, 2, 1) CONCAT SUBSTR(QRNVRM, 4, 1)) * 10 AS VRM FROM " +
                                library + "/QAYPERUNI",
                            1, "VRM", release))
        return GetServerVRM(session);
    return release;
}
