#pragma once
// The busy host the demo collections describe: its jobs, their use per interval, the
// texts of its times and fields, and the writer that puts rows into one member.
#include "CollectionLayouts.h"
#include "DemoRows.h"
#include "HostBytes.h"
#include <QtCore/QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <sqlite3.h>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace DemoRowModel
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
    void RemoveColumn(const char* name)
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

const char* BucketColumn(BucketField field, int bucket);

// A value in [0, 1) from the seed and the coordinates alone (splitmix64).
double Noise(uint64_t seed, uint64_t a, uint64_t b = 0, uint64_t c = 0);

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

std::vector<DemoJob> Jobs(int count);

// The hour of the day of an interval, from the seed and the interval number only.
double HourOf(const DemoCollection& collection, int interval);

double BatchLevel(double hour);

double InteractiveLevel(double hour);

double Level(JobKind kind, double hour);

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

IntervalUse Use(const DemoCollection& collection, const std::vector<DemoJob>& jobs, int interval);

// Local times through the C library: the generator formats one per row.
std::string LocalText(int64_t seconds, const char* format);

std::string DateTimeOf(int64_t seconds);

std::string TimestampOf(int64_t seconds);
// The timestamp the collector writes where a time never happened, such as the last suspend
// of a trace that was never suspended.
inline constexpr const char* kUnsetTimestamp = "0001-01-01-00.00.00.000000";

std::string CenturyOf(int64_t seconds);

// Second threads' elements follow those of every job's first thread.
constexpr size_t kSecondThreads = 1 << 16;

std::string Element(size_t index);

// The description of a wait bucket, from 1; its enumeration is 300 + the bucket.
std::string WaitBucketText(int bucket);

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
            m_padTo.push_back(
                !m_binary.back() && type.rfind("CHAR(", 0) == 0 ? static_cast<size_t>(std::atoi(type.c_str() + 5)) : 0);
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

Row IntervalColumns(const DemoCollection& collection, int interval);

// QAPMCONF's values in the host's bytes: EBCDIC text, zoned, packed and binary numbers.
std::string Text(const std::string& text);

std::string Zoned(int64_t value, size_t digits);

std::string Binary(int64_t value, size_t width);

std::string Padded(std::string bytes);

std::vector<std::pair<std::string, std::string>> ConfigurationRecords(const DemoCollection& collection);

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

std::vector<TraceEvent> TraceEvents(const DemoCollection& collection);

using Writer = std::function<bool(RowWriter&, const DemoCollection&)>;

// Each interval's use by the collection's first jobs (all of them for the system's totals).
bool ForIntervals(const DemoCollection& collection, const std::function<bool(int, const IntervalUse&)>& each,
                  bool allJobs = false);

// The number of the job at an index of Jobs(): the numbers grow with the index.
std::string JobNumberAt(size_t index);

// Where the work of a job came from: the night batch is the job scheduler's, the batch
// jobs are submitted from the interactive sessions, the database server jobs serve those
// sessions' threads; nothing started the others.
Row JobOriginColumns(const DemoJob& job, size_t index);

Row JobColumns(const DemoJob& job, size_t index);

// The night batch and every fourth database server job run a second thread, which takes
// a share of the job's work; the job's figures are its threads' sums.
bool Threaded(const DemoJob& job, size_t index);

bool WriteJobMi(RowWriter& out, const DemoCollection& collection);

// Each collector file's writer, by file name.
const std::map<std::string, Writer>& Writers();
} // namespace DemoRowModel
