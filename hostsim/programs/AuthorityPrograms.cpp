// QSYCUSRA: whether a user has the authorities asked for to an object, from the object
// directory's private authorities. A user without a private authority has the public
// *CHANGE; *EXCLUDE takes every authority away; *ALLOBJ special authority holds them all.
// QSYCUSRS: whether a user holds special authorities; QSYCKUFU: whether a user may use a
// registered function.
#include "HostBytes.h"
#include "HostObjectDirectory.h"
#include "HostProfiles.h"
#include "HostProgramTable.h"
#include "HostStore.h"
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
    const std::string user = call.Text(1);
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
} // namespace

void RegisterAuthorityPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QSYCUSRA", CheckUserAuthority);
    table.AddProgram("QSYS", "QSYCUSRS", CheckUserSpecialAuthority);
    table.AddProgram("QSYS", "QSYCKUFU", CheckUserFunctionUsage);
}
