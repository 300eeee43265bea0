// The field tables of the host's job lists: job information, JVM jobs and active jobs
// with the perspectives of the active-jobs pane.
#include "FieldRegistry.h"

#include "VantrelPreferences.h"

#include <initializer_list>

namespace
{
struct JobColumn
{
    const char* column;
    const char* caption;
};

constexpr JobColumn kJobInfoColumns[] = {
    {"JBUSER", "Job user"},
    {"JBNBR", "Job number"},
    {"JOB_TYPE", "Job type"},
    {"JOB_TYPE_ENHANCED", "Job subtype"},
    {"JOB_STATUS", "Job status"},
    {"JOB_ENTERED_SYSTEM_TIME", "Date/time job entered system"},
    {"JOB_ACTIVE_TIME", "Date/time job started"},
    {"JOB_DESCRIPTION", "Job description"},
    {"JOB_QUEUE_NAME", "Job queue"},
    {"JOB_QUEUE_STATUS", "Job queue status"},
    {"OUTPUT_QUEUE_NAME", "Output queue"},
    {"JOB_END_SEVERITY", "Job end severity"},
    {"COMPLETION_STATUS", "Completion status"},
    {"JOB_END_REASON", "Job end reason"},
    {"JOB_SUBSYSTEM", "Subsystem"},
    {"SUBMITTER_JOB_NAME", "Submitter job name"},
    {"ROUTING_DATA", "Routing data"},
    {"MESSAGE_LOGGING_SEVERITY", "Message logging severity"},
    {"MESSAGE_LOGGING_TEXT", "Message logging text"},
    {"LOG_CL_PROGRAM_COMMANDS", "Log CL commands"},
    {"INQUIRY_MESSAGE_REPLY", "Inquiry message reply"},
    {"JOB_LOG_OUTPUT", "Job log output"},
    {"JOB_LOG_PENDING", "Job log pending"},
    {"CCSID", "CCSID"},
    {"COUNTRY_ID", "Country code"},
    {"SERVER_TYPE", "Server type"},
    {"JOB_ACCOUNTING_COE", "Job accounting code"},
};

constexpr JobColumn kJvmSqlColumns[] = {
    {"ACCUM_GC_TIME", "Accumulated GC time(ms)"},
    {"GC_CYCLE_NUMBER", "Last GC cycle #"},
    {"GC_POLICY_NAME", "GC policy name"},
    {"PROCESS_ID", "Process ID"},
    {"BIT_MODE", "Bit mode"},
    {"JAVA_THREAD_COUNT", "Java threads"},
    {"NUM_CURRENT_PROPERTIES", "Current properties"},
    {"INITIAL_THREAD_TASKCOUNT", "Initial thread taskcount"},
    {"JAVA_HOME", "Java home"},
    {"USER_DIR", "User directory"},
    {"INITIAL_HEAP_SIZE", "Initial heap size (KBs)"},
    {"CURRENT_HEAP_SIZE", "Current heap size (KBs)"},
    {"IN_USE_HEAP_SIZE", "In-use heap size (KBs)"},
    {"MAX_HEAP_SIZE", "Max heap size (KBs)"},
    {"MALLOC_MEMORY_SIZE", "Malloc memory size (KBs)"},
    {"JIT_MEMORY_SIZE", "JIT memory size (KBs)"},
    {"SHARED_CLASS_SIZE", "Shared class size (KBs)"},
};

// Perspectives 0 to 11 as bits: bit p set when perspective p shows the column.
constexpr unsigned Perspectives(std::initializer_list<int> numbers)
{
    unsigned mask = 0;
    for (int number : numbers)
        mask |= 1u << number;
    return mask;
}
constexpr unsigned kEvery = 0xFFFu;
constexpr unsigned kAboveZero = 0xFFEu;
constexpr unsigned kSevenToEleven = Perspectives({7, 8, 9, 10, 11});
constexpr unsigned kTempStorage = Perspectives({0, 1, 5}) | kSevenToEleven;
constexpr unsigned kQtemp = Perspectives({1, 5}) | kSevenToEleven;
constexpr unsigned kDiskTotals = Perspectives({0, 1, 3}) | kSevenToEleven;
constexpr unsigned kDiskDetail = Perspectives({1, 3, 11});
constexpr unsigned kInteractive = Perspectives({4, 11});
constexpr unsigned kPeakStorage = Perspectives({5, 11});
constexpr unsigned kLimits = Perspectives({2, 11});
constexpr unsigned kLocks = Perspectives({6, 11});
constexpr unsigned kPool = Perspectives({1, 11});
constexpr unsigned kOnlyEleven = Perspectives({11});

struct ActiveJobColumn
{
    const char* column;
    const char* caption;
    bool rightAligned;
    unsigned perspectives;
};

constexpr ActiveJobColumn kActiveJobColumns[] = {
    {"JBUSER", "Job user", false, kAboveZero},
    {"JBNBR", "Job number", false, kAboveZero},
    {"JOB_TYPE", "Job type", false, kEvery},
    {"ACTIVE_JOB_STATUS", "Active job status", false, kEvery},
    {"THREAD_COUNT", "Threads", true, kEvery},
    {"RUN_PRIORITY", "Priority", true, kEvery},
    {"CURUSER", "Current user", false, kEvery},
    {"ELAPSED_CPU_TIME", "Elapsed CPU time (ms)", true, kEvery},
    {"CPUPCT", "CPU %", true, kEvery},
    {"CPUTOT", "CPU time total (ms)", true, kEvery},
    {"TEMPORARY_STORAGE", "Temp storage (MBs)", true, kTempStorage},
    {"QTEMP_SIZE", "QTEMP size (MBs)", true, kQtemp},
    {"TOTAL_DISK_IO_COUNT", "Disk IO total", true, kDiskTotals},
    {"ELAPSED_TOTAL_DISK_IO_COUNT", "Elapsed disk IO", true, kDiskTotals},
    {"ELAPSED_ASYNC_DISK_IO_COUNT", "Elapsed async IO", true, kDiskDetail},
    {"ELAPSED_SYNC_DISK_IO_COUNT", "Elapsed sync IO", true, kDiskDetail},
    {"ELAPSED_PAGE_FAULT_COUNT", "Elapsed page faults", true, kDiskDetail},
    {"PAGE_FAULTS", "Page faults", true, kOnlyEleven},
    {"ELAPSED_TOTAL_RESPONSE_TIME", "Elapsed interactive total response time (ms)", true, kInteractive},
    {"ELAPSED_INTERACTION_COUNT", "Elapsed interactive transactions", true, kInteractive},
    {"TOTAL_RESPONSE_TIME", "Interactive total response time (ms)", true, kInteractive},
    {"INTERACTIVE_TRANSACTIONS", "Interactive transactions", true, kInteractive},
    {"PEAK_TEMPORARY_STORAGE", "Peak tmp stg used (MBs)", true, kPeakStorage},
    {"MAXIMUM_TEMPORARY_STORAGE_ALLOWED", "Max tmp stg allowed (seconds)", true, kPeakStorage},
    {"DEFAULT_WAIT", "Default wait time (seconds)", true, kLimits},
    {"MAXIMUM_PROCESSING_TIME_ALLOWED", "Max CPU time allowed (seconds)", true, kLimits},
    {"TIME_SLICE", "Max CPU time slice (ms)", true, kLimits},
    {"DATABASE_LOCK_WAITS", "Database lock waits", true, kLocks},
    {"NON_DATABASE_LOCK_WAITS", "Non-database lock waits", true, kLocks},
    {"INTERNAL_MACHINE_LOCK_WAITS", "Internal machine lock waits", true, kLocks},
    {"DATABASE_LOCK_WAIT_TIME", "Database lock wait time (ms)", true, kLocks},
    {"NON_DATABASE_LOCK_WAIT_TIME", "Non-database lock wait time (ms)", true, kLocks},
    {"INTERNAL_MACHINE_LOCK_WAIT_TIME", "Internal machine lock wait time (ms)", true, kLocks},
    {"SUBSYSTEM", "Subsystem", false, kEvery},
    {"SUBSYSTEM_LIBRARY_NAME", "Subsystem library", false, kOnlyEleven},
    {"FUNCTION_TYPE", "Function type", false, kEvery},
    {"FUNC", "Function", false, kEvery},
    {"MEMORY_POOL", "Memory pool", false, kPool},
    {"JOB_END_REASON", "Job ending reason", false, kPool},
    {"SERVER_TYPE", "Server type", false, kPool},
    {"ELAPSED_TIME", "Elapsed seconds", true, kPool},
    {"CLIENT_IP_ADDRESS", "Client IP address", false, kSevenToEleven},
    {"SQL_STATEMENT_STATUS", "SQL statement status", false, kSevenToEleven},
    {"SQL_STATEMENT_START_TIMESTAMP", "SQL statement start time", false, kSevenToEleven},
    {"SQL_STATEMENT_NAME", "SQL statement name", false, kSevenToEleven},
    {"SQL_STATEMENT_LIBRARY_NAME", "SQL statement library", false, kSevenToEleven},
    {"SQL_STATEMENT_OBJECT_NAME", "SQL statement object", false, kSevenToEleven},
    {"SQL_STATEMENT_OBJECT_TYPE", "SQL statement object type", false, kSevenToEleven},
    {"SQL_STATEMENT_TEXT", "SQL statement", false, kSevenToEleven},
    {"LOCAL_HOST", "Local IP: port", false, kEvery},
    {"REMOTE_HOST", "Remote IP: port", false, kEvery},
    {"JOB_ENTERED_SYSTEM_TIME", "Date/time job entered system", false, kOnlyEleven},
    {"JOB_ACTIVE_TIME", "Date/time job active", false, kOnlyEleven},
    {"JOB_USER_IDENTITY_SETTING", "Job user identity type", false, kOnlyEleven},
    {"JOB_USER_IDENTITY", "Job user identity", false, kOnlyEleven},
    {"DBCS_CAPABLE", "DBCS capable", false, kOnlyEleven},
    {"SIGNAL_CAPABLE", "Signal capable", false, kOnlyEleven},
    {"MESSAGE_REPLY", "Waiting for message reply", false, kOnlyEleven},
    {"END_STATUS", "End status", false, kOnlyEleven},
    {"SYSTEM_POOL_ID", "Pool ID", false, kOnlyEleven},
    {"POOL_NAME", "Pool name", false, kOnlyEleven},
};

constexpr int kJvmPerspective = 12;
} // namespace

void CFieldRegistry::BuildActiveJobFields(FieldList* fields, bool jvm, bool jobInfo)
{
    if (!fields)
        return;
    const CString status = CVantrelPreferences::GetString("ActiveJobsStatus", "*ACTIVE");
    if (status != "*ACTIVE" || jobInfo)
    {
        for (const JobColumn& column : kJobInfoColumns)
            fields->emplace_back(column.column, column.caption, FALSE, CString(), TRUE);
        return;
    }
    const int perspective = CVantrelPreferences::GetInt("CVantrelWRKACTJOBPane_m_iPerspective", 1);
    if (jvm || perspective == kJvmPerspective)
    {
        fields->emplace_back("JBUSER", "Job user", "OLJB0100", 10, "C", 10, FALSE, TRUE, CString());
        fields->emplace_back("JBNBR", "Job number", "OLJB0100", 20, "C", 6, FALSE, TRUE, CString());
        fields->emplace_back("START_TIME", "Date/time JVM started", "OLJB0300", 60, "DATE13", 16, FALSE, TRUE,
                             CString());
        for (const JobColumn& column : kJvmSqlColumns)
            fields->emplace_back(column.column, column.caption, FALSE, CString(), TRUE);
        return;
    }
    if (perspective < 0 || perspective > 11)
        return;
    for (const ActiveJobColumn& column : kActiveJobColumns)
    {
        if (!(column.perspectives & (1u << perspective)))
            continue;
        if (CString(column.column) == "CPUPCT")
            fields->emplace_back(column.column, column.caption, "OLJB0300", 120, "B", 4, TRUE, TRUE, CString());
        else
            fields->emplace_back(column.column, column.caption, column.rightAligned ? TRUE : FALSE, CString(), TRUE);
    }
}
