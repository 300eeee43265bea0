#include "DemoRowModel.h"

namespace DemoRowModel
{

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

double Noise(uint64_t seed, uint64_t a, uint64_t b, uint64_t c)
{
    uint64_t x = seed * 0x9E3779B97F4A7C15ULL ^ (a + 1) * 0xBF58476D1CE4E5B9ULL ^ (b + 7) * 0x94D049BB133111EBULL ^
                 (c + 13) * 0xD6E8FEB86659FD93ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return static_cast<double>(x >> 11) / 9007199254740992.0;
}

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

std::string Element(size_t index)
{
    // Eight bytes of a task dispatching element, distinct per job.
    std::string bytes(8, '\0');
    const uint64_t value = 0x8000000000100000ULL + index * 0x40;
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(value >> (8 * (7 - i)));
    return bytes;
}

std::string WaitBucketText(int bucket)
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
    return bucket >= 1 && bucket <= 10 ? names[bucket - 1] : "Bucket " + std::to_string(bucket);
}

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
    // The partition, processor and option keys, varied by the collection's place: every
    // third collection runs in a shared, uncapped partition of three with on-demand
    // resources; every fourth reports no hypervisor memory.
    const int ordinal = collection.ordinal;
    const bool sharedPartition = ordinal % 3 == 1;
    const char shared[] = {sharedPartition ? '1' : '0', sharedPartition ? '1' : '0', '1', '\0'};
    const std::vector<std::pair<std::string, std::string>> more = {
        {"5", Text("Y")},
        {"11", Padded(Zoned(282000000 + 1000000LL * ordinal, 10))},
        {"12", Text(ordinal % 2 == 0 ? "Y" : "N")},
        {"CD", Text("*STD")},
        {"CI", Text("Y")},
        {"CL", Text("*STANDARDP")},
        {"CN", Text("QPFRCOLDEF")},
        {"CP", Text(ordinal % 2 == 0 ? "1" : "0")},
        {"DB", Text(ordinal % 5 == 0 ? "1" : "0")},
        {"DM", Padded(sharedPartition ? Binary(64, 4) + Binary(16, 4) : Binary(0, 4) + Binary(0, 4))},
        {"DP", Padded(sharedPartition ? Binary(8, 2) + Binary(2, 2) : Binary(0, 2) + Binary(0, 2))},
        {"F1", Padded(Binary(100, 4) + Binary(50, 4))},
        {"FL", Text("FW950.10")},
        {"FT", Text("1")},
        {"HM", Padded(Binary(ordinal % 4 == 0 ? 0 : 1536, 4))},
        {"HP", Padded(Binary(10, 2))},
        {"HT", Padded(Binary(8, 2))},
        {"IL", Padded(Binary(0, 2) + Binary(10000, 4))},
        {"IT", Padded(Binary(900, 2) + Binary(0, 4))},
        {"LP", Padded(Binary(10, 2))},
        {"MT", Text("2")},
        {"NF", Padded(Binary(3900, 4))},
        {"OS", Text("QSYS")},
        {"PC", Padded(Zoned(1, 2) + Binary(sharedPartition ? 3 : 1, 4))},
        {"PF", Text("1")},
        {"PN", Padded(std::string(1, '\0') + Binary(ordinal % 3 + 1, 4))},
        {"PP", Padded(std::string(1, '\0') + Binary(1, 4))},
        {"S1", Text("2")},
        {"S2", Text("1")},
        {"S3", Text("1")},
        {"SJ", Text("QSYSWRK")},
        {"SP", Text(shared)},
        {"T", Text("1")},
        {"TC", Padded(Binary(7, 2))},
        {"TM", Padded(Binary(7, 2))},
        {"UP", Padded(Binary(2, 4))},
        {"US", Padded(Binary(0, 4) + Binary(0, 4))},
        {"XP", Text("Y")},
        {"XS", Text("N")},
        {"AP", Padded(Binary(0, 4) + Binary(8000 + ordinal, 4))},
        {"AT", Padded(Binary(0, 4) + Binary(9000 + ordinal, 4))},
    };
    records.insert(records.end(), more.begin(), more.end());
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

bool ForIntervals(const DemoCollection& collection, const std::function<bool(int, const IntervalUse&)>& each,
                  bool allJobs)
{
    const std::vector<DemoJob> jobs = Jobs(allJobs ? collection.jobs : std::min(collection.jobs, kBaseJobs));
    for (int interval = 1; interval <= collection.intervals; ++interval)
        if (!each(interval, Use(collection, jobs, interval)))
            return false;
    return true;
}

std::string JobNumberAt(size_t index)
{
    char number[16];
    std::snprintf(number, sizeof number, "%06d", 412000 + static_cast<int>(index) * 17);
    return number;
}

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

// The thread's kind, flags and node use in an interval; its temporary storage follows its
// processor time.
Row ThreadDetailColumns(const DemoJob& job, int threads, int thread, int64_t cpu)
{
    const int64_t dispatches = cpu / 2 + 1;
    const int64_t current = 256 + cpu / 4;
    return {{"JBTHDF", int64_t{thread == 0 ? 0 : 1}},
            {"JBSTSF", int64_t{0}},
            {"JBTTYP", std::string(" ")},
            {"JBTTYE", std::string("  ")},
            {"JBTHAC", int64_t{threads}},
            {"JBSVIF", std::string(job.kind == JobKind::Server ? "1" : "0")},
            {"JBJVMF", std::string("0")},
            {"JBJVMT", std::string(1, '\0')},
            {"JBPASE", std::string("0")},
            {"JBJTHDT", std::string(1, '\0')},
            {"JBFLDR2", cpu / 100},
            {"JBFLDR3", cpu / 100},
            {"JBNFHN", std::string(1, '\0')},
            {"JBNFLVL", std::string(1, '\x01')},
            {"JBNFGRP", std::string(4, '\0')},
            {"JBNFHNC", dispatches - dispatches / 10},
            {"JBNFFNC", dispatches / 10},
            {"JBNFHNP", cpu * 900},
            {"JBNFFNP", cpu * 100},
            {"JBTNAME", std::string(thread == 0 ? "" : "WORKER")},
            {"JBVPDLY", cpu * 5},
            {"JBCURTMP", current},
            {"JBPEAKTMP", current * 2}};
}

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
                row.merge(ThreadDetailColumns(jobs[j], threaded ? 2 : 1, thread, share(one.cpu)));
                if (!out.Write(row))
                    return false;
            }
        }
    }
    return true;
}
} // namespace DemoRowModel
