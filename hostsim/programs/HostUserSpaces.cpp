#include "HostUserSpaces.h"

#include "HostBytes.h"
#include "HostJob.h"
#include "ListFormats.h"
#include "ProgramCall.h"

#include <atomic>
#include <map>
#include <mutex>

namespace
{
namespace header = hostfmt::ListHeader;
// Spaces grow up to the host's limit for a user space.
constexpr size_t kMaximumSpace = 16 * 1024 * 1024;
} // namespace

namespace HostUserSpaces
{
HostUserSpace* Find(HostJob& job, const std::string& qualified)
{
    std::string padded = qualified;
    padded.resize(20, ' ');
    const std::string name = HostBytes::TrimRight(padded.substr(0, 10));
    const std::string library = HostBytes::TrimRight(padded.substr(10, 10));
    if (library != "QTEMP" && library != "*LIBL" && library != "*CURLIB")
        return nullptr;
    const auto found = job.userSpaces.find(name);
    return found == job.userSpaces.end() ? nullptr : &found->second;
}

CommandOutcome WriteList(ProgramCall& call, size_t spaceIndex, const ListContent& content, size_t errorIndex)
{
    const std::string qualified = call.Text(spaceIndex, 0, 20);
    HostUserSpace* space = Find(call.Job(), qualified);
    if (!space)
        return NotFound(call, qualified, errorIndex);
    Write(call, *space, content);
    return {};
}

CommandOutcome NotFound(ProgramCall& call, const std::string& qualified, size_t errorIndex)
{
    std::string padded = qualified;
    padded.resize(20, ' ');
    return call.Error(errorIndex, "CPF9801",
                      {HostBytes::TrimRight(padded.substr(0, 10)), HostBytes::TrimRight(padded.substr(10))});
}

namespace
{
std::mutex g_permanentLock;
std::map<std::string, HostUserSpace> g_permanent; // by LIBRARY/NAME
} // namespace

void CreatePermanent(const std::string& library, const std::string& name, size_t size, const std::string& text)
{
    HostUserSpace space;
    space.bytes.assign(size, '\0');
    space.text = text;
    const std::lock_guard<std::mutex> hold(g_permanentLock);
    g_permanent[library + "/" + name] = std::move(space);
}

bool WritePermanent(const std::string& library, const std::string& name, size_t offset, const std::string& bytes)
{
    const std::lock_guard<std::mutex> hold(g_permanentLock);
    const auto found = g_permanent.find(library + "/" + name);
    if (found == g_permanent.end() || offset + bytes.size() > found->second.bytes.size())
        return false;
    found->second.bytes.replace(offset, bytes.size(), bytes);
    return true;
}

bool CopyPermanent(const std::string& qualified, HostUserSpace& copy)
{
    std::string padded = qualified;
    padded.resize(20, ' ');
    const std::string key =
        HostBytes::TrimRight(padded.substr(10, 10)) + "/" + HostBytes::TrimRight(padded.substr(0, 10));
    const std::lock_guard<std::mutex> hold(g_permanentLock);
    const auto found = g_permanent.find(key);
    if (found == g_permanent.end())
        return false;
    copy = found->second;
    return true;
}

namespace
{
std::atomic<bool> g_failEntryRead{false};
std::atomic<int> g_blankScheduleJob{0};
} // namespace

void BlankNextScheduleJob(int entry)
{
    g_blankScheduleJob = entry;
}

int TakeBlankScheduleJob()
{
    return g_blankScheduleJob.exchange(0);
}

void FailNextEntryRead()
{
    g_failEntryRead = true;
}

bool TakeEntryReadFault(const HostUserSpace& space, size_t start)
{
    const size_t headerEnd = header::ListOffset.offset + header::ListOffset.length;
    if (space.bytes.size() < headerEnd)
        return false;
    const int64_t listOffset = HostBytes::GetInt(space.bytes, header::ListOffset);
    if (listOffset <= 0 || start < static_cast<size_t>(listOffset))
        return false;
    return g_failEntryRead.exchange(false);
}

size_t ListOffset(const ListContent& content)
{
    return header::kSize + content.headerSection.size();
}

void Write(ProgramCall& call, HostUserSpace& space, const ListContent& content)
{
    const size_t headerOffset = header::kSize;
    const size_t listOffset = ListOffset(content);
    // Entries of their own length (an entry size of 0) lie one after the other.
    const bool variable = content.entrySize == 0;
    auto listBytes = [&](size_t count)
    {
        if (!variable)
            return count * content.entrySize;
        size_t total = 0;
        for (size_t i = 0; i < count; ++i)
            total += content.entries[i].size();
        return total;
    };
    size_t fitting = content.entries.size();
    const size_t needed = listOffset + listBytes(fitting);
    if (needed > space.bytes.size())
    {
        if (space.extendible && needed <= kMaximumSpace)
            space.bytes.resize(needed, space.initialValue);
        else if (!variable)
            fitting = space.bytes.size() > listOffset ? (space.bytes.size() - listOffset) / content.entrySize : 0;
        else
            for (fitting = 0; fitting < content.entries.size() &&
                              listOffset + listBytes(fitting + 1) <= space.bytes.size();)
                ++fitting;
    }
    std::string& bytes = space.bytes;
    if (bytes.size() < listOffset)
        bytes.resize(listOffset, space.initialValue);
    std::string head(header::kSize, '\0');
    HostBytes::Put(head, header::HeaderSize, header::kSize);
    HostBytes::Put(head, header::StructureLevel, "0100");
    HostBytes::Put(head, header::FormatName, content.format);
    HostBytes::Put(head, header::ApiUsed, content.api);
    HostBytes::Put(head, header::Created, ProgramCall::HostNow());
    HostBytes::Put(head, header::InformationStatus, fitting == content.entries.size() ? "C" : "P");
    HostBytes::Put(head, header::SpaceUsed, static_cast<int64_t>(listOffset + listBytes(fitting)));
    HostBytes::Put(head, header::HeaderOffset, static_cast<int64_t>(headerOffset));
    HostBytes::Put(head, header::HeaderSectionSize, static_cast<int64_t>(content.headerSection.size()));
    HostBytes::Put(head, header::ListOffset, static_cast<int64_t>(listOffset));
    HostBytes::Put(head, header::ListSize, static_cast<int64_t>(listBytes(fitting)));
    HostBytes::Put(head, header::EntryCount, static_cast<int64_t>(fitting));
    HostBytes::Put(head, header::EntrySize, static_cast<int64_t>(content.entrySize));
    HostBytes::Put(head, header::Ccsid, call.Job().ccsid);
    bytes.replace(0, head.size(), head);
    bytes.replace(headerOffset, content.headerSection.size(), content.headerSection);
    size_t position = listOffset;
    for (size_t i = 0; i < fitting; ++i)
    {
        std::string entry = content.entries[i];
        if (!variable)
            entry.resize(content.entrySize, '\0');
        bytes.replace(position, entry.size(), entry);
        position += entry.size();
    }
}
} // namespace HostUserSpaces
