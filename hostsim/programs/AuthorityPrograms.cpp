// QSYCUSRA: whether a user has the authorities asked for to an object, from the object
// directory's private authorities. A user without a private authority has the public
// *CHANGE; *EXCLUDE takes every authority away; *ALLOBJ special authority holds them all.
// QSYCUSRS: whether a user holds special authorities; QSYCKUFU: whether a user may use a
// registered function. QSYLUSRA: the users authorized to an object, into a user space.
#include "AuthorityFormats.h"
#include "HostBytes.h"
#include "HostObjectDirectory.h"
#include "HostProfiles.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "ProgramCall.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The authorities each private authority holds, weakest first.
int Strength(const std::string& authority)
{
    if (authority == "*EXCLUDE")
        return 0;
    if (authority == "*USE" || authority == "*READ" || authority == "*EXECUTE" || authority == "*OBJOPR")
        return 1;
    if (authority == "*CHANGE" || authority == "*ADD" || authority == "*UPD" || authority == "*DLT")
        return 2;
    return 3; // *ALL and the object authorities
}

// Whether specific authorities granted together ("*OBJOPR *READ ...") hold the one asked:
// itself, or every part of a system authority.
bool HeldInList(const std::string& granted, const std::string& asked)
{
    std::vector<std::string> held;
    for (size_t start = 0; start < granted.size();)
    {
        const size_t blank = granted.find(' ', start);
        held.push_back(granted.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        start = blank == std::string::npos ? granted.size() : blank + 1;
    }
    auto has = [&](const char* part) { return std::find(held.begin(), held.end(), part) != held.end(); };
    if (asked == "*USE")
        return has("*OBJOPR") && has("*READ") && has("*EXECUTE");
    if (asked == "*CHANGE")
        return has("*OBJOPR") && has("*READ") && has("*EXECUTE") && has("*ADD") && has("*UPD") && has("*DLT");
    if (asked == "*ALL")
        return false;
    return has(asked.c_str());
}

void PutIndicator(ProgramCall& call, bool yes)
{
    if (!call.Bytes(0).empty())
        call.Bytes(0)[0] = yes ? '\xE8' : '\xD5'; // EBCDIC Y and N
}

CommandOutcome CheckUserAuthority(ProgramCall& call)
{
    // Indicator, user, qualified object, type, authorities, their count, call level, error code.
    if (call.Count() != 8)
        return call.WrongCount();
    const size_t errorCode = 7;
    std::string user = call.Text(1);
    if (user == "*CURRENT")
        user = HostBytes::TrimRight(call.Job().ActingUser());
    const ClQualifiedName name = call.QualifiedName(2);
    const std::string type = call.Text(3);
    const int32_t count = call.Int(5);
    if (!call.Store().ProfileExists(user))
        return call.Error(errorCode, "CPF2204", {user});
    if (!CommandInterpreter::IsKnownObjectType(type))
        return call.Error(errorCode, "CPF3C31", {type});
    if (count < 1 || static_cast<size_t>(count) * 10 > call.Bytes(4).size())
        return call.Error(errorCode, "CPF3C1D", {"number of authorities"});
    const std::string library = call.Commands().FindObject(name, type);
    if (library.empty())
        return call.Error(errorCode, "CPF9801", {name.name, name.library});
    // A user with *ALLOBJ special authority has every authority to every object.
    if (HostProfiles::HasSpecialAuthority(call.Store(), user, "*ALLOBJ"))
    {
        PutIndicator(call, true);
        return {};
    }
    const std::string objectLibrary = type == "*LIB" ? "QSYS" : library;
    const std::string granted =
        HostObjectDirectory::PrivateAuthority(call.Store(), objectLibrary, name.name, type, user);
    const int held = granted.empty() ? Strength("*CHANGE") : Strength(granted);
    const bool specific = granted.find(' ') != std::string::npos;
    bool all = true;
    for (int32_t i = 0; i < count; ++i)
    {
        const std::string asked = call.Text(4, static_cast<size_t>(i) * 10, 10);
        all = all && (specific ? HeldInList(granted, asked) : Strength(asked) <= held);
    }
    PutIndicator(call, all);
    return {};
}

CommandOutcome CheckUserSpecialAuthority(ProgramCall& call)
{
    // Indicator, user, special authorities, their count, call level, error code.
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    std::string user = call.Text(1);
    if (user == "*CURRENT")
        user = HostBytes::TrimRight(call.Job().ActingUser());
    const int32_t count = call.Int(3);
    if (!call.Store().ProfileExists(user))
        return call.Error(errorCode, "CPF2204", {user});
    if (count < 1 || static_cast<size_t>(count) * 10 > call.Bytes(2).size())
        return call.Error(errorCode, "CPF3C1D", {"number of special authorities"});
    bool all = true;
    for (int32_t i = 0; i < count; ++i)
        all =
            all && HostProfiles::HasSpecialAuthority(call.Store(), user, call.Text(2, static_cast<size_t>(i) * 10, 10));
    PutIndicator(call, all);
    return {};
}

CommandOutcome CheckUserFunctionUsage(ProgramCall& call)
{
    // Usage (out: 1 denied, 2 allowed), function id, user, error code.
    if (call.Count() != 4)
        return call.WrongCount();
    const size_t errorCode = 3;
    const std::string function = call.Text(1);
    const std::string user = call.Text(2);
    if (!call.Store().ProfileExists(user))
        return call.Error(errorCode, "CPF2204", {user});
    const int usage = HostProfiles::FunctionUsage(call.Store(), function, user);
    if (usage < 0)
        return call.Error(errorCode, "CPF228A", {function});
    if (!call.Bytes(0).empty())
        call.Bytes(0)[0] = usage == 1 ? '\xF2' : '\xF1'; // EBCDIC 2 and 1
    return {};
}
// One USRA0100 entry: the authority as the host names it and the specific authorities it
// holds (a list of specific ones as itself, "USER DEF").
std::string AuthorizedUserEntry(const std::string& user, const std::string& authority, bool listManagement)
{
    using namespace hostfmt;
    std::string entry(USRA0100::kEntrySize, '\0');
    HostBytes::PutText(entry, 0, USRA0100::kEntrySize, "");
    const bool specific = authority.find(' ') != std::string::npos;
    HostBytes::Put(entry, USRA0100::User, user);
    HostBytes::Put(entry, USRA0100::ObjectAuthority, specific ? std::string("USER DEF") : authority);
    const auto holds = [&](const char* part)
    {
        if (specific)
            return HeldInList(authority, part);
        const std::string name = part;
        if (authority == "*ALL")
            return true;
        if (authority == "*CHANGE")
            return name == "*OBJOPR" || name == "*READ" || name == "*ADD" || name == "*UPD" || name == "*DLT" ||
                   name == "*EXECUTE";
        if (authority == "*USE")
            return name == "*OBJOPR" || name == "*READ" || name == "*EXECUTE";
        return false;
    };
    const std::pair<hostfmt::Field, const char*> parts[] = {
        {USRA0100::ObjectOperational, "*OBJOPR"}, {USRA0100::ObjectManagement, "*OBJMGT"},
        {USRA0100::ObjectExistence, "*OBJEXIST"}, {USRA0100::DataRead, "*READ"},
        {USRA0100::DataAdd, "*ADD"},             {USRA0100::DataUpdate, "*UPD"},
        {USRA0100::DataDelete, "*DLT"},          {USRA0100::DataExecute, "*EXECUTE"},
        {USRA0100::ObjectAlter, "*OBJALTER"},    {USRA0100::ObjectReference, "*OBJREF"}};
    for (const auto& [field, part] : parts)
        if (holds(part))
            HostBytes::Put(entry, field, "Y");
    if (listManagement)
        HostBytes::Put(entry, USRA0100::ListManagement, "Y");
    return entry;
}

CommandOutcome ListAuthorizedUsers(ProgramCall& call)
{
    // User space, format, qualified object, type, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    if (call.Text(1) != "USRA0100")
        return call.Error(errorCode, "CPF3C21", {call.Text(1)});
    const ClQualifiedName name = call.QualifiedName(2);
    const std::string type = call.Text(3);
    if (!CommandInterpreter::IsKnownObjectType(type))
        return call.Error(errorCode, "CPF3C31", {type});
    const std::string library = call.Commands().FindObject(name, type);
    if (library.empty())
        return call.Error(errorCode, "CPF9801", {name.name, name.library});
    const std::string objectLibrary = type == "*LIB" ? "QSYS" : library;
    const auto object = HostObjectDirectory::Find(call.Job(), objectLibrary, name.name, type);
    std::string owner = object ? object->owner : std::string("QSYS");
    // The owner's *ALL, the private authorities, then the public's (*CHANGE unless granted).
    std::vector<std::pair<std::string, std::string>> granted;
    if (type == "*AUTL")
    {
        HostSql lists(call.Job().db, "SELECT owner FROM hostsim_authorization_lists WHERE name = ?");
        lists.Bind(1, name.name);
        if (lists.Step())
            owner = lists.Text(0);
        HostSql users(call.Job().db,
                      "SELECT user, authority FROM hostsim_authorization_list_users WHERE list = ? ORDER BY user");
        users.Bind(1, name.name);
        while (users.Step())
            granted.emplace_back(users.Text(0), users.Text(1));
    }
    else
        granted = HostObjectDirectory::PrivateAuthorities(call.Store(), objectLibrary, name.name, type);
    HostUserSpaces::ListContent list{"USRA0100", "QSYLUSRA", std::string(hostfmt::USRA0100::kHeaderSize, '\0'), {},
                                     hostfmt::USRA0100::kEntrySize};
    const bool authorizationList = type == "*AUTL";
    list.entries.push_back(AuthorizedUserEntry(owner, "*ALL", authorizationList));
    std::string publicAuthority = "*CHANGE";
    for (const auto& [user, authority] : granted)
        if (user == "*PUBLIC")
            publicAuthority = authority;
        else if (user != owner)
            list.entries.push_back(AuthorizedUserEntry(user, authority, false));
    list.entries.push_back(AuthorizedUserEntry("*PUBLIC", publicAuthority, false));
    std::string& header = list.headerSection;
    HostBytes::PutText(header, 0, header.size(), "");
    HostBytes::Put(header, hostfmt::USRA0100::HeaderObject, name.name);
    HostBytes::Put(header, hostfmt::USRA0100::HeaderLibrary, objectLibrary);
    HostBytes::Put(header, hostfmt::USRA0100::HeaderType, type);
    HostBytes::Put(header, hostfmt::USRA0100::HeaderOwner, owner);
    HostBytes::Put(header, hostfmt::USRA0100::HeaderPrimaryGroup, "*NONE");
    HostBytes::Put(header, hostfmt::USRA0100::HeaderAuthorizationList, "*NONE");
    return HostUserSpaces::WriteList(call, 0, list, errorCode);
}
} // namespace

void RegisterAuthorityPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QSYCUSRA", CheckUserAuthority);
    table.AddProgram("QSYS", "QSYCUSRS", CheckUserSpecialAuthority);
    table.AddProgram("QSYS", "QSYCKUFU", CheckUserFunctionUsage);
    table.AddProgram("QSYS", "QSYLUSRA", ListAuthorizedUsers);
}
