// User spaces in the job's QTEMP: create, change, retrieve and describe; and the attributes
// of the host's user indexes (QUSRUIAT) from the entries they hold.
#include "ApiFormats.h"
#include "HostBytes.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostUserSpaces.h"
#include "ProgramCall.h"

#include <algorithm>

namespace
{
using namespace hostfmt;

// The largest space the host makes.
constexpr int32_t kMaximumSize = 16 * 1024 * 1024;

// The space the parameter names; null with the answer when there is none.
HostUserSpace* FindSpace(ProgramCall& call, size_t index, size_t errorCode, CommandOutcome& answer)
{
    const ClQualifiedName name = call.QualifiedName(index);
    HostUserSpace* space = HostUserSpaces::Find(call.Job(), call.Text(index, 0, 20));
    if (!space)
        answer = call.Error(errorCode, "CPF9801", {name.name, name.library});
    return space;
}

CommandOutcome CreateUserSpace(ProgramCall& call)
{
    // Name, extended attribute, initial size, initial value, public authority, text,
    // replace, error code.
    if (call.Count() != 8)
        return call.WrongCount();
    const size_t errorCode = 7;
    const ClQualifiedName qualified = call.QualifiedName(0);
    const std::string& name = qualified.name;
    const std::string& library = qualified.library;
    const int32_t size = call.Int(2);
    const std::string replace = call.Text(6);
    if (library != "QTEMP")
        return call.Error(errorCode, "CPF9898", {"User space " + name + " can be made only in QTEMP on this host"});
    if (name.empty() || name.size() > 10)
        return call.Error(errorCode, "CPF3C1D", {"user space name"});
    if (size < 1 || size > kMaximumSize)
        return call.Error(errorCode, "CPF3C1D", {"initial size"});
    if (replace != "*YES" && replace != "*NO")
        return call.Error(errorCode, "CPF3C1D", {"replace"});
    HostJob& job = call.Job();
    if (replace == "*NO" && job.userSpaces.count(name))
        return call.Error(errorCode, "CPF9870", {name, "*USRSPC", "QTEMP"});
    HostUserSpace space;
    space.initialValue = call.Bytes(3).empty() ? '\0' : call.Bytes(3)[0];
    space.bytes.assign(static_cast<size_t>(size), space.initialValue);
    space.extendedAttribute = call.Text(1);
    space.text = call.Text(5);
    job.userSpaces[name] = std::move(space);
    return {};
}

CommandOutcome ChangeUserSpace(ProgramCall& call)
{
    // Returned library, qualified name, attribute record, error code.
    if (call.Count() != 4)
        return call.WrongCount();
    const size_t errorCode = 3;
    CommandOutcome missing;
    HostUserSpace* space = FindSpace(call, 1, errorCode, missing);
    if (!space)
        return missing;
    const std::string& attributes = call.Bytes(2);
    const int64_t count = HostBytes::GetInt(attributes, UserSpaceChange::RecordCount);
    for (int64_t i = 0; i < count; ++i)
    {
        if (HostBytes::GetInt(attributes, UserSpaceChange::Key) != UserSpaceChange::kKeyAutoExtend)
            return call.Error(errorCode, "CPF3C82",
                              {std::to_string(HostBytes::GetInt(attributes, UserSpaceChange::Key)), "QUSCUSAT"});
        space->extendible = HostBytes::GetText(attributes, UserSpaceChange::Data) == "1";
    }
    HostBytes::PutText(call.Bytes(0), 0, call.Bytes(0).size(), "QTEMP");
    return {};
}

CommandOutcome RetrieveUserSpace(ProgramCall& call)
{
    // Qualified name, start position, length, receiver, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    CommandOutcome missing;
    HostUserSpace permanent;
    HostUserSpace* space = HostUserSpaces::CopyPermanent(call.Text(0, 0, 20), permanent)
                               ? &permanent
                               : FindSpace(call, 0, errorCode, missing);
    if (!space)
        return missing;
    const int32_t start = call.Int(1);
    const int32_t length = call.Int(2);
    if (start > 0 && HostUserSpaces::TakeEntryReadFault(*space, static_cast<size_t>(start - 1)))
    {
        const ClQualifiedName name = call.QualifiedName(0);
        return call.Error(errorCode, "CPF9801", {name.name, name.library});
    }
    if (start < 1 || length < 1 || static_cast<size_t>(start - 1) + static_cast<size_t>(length) > space->bytes.size())
        return call.Error(errorCode, "CPF3C14", {std::to_string(start), std::to_string(length)});
    if (static_cast<size_t>(length) > call.Bytes(3).size())
        return call.Error(errorCode, "CPF3C24");
    call.Return(3, space->bytes.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)), length, false);
    return {};
}

CommandOutcome RetrieveUserSpaceAttributes(ProgramCall& call)
{
    // Receiver, length, format, qualified name, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"SPCA0100"}))
        return *refused;
    CommandOutcome missing;
    HostUserSpace* space = FindSpace(call, 3, errorCode, missing);
    if (!space)
        return missing;
    std::string record(SPCA0100::kSize, '\0');
    HostBytes::Put(record, SPCA0100::SpaceSize, static_cast<int64_t>(space->bytes.size()));
    HostBytes::Put(record, SPCA0100::Extendible, space->extendible ? "1" : "0");
    record[SPCA0100::InitialValue.offset] = space->initialValue;
    HostBytes::Put(record, SPCA0100::Library, "QTEMP");
    call.Return(0, record, length);
    return {};
}
namespace IDXA0100
{
inline constexpr Field Name = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field EntryLengthAttribute = Char(28, 1);
inline constexpr Field ImmediateUpdate = Char(29, 1);
inline constexpr Field KeyInsertion = Char(30, 1);
inline constexpr Field OptimizedMode = Char(31, 1);
inline constexpr Field EntryLength = Bin4(36);
inline constexpr Field MaximumEntryLength = Bin4(40);
inline constexpr Field KeyLength = Bin4(44);
inline constexpr Field EntriesAdded = Bin4(48);
inline constexpr Field EntriesRemoved = Bin4(52);
inline constexpr Field RetrieveOperations = Bin4(56);
inline constexpr std::uint32_t kSize = 60;
} // namespace IDXA0100

CommandOutcome RetrieveUserIndexAttributes(ProgramCall& call)
{
    // Receiver, length, format, qualified index, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"IDXA0100"}))
        return *refused;
    const ClQualifiedName name = call.QualifiedName(3);
    const std::string library = call.Commands().FindObject(name, "*USRIDX");
    if (library.empty())
        return call.Error(errorCode, "CPF9801", {name.name, name.library});
    // The index keeps its entries only: fixed-length entries as long as its longest, no
    // key, and no entry removed since it was made.
    HostSql entries(call.Job().db, "SELECT count(*), coalesce(max(length(entry)), 0) FROM hostsim_user_index_entries "
                                   "WHERE library = ? AND name = ?");
    entries.Bind(1, library).Bind(2, name.name);
    const bool counted = entries.Step();
    std::string record(IDXA0100::kSize, '\0');
    HostBytes::Put(record, IDXA0100::Name, name.name);
    HostBytes::Put(record, IDXA0100::Library, library);
    HostBytes::Put(record, IDXA0100::EntryLengthAttribute, "F");
    HostBytes::Put(record, IDXA0100::ImmediateUpdate, "0");
    HostBytes::Put(record, IDXA0100::KeyInsertion, "0");
    HostBytes::Put(record, IDXA0100::OptimizedMode, "0");
    HostBytes::Put(record, IDXA0100::EntryLength, counted ? entries.Int(1) : 0);
    HostBytes::Put(record, IDXA0100::MaximumEntryLength, int64_t{2000});
    HostBytes::Put(record, IDXA0100::KeyLength, int64_t{0});
    HostBytes::Put(record, IDXA0100::EntriesAdded, counted ? entries.Int(0) : 0);
    HostBytes::Put(record, IDXA0100::EntriesRemoved, int64_t{0});
    HostBytes::Put(record, IDXA0100::RetrieveOperations, int64_t{0});
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterUserSpacePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QUSCRTUS", CreateUserSpace);
    table.AddProgram("QSYS", "QUSCUSAT", ChangeUserSpace);
    table.AddProgram("QSYS", "QUSRTVUS", RetrieveUserSpace);
    table.AddProgram("QSYS", "QUSRUSAT", RetrieveUserSpaceAttributes);
    table.AddProgram("QSYS", "QUSRUIAT", RetrieveUserIndexAttributes);
}
