#pragma once
// The host's Java virtual machines: the table function JVM_INFO() in QSYS2, one row per
// active job that runs a JVM, from the job table and the JVM table of the host's state.
#include <cstdint>
#include <optional>
#include <string>

class HostStore;

struct HostJvm
{
    std::string name;
    std::string user;
    std::string number;
    std::string started; // host timestamp text
    std::string gcPolicy;
    std::string javaHome;
    std::string userDirectory;
    int64_t processId = 0;
    int64_t bitMode = 64;
    int64_t threads = 0;
    int64_t properties = 0;
    int64_t initialHeapKb = 0;
    int64_t currentHeapKb = 0;
    int64_t inUseHeapKb = 0;
    int64_t maxHeapKb = 0;
    int64_t mallocKb = 0;
    int64_t jitKb = 0;
    int64_t sharedClassKb = 0;
    int64_t gcCycles = 0;
    int64_t gcTimeMs = 0;
};

namespace HostJvms
{
// The JVM of a job that is active on the host; none for a job that runs no JVM or is not active.
std::optional<HostJvm> OfActiveJob(HostStore& store, const std::string& name, const std::string& user,
                                   const std::string& number);
} // namespace HostJvms

void RegisterJvmInfoTableFunction();
