#pragma once
// The database files and integrated-file-system objects the host's jobs have open, by job
// number, kept in the host's state: a new host's console job has its set, the control verb
// "jobfiles" gives or takes a job's; a job given none has none open.
#include <cstdint>
#include <string>
#include <vector>

class HostStore;

struct HostOpenFile
{
    std::string file;
    std::string library;
    std::string member; // or the device of a device file
    std::string type;   // PF, LF, PRTF, DSPF ...
    std::string format;
    std::string activationGroup = "*DFTACTGRP";
    int32_t groupNumber = 1;
    char option = '0'; // '0' input, '1' output, '2' update
    int32_t writes = 0;
    int32_t reads = 0;
    int32_t otherIo = 0;
    int32_t relativeRecord = 0;
    int32_t sharedOpens = 0;
};

struct HostIfsReference
{
    std::string path;
    int32_t typeCode = 0; // the file system: 0 root, 4 QSYS.LIB ...
    int mode = -1;        // the access and share flag set (0 to 19), -1 none
    bool currentDirectory = false;
    bool rootDirectory = false;
    bool saveLock = false;
    bool attributeLock = false;
    std::string checkedOutBy; // empty: not checked out
};

// What the host keeps of a job's activity ("files", "stack") by job number: a kind and a
// count of levels. Kind "none" forgets it; an activity not kept reads as "".
namespace HostJobActivity
{
bool Set(HostStore& store, const std::string& number, const std::string& activity, const std::string& kind,
         int64_t levels);
std::string KindOf(HostStore& store, const std::string& number, const std::string& activity, int64_t* levels);
} // namespace HostJobActivity

namespace HostJobFiles
{
// "mixed": open files of every kind and references of every kind; "none": none again. False
// for another kind.
bool Set(HostStore& store, const std::string& number, const std::string& kind);
std::vector<HostOpenFile> OpenFilesOf(HostStore& store, const std::string& number);
std::vector<HostIfsReference> ReferencesOf(HostStore& store, const std::string& number);
} // namespace HostJobFiles
