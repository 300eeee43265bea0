#pragma once
// What a host job carries for its commands and program calls: the qualified job name,
// its user, its connection to the libraries database (with its own QTEMP), its library
// list and its CCSID, the user spaces and data areas in its QTEMP and its open lists; all of them end
// with the job.
#include "HostObjectTable.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
class HostStore;

struct HostUserSpace
{
    std::string bytes;
    bool extendible = false;
    char initialValue = 0;
    std::string extendedAttribute;
    std::string text;
};

// A program duplicated by CRTDUPOBJ: it runs the program table's entry it was made from.
struct HostProgramCopy
{
    std::string library;
    std::string name;
    std::string type; // *PGM or *SRVPGM
    std::string fromLibrary;
    std::string fromName;
    int64_t created = 0;
};

// The records of an open list, kept until the list is closed.
struct HostOpenList
{
    std::string records;
    int32_t count = 0;
    int32_t recordLength = 0;
};

// A spooled file opened by QSPOPNSP: its print data's buffers and the next one to read.
struct HostOpenSpooledFile
{
    std::vector<std::string> buffers;
    size_t next = 0;
    int32_t buffersPerRead = 1;
};

class JobDatabase;

struct HostJob
{
    HostStore* store = nullptr;
    sqlite3* db = nullptr;
    std::string name;   // 10 characters
    std::string user;   // 10 characters
    std::string number; // 6 digits
    // The profile the job does its work as when it is not the job's user: a server job runs
    // as QUSER for the user signed on to it. Empty: the job's user.
    std::string currentUser;
    std::vector<std::string> libraryList{"QSYS", "QSYS2", "QUSRSYS", "QGPL", "QTEMP"};
    int ccsid = 37;
    std::map<std::string, HostUserSpace> userSpaces; // by name, in QTEMP
    std::map<std::string, HostDataArea> dataAreas;   // by name, in QTEMP
    std::vector<HostProgramCopy> qtempPrograms;      // programs duplicated into QTEMP
    std::map<int32_t, HostOpenList> openLists;       // by request handle
    int32_t nextListHandle = 1;
    std::map<int32_t, HostOpenSpooledFile> openSpooledFiles; // by handle
    int32_t nextSpooledFileHandle = 1;
    std::vector<std::string> log; // the job log's lines
    // The job's ASP group (SETASPGRP): the device of its primary pool; empty: none.
    std::string aspGroup;
    // The job's environment variables (ADDENVVAR LEVEL(*JOB)), which QSH reads.
    std::map<std::string, std::string> environment;
    // The job's database file overrides (OVRDBF): file name to LIB/FILE.
    std::map<std::string, std::string> fileOverrides;
    // Set while the job is to end (ENDJOB of a batch job); null for jobs that cannot be ended so.
    const std::atomic<bool>* ending = nullptr;
    // The SQL session the job's commands run their statements in (QZKMGUI/QRUNSQL), opened by
    // the first: its QTEMP lasts as long as the job.
    std::shared_ptr<JobDatabase> sqlSession;

    std::string Qualified() const { return name + user + number; }
    // The profile that owns what the job creates and whose authority its work is checked
    // against, as given (possibly blank-padded).
    const std::string& ActingUser() const { return currentUser.empty() ? user : currentUser; }
    // The job's EBCDIC code page for text it writes.
    int CodePage() const { return ccsid == 500 ? 500 : 37; }
};
