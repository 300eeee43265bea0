#include "HostJobFiles.h"

#include <map>
#include <mutex>

namespace
{
struct JobFiles
{
    std::vector<HostOpenFile> files;
    std::vector<HostIfsReference> references;
};

std::mutex g_filesLock;
std::map<std::string, JobFiles> g_jobFiles;

HostOpenFile File(const char* file, const char* library, const char* member, const char* type, const char* format)
{
    HostOpenFile open;
    open.file = file;
    open.library = library;
    open.member = member;
    open.type = type;
    open.format = format;
    return open;
}

HostIfsReference Reference(const char* path, int32_t typeCode, int mode)
{
    HostIfsReference reference;
    reference.path = path;
    reference.typeCode = typeCode;
    reference.mode = mode;
    return reference;
}

JobFiles Mixed()
{
    JobFiles mixed;
    HostOpenFile orders = File("QAZKMCOLS", "QUSRSYS", "QAZKMCOLS", "PF", "QAZKMCOLR");
    orders.reads = 42;
    orders.relativeRecord = 17;
    orders.otherIo = 3;
    mixed.files.push_back(orders);
    HostOpenFile history = File("ORDHIST", "APPLIB", "ORDHIST", "LF", "HISTREC");
    history.activationGroup = "APPGRP";
    history.groupNumber = 5;
    history.option = '1';
    history.writes = 12;
    history.sharedOpens = 2;
    mixed.files.push_back(history);
    HostOpenFile print = File("QPRINT", "QSYS", "PRT01", "PRTF", "QPRINT");
    print.option = '2';
    mixed.files.push_back(print);

    HostIfsReference home = Reference("/home/TESTUSER", 0, 0);
    home.currentDirectory = true;
    mixed.references.push_back(home);
    HostIfsReference report = Reference("/home/a b/report.txt", 0, 10);
    report.saveLock = true;
    mixed.references.push_back(report);
    HostIfsReference source = Reference("/QSYS.LIB/QGPL.LIB/QCLSRC.FILE", 4, 15);
    source.checkedOutBy = "TESTUSER";
    source.attributeLock = true;
    mixed.references.push_back(source);
    HostIfsReference odd = Reference("/dev/null", 13, -1);
    odd.rootDirectory = true;
    mixed.references.push_back(odd);
    mixed.references.push_back(Reference("/tmp/plain.log", 1, -1));
    return mixed;
}
} // namespace

namespace HostJobFiles
{
bool Set(const std::string& number, const std::string& kind)
{
    if (kind != "mixed" && kind != "none")
        return false;
    std::lock_guard<std::mutex> guard(g_filesLock);
    if (kind == "none")
        g_jobFiles.erase(number);
    else
        g_jobFiles[number] = Mixed();
    return true;
}

std::vector<HostOpenFile> OpenFilesOf(const std::string& number)
{
    std::lock_guard<std::mutex> guard(g_filesLock);
    const auto found = g_jobFiles.find(number);
    return found == g_jobFiles.end() ? std::vector<HostOpenFile>() : found->second.files;
}

std::vector<HostIfsReference> ReferencesOf(const std::string& number)
{
    std::lock_guard<std::mutex> guard(g_filesLock);
    const auto found = g_jobFiles.find(number);
    return found == g_jobFiles.end() ? std::vector<HostIfsReference>() : found->second.references;
}
} // namespace HostJobFiles
