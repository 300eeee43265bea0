// The job-wait collector's files of one demo collection: a busy host of server jobs with
// secondary threads, a job holding a record another waits on, a batch job on a journal,
// an interactive session in PASE, system tasks, and a thread that starts late.
#include "DemoJobWaitRows.h"

#include "DemoPlanCache.h"
#include "DemoRowModel.h"

#include <algorithm>
#include <iterator>
#include <map>

using namespace DemoRowModel;

namespace
{
struct Procedure
{
    const char* model;
    const char* program;
    const char* module;
    const char* name;
};

// A procedure of the database server whose name (600 characters) runs past the 256 a
// stack entry holds: the rest travels in the user space's long-name records.
constexpr const char kLongProcedureName[] =
    "PrepareStatement<QSQ::ParameterMarker01,QSQ::HostVariable>::PrepareStatement<QSQ::Paramete"
    "rMarker02,QSQ::HostVariable>::PrepareStatement<QSQ::ParameterMarker03,QSQ::HostVariable>::"
    "PrepareStatement<QSQ::ParameterMarker04,QSQ::HostVariable>::PrepareStatement<QSQ::Paramete"
    "rMarker05,QSQ::HostVariable>::PrepareStatement<QSQ::ParameterMarker06,QSQ::HostVariable>::"
    "PrepareStatement<QSQ::ParameterMarker07,QSQ::HostVariable>::PrepareStatement<QSQ::Paramete"
    "rMarker08,QSQ::HostVariable>::PrepareStatement<QSQ::ParameterMarker09,QSQ::HostVariable>::"
    "PrepareStatement<QSQ::ParameterMarker10,QSQ::HostVariabind()";
static_assert(sizeof kLongProcedureName == 601, "the long name is 600 characters");

// The procedures the stacks' levels resolve to, by index.
const Procedure kProcedures[] = {
    {"LIC", "", "", "RmslLockManager::waitForLock"},
    {"LIC", "", "", "DbPageFaultHandler::read"},
    {"LIC", "", "", "JournalEntry::send"},
    {"PASE", "libc.a", "shr.o", "pthread_cond_wait"},
    {"ILE", "QSQROUTE", "QSQROUTE", "SqlRoute"},
    {"ILE", "QDBGETM", "QDBGETM", "DbGetRecord"},
    {"ILE", "ORDPGM", "ORDMOD", "UpdateOrder"},
    {"ILE", "ORDPGM", "ORDMOD", "main"},
    {"OPM", "QCMD", "", "QCMD"},
    {"ILE", "QZDASOINIT", "QZDASOINIT", "ServeRequest"},
    {"LIC", "", "", "TaskDispatcher::idle"},
    {"ILE", "JRNPGM", "JRNMOD", "WriteJournal"},
    {"ILE", "QSQPREP", "QSQPREP", kLongProcedureName},
    {"ILE", "QJVAJVM", "QJVAJVM", "javaProtectedThreadProc"},
    {"ILE", "QJVAJVM", "QJVAJVM", "jvmInvokeRun"},
};

// The Java frames the collector found above the Java thread's start, innermost first.
struct JavaFrame
{
    const char* method;
    const char* kind; // M machine interface, J compiled, I interpreted, D direct
};
const JavaFrame kJavaFrames[] = {
    {"java/lang/Object.wait(J)V", "M"},
    {"com/example/orders/OrderQueue.take()Lcom/example/orders/Order;", "J"},
    {"com/example/orders/OrderWorker.run()V", "I"},
    {"java/lang/Thread.run()V", "D"},
};
constexpr int kJavaThreadStart = 13;

bool RunsJava(const DemoJobWaitThread& thread)
{
    return std::find(thread.stack.begin(), thread.stack.end(), kJavaThreadStart) != thread.stack.end();
}
constexpr int kProcedureCount = static_cast<int>(sizeof kProcedures / sizeof *kProcedures);

std::string Bytes8(uint64_t value)
{
    std::string bytes(8, '\0');
    for (int i = 7; i >= 0; --i, value >>= 8)
        bytes[static_cast<size_t>(i)] = static_cast<char>(value & 0xFF);
    return bytes;
}

// Addresses, offsets and filler of the stacks have no zero byte and none above 0x7F.
// The plan hash of the statement a database server thread runs in an interval: most are
// the plan-cache demo's statements (its last one never runs here), some a plan the
// snapshot does not hold.
uint64_t StatementPlanHash(uint64_t turn)
{
    int count = 0;
    const DemoPlanCache::Statement* statements = DemoPlanCache::Statements(count);
    const uint64_t pick = turn % static_cast<uint64_t>(count + 1);
    if (pick + 1 >= static_cast<uint64_t>(count))
        return pick + 1 == static_cast<uint64_t>(count) ? 0x0BADF00DULL : std::stoull(statements[0].hash, nullptr, 16);
    return std::stoull(statements[pick].hash, nullptr, 16);
}

const char* ObjectTypeText(const std::string& type)
{
    if (type == "0D50")
        return "Physical file member";
    if (type == "0901")
        return "Journal";
    if (type == "0A01")
        return "Data queue";
    return "";
}

uint64_t StartOf(int procedure)
{
    return 0x7A11223344002020ULL + (static_cast<uint64_t>(0x10 + procedure) << 16);
}

std::string JobKeyOf(const std::string& name, const std::string& user, const std::string& number)
{
    std::string key = name;
    key.resize(16, ' ');
    std::string padded = user;
    padded.resize(10, ' ');
    return key + padded + number;
}

std::vector<int> Repeat(std::vector<int> levels, int procedure, int times, std::vector<int> tail)
{
    levels.insert(levels.end(), static_cast<size_t>(times), procedure);
    levels.insert(levels.end(), tail.begin(), tail.end());
    return levels;
}

// The collector's wait enumeration a demo thread waiting in a bucket blocks on: the first
// one the bucket counts; 0 (not set) for the buckets that count none.
int64_t WaitEnumOf(int bucket)
{
    static const std::map<int, int64_t> enums = {
        {1, 1},   {2, 2},   {4, 97},  {5, 10},  {6, 20},  {9, 25},   {11, 30},  {12, 40},  {13, 41},
        {14, 45}, {15, 50}, {16, 55}, {17, 56}, {18, 60}, {19, 61},  {21, 70},  {22, 71},  {23, 72},
        {24, 80}, {25, 81}, {26, 85}, {27, 90}, {28, 96}, {29, 100}, {30, 110}, {31, 121}, {32, 125}};
    const auto found = enums.find(bucket);
    return found == enums.end() ? 0 : found->second;
}

std::vector<DemoJobWaitThread> BusyThreads()
{
    const DemoWaitObject orders{"ORDERS", "APPLIB", "0D50", "0001"};
    const DemoWaitObject journal{"APPJRN", "APPLIB", "0901", "0004"};
    const DemoWaitObject queue{"ORDQ", "APPLIB", "0A01", "0002"};
    std::vector<DemoJobWaitThread> threads = {
        {1000, 1000, "P", JobKeyOf("QZDASOINIT", "QUSER", "041234"), 1, "APPUSER1", 2, 20, 20, 1, 7, 0,
         {1, 12, 5, 4, 9, 6, 7, 8}, orders},
        {1001, 1000, "S", JobKeyOf("QZDASOINIT", "QUSER", "041234"), 2, "APPUSER1", 2, 20, 20, 1, 28, 0,
         {3, 4, 9, 8}, queue},
        // Starts in the fourth interval and is not sampled in the sixth and seventh.
        {1002, 1000, "S", JobKeyOf("QZDASOINIT", "QUSER", "041234"), 3, "APPUSER1", 2, 20, 20, 4, 5, 0,
         {1, 5, 4, 9, 8}, {}, {6, 7}},
        // Holds the order record the next job waits on.
        {1003, 1003, "P", JobKeyOf("ORDENTRY", "USER1", "041300"), 1, "USER1", 3, 20, 20, 1, 1, 0, {5, 6, 7, 8}},
        {1004, 1004, "P", JobKeyOf("ORDENTRY", "USER2", "041301"), 1, "USER2", 3, 20, 20, 1, 16, 1003,
         {0, 6, 7, 8}, orders},
        // A deep stack: the update recurses.
        // Waits on the journal the database server below holds: its SQL client is the holder's.
        {1005, 1005, "P", JobKeyOf("NIGHTBATCH", "BATCHUSR", "041400"), 1, "BATCHUSR", 4, 50, 50, 1, 11, 1006,
         Repeat({2, 11}, 6, 22, {7, 8}), journal},
        // Runs Java: its Java frames stand above the Java thread's start in its stack.
        {1006, 1006, "P", JobKeyOf("QZDASOINIT", "QUSER", "041235"), 1, "APPUSER2", 2, 20, 20, 1, 7, 0,
         {10, 14, 13, 8}},
        {1007, 1007, "P", JobKeyOf("QPADEV0001", "USER3", "041500"), 1, "USER3", 3, 20, 10, 1, 2, 0, {3, 7, 8}},
        {1008, 1008, "T", "SMPOOLMGR", 0, "", 1, 0, 0, 1, 30, 0, {10}},
        {1009, 1009, "T", "DBL3-IO-0001", 0, "", 1, 9, 9, 1, 5, 0, {1, 10}},
    };
    return threads;
}
} // namespace

namespace DemoJobWaitRows
{
std::vector<DemoJobWaitThread> Threads(const DemoCollection& collection)
{
    std::vector<DemoJobWaitThread> threads = BusyThreads();
    const int wanted = collection.threads;
    if (wanted < static_cast<int>(threads.size()))
        threads.resize(static_cast<size_t>(std::max(wanted, 0)));
    for (int k = static_cast<int>(threads.size()); k < wanted; ++k)
    {
        char number[16];
        std::snprintf(number, sizeof number, "%06d", 42000 + k);
        threads.push_back({1000 + k, 1000 + k, "P", JobKeyOf("QZDASOINIT", "QUSER", number), 1,
                           "APPUSER" + std::to_string(1 + k % 5), 2, 20, 20, 1, 7, 0, {1, 5, 4, 9, 8}});
    }
    // The collector's job waits between its samples.
    if (!collection.collectorName.empty())
    {
        const int64_t task = 1000 + static_cast<int64_t>(threads.size());
        threads.push_back({task, task, "P",
                           JobKeyOf(collection.collectorName, collection.collectorUser, collection.collectorNumber), 1,
                           collection.collectorUser, 2, 20, 20, 1, 30, 0, {10, 8}});
    }
    return threads;
}

std::string StackBytes(const std::vector<int>& levels)
{
    std::string stack;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        const int procedure = levels[i];
        const uint64_t offset = 0x01 + 0x04 * static_cast<uint64_t>(i % 8);
        stack += Bytes8(StartOf(procedure) + offset);       // +0 instruction address
        stack += Bytes8(0x0101010100ULL + offset).substr(4); // +8 offset in the procedure
        stack += std::string(12, '\x40');                  // +12 reserved
        stack += TbtAddress(procedure);                      // +24 TBT address
    }
    return stack;
}

std::string TbtAddress(int procedure)
{
    return Bytes8(StartOf(procedure) + 0x0100000000000000ULL);
}

// The second server thread's statements: a long one in pieces in the fourth interval, one
// whose markers take values of every kind in the fifth, a SELECT INTO in the eighth.
bool WriteMarkedStatement(RowWriter& out, const std::string& file, int64_t taskCount, int interval,
                          const std::string& year)
{
    constexpr size_t kPiece = 1000;
    std::string statement;
    std::vector<std::pair<int64_t, std::string>> values; // type and value, in marker order
    if (interval == 4)
    {
        statement = "SELECT ORDNBR, STATUS FROM APPLIB/ORDERS WHERE ORDNBR IN (";
        for (int n = 100000; statement.size() < 40000 - 8; ++n)
            statement += std::to_string(n) + ", ";
        statement.resize(40000 - 1);
        statement += ")";
    }
    else if (interval == 5)
    {
        statement = "UPDATE APPLIB/ORDERS SET SHIPDATE = ?, NOTE = ?, AMOUNT = ?, REFUND = ?, CARRIER = ?, "
                    "REMARK = ? WHERE ORDNBR = ?";
        values = {{384, "12/31/" + year}, {452, "O'BRIEN"}, {484, "12.50-"}, {488, "12.50-"},
                  {452, "*NULL"},         {452, "*N"},      {496, "70005"}};
    }
    else
    {
        // The collector recorded no length, and a variable it could not number.
        statement = "SELECT STATUS INTO : H FROM APPLIB/ORDERS WHERE ORDNBR = : H";
        values = {{496, "7"}, {496, "9"}};
    }
    const char* const types[] = {"DATE", "CHARACTER", "DECIMAL", "NUMERIC", "INTEGER"};
    auto typeName = [&types](int64_t type)
    {
        return std::string(type == 384   ? types[0]
                           : type == 452 ? types[1]
                           : type == 484 ? types[2]
                           : type == 488 ? types[3]
                                         : types[4]);
    };
    if (file == "QAPYVKSQLH")
    {
        for (size_t v = 0; v < values.size(); ++v)
            if (!out.Write({{"INTERVAL", int64_t{interval}},
                            {"TASKCOUNT", taskCount},
                            {"HDATANUM", static_cast<int64_t>(interval == 8 && v == 1 ? 0 : v + 1)},
                            {"HVARTYPE", values[v].first},
                            {"HDATA", values[v].second},
                            {"HTYPEDESC", typeName(values[v].first)}}))
                return false;
        return true;
    }
    // One row a piece, the first with the statement's length and the interval's counters.
    for (size_t offset = 0, more = 1; offset < statement.size(); offset += kPiece, ++more)
    {
        const std::string piece = statement.substr(offset, kPiece);
        Row row = {{"INTERVAL", int64_t{interval}}, {"TASKCOUNT", taskCount}, {"STMTTEXT", piece},
                   {"MORE", static_cast<int64_t>(more)}, {"SQLSTMT", piece}};
        if (more == 1)
        {
            row["SQLSTMT2"] = std::string();
            row["SQLSTMTLEN"] = static_cast<int64_t>(interval == 8 ? 0 : statement.size());
            row["SQLSTMTLEN2"] = int64_t{0};
            row["PRCAN"] = std::string("ORDERS.EXE");
            row["JBSQLSTMT"] = static_cast<int64_t>(5 * interval);
            row["SQLINTHRD"] = int64_t{1};
            row["HOSTREAL"] = static_cast<int64_t>(interval == 8 ? 1 : values.size());
        }
        if (!out.Write(row))
            return false;
    }
    return true;
}

bool Write(RowWriter& out, const std::string& file, const DemoCollection& collection)
{
    const std::vector<DemoJobWaitThread> threads = Threads(collection);
    if (file == "QAPYVKPROC")
    {
        for (int p = 0; p < kProcedureCount; ++p)
            if (!out.Write({{"TBTADDR", TbtAddress(p)},
                            {"MODEL", std::string(kProcedures[p].model)},
                            {"PGMNAM", std::string(kProcedures[p].program)},
                            {"MODNAME", std::string(kProcedures[p].module)},
                            {"PROCNAME", std::string(kProcedures[p].name)},
                            {"PROCSTRADR", Bytes8(StartOf(p))},
                            {"PROCENDADR", Bytes8(StartOf(p) + 0x5F5F)}}))
                return false;
        return true;
    }
    if (file == "QAPYVKBKT")
    {
        for (int b = 1; b <= kBuckets; ++b)
            if (!out.Write({{"BUCKETNUM", int64_t{b}}, {"ENUM", WaitEnumOf(b)}, {"BUCKETDESC", WaitBucketText(b)}}))
                return false;
        return true;
    }
    for (int interval = 1; interval <= collection.intervals; ++interval)
    {
        const int64_t start = collection.start + static_cast<int64_t>(interval - 1) * collection.intervalSeconds;
        const int64_t end = start + collection.intervalSeconds;
        const int64_t micros = int64_t{collection.intervalSeconds} * 1000000;
        const double level = InteractiveLevel(HourOf(collection, interval));
        auto noise = [&](uint64_t a) {
            return Noise(collection.seed, static_cast<uint64_t>(collection.ordinal), a, static_cast<uint64_t>(interval));
        };
        if (file == "QAPYVKINTI")
        {
            if (!out.Write({{"INTERVAL", int64_t{interval}},
                            {"INTSTART", TimestampOf(start)},
                            {"INTEND", TimestampOf(end)},
                            {"INTDUR", micros},
                            {"ISTARTTOD", TimestampOf(start)},
                            {"IENDTOD", TimestampOf(end)}}))
                return false;
            continue;
        }
        int64_t cpuTotal = 0;
        int present = 0;
        for (size_t t = 0; t < threads.size(); ++t)
        {
            const DemoJobWaitThread& thread = threads[t];
            if (interval < thread.firstInterval ||
                std::find(thread.absent.begin(), thread.absent.end(), interval) != thread.absent.end())
                continue;
            ++present;
            const auto salt = static_cast<uint64_t>(thread.taskCount);
            const int64_t cpu = static_cast<int64_t>(micros / 200 * level * noise(salt));
            cpuTotal += cpu;
            const int64_t waited = static_cast<int64_t>(1500000 * level * noise(salt + 7));
            Row row;
            if (file == "QAPYVKTDE")
            {
                const bool held = thread.holder != 0;
                const DemoJobWaitThread* holder = nullptr;
                for (const DemoJobWaitThread& other : threads)
                    if (other.taskCount == thread.holder)
                        holder = &other;
                const bool sql = thread.jobKey.rfind("QZDASOINIT", 0) == 0;
                row = {{"INTERVAL", int64_t{interval}},
                       {"TASKCOUNT", thread.taskCount},
                       {"ITASKCOUNT", thread.initialTask},
                       {"TDETYPE", thread.type},
                       {"TDEJOBNAME", thread.jobKey},
                       {"THREADID", Bytes8(static_cast<uint64_t>(thread.threadNumber))},
                       {"POOL", int64_t{thread.pool}},
                       {"PRIORITY", int64_t{thread.priority}},
                       {"ORIGPRI", int64_t{thread.originalPriority}},
                       {"TDESTATUS", std::string(thread.waitBucket == 1 ? "A" : "W")},
                       {"TDEUSECS", cpu * interval},
                       {"DELTACPU", cpu},
                       {"CURRSTATE", std::string(thread.waitBucket == 1 ? "R" : "W")},
                       {"CURRUP", thread.user},
                       {"CURWAIT", int64_t{thread.waitBucket == 1 ? 0 : thread.waitBucket}},
                       {"CURWAITD", thread.waitBucket == 1 ? int64_t{0} : waited},
                       {"WOOBJNAM", thread.object.name},
                       {"WOOBJLIB", thread.object.library},
                       {"WOOBJTYP", thread.object.type},
                       {"WOSEGTYP", thread.object.segment},
                       {"LICWOHNDL", Bytes8(thread.object.name.empty() ? 0 : 0x80000000A3F10000ULL + t % 10)},
                       {"LICWO", std::string(thread.object.name.empty() ? "0000000000000000" : "C0032A1F0090400" +
                                             std::to_string(t % 10))},
                       {"BLOCKBCKT", int64_t{thread.waitBucket}},
                       {"BLOCKENUM", WaitEnumOf(thread.waitBucket)},
                       {"CURRWTDUR", thread.waitBucket == 1 ? int64_t{0} : waited},
                       {"THRDSTATUS", std::string(thread.waitBucket == 1 ? "A" : "W")},
                       {"HTASKCNT", held ? thread.holder : int64_t{0}},
                       {"HTASKNAME", holder ? holder->jobKey : std::string()},
                       {"HTHREADID", Bytes8(holder ? static_cast<uint64_t>(holder->threadNumber) : 0)},
                       {"TMPSTGALC", static_cast<int64_t>(400 * noise(salt + 11))},
                       {"TMPSTGDLC", static_cast<int64_t>(380 * noise(salt + 13))},
                       {"TMPSTGNET", int64_t{2000} + static_cast<int64_t>(t) * 150},
                       {"TRESERVE13", sql ? static_cast<int64_t>(StatementPlanHash(salt + static_cast<uint64_t>(interval))) : int64_t{0}},
                       {"ASYDBRD", sql ? static_cast<int64_t>(40 * noise(salt + 17)) : int64_t{0}},
                       {"TRESERVE14", sql ? int64_t{700000} + thread.taskCount : int64_t{0}},
                       {"THREADPRI", int64_t{thread.priority}},
                       {"HTYPE", std::string(holder ? holder->type : " ")},
                       {"WOOBJTYPD", std::string(ObjectTypeText(thread.object.type))},
                       {"WOSEGTYPD", std::string(thread.object.name.empty() ? "" : "Base segment")},
                       // The held order record.
                       {"RECCNFLCT", int64_t{held && thread.object.type == "0D50" ? 12 + interval % 3 : 0}},
                       {"WOBASSEG", Bytes8(thread.object.name.empty() ? 0 : 0x8000000000A3F100ULL + t)},
                       {"CURTMPSTG", (int64_t{2000} + static_cast<int64_t>(t) * 150) * 4096},
                       {"PEAKTMPSTG", (int64_t{2600} + static_cast<int64_t>(t) * 150 + interval * 10) * 4096},
                       // Database jobs read and write the database; others mostly read programs.
                       {"SYNDBRD", static_cast<int64_t>((sql ? 120 : 8) * noise(salt + 19))},
                       {"SYNNDBRD", static_cast<int64_t>(30 * noise(salt + 23))},
                       {"SYNDBWRT", static_cast<int64_t>((sql ? 45 : 2) * noise(salt + 29))},
                       {"SYNNDBWRT", static_cast<int64_t>(6 * noise(salt + 31))},
                       {"ASYDBWRT", sql ? static_cast<int64_t>(25 * noise(salt + 37)) : int64_t{0}},
                       {"LDBREAD", static_cast<int64_t>((sql ? 900 : 40) * noise(salt + 41))},
                       {"LDBWRITE", static_cast<int64_t>((sql ? 200 : 5) * noise(salt + 43))},
                       {"LDBMISC", static_cast<int64_t>(60 * noise(salt + 47))},
                       {"IFSOPEN", static_cast<int64_t>((sql ? 2 : 14) * noise(salt + 53))},
                       {"IFSCREATE", static_cast<int64_t>(3 * noise(salt + 59))},
                       {"IFSDELETE", static_cast<int64_t>(2 * noise(salt + 61))},
                       {"IFSLOOKUP", static_cast<int64_t>((sql ? 4 : 30) * noise(salt + 67))}};
            }
            else if (file == "QAPYVKSTS")
            {
                row = {{"INTERVAL", int64_t{interval}}, {"TASKCOUNT", thread.taskCount}};
                static const char* const times[] = {
                    "QTIME01", "QTIME02", "QTIME03", "QTIME04", "QTIME05", "QTIME06", "QTIME07", "QTIME08",
                    "QTIME09", "QTIME10", "QTIME11", "QTIME12", "QTIME13", "QTIME14", "QTIME15", "QTIME16",
                    "QTIME17", "QTIME18", "QTIME19", "QTIME20", "QTIME21", "QTIME22", "QTIME23", "QTIME24",
                    "QTIME25", "QTIME26", "QTIME27", "QTIME28", "QTIME29", "QTIME30", "QTIME31", "QTIME32"};
                static const char* const counts[] = {
                    "QCOUNT01", "QCOUNT02", "QCOUNT03", "QCOUNT04", "QCOUNT05", "QCOUNT06", "QCOUNT07", "QCOUNT08",
                    "QCOUNT09", "QCOUNT10", "QCOUNT11", "QCOUNT12", "QCOUNT13", "QCOUNT14", "QCOUNT15", "QCOUNT16",
                    "QCOUNT17", "QCOUNT18", "QCOUNT19", "QCOUNT20", "QCOUNT21", "QCOUNT22", "QCOUNT23", "QCOUNT24",
                    "QCOUNT25", "QCOUNT26", "QCOUNT27", "QCOUNT28", "QCOUNT29", "QCOUNT30", "QCOUNT31", "QCOUNT32"};
                for (int b = 1; b <= kBuckets; ++b)
                {
                    // Processor time in 1, queuing in 2, page faults in 5 and the thread's own wait.
                    int64_t time = 0;
                    if (b == 1)
                        time = cpu;
                    else if (b == 2 || b == 5)
                        time = static_cast<int64_t>(200000 * level * noise(salt + static_cast<uint64_t>(b)));
                    else if (b == thread.waitBucket)
                        time = waited;
                    row[times[b - 1]] = time;
                    row[counts[b - 1]] = time == 0 ? int64_t{0} : 1 + time / 25000;
                }
            }
            else if (file == "QAPYVKSTK" && interval <= 5)
            {
                // The deep batch stack could not be taken whole in the second interval and had
                // a bad instruction address in the third.
                const bool deep = thread.stack.size() > 20;
                row = {{"INTERVAL", int64_t{interval}}, {"TASKCOUNT", thread.taskCount},
                       {"STACK", StackBytes(thread.stack)},
                       {"REASON", int64_t{thread.waitBucket == 1 ? 1 : 2}},
                       {"STKERROR", int64_t{deep && interval == 2 ? 1 : deep && interval == 3 ? 2 : 0}},
                       {"NUMFRAMES", static_cast<int64_t>(thread.stack.size())}};
            }
            else if (file == "QAPYVKIJVM" && interval <= 5 && RunsJava(thread) &&
                     std::none_of(threads.begin(), threads.begin() + static_cast<std::ptrdiff_t>(t),
                                  [&thread](const DemoJobWaitThread& other)
                                  { return other.initialTask == thread.initialTask && RunsJava(other); }))
            {
                // One JVM a job, under its initial thread; sizes in kilobytes, the heap without a maximum.
                row = {{"INTERVAL", int64_t{interval}},
                       {"TASKCOUNT", thread.initialTask},
                       {"JMPID", int64_t{31457}},
                       {"JMVRSN", std::string("1.8.0_401")},
                       {"JMTYPE", std::string("64-bit")},
                       {"JMPOLICY", std::string("gencon")},
                       {"JMSTRTIM", TimestampOf(collection.start - 3600)},
                       {"JMMAXSZ", int64_t{240000000}},
                       {"JMINITSZ", int64_t{16384}},
                       {"JMHEAPC", int64_t{32768}},
                       {"JMHEAPU", int64_t{2048} * interval},
                       {"JMMLCMEM", int64_t{5120}},
                       {"JMINTMEM", int64_t{3072}},
                       {"JMJITMEM", int64_t{0}},
                       {"JMSCLMEM", int64_t{12288}},
                       {"JMGCLNBR", int64_t{10} * interval},
                       {"JMGCREASON", std::string("Allocation failure")},
                       {"JMGCAREA", std::string("Nursery")},
                       {"JMGCCMPRSN", std::string("None")},
                       {"JMTGCTTME", int64_t{120} * interval},
                       {"JMGCLTME", int64_t{15}}};
            }
            else if ((file == "QAPYVKIJVS" || file == "QAPYVKIJVT") && interval <= 5 && RunsJava(thread))
            {
                if (file == "QAPYVKIJVT")
                    row = {{"INTERVAL", int64_t{interval}},
                           {"TASKCOUNT", thread.taskCount},
                           {"JTNAME", std::string("OrderWorker-1")},
                           {"JTSTATE", std::string("WAITING")},
                           {"JTFRAMES", static_cast<int64_t>(std::size(kJavaFrames))},
                           {"JTHKTID", int64_t{0x1A2B} + thread.threadNumber},
                           {"JTOBJHCNT", int64_t{1}},
                           {"JTOBJWT", std::string("com/example/orders/OrderQueue")},
                           {"JTTHDNAME", std::string("OrderWorker-1")}};
                else
                    for (size_t f = 0; f < std::size(kJavaFrames); ++f)
                    {
                        const std::string kind = kJavaFrames[f].kind;
                        auto flag = [&kind](const char* k) { return std::string(kind == k ? "1" : "0"); };
                        if (!out.Write({{"INTERVAL", int64_t{interval}},
                                        {"TASKCOUNT", thread.taskCount},
                                        {"JSFRAMENBR", static_cast<int64_t>(f + 1)},
                                        {"JSJVMETHOD", std::string(kJavaFrames[f].method)},
                                        {"JSMMIF", flag("M")},
                                        {"JSJITF", flag("J")},
                                        {"JSITRF", flag("I")},
                                        {"JSDIREXF", flag("D")}}))
                            return false;
                    }
            }
            else if ((file == "QAPYVKSQL" || file == "QAPYVKSQLH") && thread.taskCount == 1002 &&
                     (interval == 4 || interval == 5 || interval == 8))
            {
                if (!WriteMarkedStatement(out, file, thread.taskCount, interval, TimestampOf(start).substr(2, 2)))
                    return false;
            }
            else if (file == "QAPYVKSQLH" && interval <= 5 && thread.taskCount == 1001)
            {
                // The value of the statement's one marker.
                row = {{"INTERVAL", int64_t{interval}},
                       {"TASKCOUNT", thread.taskCount},
                       {"HDATANUM", int64_t{1}},
                       {"HVARTYPE", int64_t{496}},
                       {"HDATA", std::to_string(70000 + interval)},
                       {"HTYPEDESC", std::string("INTEGER")}};
            }
            else if (file == "QAPYVKSQLO" && interval <= 5 && thread.taskCount == 1001 &&
                     collection.library == "MIXEDLIB")
            {
                // Only the month-end collections took the open cursor lists.
                const char* const cursors[][3] = {{"SQL_CURLH200C1", "QZ7A6B3E5C1F0C0001", "OPEN"},
                                                  {"SQL_CURLH200C2", "QZ7A6B3E5C1F0C0002", "PSEUDO CLOSED"}};
                for (const auto& cursor : cursors)
                    if (!out.Write({{"INTERVAL", int64_t{interval}},
                                    {"TASKCOUNT", thread.taskCount},
                                    {"OCNAME", std::string(cursor[0])},
                                    {"OCSTMTNAME", std::string(cursor[1])},
                                    {"OCFILE", std::string("ORDERS")},
                                    {"OCLIB", std::string("APPLIB")},
                                    {"OCSTATE", std::string(cursor[2])}}))
                        return false;
            }
            else if (file == "QAPYVKSQLP" && interval <= 5 && thread.taskCount == 1001)
            {
                // The server job's prepared statements: the thread's and an update it prepared.
                const std::pair<const char*, const char*> areas[] = {
                    {"QZ7A6B3E5C1F0C0001", "SELECT * FROM APPLIB/ORDERS WHERE ORDNBR = ?"},
                    {"QZ7A6B3E5C1F0C0002", "UPDATE APPLIB/ORDERS SET STATUS = ? WHERE ORDNBR = ?"}};
                for (size_t a = 0; a < std::size(areas); ++a)
                    if (!out.Write({{"INTERVAL", int64_t{interval}},
                                    {"TASKCOUNT", thread.taskCount},
                                    {"PSANAME", std::string(areas[a].first)},
                                    {"PSASTMT", std::string(areas[a].second)},
                                    {"PSAEXECS", static_cast<int64_t>(10 * interval + static_cast<int>(a))}}))
                        return false;
            }
            else if (file == "QAPYVKSQL" && interval <= 5 && thread.taskCount == 1001)
            {
                const std::string statement = "SELECT * FROM APPLIB/ORDERS WHERE ORDNBR = ?";
                // The statement in one piece; the thread's SQL counters of the interval.
                row = {{"INTERVAL", int64_t{interval}},
                       {"TASKCOUNT", thread.taskCount},
                       {"STMTTEXT", statement},
                       {"MORE", int64_t{1}},
                       {"SQLSTMT", statement},
                       {"SQLSTMT2", std::string()},
                       {"SQLSTMTLEN", static_cast<int64_t>(statement.size())},
                       {"SQLSTMTLEN2", int64_t{0}},
                       {"PRCAN", std::string("ORDERS.EXE")},
                       {"PRCWN", std::string("PC0042")},
                       {"PRCUI", std::string("USER3")},
                       {"JBSQLSTMT", static_cast<int64_t>(40 + 10 * interval)},
                       {"SQLINTHRD", int64_t{1}},
                       {"JBLRDSQL", static_cast<int64_t>(400 * noise(salt + 41))},
                       {"SQLOPENS", int64_t{0}},
                       {"SQLPOPENS", static_cast<int64_t>(3 + interval)},
                       {"HOSTREAL", int64_t{1}},
                       {"PKGLIB", std::string("APPLIB")},
                       {"PKGNAME", std::string("ORDPKG")},
                       {"PRCAS", std::string("ORDERS-DESK")},
                       {"PRITFN", std::string("Ferrolink ODBC Driver")},
                       {"PRITFT", std::string("ODBC")},
                       {"PRITFL", std::string("07.01.0026")},
                       {"PRIPSJ", std::string("10.1.4.42")},
                       {"JBLRDSQLRATE", 400.0 * noise(salt + 41) / collection.intervalSeconds},
                       {"JBLWTSQL", static_cast<int64_t>(2 * interval)},
                       {"SQLPOPENSRATE", static_cast<double>(3 + interval) / collection.intervalSeconds},
                       {"OPENCURSOR", int64_t{1}},
                       {"PSUCLOCURS", int64_t{1}},
                       {"JBPASCMP", int64_t{0}},
                       {"SRCLIB", std::string("APPSRC")},
                       {"SRCFILE", std::string("QSQLSRC")},
                       {"SRCMBR", std::string("ORDSQL")},
                       {"SRCDATE", std::string("12/01/26")},
                       {"SQRESERVE3", int64_t{0}},
                       // Nothing of these in the interval: no row on the SQL page.
                       {"PRCPI", std::string()},
                       {"JBLWTSQLRATE", 0.0},
                       {"JBDBUSQL", int64_t{0}},
                       {"JBDBUSQLRATE", 0.0},
                       {"SQLOPENSRATE", 0.0},
                       {"NSQLOPENS", int64_t{0}},
                       {"NSQLOPENSRATE", 0.0},
                       {"JBPKGCMP", int64_t{0}},
                       {"RDBSNAME", std::string()},
                       {"SQRESERVE1", int64_t{0}},
                       {"SQRESERVE2", int64_t{0}}};
            }
            else if (file == "QAPYVKPRC" && thread.type == "P")
            {
                const bool server = thread.jobKey.rfind("QZDASOINIT", 0) == 0;
                const bool batch = thread.jobKey.rfind("NIGHTBATCH", 0) == 0;
                row = {{"INTERVAL", int64_t{interval}},
                       {"TASKCOUNT", thread.taskCount},
                       {"JOBSBS", std::string(server ? "QUSRWRK" : batch ? "QBATCH" : "QINTER")},
                       {"JOBFNCTN", std::string(server ? "QZDASOINIT" : batch ? "ORDPGM" : "ORDMENU")},
                       {"JOBSTATUS", std::string(thread.holder ? "LCKW" : thread.waitBucket == 11 ? "JRNW" : "RUN")},
                       {"CLIENTJOBN", std::string(server ? "041500/USER3/QPADEV0001" : "")},
                       {"CLIENTTHD", Bytes8(server ? 1 : 0)},
                       {"CURNUMACTG", int64_t{3} + static_cast<int64_t>(t % 4)},
                       {"CURNUMACT", int64_t{12} + static_cast<int64_t>(t % 7)}};
            }
            if (!row.empty() && !out.Write(row))
                return false;
        }
        // Processor times of the system file are milliseconds; available is the interval's
        // length on every configured processor.
        const int64_t available = int64_t{collection.intervalSeconds} * 1000 * kProcessors;
        if (file == "QAPYVKSYS" &&
            !out.Write({{"INTERVAL", int64_t{interval}},
                        {"INTUSECS", micros},
                        {"JSTOTAL", cpuTotal / 1000},
                        {"JSCFGAV", available},
                        {"JSUNCAV", available},
                        {"JSCPC", 2.5},
                        {"ASELTDECNT", int64_t{present}},
                        {"SYSTDECNT", int64_t{present} + 240}}))
            return false;
    }
    return true;
}
} // namespace DemoJobWaitRows
