#pragma once
// The host's jobs and their spooled files in the state file. A server job is entered
// when it starts; when it ends its job log becomes a spooled file and the job waits on
// the output queue (*OUTQ) until its last spooled file is deleted.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HostStore;

struct HostJobRecord
{
    std::string name;
    std::string user;
    std::string number;
    std::string type = "B"; // A, B, I, M, R, S, W, X ...
    std::string subtype = " ";
    std::string subsystem; // qualified, 20 characters
    std::string status = "*ACTIVE";
    std::string functionType = " ";
    std::string functionName;
    std::string currentUser;
    std::string entered; // CYYMMDDHHMMSS
    std::string ended;
    int endCode = 0;
    int ccsid = 37;

    // Name, user and number padded to 10, 10 and 6.
    std::string Qualified() const;
};

struct HostSpooledFile
{
    std::string jobName;
    std::string jobUser;
    std::string jobNumber;
    std::string file;
    int number = 1;
    std::string outputQueue = "QPRINT";
    std::string outputQueueLibrary = "QGPL";
    std::string userData;
    std::string formType = "*STD";
    int status = 1;      // 1 ready
    std::string created; // CYYMMDDHHMMSS
    int pages = 1;
    std::string data;
    // The current user of the job that made it; empty: the job's user.
    std::string owner;
};

namespace HostJobTable
{
// The parts of a qualified job (26 characters), trimmed.
bool SplitQualified(const std::string& qualified, std::string& name, std::string& user, std::string& number);
void Start(HostStore& store, const HostJobRecord& job);
// The daemon's time as CYYMMDDHHMMSS.
std::string NowText();
// The job log goes to QEZJOBLOG as QPJOBLOG; an empty one is not written. A job that ends
// without spooled files, or detached from them, leaves the job table.
void End(HostStore& store, const std::string& qualified, int endCode, const std::string& jobLog,
         bool detachSpooledFiles = false);
std::optional<HostJobRecord> Find(HostStore& store, const std::string& name, const std::string& user,
                                  const std::string& number);
std::vector<HostJobRecord> List(HostStore& store);
uint32_t HighestNumber(HostStore& store);

bool AddSpooledFile(HostStore& store, HostSpooledFile file);
// The spooled files of one job (qualified), or of every job when it is empty; user selects
// by owner; an empty user, queue, form type or user data selects all.
std::vector<HostSpooledFile> SpooledFiles(HostStore& store, const std::string& qualifiedJob, const std::string& user,
                                          const std::string& outputQueue, const std::string& formType,
                                          const std::string& userData);
// number -1: the last of that name. False when there is no such file.
bool DeleteSpooledFile(HostStore& store, const std::string& qualifiedJob, const std::string& file, int number);
} // namespace HostJobTable
