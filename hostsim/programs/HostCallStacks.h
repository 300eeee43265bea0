#pragma once
// The call stacks of the host's jobs, kept in the host's state by job number: what a new host's
// Java job has or the control verb "callstack" gave a job, else the one level a running job's
// program makes.
#include <string>
#include <vector>

class HostStore;
struct HostThread;

struct HostCallLevel
{
    // "STKE0100" program, "STKE0200" PASE, "STKE0300" LIC, "STKE0400" Java, or another name.
    std::string format = "STKE0100";
    std::string program;
    std::string library;
    std::string module;
    std::string moduleLibrary;
    std::string procedure;
    std::vector<std::string> statements;
    int model = 0; // 0 ILE, else OPM
    std::string boundary = "0";
    std::string directory; // PASE
    int line = 0;
    std::string address = std::string(8, '\0');
    int offset = 0;
    std::string bits = "0"; // PASE: "0" 64-bit
    std::string signature;  // Java
};

namespace HostCallStacks
{
// "deep N": N program levels; "mixed": one level of every kind and one of an unknown format;
// "none": the job's own again. False for another kind.
bool Set(HostStore& store, const std::string& number, const std::string& kind, int count);
std::vector<HostCallLevel> Of(HostStore& store, const std::string& number, const std::string& program);
// A secondary thread's stack: the program it runs, in the procedure and statement it waits at.
std::vector<HostCallLevel> OfThread(const HostThread& thread);
} // namespace HostCallStacks
