#pragma once
// The programs and service programs of the simulated host, by library: each family of
// host APIs registers its own in a file of its own (a register function below, called
// once when the table is built). A program without a handler exists as an object but
// answers program calls with an escape message.
#include "CommandInterpreter.h"

#include <functional>
#include <string>
#include <vector>

class ProgramCall;
class HostStore;
struct HostJob;
struct HostProgramCopy;

using HostProgramHandler = std::function<CommandOutcome(ProgramCall& call)>;

struct HostProgramEntry
{
    std::string library;
    std::string name;
    std::string type; // *PGM or *SRVPGM
    HostProgramHandler handler;
    // From 1: the program came with that server build (QZKMGUI/QZKMBLDLVL); older builds lack it.
    long minimumBuild = 0;
};

class HostProgramTable
{
public:
    // The host's table, built on first use.
    static const HostProgramTable& Host();

    void AddProgram(const std::string& library, const std::string& name, HostProgramHandler handler);
    // A server library program that came with the build.
    void AddServerProgram(const std::string& name, HostProgramHandler handler, long minimumBuild);
    void AddServiceProgram(const std::string& library, const std::string& name);
    const HostProgramEntry* Find(const std::string& library, const std::string& name, const std::string& type) const;
    // As Find, and the job's and the host's duplicates, which run the entry they were made from;
    // a program of a later server build than the host's is missing.
    const HostProgramEntry* Find(HostJob& job, const std::string& library, const std::string& name,
                                 const std::string& type) const;
    // The host's duplicates in its libraries (QTEMP's are the job's).
    static std::vector<HostProgramCopy> Copies(HostStore& store);
    // A duplicate of an entry or of a duplicate; false when the target exists or the source does not.
    bool Duplicate(HostJob& job, const std::string& fromLibrary, const std::string& fromName, const std::string& type,
                   const std::string& toLibrary, const std::string& toName) const;
    const std::vector<HostProgramEntry>& Entries() const { return m_entries; }

private:
    std::vector<HostProgramEntry> m_entries;
};

// QZKMGUI/QZKMCKQSYS's work on a library list: the user libraries above QSYS go, unless
// the data area QZKMGUI/QZKMCKQSYS says '0'.
void RemoveUserLibrariesAboveQsys(HostStore& store, std::vector<std::string>& libraryList);

// The families, each in its own file.
void RegisterProductPrograms(HostProgramTable& table);       // QZKMGUI's programs
void RegisterJobPrograms(HostProgramTable& table);           // job information and job lists
void RegisterMessagePrograms(HostProgramTable& table);       // message descriptions
void RegisterObjectPrograms(HostProgramTable& table);        // object descriptions, system values, data areas
void RegisterUserSpacePrograms(HostProgramTable& table);     // user spaces in QTEMP
void RegisterDatabaseFilePrograms(HostProgramTable& table);  // record formats, fields and short names
void RegisterSpooledFilePrograms(HostProgramTable& table);   // spooled file lists
void RegisterConfigurationPrograms(HostProgramTable& table); // ASPs and hardware resources
void RegisterCollectorPrograms(HostProgramTable& table);     // service-program procedures
void RegisterDiskMappingPrograms(HostProgramTable& table); // home directories and the disk correlation
void RegisterSoftwarePrograms(HostProgramTable& table);      // products, licences, PTFs and PTF groups
void RegisterLockPrograms(HostProgramTable& table);          // object locks
void RegisterCallStackPrograms(HostProgramTable& table);     // call stacks of jobs
void RegisterJobFilePrograms(HostProgramTable& table);       // the files, IFS objects and locks of jobs
void RegisterDateTimePrograms(HostProgramTable& table);      // date and time conversion
void RegisterSqlCheckPrograms(HostProgramTable& table);     // the SQL syntax check
void RegisterMemberPrograms(HostProgramTable& table);        // member lists and descriptions
void RegisterMemberCopyProgram(HostProgramTable& table);     // a member into a user space
void RegisterJobQueuePrograms(HostProgramTable& table);      // job descriptions and job queues
void RegisterAuthorityPrograms(HostProgramTable& table);     // object authorities of users
void RegisterSaveFilePrograms(HostProgramTable& table);      // what save files hold
void RegisterCacheBatteryProgram(HostProgramTable& table);   // the cache battery report QSMBTTCC
void RegisterSchedulePrograms(HostProgramTable& table);    // job schedule entries
void RegisterToolsPrograms(HostProgramTable& table);         // the support tools of QZGTOOLS
void RegisterTraceCollectorPrograms(HostProgramTable& table); // the trace collector's end by events
void RegisterMonitorPrograms(HostProgramTable& table);       // ROVADEZ's monitor programs
void RegisterPexPrograms(HostProgramTable& table);           // PEX session information
void RegisterProgramListPrograms(HostProgramTable& table);   // object lists and ILE program lists
// The device descriptions of independent pools and their status.
void RegisterDeviceDescriptionProgram(HostProgramTable& table);   // QDCRDEVD
void RegisterConfigurationStatusProgram(HostProgramTable& table); // QDCRCFGS
void RegisterIleInformationPrograms(HostProgramTable& table);     // ILE retrieve and list APIs
void RegisterClassPrograms(HostProgramTable& table);              // QWCRCLSI over the job classes
void RegisterServerConfigProgram(HostProgramTable& table);        // QZKMGUI/GETSRVCFG
