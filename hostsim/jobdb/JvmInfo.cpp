#include "JvmInfo.h"

#include "HostJob.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <cstdio>
#include <iterator>
#include <mutex>
#include <vector>

namespace
{
const char* const kJvmColumns =
    "SELECT name, user, number, started, gc_policy, java_home, user_dir, process_id, bit_mode, java_threads, "
    "properties, initial_heap_kb, current_heap_kb, in_use_heap_kb, max_heap_kb, malloc_kb, jit_kb, shared_class_kb, "
    "gc_cycles, gc_time_ms FROM jvms";

HostJvm ReadJvm(const HostSql& row)
{
    HostJvm jvm;
    jvm.name = row.Text(0);
    jvm.user = row.Text(1);
    jvm.number = row.Text(2);
    jvm.started = row.Text(3);
    jvm.gcPolicy = row.Text(4);
    jvm.javaHome = row.Text(5);
    jvm.userDirectory = row.Text(6);
    int64_t* const numbers[] = {&jvm.processId,     &jvm.bitMode,       &jvm.threads,       &jvm.properties,
                                &jvm.initialHeapKb, &jvm.currentHeapKb, &jvm.inUseHeapKb,   &jvm.maxHeapKb,
                                &jvm.mallocKb,      &jvm.jitKb,         &jvm.sharedClassKb, &jvm.gcCycles,
                                &jvm.gcTimeMs};
    for (size_t i = 0; i < std::size(numbers); ++i)
        *numbers[i] = row.Int(static_cast<int>(7 + i));
    return jvm;
}

// The JVMs whose jobs are active, in job table order.
std::vector<HostJvm> ActiveJvms(HostStore& store)
{
    std::vector<HostJvm> jvms;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, (std::string(kJvmColumns) + " ORDER BY number").c_str());
                        while (rows.Step())
                            jvms.push_back(ReadJvm(rows));
                        return true;
                    });
    std::vector<HostJvm> active;
    for (HostJvm& jvm : jvms)
        if (const auto job = HostJobTable::Find(store, jvm.name, jvm.user, jvm.number); job && job->status == "*ACTIVE")
            active.push_back(std::move(jvm));
    return active;
}

bool JvmInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    if (!call.arguments.empty())
    {
        failure = "SQL0170: The number of arguments for function JVM_INFO in QSYS2 is not valid.";
        return false;
    }
    sqlite3* db = job.db;
    const std::string create =
        "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
        "(JOB_NAME VARCHAR(28), JOB_NAME_SHORT VARCHAR(10), JOB_USER VARCHAR(10), JOB_NUMBER VARCHAR(6), "
        "START_TIME TIMESTAMP, ACCUM_GC_TIME BIGINT, GC_CYCLE_NUMBER INTEGER, GC_POLICY_NAME VARCHAR(30), "
        "PROCESS_ID INTEGER, BIT_MODE INTEGER, JAVA_THREAD_COUNT INTEGER, NUM_CURRENT_PROPERTIES INTEGER, "
        "INITIAL_THREAD_TASKCOUNT VARCHAR(16), JAVA_HOME VARCHAR(1024), USER_DIR VARCHAR(1024), INITIAL_HEAP_SIZE "
        "BIGINT, CURRENT_HEAP_SIZE BIGINT, IN_USE_HEAP_SIZE BIGINT, MAX_HEAP_SIZE BIGINT, MALLOC_MEMORY_SIZE BIGINT, "
        "JIT_MEMORY_SIZE BIGINT, SHARED_CLASS_SIZE BIGINT)";
    if (!HostSqlExec(db, create.c_str(), failure))
        return false;
    const std::string fill = "INSERT INTO " + tempTable +
                             " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
                             "?19, ?20, ?21, ?22)";
    for (const HostJvm& jvm : ActiveJvms(*job.store))
    {
        char taskCount[17];
        std::snprintf(taskCount, sizeof taskCount, "%016llX", static_cast<unsigned long long>(jvm.processId) << 8);
        HostSql insert(db, fill.c_str());
        insert.Bind(1, jvm.number + "/" + jvm.user + "/" + jvm.name)
            .Bind(2, jvm.name)
            .Bind(3, jvm.user)
            .Bind(4, jvm.number)
            .Bind(5, jvm.started)
            .Bind(6, jvm.gcTimeMs)
            .Bind(7, jvm.gcCycles)
            .Bind(8, jvm.gcPolicy)
            .Bind(9, jvm.processId)
            .Bind(10, jvm.bitMode)
            .Bind(11, jvm.threads)
            .Bind(12, jvm.properties)
            .Bind(13, std::string(taskCount))
            .Bind(14, jvm.javaHome)
            .Bind(15, jvm.userDirectory)
            .Bind(16, jvm.initialHeapKb)
            .Bind(17, jvm.currentHeapKb)
            .Bind(18, jvm.inUseHeapKb)
            .Bind(19, jvm.maxHeapKb)
            .Bind(20, jvm.mallocKb)
            .Bind(21, jvm.jitKb)
            .Bind(22, jvm.sharedClassKb);
        if (!insert.Run())
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}
} // namespace

namespace HostJvms
{
std::optional<HostJvm> OfActiveJob(HostStore& store, const std::string& name, const std::string& user,
                                   const std::string& number)
{
    for (HostJvm& jvm : ActiveJvms(store))
        if (jvm.name == name && jvm.user == user && jvm.number == number)
            return std::move(jvm);
    return std::nullopt;
}
} // namespace HostJvms

void RegisterJvmInfoTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QSYS2/JVM_INFO"] = JvmInfo; });
}
