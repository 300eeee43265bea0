#pragma once
// Submitted jobs in the state file: a batch job waits on its job queue (status *JOBQ)
// until its scheduled time has come, its queue is released and its subsystem active;
// then it runs (*ACTIVE) and ends on the output queue (*OUTQ) with its job log.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HostStore;

struct HostBatchJob
{
    std::string name;
    std::string user;
    std::string number;
    std::string command;
    std::string jobQueueLibrary;
    std::string jobQueue;
    int64_t scheduled = 0; // seconds since 1970; 0 runs when the queue lets it
    std::vector<std::string> libraryList;
    std::string currentLibrary;
    int logLevel = 4;
    int logSeverity = 0;
    std::string logText = "*SECLVL";
    std::string logClPrograms = "*NO";
    std::string inquiryReply = "*RQD";
    int runPriority = 50;
    std::string jobPriority = "5";
    std::string outputQueueLibrary = "QGPL";
    std::string outputQueue = "QPRINT";
    std::string routingData = "QCMDB";
    bool detachSpooledFiles = false; // SPLFACN(*DETACH): the job leaves the system when it ends
    std::string aspGroup;            // INLASPGRP; empty: none
    std::string submitter;           // qualified job
    std::string subsystem; // of the queue, qualified (20)

    std::string Qualified() const;
};

// The job attributes CHGJOB changes.
struct HostJobChange
{
    std::optional<int> logLevel;
    std::optional<int> logSeverity;
    std::optional<std::string> logText;
    std::optional<std::string> logClPrograms;
    std::optional<std::string> inquiryReply;
    std::optional<int> runPriority;
    std::optional<std::string> jobPriority;
    std::optional<std::string> outputQueueLibrary;
    std::optional<std::string> outputQueue;
};

namespace HostBatchJobs
{
// Enters the job in the job table on its queue.
bool Submit(HostStore& store, const HostBatchJob& job);
std::optional<HostBatchJob> Find(HostStore& store, const std::string& qualified);
// Jobs of a user still waiting on a queue.
int QueuedOf(HostStore& store, const std::string& user);
// Whether any job waits on a job queue: a read, where taking the ready ones writes.
bool AnyWaiting(HostStore& store);
// The waiting jobs whose time has come on a released queue of an active subsystem, each
// marked *ACTIVE in the same change so that it runs once.
std::vector<HostBatchJob> TakeReady(HostStore& store, int64_t now);
// A job still on its queue leaves it; false when it is not waiting.
bool RemoveFromQueue(HostStore& store, const std::string& qualified, const std::string& jobLog);
// The jobs waiting on a queue leave it; how many did.
int ClearQueue(HostStore& store, const std::string& library, const std::string& name);
bool Change(HostStore& store, const std::string& qualified, const HostJobChange& change);
} // namespace HostBatchJobs
