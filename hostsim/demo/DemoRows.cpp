#include "DemoRows.h"

#include "DemoJobWaitRows.h"
#include "DemoRowModel.h"

using namespace DemoRowModel;

namespace
{

// Disk interval files: a row per interval (and per unit or thread).
bool WriteIntervalFile(RowWriter& out, const std::string& file, const DemoCollection& collection)
{
    const int intervals = std::min(collection.intervals, DemoRows::kMostIntervalRows);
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
        if (file == "QAPYQXINTI")
            rows.push_back({{"INTERVAL", int64_t{interval}},
                            {"INTSTART", TimestampOf(start)},
                            {"INTEND", TimestampOf(end)},
                            {"IISTARTTOD", TimestampOf(start)}});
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
                                    {"RESPTIME", static_cast<int64_t>(500 + 5000 * noise(u))},
                                    {"TCIOFUNCTN", std::string(u == 1 ? "RD" : "WR")},
                                    // One type the local code table does not know.
                                    {"TCSMIOTYPE", std::string(interval % 7 == 0 ? "99" : u == 1 ? "01" : "02")}});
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
    else if (file.rfind("QAPYVK", 0) == 0)
        ok = DemoJobWaitRows::Write(out, file, collection);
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
