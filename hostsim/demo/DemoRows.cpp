#include "DemoRows.h"

#include "CollectionLayouts.h"
#include "HostBytes.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace
{
constexpr int kProcessors = 4;
constexpr int kBuckets = 32;
constexpr int kDiskUnits = 8;
constexpr int kBaseJobs = 40;
// Unequal shares of the disk traffic per unit.
constexpr double kUnitShare[kDiskUnits] = {0.24, 0.19, 0.15, 0.12, 0.10, 0.08, 0.07, 0.05};

using Value = std::variant<std::monostate, int64_t, double, std::string>;

// A row's values by column name; the names are literals or live as long as the program.
struct Row : std::vector<std::pair<const char*, Value>>
{
    using Base = std::vector<std::pair<const char*, Value>>;
    Row() = default;
    Row(std::initializer_list<value_type> values) : Base(values) {}
    void insert(std::initializer_list<value_type> more) { Base::insert(end(), more); }
    void merge(const Row& other) { Base::insert(end(), other.begin(), other.end()); }
    Value& operator[](const char* name)
    {
        emplace_back(name, Value());
        return back().second;
    }
    void erase(const char* name)
    {
        std::erase_if(*this, [&](const value_type& entry) { return std::string_view(entry.first) == name; });
    }
};

// JWCTnn, JWTMnn and JWJCnn for the 32 buckets.
enum class BucketField
{
    Count,
    Time,
    JobCount,
};

const char* BucketColumn(BucketField field, int bucket)
{
    struct Names
    {
        char text[3][32][8];
    };
    static const Names names = []
    {
        Names built{};
        const char* const prefixes[] = {"JWCT", "JWTM", "JWJC"};
        for (int f = 0; f < 3; ++f)
            for (int b = 0; b < 32; ++b)
                std::snprintf(built.text[f][b], sizeof built.text[f][b], "%s%02d", prefixes[f], b + 1);
        return built;
    }();
    return names.text[static_cast<int>(field)][bucket];
}

// A value in [0, 1) from the seed and the coordinates alone (splitmix64).
double Noise(uint64_t seed, uint64_t a, uint64_t b = 0, uint64_t c = 0)
{
    uint64_t x = seed * 0x9E3779B97F4A7C15ULL ^ (a + 1) * 0xBF58476D1CE4E5B9ULL ^ (b + 7) * 0x94D049BB133111EBULL ^
                 (c + 13) * 0xD6E8FEB86659FD93ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return static_cast<double>(x >> 11) / 9007199254740992.0;
}

enum class JobKind
{
    Heavy,
    Batch,
    Interactive,
    Server,
    System,
};

struct DemoJob
{
    std::string name;
    std::string user;
    std::string number;
    std::string type;
    std::string subsystem;
    JobKind kind;
    double share; // of the processors at the job's peak
    int diskReadsPerCpuSecond;
};

std::vector<DemoJob> Jobs(int count)
{
    std::vector<DemoJob> jobs;
    char number[16];
    auto add = [&](const std::string& name, const std::string& user, const char* type, const char* subsystem,
                   JobKind kind, double share, int reads)
    {
        std::snprintf(number, sizeof number, "%06d", 412000 + static_cast<int>(jobs.size()) * 17);
        jobs.push_back({name, user, number, type, subsystem, kind, share, reads});
    };
    add("NIGHTLY01", "BATCHUSR", "B", "QBATCH", JobKind::Heavy, 0.55, 900);
    for (int i = 1; i <= 5; ++i)
        add("BATCHJOB0" + std::to_string(i), "BATCHUSR", "B", "QBATCH", JobKind::Batch, 0.03, 600);
    for (int i = 1; i <= 15; ++i)
    {
        char name[12];
        std::snprintf(name, sizeof name, "QPADEV%04d", i);
        add(name, "USER" + std::to_string(i), "I", "QINTER", JobKind::Interactive, 0.015, 150);
    }
    for (int i = 0; i < 10; ++i)
        add("QZDASOINIT", "QUSER", "B", "QUSRWRK", JobKind::Server, 0.012, 250);
    const char* const system[] = {"QSYSARB", "QSYSARB2",  "QDBSRV01", "QDBSRV02", "QLUS",
                                  "QJOBSCD", "QSPLMAINT", "QTCPIP",   "QYPSJSVR"};
    for (const char* name : system)
        add(name, "QSYS", "S", "", JobKind::System, 0.002, 40);
    // More jobs for a larger job file: server jobs of the database server.
    while (static_cast<int>(jobs.size()) < count)
        add("QZDASOINIT", "QUSER", "B", "QUSRWRK", JobKind::Server, 0.012, 250);
    jobs.resize(static_cast<size_t>(count));
    return jobs;
}

// The hour of the day of an interval, from the seed and the interval number only.
double HourOf(const DemoCollection& collection, int interval)
{
    // Every collection starts in the late evening, so that its first hours hold the night batch.
    const double startHour =
        static_cast<double>((22 + (collection.seed + static_cast<uint32_t>(collection.ordinal)) % 4) % 24);
    return std::fmod(startHour + static_cast<double>(interval) * collection.intervalSeconds / 3600.0, 24.0);
}

double BatchLevel(double hour)
{
    return hour < 6.0 ? 1.0 : 0.08;
}

double InteractiveLevel(double hour)
{
    return std::exp(-(hour - 10.0) * (hour - 10.0) / 3.0) + 0.8 * std::exp(-(hour - 15.0) * (hour - 15.0) / 3.0) + 0.05;
}

double Level(JobKind kind, double hour)
{
    switch (kind)
    {
    case JobKind::Heavy:
    case JobKind::Batch:
        return BatchLevel(hour);
    case JobKind::Interactive:
    case JobKind::Server:
        return InteractiveLevel(hour);
    case JobKind::System:
        return 1.0;
    }
    return 1.0;
}

// One interval of the system: every job's use and the totals they add up to.
struct JobUse
{
    int64_t cpu = 0; // milliseconds
    int64_t dbReads = 0;
    int64_t otherReads = 0;
    int64_t dbWrites = 0;
    int64_t otherWrites = 0;
    int64_t waits[kBuckets] = {}; // microseconds
    int64_t counts[kBuckets] = {};
};

struct IntervalUse
{
    std::vector<JobUse> jobs;
    int64_t capacity = 0; // processor milliseconds
    int64_t used = 0;
    int64_t interactive = 0;
    int64_t reads = 0;
    int64_t writes = 0;
};

IntervalUse Use(const DemoCollection& collection, const std::vector<DemoJob>& jobs, int interval)
{
    IntervalUse use;
    const double hour = HourOf(collection, interval);
    use.capacity = static_cast<int64_t>(collection.intervalSeconds) * 1000 * kProcessors;
    const double jobScale = std::min(1.0, static_cast<double>(kBaseJobs) / static_cast<double>(jobs.size()));
    const double peak = InteractiveLevel(hour);
    const int64_t intervalMicroseconds = static_cast<int64_t>(collection.intervalSeconds) * 1000000;
    for (size_t j = 0; j < jobs.size(); ++j)
    {
        const DemoJob& job = jobs[j];
        JobUse one;
        const double noise = 0.8 + 0.4 * Noise(collection.seed, static_cast<uint64_t>(collection.ordinal),
                                               static_cast<uint64_t>(interval), j);
        const double share = job.kind == JobKind::Heavy ? job.share : job.share * jobScale;
        // A job runs on one thread: at most the interval's time.
        one.cpu = std::min<int64_t>(static_cast<int64_t>(share * Level(job.kind, hour) * noise * use.capacity),
                                    intervalMicroseconds / 1000);
        one.dbReads = one.cpu * job.diskReadsPerCpuSecond / 1000;
        one.otherReads = one.dbReads / 5;
        one.dbWrites = one.dbReads / 3;
        one.otherWrites = one.dbWrites / 4;
        // Waits: processor time in bucket 1, disk in 5 and 6, locks in 7 and 8, rising at the peaks.
        const int64_t cpuTime = one.cpu * 1000;
        const int64_t rest = intervalMicroseconds - cpuTime;
        const double diskShare =
            std::min(0.5, 0.05 + 0.3 * BatchLevel(hour) * (job.kind <= JobKind::Batch) + 0.1 * peak);
        const double lockShare = std::min(0.2, 0.02 + 0.1 * peak);
        one.waits[0] = cpuTime;
        one.waits[4] = static_cast<int64_t>(rest * diskShare * 0.7);
        one.waits[5] = static_cast<int64_t>(rest * diskShare * 0.3);
        one.waits[6] = static_cast<int64_t>(rest * lockShare * 0.6);
        one.waits[7] = static_cast<int64_t>(rest * lockShare * 0.4);
        for (int b = 8; b < kBuckets; ++b)
            one.waits[b] = static_cast<int64_t>(
                rest * 0.004 * Noise(collection.seed, j, static_cast<uint64_t>(b), static_cast<uint64_t>(interval)));
        for (int b = 0; b < kBuckets; ++b)
            one.counts[b] = one.waits[b] / 2500;
        use.used += one.cpu;
        if (job.type == "I")
            use.interactive += one.cpu;
        use.reads += one.dbReads + one.otherReads;
        use.writes += one.dbWrites + one.otherWrites;
        use.jobs.push_back(one);
    }
    // System overhead on top of the jobs, never past the processors.
    use.used = std::min(use.capacity, use.used + use.capacity / 50);
    return use;
}

// Local times through the C library: the generator formats one per row.
std::string LocalText(int64_t seconds, const char* format)
{
    const time_t value = static_cast<time_t>(seconds);
    struct tm local = {};
    localtime_r(&value, &local);
    char text[40];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

std::string DateTimeOf(int64_t seconds)
{
    return LocalText(seconds, "%y%m%d%H%M%S");
}

std::string TimestampOf(int64_t seconds)
{
    return LocalText(seconds, "%Y-%m-%d-%H.%M.%S.000000");
}

std::string CenturyOf(int64_t seconds)
{
    return LocalText(seconds, "%Y") >= "2000" ? "1" : "0";
}

// Second threads' elements follow those of every job's first thread.
constexpr size_t kSecondThreads = 1 << 16;

std::string Element(size_t index)
{
    // Eight bytes of a task dispatching element, distinct per job.
    std::string bytes(8, '\0');
    const uint64_t value = 0x8000000000100000ULL + index * 0x40;
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(value >> (8 * (7 - i)));
    return bytes;
}

// Rows into one member through one prepared statement; columns a row does not name are null.
class RowWriter
{
public:
    RowWriter(sqlite3* db, const std::string& table, const CollectionFileLayout& layout) : m_layout(layout)
    {
        std::string names;
        std::string markers;
        for (const LayoutColumn& column : layout.columns)
        {
            m_index[column.name] = static_cast<int>(m_binary.size());
            names += std::string(names.empty() ? "" : ", ") + column.name;
            markers += markers.empty() ? "?" : ", ?";
            const std::string type = column.type;
            m_binary.push_back(type.find("FOR BIT DATA") != std::string::npos);
            // A CHAR(n) value is stored blank-padded to n, as INSERT stores it.
            m_padTo.push_back(!m_binary.back() && type.rfind("CHAR(", 0) == 0
                                  ? static_cast<size_t>(std::atoi(type.c_str() + 5))
                                  : 0);
        }
        const std::string sql = "INSERT INTO " + table + "(" + names + ") VALUES(" + markers + ")";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK)
            m_error = sqlite3_errmsg(db);
        m_db = db;
    }
    ~RowWriter() { sqlite3_finalize(m_statement); }
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    bool Write(const Row& row)
    {
        if (!m_statement)
            return false;
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        // Rows name their columns in the same order: the positions are looked up once.
        if (m_names.size() < row.size())
        {
            m_names.resize(row.size(), nullptr);
            m_positions.resize(row.size(), -1);
        }
        for (size_t k = 0; k < row.size(); ++k)
        {
            const auto& [name, value] = row.at(k);
            if (m_names[k] != name)
            {
                const auto found = m_index.find(name);
                m_names[k] = name;
                m_positions[k] = found == m_index.end() ? -1 : found->second;
            }
            if (m_positions[k] < 0)
                continue;
            const size_t i = static_cast<size_t>(m_positions[k]);
            const int index = m_positions[k] + 1;
            if (const auto* number = std::get_if<int64_t>(&value))
                sqlite3_bind_int64(m_statement, index, *number);
            else if (const auto* real = std::get_if<double>(&value))
                sqlite3_bind_double(m_statement, index, *real);
            else if (const auto* text = std::get_if<std::string>(&value))
            {
                if (m_binary[i])
                    sqlite3_bind_blob(m_statement, index, text->data(), static_cast<int>(text->size()),
                                      SQLITE_TRANSIENT);
                else if (text->size() < m_padTo[i])
                {
                    std::string padded = *text;
                    padded.resize(m_padTo[i], ' ');
                    sqlite3_bind_text(m_statement, index, padded.data(), static_cast<int>(padded.size()),
                                      SQLITE_TRANSIENT);
                }
                else
                    sqlite3_bind_text(m_statement, index, text->data(), static_cast<int>(text->size()),
                                      SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(m_statement) != SQLITE_DONE)
        {
            m_error = sqlite3_errmsg(m_db);
            return false;
        }
        return true;
    }
    const std::string& Error() const { return m_error; }

private:
    const CollectionFileLayout& m_layout;
    std::unordered_map<std::string_view, int> m_index;
    std::vector<const char*> m_names;
    std::vector<int> m_positions;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::vector<bool> m_binary;
    std::vector<size_t> m_padTo; // CHAR(n) text columns: n; else 0
    std::string m_error;
};

Row IntervalColumns(const DemoCollection& collection, int interval)
{
    // Rows of one interval follow each other: its texts are made once.
    static thread_local int64_t lastEnd = -1;
    static thread_local std::string dateTime;
    static thread_local std::string century;
    const int64_t end = collection.start + static_cast<int64_t>(interval) * collection.intervalSeconds;
    if (end != lastEnd)
    {
        lastEnd = end;
        dateTime = DateTimeOf(end);
        century = CenturyOf(end);
    }
    return {{"INTNUM", int64_t{interval}},
            {"DTETIM", dateTime},
            {"DTECEN", century},
            {"INTSEC", int64_t{collection.intervalSeconds}}};
}

// QAPMCONF's values in the host's bytes: EBCDIC text, zoned, packed and binary numbers.
std::string Text(const std::string& text)
{
    return HostBytes::ToEbcdic(text, 10);
}

std::string Zoned(int64_t value, size_t digits)
{
    std::string bytes(digits, '\0');
    for (size_t i = 0; i < digits; ++i)
    {
        bytes[digits - 1 - i] = static_cast<char>(0xF0 + value % 10);
        value /= 10;
    }
    return bytes;
}

std::string Binary(int64_t value, size_t width)
{
    std::string bytes(width, '\0');
    for (size_t i = 0; i < width; ++i)
        bytes[width - 1 - i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Padded(std::string bytes)
{
    bytes.resize(10, '\0');
    return bytes;
}

std::vector<std::pair<std::string, std::string>> ConfigurationRecords(const DemoCollection& collection)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(collection.start);
    const QDateTime end = QDateTime::fromSecsSinceEpoch(collection.end);
    const std::string century = start.date().year() >= 2000 ? "1" : "0";
    const std::string endCentury = end.date().year() >= 2000 ? "1" : "0";
    const int version = collection.release.size() == 6 ? collection.release[1] - '0' : 7;
    const int release = collection.release.size() == 6 ? collection.release[3] - '0' : 5;
    std::vector<std::pair<std::string, std::string>> records = {
        {"1", Text(start.toString(QStringLiteral("yyMMdd")).toStdString() + century)},
        {"2", Text(start.toString(QStringLiteral("HHmmss")).toStdString())},
        {"3", Text("9009"
                   "41G ")},
        {"4", Padded(Zoned(67108864, 10))},
        {"6", Text("78ABC12")},
        {"R", Padded(HostBytes::ToPacked(std::to_string(version), 3) +
                     HostBytes::ToPacked(std::to_string(release) + "0", 3))},
        {"S", Text(collection.systemName)},
        {"IS", Padded(HostBytes::ToPacked(std::to_string(collection.intervalSeconds), 5))},
        {"F", Padded(HostBytes::ToPacked("38", 3))},
        {"PU", Padded(Binary(400, 4))},
        {"13", Padded(HostBytes::ToPacked("8", 3) + Binary(kProcessors, 2) + Binary(kProcessors, 2))},
        {"FC", Text("EP5M")},
        {"FI", Text("4970")},
        {"FP", Text("EP5M")},
    };
    if (!collection.running)
    {
        records.push_back({"ED", Text(end.toString(QStringLiteral("yyMMdd")).toStdString() + endCentury)});
        records.push_back({"ET", Text(end.toString(QStringLiteral("HHmmss")).toStdString())});
    }
    // Disk response-time boundaries in microseconds: B1 and the ten fine ones.
    const int64_t fine[] = {15, 250, 1000, 4000, 8000, 16000, 64000, 256000, 500000, 1024000};
    records.push_back({"B1", Padded(Binary(1000, 4))});
    const char* const keys[] = {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9", "GA"};
    for (int i = 0; i < 10; ++i)
        records.push_back({keys[i], Padded(Binary(fine[i], 4))});
    return records;
}

// A trace's events: every third a task switch, the others disk operations on the units,
// the busier units more often; times spread over the run.
struct TraceEvent
{
    int64_t record = 0;
    int64_t seconds = 0;
    int type = 0; // 1 task switch, 6 disk operation
    int subtype = 0;
    int64_t taskCount = 0;
    int processor = 0;
    int unit = 0;
    int64_t response = 0;
};

std::vector<TraceEvent> TraceEvents(const DemoCollection& collection)
{
    constexpr int kTraceEvents = 300;
    std::vector<TraceEvent> events;
    const int64_t span = std::max<int64_t>(1, collection.end - collection.start);
    for (int i = 0; i < kTraceEvents; ++i)
    {
        auto noise = [&](uint64_t a)
        { return Noise(collection.seed, static_cast<uint64_t>(collection.ordinal), a, static_cast<uint64_t>(i)); };
        TraceEvent event;
        event.record = i + 1;
        event.seconds = collection.start + span * i / kTraceEvents;
        event.taskCount = 1000 + static_cast<int64_t>(noise(1) * 10);
        event.processor = static_cast<int>(noise(2) * kProcessors);
        if (i % 3 == 0)
        {
            event.type = 1;
            event.subtype = 1;
        }
        else
        {
            event.type = 6;
            event.subtype = noise(3) < 0.7 ? 1 : 2;
            double pick = noise(4);
            while (event.unit < kDiskUnits - 1 && pick >= kUnitShare[event.unit])
                pick -= kUnitShare[event.unit++];
            ++event.unit;
            event.response = 200 + static_cast<int64_t>(noise(5) * 4000 * kUnitShare[event.unit - 1] * 4);
        }
        events.push_back(event);
    }
    return events;
}

using Writer = std::function<bool(RowWriter&, const DemoCollection&)>;

// Each interval's use by the collection's first jobs (all of them for the system's totals).
bool ForIntervals(const DemoCollection& collection, const std::function<bool(int, const IntervalUse&)>& each,
                  bool allJobs = false)
{
    const std::vector<DemoJob> jobs = Jobs(allJobs ? collection.jobs : std::min(collection.jobs, kBaseJobs));
    for (int interval = 1; interval <= collection.intervals; ++interval)
        if (!each(interval, Use(collection, jobs, interval)))
            return false;
    return true;
}

// The number of the job at an index of Jobs(): the numbers grow with the index.
std::string JobNumberAt(size_t index)
{
    char number[16];
    std::snprintf(number, sizeof number, "%06d", 412000 + static_cast<int>(index) * 17);
    return number;
}

// Where the work of a job came from: the night batch is the job scheduler's, the batch
// jobs are submitted from the interactive sessions, the database server jobs serve those
// sessions' threads; nothing started the others.
Row JobOriginColumns(const DemoJob& job, size_t index)
{
    constexpr size_t kFirstSession = 6; // QPADEV0001 …
    constexpr size_t kSessions = 15;
    constexpr size_t kScheduler = 35; // QJOBSCD
    std::string submitter, submitterUser, submitterNumber;
    if (job.kind == JobKind::Heavy)
        submitter = "QJOBSCD", submitterUser = "QSYS", submitterNumber = JobNumberAt(kScheduler);
    else if (job.kind == JobKind::Batch)
    {
        const size_t session = kFirstSession + (index - 1) % kSessions;
        char name[12];
        std::snprintf(name, sizeof name, "QPADEV%04d", static_cast<int>(session - kFirstSession + 1));
        submitter = name, submitterUser = "USER" + std::to_string(session - kFirstSession + 1);
        submitterNumber = JobNumberAt(session);
    }
    std::string client, clientUser, clientNumber;
    std::string clientThread(8, '\0');
    if (job.kind == JobKind::Server)
    {
        const size_t session = kFirstSession + index % kSessions;
        char name[12];
        std::snprintf(name, sizeof name, "QPADEV%04d", static_cast<int>(session - kFirstSession + 1));
        client = name, clientUser = "USER" + std::to_string(session - kFirstSession + 1);
        clientNumber = JobNumberAt(session);
        clientThread[7] = static_cast<char>(1 + index % 3);
    }
    // The processor resources priority: the system's own work first, the night batch last.
    const char priority = job.kind == JobKind::System        ? '\x00'
                          : job.kind == JobKind::Interactive ? '\x01'
                          : job.kind == JobKind::Heavy       ? '\x03'
                                                             : '\x02';
    const char* group = job.kind == JobKind::Server        ? "CA4"
                        : job.kind == JobKind::Interactive ? "INT"
                        : job.kind == JobKind::System      ? "SYS"
                                                           : "BCH";
    return {{"JBGRUP", std::string(group)}, {"JBSJNM", submitter},    {"JBSJUS", submitterUser},
            {"JBSJNB", submitterNumber},    {"JBCJNAM", client},      {"JBCJUSR", clientUser},
            {"JBCJNBR", clientNumber},      {"JBCTHD", clientThread}, {"JBPRRSCPTY", std::string(1, priority)}};
}

Row JobColumns(const DemoJob& job, size_t index)
{
    return {{"JBNAME", job.name},
            {"JBUSER", job.user},
            {"JBNBR", job.number},
            {"JBTYPE", job.type},
            {"JBSTYP", std::string(job.type == "S" ? "S" : " ")},
            {"JBCUSR", job.user},
            {"JBPOOL", std::string(job.type == "I" ? "03" : "02")},
            {"JBPRTY", int64_t{job.type == "I"   ? 20
                               : job.type == "S" ? 0
                                                 : 50}},
            {"JBSSYS", job.subsystem},
            {"JBSVRT", std::string(job.name == "QZDASOINIT" ? "QZDASOINIT" : "")},
            {"JBTDE", Element(index)},
            {"JBPTDE", Element(index)},
            {"JBTHID", std::string("00000001")},
            {"JBTHCT", int64_t{1}}};
}

// The night batch and every fourth database server job run a second thread, which takes
// a share of the job's work; the job's figures are its threads' sums.
bool Threaded(const DemoJob& job, size_t index)
{
    return job.kind == JobKind::Heavy || (job.kind == JobKind::Server && index % 4 == 1);
}

bool WriteJobMi(RowWriter& out, const DemoCollection& collection)
{
    const std::vector<DemoJob> jobs = Jobs(collection.jobs);
    // A collection asked for a number of rows gets exactly that many.
    const int64_t rows = collection.jobRows > 0 ? collection.jobRows : std::numeric_limits<int64_t>::max();
    int64_t written = 0;
    for (int interval = 1; interval <= collection.intervals && written < rows; ++interval)
    {
        const IntervalUse use = Use(collection, jobs, interval);
        for (size_t j = 0; j < jobs.size() && written < rows; ++j)
        {
            const JobUse& one = use.jobs[j];
            const bool threaded = Threaded(jobs[j], j);
            // The second thread's share: an eighth of the night batch, a third of a server job.
            const int64_t parts = jobs[j].kind == JobKind::Heavy ? 8 : 3;
            for (int thread = 0; thread < (threaded ? 2 : 1) && written < rows; ++thread, ++written)
            {
                auto share = [&](int64_t value) {
                    return !threaded ? value : thread == 1 ? value / parts : value - value / parts;
                };
                Row row = IntervalColumns(collection, interval);
                row.merge(JobColumns(jobs[j], j));
                row.merge(JobOriginColumns(jobs[j], j));
                if (threaded)
                {
                    row["JBTHCT"] = int64_t{2};
                    if (thread == 1)
                    {
                        row["JBTDE"] = Element(j + kSecondThreads);
                        row["JBTHID"] = std::string("00000002");
                    }
                }
                row.insert({{"JBCPU", share(one.cpu)},
                            {"JBDBR", share(one.dbReads)},
                            {"JBNDB", share(one.otherReads)},
                            {"JBDBW", share(one.dbWrites)},
                            {"JBNDW", share(one.otherWrites)},
                            {"JBADBR", share(one.dbReads) / 2},
                            {"JBADBW", share(one.dbWrites) / 2},
                            {"JBLRD", share(one.dbReads) * 4},
                            {"JBLWT", share(one.dbWrites) * 2},
                            {"JBSLTCNT", share(one.counts[6])}});
                if (!out.Write(row))
                    return false;
            }
        }
    }
    return true;
}

const std::map<std::string, Writer>& Writers()
{
    static const std::map<std::string, Writer> writers = {
        {"QAPMCONF",
         [](RowWriter& out, const DemoCollection& collection)
         {
             for (const auto& [key, bytes] : ConfigurationRecords(collection))
                 if (!out.Write({{"GRES", std::string()}, {"GKEY", key}, {"GDES", bytes}}))
                     return false;
             return true;
         }},
        {"QAPMSYSTEM",
         [](RowWriter& out, const DemoCollection& collection)
         {
             return ForIntervals(
                 collection,
                 [&](int interval, const IntervalUse& use)
                 {
                     Row row = IntervalColumns(collection, interval);
                     int64_t dbReads = 0;
                     int64_t dbWrites = 0;
                     for (const JobUse& one : use.jobs)
                         dbReads += one.dbReads, dbWrites += one.dbWrites;
                     row.insert({{"SYSCTA", use.capacity},
                                 {"SYSPTU", use.used},
                                 {"SYSIFUS", use.interactive},
                                 {"SYSNPRC", int64_t{kProcessors}},
                                 {"SYDBR", dbReads},
                                 {"SYDBW", dbWrites},
                                 {"SYNTR", use.interactive / 40},
                                 {"SYEMMAJCDE", int64_t{0}},
                                 {"SYEMMINCDE", int64_t{0}},
                                 {"SYASP", int64_t{kDiskUnits} * 282000000000LL},
                                 {"SYAVL", int64_t{kDiskUnits} * 141000000000LL}});
                     return out.Write(row);
                 },
                 true);
         }},
        {"QAPMJOBMI", WriteJobMi},
        {"QAPMJOBOS",
         [](RowWriter& out, const DemoCollection& collection)
         {
             const std::vector<DemoJob> jobs = Jobs(std::min(collection.jobs, kBaseJobs));
             return ForIntervals(collection,
                                 [&](int interval, const IntervalUse& use)
                                 {
                                     for (size_t j = 0; j < jobs.size(); ++j)
                                     {
                                         Row row = IntervalColumns(collection, interval);
                                         const int64_t transactions = jobs[j].type == "I" ? use.jobs[j].cpu / 40 : 0;
                                         row.insert({{"JBNAME", jobs[j].name},
                                                     {"JBUSER", jobs[j].user},
                                                     {"JBNBR", jobs[j].number},
                                                     {"JBTYPE", jobs[j].type},
                                                     {"JBSBS", jobs[j].subsystem},
                                                     {"JBNTR", transactions},
                                                     {"JBRSP", transactions * 180},
                                                     {"JBPRTO", int64_t{0}},
                                                     {"JBCPU", use.jobs[j].cpu}});
                                         if (!out.Write(row))
                                             return false;
                                     }
                                     return true;
                                 });
         }},
        {"QAPMJOBWT",
         [](RowWriter& out, const DemoCollection& collection)
         {
             return ForIntervals(collection,
                                 [&](int interval, const IntervalUse& use)
                                 {
                                     for (size_t j = 0; j < use.jobs.size(); ++j)
                                     {
                                         const JobUse& one = use.jobs[j];
                                         Row row = IntervalColumns(collection, interval);
                                         row.insert({{"JWTDE", Element(j)},
                                                     {"JWCURB", int64_t{one.waits[4] > one.waits[6] ? 5 : 7}},
                                                     {"JWCURE", int64_t{300 + static_cast<int64_t>(j % 7)}},
                                                     {"JWCURT", one.waits[4] / 1000},
                                                     {"JWDSEQ", int64_t{1}}});
                                         for (int b = 0; b < kBuckets; ++b)
                                         {
                                             row[BucketColumn(BucketField::Count, b)] = one.counts[b];
                                             row[BucketColumn(BucketField::Time, b)] = one.waits[b];
                                             row[BucketColumn(BucketField::JobCount, b)] =
                                                 int64_t{one.counts[b] > 0 ? 1 : 0};
                                         }
                                         if (!out.Write(row))
                                             return false;
                                     }
                                     return true;
                                 });
         }},
        {"QAPMJOBWTD",
         [](RowWriter& out, const DemoCollection&)
         {
             const char* const names[] = {"Dispatched CPU",
                                          "CPU queuing",
                                          "Reserved",
                                          "Other waits",
                                          "Disk page faults",
                                          "Disk non fault reads",
                                          "Disk space usage contention",
                                          "Disk op-start contention",
                                          "Disk writes",
                                          "Disk other"};
             for (int b = 1; b <= kBuckets; ++b)
             {
                 const std::string description = b <= 10 ? names[b - 1] : "Bucket " + std::to_string(b);
                 if (!out.Write({{"JWSNBR", int64_t{b}},
                                 {"JWDSEQ", int64_t{1}},
                                 {"JWENUM", int64_t{300 + b}},
                                 {"JWDESC", description},
                                 {"JWBKTD", description}}))
                     return false;
             }
             return true;
         }},
        {"QAPMJOBWTG",
         [](RowWriter& out, const DemoCollection& collection)
         {
             return ForIntervals(collection,
                                 [&](int interval, const IntervalUse& use)
                                 {
                                     Row row = IntervalColumns(collection, interval);
                                     row["JWGRP"] = std::string("*ALL");
                                     row["JWTHDS"] = static_cast<int64_t>(use.jobs.size());
                                     for (int b = 0; b < kBuckets; ++b)
                                     {
                                         int64_t total = 0;
                                         for (const JobUse& one : use.jobs)
                                             total += one.waits[b];
                                         row[BucketColumn(BucketField::Time, b)] = total;
                                     }
                                     return out.Write(row);
                                 });
         }},
        {"QAPMISUM",
         [](RowWriter& out, const DemoCollection& collection)
         {
             return ForIntervals(collection,
                                 [&](int interval, const IntervalUse& use)
                                 {
                                     for (int b = 0; b < kBuckets; ++b)
                                     {
                                         int64_t time = 0;
                                         int64_t count = 0;
                                         for (const JobUse& one : use.jobs)
                                             time += one.waits[b], count += one.counts[b];
                                         Row row = IntervalColumns(collection, interval);
                                         row.insert({{"ISBKT", int64_t{b + 1}}, {"ISTIME", time}, {"ISCNT", count}});
                                         if (!out.Write(row))
                                             return false;
                                     }
                                     return true;
                                 });
         }},
        {"QAPMDISK",
         [](RowWriter& out, const DemoCollection& collection)
         {
             return ForIntervals(
                 collection,
                 [&](int interval, const IntervalUse& use)
                 {
                     // The units' operations add up to the jobs' exactly: the first unit takes the rest.
                     int64_t reads[kDiskUnits];
                     int64_t writes[kDiskUnits];
                     int64_t readRest = use.reads;
                     int64_t writeRest = use.writes;
                     for (int u = kDiskUnits - 1; u >= 0; --u)
                     {
                         reads[u] = u == 0 ? readRest : static_cast<int64_t>(use.reads * kUnitShare[u]);
                         writes[u] = u == 0 ? writeRest : static_cast<int64_t>(use.writes * kUnitShare[u]);
                         readRest -= reads[u];
                         writeRest -= writes[u];
                     }
                     for (int u = 0; u < kDiskUnits; ++u)
                     {
                         const int64_t samples = collection.intervalSeconds;
                         const double busy =
                             std::min(0.95, static_cast<double>(reads[u] + writes[u]) /
                                                (static_cast<double>(collection.intervalSeconds) * 180.0));
                         // Service time grows a little with the load, queueing much more
                         // (one server per unit): a busy unit answers slowly.
                         const double operations = static_cast<double>(reads[u] + writes[u]);
                         const double servicePerOperation = (u < 6 ? 0.45 : 0.8) + 0.6 * busy;
                         const double waitPerOperation = servicePerOperation * busy / (1.0 - busy);
                         Row row = IntervalColumns(collection, interval);
                         char arm[8];
                         std::snprintf(arm, sizeof arm, "%04d", u + 1);
                         row.insert({{"DSARM", std::string(arm)},
                                     {"DSASP", std::string("1")},
                                     {"DSTYPE", std::string(u < 6 ? "6B22" : "59E0")},
                                     {"DSMDLN", std::string("0050")},
                                     {"DSCAP", int64_t{282000000000LL}},
                                     {"DSAVL", int64_t{141000000000LL - 9000000000LL * u}},
                                     {"DSRDS", reads[u]},
                                     {"DSWRTS", writes[u]},
                                     {"DSBLKR", reads[u] * 8},
                                     {"DSBLKW", writes[u] * 6},
                                     {"DSSMPL", samples},
                                     {"DSNBSY", static_cast<int64_t>(static_cast<double>(samples) * (1.0 - busy))},
                                     {"DSSRVT", static_cast<int64_t>(operations * servicePerOperation)},
                                     {"DSWT", static_cast<int64_t>(operations * waitPerOperation)},
                                     {"DSSECT", int64_t{8}},
                                     {"DMFLAG", std::string(u >= 6 ? "M" : "")},
                                     {"DSPS", std::string(u < 6 ? "1" : "0")},
                                     {"DSRDT", std::string(u < 3 ? "1" : "0")}});
                         if (!out.Write(row))
                             return false;
                     }
                     return true;
                 },
                 true);
         }},
        {"QAPMPOOLB",
         [](RowWriter& out, const DemoCollection& collection)
         {
             const char* const names[] = {"*MACHINE", "*BASE", "*INTERACT", "*SPOOL"};
             return ForIntervals(collection,
                                 [&](int interval, const IntervalUse& use)
                                 {
                                     for (int p = 0; p < 4; ++p)
                                     {
                                         Row row = IntervalColumns(collection, interval);
                                         row.insert({{"POOL", int64_t{p + 1}},
                                                     {"PONAME", std::string(names[p])},
                                                     {"POSIZ", int64_t{4194304 >> p}},
                                                     {"POACTL", int64_t{p == 0 ? 0 : 100}},
                                                     {"PODBF", use.reads / (20 + 10 * p)},
                                                     {"PONDBF", use.reads / (60 + 10 * p)}});
                                         if (!out.Write(row))
                                             return false;
                                     }
                                     return true;
                                 });
         }},
        {"QAPMHDWR",
         [](RowWriter& out, const DemoCollection& collection)
         {
             for (int u = 1; u <= kDiskUnits; ++u)
             {
                 Row row = IntervalColumns(collection, 1);
                 row.erase("INTSEC");
                 row.insert({{"HRRSRC", "DMP" + std::to_string(100 + u)},
                             {"HRTYPE", std::string(u <= 6 ? "6B22" : "59E0")},
                             {"HRMODL", std::string("0050")},
                             {"HRSRLN", "68-" + std::to_string(4400 + u * 13)}});
                 if (!out.Write(row))
                     return false;
             }
             return true;
         }},
        {"QAPYVKRUNI",
         [](RowWriter& out, const DemoCollection& collection)
         {
             return out.Write({{"COLNAME", collection.name},
                               {"STARTTOD", TimestampOf(collection.start)},
                               {"ENDTOD", TimestampOf(collection.end)},
                               {"OSVRM", collection.release},
                               {"FILELEVEL", int64_t{48}},
                               {"STRCMD", "STRPJWCOL COL(" + collection.name + ") INTERVAL(1000)"},
                               {"DFNCMD", std::string("*NONE")},
                               {"INTERVAL", int64_t{1000}}});
         }},
        {"QAPYQXRUNI",
         [](RowWriter& out, const DemoCollection& collection)
         {
             return out.Write({{"COLNAME", collection.name},
                               {"STARTTOD", TimestampOf(collection.start)},
                               {"ENDTOD", TimestampOf(collection.end)},
                               {"RIOSVRM", collection.release},
                               {"RICOLLDESC", collection.description},
                               {"RICOLLTYPE", collection.diskType},
                               {"INTERVAL", int64_t{collection.intervalSeconds}}});
         }},
        {"QAYPERUNI",
         [](RowWriter& out, const DemoCollection& collection)
         {
             return out.Write({{"QRNAME", collection.name},
                               {"QRSTART", TimestampOf(collection.start)},
                               {"QREND", TimestampOf(collection.end)},
                               {"QRNVRM", collection.release}});
         }},
        {"QAYPETIDX",
         [](RowWriter& out, const DemoCollection& collection)
         {
             for (const TraceEvent& event : TraceEvents(collection))
                 if (!out.Write({{"QRECN", event.record},
                                 {"QTITSP", TimestampOf(event.seconds)},
                                 {"QTITY", int64_t{event.type}},
                                 {"QTISTY", int64_t{event.subtype}},
                                 {"QTIFTC", Binary(event.taskCount, 8)},
                                 {"QTIPRN", int64_t{event.processor}}}))
                     return false;
             return true;
         }},
        {"QAYPEDASD",
         [](RowWriter& out, const DemoCollection& collection)
         {
             for (const TraceEvent& event : TraceEvents(collection))
                 if (event.type == 6 &&
                     !out.Write({{"QRECN", event.record},
                                 {"QDDASP", int64_t{event.unit <= 6 ? 1 : 2}},
                                 {"QDDUNB", int64_t{event.unit}},
                                 {"QDDOPR", std::string(event.subtype == 1 ? "R" : "W")},
                                 {"QDDSCT", int64_t{8 * (1 + event.record % 8)}},
                                 {"QDDRSP", event.response}}))
                     return false;
             return true;
         }},
    };
    return writers;
}

// Job-wait and disk interval files: a row per interval (and per unit or thread).
bool WriteIntervalFile(RowWriter& out, const std::string& file, const DemoCollection& collection)
{
    const int intervals = std::min(collection.intervals, 120);
    for (int interval = 1; interval <= intervals; ++interval)
    {
        const int64_t start = collection.start + static_cast<int64_t>(interval - 1) * collection.intervalSeconds;
        const int64_t end = start + collection.intervalSeconds;
        const double level = InteractiveLevel(HourOf(collection, interval));
        auto noise = [&](uint64_t a) {
            return Noise(collection.seed, static_cast<uint64_t>(collection.ordinal), a,
                         static_cast<uint64_t>(interval));
        };
        std::vector<Row> rows;
        if (file == "QAPYVKINTI" || file == "QAPYQXINTI")
            rows.push_back({{"INTERVAL", int64_t{interval}},
                            {"INTSTART", TimestampOf(start)},
                            {"INTEND", TimestampOf(end)},
                            {"INTDUR", int64_t{collection.intervalSeconds} * 1000000}});
        else if (file == "QAPYVKTDE" || file == "QAPYVKSTS")
            for (int t = 0; t < 10; ++t)
            {
                if (file == "QAPYVKTDE")
                    rows.push_back(
                        {{"INTERVAL", int64_t{interval}},
                         {"TASKCOUNT", int64_t{1000 + t}},
                         {"TDETYPE", std::string(t < 8 ? "T" : "K")},
                         {"TDEJOBNAME", "QZDASOINIT QUSER     41" + std::to_string(2000 + t * 17)},
                         {"THREADID", std::string("000000000000000") + std::to_string(t % 10)},
                         {"WOOBJNAM", std::string(t % 3 == 0 ? "ORDERS" : "")},
                         {"WOOBJLIB", std::string(t % 3 == 0 ? "APPLIB" : "")},
                         {"WOOBJTYP", std::string(t % 3 == 0 ? "0D50" : "")},
                         // The object's handle and address in hexadecimal; none but a lock's.
                         {"LICWOHNDL", std::string(t % 3 == 0 ? "80000000A3F10000" : "0000000000000000")},
                         {"LICWO", std::string(t % 3 == 0 ? "C0032A1F00904000" : "0000000000000000")},
                         {"BLOCKBCKT", int64_t{t % 3 == 0 ? 7 : 5}},
                         {"BLOCKENUM", int64_t{300 + t}},
                         {"CURRWTDUR", static_cast<int64_t>(level * 20000 * noise(static_cast<uint64_t>(t)))},
                         {"THRDSTATUS", std::string("W")},
                         {"CURRUP", t < 8 ? "USER" + std::to_string(1 + t % 5) : std::string()}});
                else
                    for (int b : {1, 5, 7})
                        rows.push_back(
                            {{"INTERVAL", int64_t{interval}},
                             {"TASKCOUNT", int64_t{1000 + t}},
                             {"BUCKET", int64_t{b}},
                             {"WAITCOUNT", static_cast<int64_t>(1 + 40 * level * noise(static_cast<uint64_t>(b)))},
                             {"WAITTIME", static_cast<int64_t>(200000 * level * noise(static_cast<uint64_t>(b + t)))}});
            }
        else if (file == "QAPYVKPRC")
            for (int p = 0; p < kProcessors; ++p)
                rows.push_back({{"INTERVAL", int64_t{interval}},
                                {"PROCID", int64_t{p}},
                                {"PRCUTIL", std::round(std::min(99.0, 80.0 * level * (0.8 + 0.4 * noise(p))))}});
        else if (file == "QAPYVKSYS")
            rows.push_back({{"INTERVAL", int64_t{interval}}, {"CPUUTIL", std::round(std::min(99.0, 75.0 * level))}});
        else if (file == "QAPYVKSTK" && interval <= 5)
            rows.push_back(
                {{"INTERVAL", int64_t{interval}}, {"TASKCOUNT", int64_t{1000}}, {"STACK", std::string(64, '\x01')}});
        else if (file == "QAPYVKSQL" && interval <= 5)
            rows.push_back({{"INTERVAL", int64_t{interval}},
                            {"TASKCOUNT", int64_t{1001}},
                            {"STMTTEXT", std::string("SELECT * FROM APPLIB/ORDERS WHERE ORDNBR = ?")}});
        else if (file == "QAPYQXSTAT" || file == "QAPYQXTRC")
            for (int u = 1; u <= kDiskUnits; ++u)
            {
                if (file == "QAPYQXSTAT")
                    rows.push_back({{"INTERVAL", int64_t{interval}},
                                    {"UNIT", int64_t{u}},
                                    {"READS", static_cast<int64_t>(4000 * level * kUnitShare[u - 1] * 8)},
                                    {"WRITES", static_cast<int64_t>(1500 * level * kUnitShare[u - 1] * 8)},
                                    {"RESPTIME", static_cast<int64_t>(800 + 3000 * level * noise(u))}});
                else if (u <= 2)
                    rows.push_back({{"INTERVAL", int64_t{interval}},
                                    {"UNIT", int64_t{u}},
                                    {"OPTYPE", std::string(u == 1 ? "R" : "W")},
                                    {"RESPTIME", static_cast<int64_t>(500 + 5000 * noise(u))}});
            }
        for (const Row& row : rows)
            if (!out.Write(row))
                return false;
    }
    return true;
}

bool WriteListFile(RowWriter& out, const std::string& file)
{
    for (int i = 1; i <= (file == "QAPYQXHDWR" ? kDiskUnits : 10); ++i)
    {
        Row row;
        if (file == "QAPYQXHDWR")
            row = {{"UNIT", int64_t{i}}, {"UNITTYPE", std::string("6B22")}, {"UNITMODEL", std::string("0050")}};
        else if (file == "QAPYQXOBJR")
            row = {{"OBJNAME", "ORDERS" + std::to_string(i)},
                   {"OBJLIB", std::string("APPLIB")},
                   {"IOCOUNT", int64_t{5000 / i}}};
        else if (file == "QAPYQXPGMR")
            row = {{"PGMNAME", "ORDPGM" + std::to_string(i)},
                   {"PGMLIB", std::string("APPLIB")},
                   {"IOCOUNT", int64_t{4000 / i}}};
        else
            row = {{"TASKCOUNT", int64_t{1000 + i}},
                   {"TDEJOBNAME", "QZDASOINIT QUSER     41" + std::to_string(2000 + i * 17)},
                   {"IOCOUNT", int64_t{3000 / i}}};
        if (!out.Write(row))
            return false;
    }
    return true;
}
} // namespace

namespace DemoRows
{
bool Fill(sqlite3* db, const std::string& file, const std::string& table, const DemoCollection& collection,
          std::string& error)
{
    const CollectionFileLayout* layout = CollectionLayouts::Find(file);
    if (!layout)
    {
        error = "no layout for " + file;
        return false;
    }
    RowWriter out(db, table, *layout);
    bool ok = true;
    const auto writer = Writers().find(file);
    if (writer != Writers().end())
        ok = writer->second(out, collection);
    else if (file == "QAPYQXHDWR" || file == "QAPYQXOBJR" || file == "QAPYQXPGMR" || file == "QAPYQXTDER")
        ok = WriteListFile(out, file);
    else
        ok = WriteIntervalFile(out, file, collection);
    if (!ok)
        error = out.Error().empty() ? "cannot write " + file : out.Error();
    return ok;
}

void SizeForJobRows(DemoCollection& collection, int64_t rows)
{
    // Up to 2,000 intervals of at least 40 jobs; the last interval holds the rest.
    int64_t jobs = kBaseJobs;
    int64_t intervals = (rows + jobs - 1) / jobs;
    if (intervals > 2000)
    {
        jobs = (rows + 1999) / 2000;
        intervals = (rows + jobs - 1) / jobs;
    }
    collection.jobs = static_cast<int>(jobs);
    collection.intervals = static_cast<int>(std::max<int64_t>(intervals, 1));
    collection.jobRows = rows;
}
} // namespace DemoRows
