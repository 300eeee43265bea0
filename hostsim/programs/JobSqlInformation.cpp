#include "JobSqlInformation.h"

#include "HostBytes.h"
#include "HostJobTable.h"
#include "HostSqlActivity.h"
#include "ServerJobAttributes.h"

namespace
{
constexpr size_t kSqlFixedPart = 400;
constexpr size_t kSqlCursorEntry = 84;

// A text behind the fixed part, its offset and length in the two fields given.
void PutVariable(std::string& record, size_t offsetAt, size_t lengthAt, const std::string& text, int codePage)
{
    if (text.empty())
        return;
    HostBytes::PutInt32(record, offsetAt, static_cast<int32_t>(record.size()));
    HostBytes::PutInt32(record, lengthAt, static_cast<int32_t>(text.size()));
    record += HostBytes::ToEbcdic(text, 0, codePage);
}
} // namespace

std::string JobSqlInformationRecord(const HostJobRecord& job, const ServerJobAttributes* attributes, int codePage)
{
    std::string record(kSqlFixedPart, '\0');
    HostBytes::PutText(record, 62, 2, std::string(), codePage);
    HostBytes::PutText(record, 92, 18, std::string(), codePage);
    HostBytes::PutText(record, 110, 30, std::string(), codePage);
    HostBytes::PutText(record, 265, 45, std::string(), codePage);
    HostBytes::PutText(record, 310, 10, attributes ? attributes->optionsLibrary : std::string(), codePage);
    HostBytes::PutText(record, 328, 28, std::string(), codePage);
    const std::optional<HostSqlJobActivity> activity = HostSqlActivity::Of(job.Qualified());
    if (!activity)
        return record;
    HostBytes::PutText(record, 265, 45, activity->clientAddress, codePage);
    HostBytes::PutInt32(record, 148, activity->fullOpens);
    if (activity->status != 0)
    {
        HostBytes::PutInt32(record, 84, activity->status);
        HostBytes::PutInt32(record, 88, codePage);
        // The statements run in the database server's program.
        HostBytes::PutText(record, 110, 10, job.functionName.empty() ? job.name : job.functionName, codePage);
        HostBytes::PutText(record, 120, 10, "QSYS", codePage);
        HostBytes::PutText(record, 130, 10, "*PGM", codePage);
        PutVariable(record, 76, 80, activity->statement, codePage);
        PutVariable(record, 160, 164, HostSqlActivity::StatementName(activity->statementId), codePage);
    }
    HostBytes::PutInt32(record, 72, static_cast<int32_t>(activity->cursors.size()));
    HostBytes::PutInt32(record, 68, static_cast<int32_t>(kSqlCursorEntry));
    if (activity->cursors.empty())
        return record;
    record.resize((record.size() + 3) / 4 * 4, '\0');
    HostBytes::PutInt32(record, 64, static_cast<int32_t>(record.size()));
    for (const HostSqlCursor& cursor : activity->cursors)
    {
        std::string entry(kSqlCursorEntry, '\0');
        HostBytes::PutText(entry, 0, 10, job.functionName.empty() ? job.name : job.functionName, codePage);
        HostBytes::PutText(entry, 10, 10, "QSYS", codePage);
        HostBytes::PutText(entry, 20, 10, "*PGM", codePage);
        HostBytes::PutText(entry, 30, 18, cursor.cursorName, codePage);
        HostBytes::PutText(entry, 48, 18, cursor.statementName, codePage);
        record += entry;
    }
    return record;
}
