#pragma once
// The one list of the host's objects, whatever keeps their data: libraries and database
// files in the libraries database, data areas, subsystems, job descriptions, job queues
// and management collections in the state file, programs in the program table, user
// spaces in the job's QTEMP and each PEX session's in QUSRSYS. Owners and private authorities of objects whose data does
// not keep them live in the state file beside them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HostStore;
struct HostJob;

struct HostObjectInfo
{
    std::string library; // QSYS for a library
    std::string name;
    std::string type; // *LIB, *FILE, ...
    std::string attribute;
    std::string owner = "QSYS";
    std::string text;
    // Seconds since 1970 on the host's clock; the host's installation for objects it came with.
    int64_t created = 0;
    int64_t changed = 0;
    int64_t size = 0; // bytes
};

struct HostJobDescription
{
    std::string library;
    std::string name;
    std::string user;
    std::string jobQueueLibrary;
    std::string jobQueue;
    std::string jobPriority;
    std::string outputQueueLibrary;
    std::string outputQueue;
    int logLevel = 4;
    int logSeverity = 0;
    std::string logText;
    std::string logClPrograms;
    std::string inquiryReply;
    std::string routingData;
    std::string libraryList; // blank-separated; empty: the system's user part
    std::string text;
};

struct HostJobQueue
{
    std::string library;
    std::string name;
    std::string subsystemLibrary;
    std::string subsystem;
    bool held = false;
    int maxActive = 1;
    int sequence = 10;
    std::string text;
};

namespace HostObjectDirectory
{
// The object types the directory knows.
const std::vector<std::string>& Types();
bool IsType(const std::string& type);
// Objects of a library ("*ALL": every library), by name (exact, generic "AB*" or *ALL)
// and type (*ALL or one).
std::vector<HostObjectInfo> List(HostJob& job, const std::string& library, const std::string& name,
                                 const std::string& type);
std::optional<HostObjectInfo> Find(HostJob& job, const std::string& library, const std::string& name,
                                   const std::string& type);
bool MatchesName(const std::string& pattern, const std::string& name);

// The key type the state file keeps an object's owner and times under (*SAVF for a save file).
std::string StateType(const HostObjectInfo& object);
// Creation (which is also a change) and change of objects whose data keeps no times; a
// database file's times are its members'.
// createdAt: when a restored object was made (0: now).
void NoteCreated(HostStore& store, const std::string& library, const std::string& name, const std::string& stateType,
                 int64_t createdAt = 0);
void NoteChanged(HostStore& store, const std::string& library, const std::string& name, const std::string& stateType);
// When the host was installed: the times of the objects it came with.
int64_t InstalledAt(HostStore& store);

// Owners: files and libraries keep theirs in the libraries database, other objects here.
bool SetOwner(HostJob& job, const HostObjectInfo& object, const std::string& owner);

// A user's private authority to an object ("*ALL", "*CHANGE", "*USE", "*EXCLUDE"); empty
// when the user has none.
std::string PrivateAuthority(HostStore& store, const std::string& library, const std::string& name,
                             const std::string& type, const std::string& user);
std::vector<std::pair<std::string, std::string>> PrivateAuthorities(HostStore& store, const std::string& library,
                                                                    const std::string& name, const std::string& type);
// Whether the user may use the file: no private *EXCLUDE authority keeps it from it.
bool MayUse(HostStore& store, const std::string& library, const std::string& file, const std::string& user);
// Whether the user may call the program: no private *EXCLUDE authority keeps it from it.
bool MayCall(HostStore& store, const std::string& library, const std::string& program, const std::string& user);
bool GrantAuthority(HostStore& store, const std::string& library, const std::string& name, const std::string& type,
                    const std::string& user, const std::string& authority);
bool RevokeAuthority(HostStore& store, const std::string& library, const std::string& name, const std::string& type,
                     const std::string& user);

std::optional<HostJobDescription> FindJobDescription(HostStore& store, const std::string& library,
                                                     const std::string& name);
std::optional<HostJobQueue> FindJobQueue(HostStore& store, const std::string& library, const std::string& name);
bool SetJobQueueHeld(HostStore& store, const std::string& library, const std::string& name, bool held);
// The queue deleted in one change of the state, unless an active subsystem has it allocated
// or jobs wait or run from it.
enum class JobQueueDeletion
{
    Deleted,
    NotFound,
    SubsystemActive,
    HasJobs
};
JobQueueDeletion DeleteJobQueue(HostStore& store, const std::string& library, const std::string& name);
} // namespace HostObjectDirectory
