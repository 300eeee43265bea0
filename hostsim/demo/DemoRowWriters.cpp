// The writers of the collector files whose rows are not one per interval.
#include "DemoRowModel.h"
#include "DemoTracePartition.h"

namespace
{
// The disk collector's job of a demo collection: name, user and number at their widths.
std::string DiskCollectionJob(const DemoCollection& collection)
{
    std::string job = "QPYQXCOL  QSYS      ";
    return job + std::to_string(300000 + collection.ordinal * 37);
}

// The demo's job-wait collector job; a collection STRVK makes names its own job.
std::string JobWaitCollectionJob(const DemoCollection& collection)
{
    std::string job = "QPMJWCOL  QSYS      ";
    return job + std::to_string(100000 + collection.ordinal * 41);
}

std::string DiskDefinition(const DemoCollection& collection)
{
    return collection.diskType == "*STATS" ? "NIGHTLY" : "DISKRESP";
}

std::string QuotedText(std::string text)
{
    for (size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 2))
        text.insert(at, 1, '\'');
    return "'" + text + "'";
}

// The commands a demo job-wait collection was started with and whose definition it used,
// as STRVK stores them.
std::string JobWaitStartCommand(const DemoCollection& collection)
{
    return "STRVK DFN(Q10SEC) COL(" + collection.name + ")" +
           (collection.library.empty() ? std::string() : " LIB(" + collection.library + ")") + " TEXT(" +
           QuotedText(collection.description) +
           ") COLITV(" + std::to_string(collection.intervalSeconds) + ") ENDCOL((*NBRITV " +
           std::to_string(collection.intervals) + "))";
}

std::string JobWaitDefinitionCommand(const DemoCollection& collection)
{
    return "ADDVKDFN DFN(Q10SEC) TEXT('Job-wait collection every 10 seconds') COLITV(10) "
           "ADDDTACGY((*CALLSTACK *ALWAYS) (*SQLSTMT *ALWAYS)) WAITSTK((*CONFLICT 10000) (*ABNWAIT 10000)) "
           "JOB((*ALL)) TASKNAME(*ALL) FRCRCD(*ITVEND)" +
           std::string(collection.ordinal % 2 == 0 ? " INCALLFST(*YES)" : "");
}
} // namespace

namespace DemoRowModel
{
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
                                 {"SYEMMAJCDE", std::string(1, '\0')},
                                 // The partition runs in nominal energy mode (major 0, minor 2).
                                 {"SYEMMINCDE", std::string(1, '\2')},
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
                                                     {"JBTDE", Element(j)},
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
             const std::vector<DemoJob> jobs = Jobs(std::min(collection.jobs, kBaseJobs));
             return ForIntervals(collection,
                                 [&](int interval, const IntervalUse& use)
                                 {
                                     for (size_t j = 0; j < use.jobs.size(); ++j)
                                     {
                                         const JobUse& one = use.jobs[j];
                                         // A threaded job's second thread waits its share, as QAPMJOBMI gives it.
                                         const bool threaded = j < jobs.size() && Threaded(jobs[j], j);
                                         const int64_t parts = threaded && jobs[j].kind == JobKind::Heavy ? 8 : 3;
                                         for (int thread = 0; thread < (threaded ? 2 : 1); ++thread)
                                         {
                                             const auto share = [&](int64_t value)
                                             { return thread == 0 ? value : value / parts; };
                                             Row row = IntervalColumns(collection, interval);
                                             row.insert(
                                                 {{"JWTDE", Element(thread == 0 ? j : j + kSecondThreads)},
                                                  {"JWCURB", int64_t{one.waits[4] > one.waits[6] ? 5 : 7}},
                                                  {"JWCURE", int64_t{300 + static_cast<int64_t>(j % 7)}},
                                                  {"JWCURT", share(one.waits[4]) / 1000},
                                                  {"JWDSEQ", int64_t{1}}});
                                             for (int b = 0; b < kBuckets; ++b)
                                             {
                                                 row[BucketColumn(BucketField::Count, b)] = share(one.counts[b]);
                                                 row[BucketColumn(BucketField::Time, b)] = share(one.waits[b]);
                                                 row[BucketColumn(BucketField::JobCount, b)] =
                                                     int64_t{share(one.counts[b]) > 0 ? 1 : 0};
                                             }
                                             if (!out.Write(row))
                                                 return false;
                                         }
                                     }
                                     return true;
                                 });
         }},
        {"QAPMJVM",
         [](RowWriter& out, const DemoCollection& collection)
         {
             // The performance server's job runs the one JVM.
             const std::vector<DemoJob> jobs = Jobs(std::min(collection.jobs, kBaseJobs));
             size_t java = jobs.size();
             for (size_t j = 0; j < jobs.size(); ++j)
                 if (jobs[j].name == "QYPSJSVR")
                     java = j;
             return ForIntervals(collection,
                                 [&](int interval, const IntervalUse& use)
                                 {
                                     if (java >= use.jobs.size())
                                         return true;
                                     Row row = IntervalColumns(collection, interval);
                                     row.insert({{"JVTDE", Element(java)},
                                                 {"JVTYPE", std::string("64BIT")},
                                                 {"JVPID", int64_t{20417}},
                                                 {"JVHEAPC", int64_t{65536}},
                                                 {"JVHEAPU", int64_t{20480} + 512 * (interval % 8)},
                                                 {"JVMLCMEM", int64_t{4096}},
                                                 {"JVINTMEM", int64_t{2048}},
                                                 {"JVJITMEM", int64_t{0}},
                                                 {"JVSCLMEM", int64_t{8192}},
                                                 {"JVGCCNBR", int64_t{3} * interval},
                                                 {"JVGCCTME", int64_t{12}},
                                                 {"JVGCITME", int64_t{36}},
                                                 {"JVGCTTME", int64_t{36} * interval}});
                                     return out.Write(row);
                                 });
         }},
        {"QAPMJOBWTD",
         [](RowWriter& out, const DemoCollection&)
         {
             for (int b = 1; b <= kBuckets; ++b)
             {
                 const std::string description = WaitBucketText(b);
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
                                     // The group's row is no idle task's.
                                     row["JWTDE"] = std::string(8, '\0');
                                     // One at a time: a new column may move the ones before it.
                                     for (const char* column : {"JWCURB", "JWCURE", "JWCURT", "JWCURINT"})
                                         row[column] = int64_t{0};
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
                                     int64_t dbReads = 0, otherReads = 0, dbWrites = 0, otherWrites = 0, faults = 0;
                                     Row row = IntervalColumns(collection, interval);
                                     for (int b = 0; b < kBuckets; ++b)
                                     {
                                         int64_t time = 0, count = 0, jobs = 0;
                                         for (const JobUse& one : use.jobs)
                                             time += one.waits[b], count += one.counts[b], jobs += one.counts[b] > 0;
                                         row[BucketColumn(BucketField::Count, b)] = count;
                                         row[BucketColumn(BucketField::Time, b)] = time;
                                         row[BucketColumn(BucketField::JobCount, b)] = jobs;
                                     }
                                     // Page faults are the waits of the disk page fault bucket.
                                     for (const JobUse& one : use.jobs)
                                         dbReads += one.dbReads, otherReads += one.otherReads,
                                             dbWrites += one.dbWrites, otherWrites += one.otherWrites,
                                             faults += one.counts[4];
                                     row.insert({{"JBDBR", dbReads},
                                                 {"JBNDB", otherReads},
                                                 {"JBDBW", dbWrites},
                                                 {"JBNDW", otherWrites},
                                                 {"JBADBR", dbReads / 2},
                                                 {"JBANDR", otherReads / 3},
                                                 {"JBADBW", dbWrites / 2},
                                                 {"JBANDW", otherWrites / 3},
                                                 {"JBIPF", faults / 10},
                                                 {"JBTFLT", faults},
                                                 {"JBLRD", dbReads * 4},
                                                 {"JBLWT", dbWrites * 2},
                                                 {"JBDBU", dbWrites / 3},
                                                 {"JBBCO", dbWrites / 10},
                                                 {"JBBRO", dbWrites / 200},
                                                 {"JBLBO", dbReads / 50},
                                                 {"JBLBS", dbReads / 5}});
                                     return out.Write(row);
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
                         // A unit serves about 1,500 operations a second: even the night batch
                         // keeps the busiest unit near a third busy.
                         const double busy =
                             std::min(0.95, static_cast<double>(reads[u] + writes[u]) /
                                                (static_cast<double>(collection.intervalSeconds) * 1500.0));
                         // Service time grows a little with the load, queueing much more
                         // (one server per unit): a busy unit answers slowly.
                         const double operations = static_cast<double>(reads[u] + writes[u]);
                         const double servicePerOperation = (u < 6 ? 0.45 : 0.8) + 0.6 * busy;
                         const double waitPerOperation = servicePerOperation * busy / (1.0 - busy);
                         Row row = IntervalColumns(collection, interval);
                         char arm[8];
                         std::snprintf(arm, sizeof arm, "%04d", u + 1);
                         row.insert({{"DSARM", std::string(arm)},
                                     // The last unit is an independent ASP's.
                                     {"DSASP", std::string(u == kDiskUnits - 1 ? "33" : "1")},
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
                                     {"DSRDT", std::string(u < 3 ? "1" : "0")},
                                     {"DSFSMU", int64_t{34000000LL + 2000000LL * u}},
                                     {"DSFSMA", int64_t{68000000LL}}});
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
                                                     // The machine pool holds the system's own
                                                     // code and faults little.
                                                     {"PODBF", use.reads / (p == 0 ? 600 : 20 + 10 * p)},
                                                     {"PONDBF", use.reads / (p == 0 ? 400 : 60 + 10 * p)}});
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
                 row.RemoveColumn("INTSEC");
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
                               {"STRCMD", JobWaitStartCommand(collection)},
                               {"DFNCMD", JobWaitDefinitionCommand(collection)},
                               {"INTERVAL", int64_t{collection.intervalSeconds} * 1000},
                               {"COLLDESC", collection.description},
                               {"COLLSIZE", int64_t{collection.intervals} * collection.jobs * 6},
                               {"COLLSTAT", std::string(collection.running ? "R" : "E")},
                               {"CRITSTAT", !collection.dataType.empty() ? collection.dataType
                                                                   : std::string(collection.ordinal % 2 == 0 ? "C" : "S")},
                               {"ENDRSN", std::string(collection.running ? "" : "5")},
                               {"TDERCDCNT", int64_t{collection.jobs}},
                               {"SYSTNAME", collection.systemName},
                               {"SYSTSERIAL", std::string("78B4420")},
                               {"SYSTTYPE", std::string("9105")},
                               {"SYSTMODEL", std::string("22A")},
                               {"NUMPROC", int64_t{8}},
                               {"CYCUSEC", int64_t{3900}},
                               {"DBVRM", collection.release},
                               {"PTYPE", std::string("POWER10")},
                               {"CALLJOB", JobWaitCollectionJob(collection)}});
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
                               {"INTERVAL", int64_t{collection.intervalSeconds}},
                               {"RICOLLSTAT", std::string(collection.running ? "R" : "E")},
                               {"RIENDRSN", std::string(collection.running ? "" : collection.ordinal % 2 == 0 ? "I" : "E")},
                               {"RICALLJOB", DiskCollectionJob(collection)},
                               {"RICURRUSER", std::string("PERFADM")},
                               {"RISTRCMD", "QSYS/STRQX DFN(" + DiskDefinition(collection) + ") COL(" + collection.name +
                                                ") LIB(QXDISK) RPLDTA(*YES) COLITV(*DFN) HDWF(*YES) ENDCOL((*NBRITV " +
                                                std::to_string(collection.intervals) + "))"},
                               {"RIDFNCMD", "ADDQXDFN DFN(" + DiskDefinition(collection) + ") TYPE(" + collection.diskType +
                                                ") COLITV(*DYN) ASP(*ALL) DSKUNIT(*ALL) POOLID(*ALL)"},
                               {"RIDFNNAME", DiskDefinition(collection)},
                               {"RICOLLSIZE", int64_t{collection.running ? 2048 : 1024 * (1 + collection.ordinal % 5)}},
                               {"RISYSNAME", collection.systemName},
                               {"RIITVLIMIT", int64_t{0}},
                               {"RISTARTTOD", TimestampOf(collection.start)},
                               {"RIENDTOD", collection.running ? std::string("2001-01-01-00.00.00.000000")
                                                               : TimestampOf(collection.end)},
                               {"RISYSSRL", std::string("78B4420")},
                               {"RISYSTYPE", std::string("9105")},
                               {"RISYSMODEL", std::string("22A")},
                               {"RINUMPPROC", int64_t{8}},
                               {"RINUMVPROC", int64_t{16}}});
         }},
        {"QAYPERUNI",
         [](RowWriter& out, const DemoCollection& collection)
         {
             const int64_t events = static_cast<int64_t>(TraceEvents(collection).size());
             Row run = {{"QRNAME", collection.name},
                        {"QRSTART", TimestampOf(collection.start)},
                        {"QREND", TimestampOf(collection.end)},
                        {"QRNVRM", collection.release},
                        // ENDPEX stores TEXT(*BLANK) as blanks.
                        {"QRNDSC", collection.description == "*BLANK" ? std::string() : collection.description},
                        {"QRNJOB", std::string("QZKMGVCOL ANALYST   100100")},
                        {"QRNDFN", std::string("QDISKTRACE")},
                        {"QRNFTRN", std::string("*NONE")},
                        {"QRNEVT", events},
                        {"QRNEVM", int64_t{0}},
                        {"QRNFTR2", int64_t{0}},
                        {"QRNSYS", collection.systemName},
                        {"QRNPGS", int64_t{4194304}},
                        {"QRNOSV", collection.release},
                        {"QRNTYP", std::string("9105")},
                        {"QRNMDL", std::string("22A")},
                        {"QRNSER", std::string("78B4420")},
                        {"QRNJOBS", int64_t{412}},
                        {"QRNTSK", int64_t{1630}},
                        {"QRNTHD", int64_t{2204}},
                        {"QRNDAR", int64_t{0}},
                        {"QRNTTS", int64_t{0}},
                        {"QRNTSS", std::string(kUnsetTimestamp)},
                        {"QRNTRZ", std::string(kUnsetTimestamp)},
                        {"QRNWRP", int64_t{0}},
                        {"QRNPMCO", int64_t{10000}},
                        {"QRNDSZ", events * 96},
                        {"QRNPMULVL", int64_t{6}},
                        {"QRNTSR", TimestampOf(collection.start)},
                        {"QRNTEN", TimestampOf(collection.end)},
                        {"QCFTYP", std::string("*TRACE")},
                        {"QCFORG", std::string("*NONE")},
                        {"QCFRND", int64_t{0}},
                        {"QCFLAJ", int64_t{1}},
                        {"QCFADD", int64_t{1}},
                        {"QCFPRF", std::string("*NONE")}};
             run.merge(DemoTracePartition::Columns());
             return out.Write(run);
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
                                 {"QTIPRN", int64_t{event.processor}},
                                 {"QTITIMN", (event.seconds - collection.start) * 1000000000}}))
                     return false;
             return true;
         }},
        // Every sixth event recorded its call stack: four procedure keys, the rest empty.
        {"QAYPEIAD",
         [](RowWriter& out, const DemoCollection& collection)
         {
             static const char* const kKeys[] = {"QIAKEY1",  "QIAKEY2",  "QIAKEY3",  "QIAKEY4",
                                                 "QIAKEY5",  "QIAKEY6",  "QIAKEY7",  "QIAKEY8",
                                                 "QIAKEY9",  "QIAKEY10", "QIAKEY11", "QIAKEY12",
                                                 "QIAKEY13", "QIAKEY14", "QIAKEY15", "QIAKEY16"};
             for (const TraceEvent& event : TraceEvents(collection))
             {
                 if (event.record % 6 != 0)
                     continue;
                 Row row = {{"QRECN", event.record}};
                 for (int key = 0; key < 16; ++key)
                     row.push_back({kKeys[key], Binary(key < 4 ? key + 1 + (event.record / 60) % 4 : 0, 8)});
                 if (!out.Write(row))
                     return false;
             }
             return true;
         }},
        // The event types the trace recorded, with their counts.
        {"QAYPEEVENT",
         [](RowWriter& out, const DemoCollection& collection)
         {
             int64_t programs = 0, reads = 0, writes = 0;
             for (const TraceEvent& event : TraceEvents(collection))
                 (event.type == 1 ? programs : event.subtype == 1 ? reads : writes) += 1;
             const auto write = [&out](int64_t type, int64_t subtype, const char* name, const char* subname,
                                       const char* longName, int64_t count, const char* category)
             {
                 return out.Write({{"QEVTY", type},
                                   {"QEVSTY", subtype},
                                   {"QEVSN", std::string(name)},
                                   {"QEVSSN", std::string(subname)},
                                   {"QEVSLN", std::string(longName)},
                                   {"QEVCNT", count},
                                   {"QEVCT", subtype},
                                   {"QEVLN", std::string(category)}});
             };
             return write(1, 1, "PGM", "ENTRY", "Program entry", programs, "Program events") &&
                    write(6, 1, "DASD", "READ", "Disk read", reads, "Disk events") &&
                    write(6, 2, "DASD", "WRITE", "Disk write", writes, "Disk events");
         }},
        // The trace's metrics and the events its definition selected.
        {"QAYPELMET",
         [](RowWriter& out, const DemoCollection&)
         {
             return out.Write({{"QMETNM", std::string("CPU")},
                               {"QMETDS", std::string("Processor time")},
                               {"QLMCTR", int64_t{0}},
                               {"QLMCAT", std::string("METRIC")},
                               {"QLMTYP", std::string("*NONE")},
                               {"QLMFMT", int64_t{0}}}) &&
                    out.Write({{"QMETNM", std::string("EVENT")},
                               {"QMETDS", std::string("Selected event")},
                               {"QLMCTR", int64_t{1}},
                               {"QLMCAT", std::string("DSKEVT")},
                               {"QLMTYP", std::string("*ALL")},
                               {"QLMFMT", int64_t{175}}}) &&
                    out.Write({{"QMETNM", std::string("EVENT")},
                               {"QMETDS", std::string("Selected event")},
                               {"QLMCTR", int64_t{2}},
                               {"QLMCAT", std::string("PGMEVT")},
                               {"QLMTYP", std::string("*MIENTRY")},
                               {"QLMFMT", int64_t{127}}});
         }},
        {"QAYPEDASD",
         [](RowWriter& out, const DemoCollection& collection)
         {
             for (const TraceEvent& event : TraceEvents(collection))
                 if (event.type == 6 && !out.Write({{"QRECN", event.record},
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
} // namespace DemoRowModel
