// QYPERPEX, Retrieve PEX information: the host's PEX sessions in format PEXI0100 (status,
// reason, events, job) or PEXI0200 (also the definition and the PMCO interval). A
// session in progress counts its events on with the host clock.
#include "HostBytes.h"
#include "HostClock.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "ProgramCall.h"

#include <algorithm>

namespace
{
constexpr size_t kPexHeaderSize = 24;
constexpr size_t kPexEntry0100 = 80;
constexpr size_t kPexEntry0200 = 104;

CommandOutcome RetrievePexInformation(ProgramCall& call)
{
    // Receiver, receiver length, format, session identifier, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"PEXI0100", "PEXI0200"}))
        return *refused;
    const std::string session = call.Text(3);
    const bool detail = format == "PEXI0200";
    const size_t entrySize = detail ? kPexEntry0200 : kPexEntry0100;
    const int64_t now = HostClock::Now(call.Store()).toSecsSinceEpoch();
    const int codePage = call.Job().CodePage();
    std::string record(kPexHeaderSize, '\0');
    int32_t count = 0;
    call.Store().WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql rows(db, "SELECT name, type, status, reason, events, rate, started, job_name, job_user, "
                             "job_number, definition, second_name, pmco, storage FROM pex_sessions "
                             "WHERE ? = '*ALL' OR name = ? ORDER BY name");
            rows.Bind(1, session).Bind(2, session);
            while (rows.Step())
            {
                std::string entry(entrySize, '\0');
                const int64_t status = rows.Int(2);
                const int64_t events = rows.Int(4) + (status == 1 ? rows.Int(5) * std::max<int64_t>(0, now - rows.Int(6)) : 0);
                HostBytes::PutText(entry, 0, 10, rows.Text(0), codePage);
                HostBytes::PutInt32(entry, 12, static_cast<int32_t>(rows.Int(1)));
                HostBytes::PutInt32(entry, 16, static_cast<int32_t>(status));
                HostBytes::PutInt32(entry, 20, static_cast<int32_t>(rows.Int(3)));
                HostBytes::PutInt32(entry, 24, static_cast<int32_t>(std::min<int64_t>(events, INT32_MAX)));
                // The start as a system timestamp; the resume time stays 0 (none).
                if (rows.Int(6) > 0)
                    entry.replace(32, 8, HostClock::ToSystemTimestamp(rows.Int(6)));
                HostBytes::PutInt32(entry, 48, static_cast<int32_t>(rows.Int(13)));
                HostBytes::PutText(entry, 52, 10, rows.Text(7), codePage);
                HostBytes::PutText(entry, 62, 10, rows.Text(8), codePage);
                HostBytes::PutText(entry, 72, 6, rows.Text(9), codePage);
                if (detail)
                {
                    HostBytes::PutText(entry, 78, 10, rows.Text(10), codePage);
                    HostBytes::PutText(entry, 88, 10, rows.Text(11), codePage);
                    HostBytes::PutInt32(entry, 100, static_cast<int32_t>(rows.Int(12)));
                }
                record += entry;
                ++count;
            }
            return true;
        });
    // No session: no first entry.
    HostBytes::PutInt32(record, 8, count > 0 ? static_cast<int32_t>(kPexHeaderSize) : 0);
    HostBytes::PutInt32(record, 12, count);
    HostBytes::PutInt32(record, 16, static_cast<int32_t>(entrySize));
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterPexPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QYPERPEX", RetrievePexInformation);
}
