#pragma once
// The rows of the job-wait collector's files (all but the run information) of one demo
// collection: its threads and tasks, their waits and call stacks, interval by interval.
#include "DemoRows.h"

#include <string>
#include <vector>

namespace DemoRowModel
{
class RowWriter;
}

// A named object a thread waits on.
struct DemoWaitObject
{
    std::string name;
    std::string library;
    std::string type;    // object type, hexadecimal
    std::string segment; // segment type, hexadecimal
};

// A thread or task of a demo job-wait collection.
struct DemoJobWaitThread
{
    int64_t taskCount = 0;
    int64_t initialTask = 0; // the task count of its job's initial thread
    std::string type;        // P, S or T
    std::string jobKey;      // 32 characters; a task's name
    int threadNumber = 0;    // 0 for a task
    std::string user;
    int pool = 2;
    int priority = 20;
    int originalPriority = 20;
    int firstInterval = 1; // absent before
    int waitBucket = 1;    // where it waits; 1 runs
    int64_t holder = 0;    // task count of the holder of what it waits on
    std::vector<int> stack; // procedures, innermost first
    DemoWaitObject object = {}; // what it waits on, blank when none
    std::vector<int> absent = {}; // intervals after the first without a sample of it
};

namespace DemoJobWaitRows
{
std::vector<DemoJobWaitThread> Threads(const DemoCollection& collection);
// The STACK bytes of levels: 32 bytes a level, the TBT address at +24.
std::string StackBytes(const std::vector<int>& levels);
// The TBT address of a procedure of the stacks.
std::string TbtAddress(int procedure);
bool Write(DemoRowModel::RowWriter& out, const std::string& file, const DemoCollection& collection);
} // namespace DemoJobWaitRows
