#include "HostOpenLists.h"

#include "HostBytes.h"
#include "OpenListFormats.h"
#include "ProgramCall.h"

#include <algorithm>

namespace HostOpenLists
{
void Return(ProgramCall& call, size_t receiver, int32_t length, size_t listInformation, int32_t wanted,
            const std::vector<std::string>& records, size_t recordLength)
{
    namespace info = hostfmt::ListInformation;
    HostJob& job = call.Job();
    const int32_t handle = job.nextListHandle++;
    const size_t capacity = recordLength ? static_cast<size_t>(std::max(length, 0)) / recordLength : 0;
    size_t returned = std::min(records.size(), capacity);
    if (wanted >= 0)
        returned = std::min(returned, static_cast<size_t>(wanted));
    HostOpenList& list = job.openLists[handle];
    list.count = static_cast<int32_t>(records.size());
    list.recordLength = static_cast<int32_t>(recordLength);
    for (const std::string& record : records)
        list.records += record;
    call.Return(receiver, list.records.substr(0, returned * recordLength), length, false);

    std::string information(info::kSize, '\0');
    HostBytes::Put(information, info::TotalRecords, static_cast<int64_t>(records.size()));
    HostBytes::Put(information, info::RecordsReturned, static_cast<int64_t>(returned));
    HostBytes::Put(information, hostfmt::Bin4(info::RequestHandle.offset), handle);
    HostBytes::Put(information, info::RecordLength, static_cast<int64_t>(recordLength));
    HostBytes::Put(information, info::InformationComplete, "C");
    HostBytes::Put(information, info::Created, ProgramCall::HostNow());
    HostBytes::Put(information, info::ListStatus, "2");
    HostBytes::Put(information, info::InformationLength, info::kSize);
    HostBytes::Put(information, info::FirstRecord, 1);
    call.Return(listInformation, information, info::kSize, false);
}
} // namespace HostOpenLists
