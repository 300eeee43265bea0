// The demo host's content follows its seed: the collections, their members and the data
// of a busy host, the same on any day, holding together as the reports assume.
#include "CollectionLayouts.h"
#include "HostCatalog.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class Libraries
{
public:
    explicit Libraries(const std::string& directory)
    {
        if (sqlite3_open_v2(HostStore::LibrariesPath(directory).c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
        {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
        // The demo files' character columns compare as the host's do.
        else if (!RegisterHostCollation(m_db))
            ADD_FAILURE() << "no collation";
    }
    ~Libraries() { sqlite3_close(m_db); }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;

    // Each row's columns joined by "|".
    std::vector<std::string> Rows(const std::string& sql) const
    {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        if (!m_db || sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        {
            ADD_FAILURE() << sql << ": " << (m_db ? sqlite3_errmsg(m_db) : "no database");
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW)
        {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
            {
                const auto* text = sqlite3_column_text(statement, c);
                row += std::string(c ? "|" : "") + (text ? reinterpret_cast<const char*>(text) : "null");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        return rows;
    }
    std::string Value(const std::string& sql) const
    {
        const std::vector<std::string> rows = Rows(sql);
        return rows.empty() ? std::string() : rows.front();
    }

    // The members of a file in every library: library, member and the table that holds it.
    struct Member
    {
        std::string library;
        std::string name;
        std::string table;
    };
    std::vector<Member> Members(const std::string& file) const
    {
        std::vector<Member> members;
        for (const std::string& row : Rows("SELECT library, member, '\"' || sqlite_table || '\"' FROM hostsim_members "
                                           "WHERE file = '" +
                                           file + "' ORDER BY library, position"))
        {
            const size_t first = row.find('|');
            const size_t second = row.find('|', first + 1);
            members.push_back(
                {row.substr(0, first), row.substr(first + 1, second - first - 1), row.substr(second + 1)});
        }
        return members;
    }
    // The table of the collection's member in another file.
    std::string TableOf(const Member& collection, const std::string& file) const
    {
        return Value("SELECT '\"' || sqlite_table || '\"' FROM hostsim_members WHERE library = '" + collection.library +
                     "' AND file = '" + file + "' AND member = '" + collection.name + "'");
    }

private:
    sqlite3* m_db = nullptr;
};

std::string Create(const QTemporaryDir& folder, const char* name, std::optional<uint32_t> seed, int64_t now = 0)
{
    HostCreateOptions options{folder.path().toStdString() + "/" + name, "DEMO", "DUSER", "dpassword"};
    options.lightHashing = true;
    options.demoSeed = seed;
    options.demoNow = now;
    std::string error;
    EXPECT_TRUE(HostStore::Create(options, error)) << error;
    return options.directory;
}

// The collections cache without its times, which follow the moment of creation.
std::vector<std::string> Collections(const std::string& directory)
{
    return Libraries(directory).Rows("SELECT COLTYPE, LIBNAME, COLDESC, FLAGS, SYSOSVRM, ENDTOD IS NULL FROM "
                                     "\"QUSRSYS/QAZKMCOLS\" ORDER BY COLTYPE, LIBNAME, STARTTOD");
}

// What a seed makes, without names and times: rows per file and, per system collection,
// its intervals, the processor time used (sum and largest), the heaviest job and the disk reads;
// per trace collection its disk events.
std::vector<std::string> Golden(const std::string& directory)
{
    const Libraries libraries(directory);
    std::vector<std::string> table = libraries.Rows(
        "SELECT file, sum(row_count) FROM hostsim_members WHERE file LIKE 'QAP%' OR file LIKE 'QAY%' GROUP BY file "
        "ORDER BY file");
    for (const Libraries::Member& collection : libraries.Members("QAPMSYSTEM"))
    {
        const std::string system = collection.table;
        table.push_back(collection.library + "|" +
                        libraries.Value("SELECT count(*) || '|' || sum(SYSPTU) || '|' || max(SYSPTU) FROM " + system) +
                        "|" +
                        libraries.Value("SELECT JBNAME FROM " + libraries.TableOf(collection, "QAPMJOBMI") +
                                        " GROUP BY JBNAME, JBNBR ORDER BY sum(JBCPU) DESC LIMIT 1") +
                        "|" + libraries.Value("SELECT sum(DSRDS) FROM " + libraries.TableOf(collection, "QAPMDISK")));
    }
    // Per trace with disk events: their count, their response times and the busiest unit.
    for (const Libraries::Member& trace : libraries.Members("QAYPERUNI"))
        if (!libraries.TableOf(trace, "QAYPEDASD").empty())
            table.push_back(trace.library + "|" +
                        libraries.Value("SELECT count(*) || '|' || sum(QDDRSP) FROM " +
                                        libraries.TableOf(trace, "QAYPEDASD")) +
                        "|" +
                        libraries.Value("SELECT QDDUNB FROM " + libraries.TableOf(trace, "QAYPEDASD") +
                                        " GROUP BY QDDUNB ORDER BY count(*) DESC, QDDUNB LIMIT 1"));
    return table;
}

// These two make the same hosts again to compare them, which the main build checks; under
// AddressSanitizer the generation's memory is checked by the other cases, each of which
// makes hosts of its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kComparesRemadeHosts = false;
#else
constexpr bool kComparesRemadeHosts = true;
#endif

TEST(DemoData, TheSeedDecidesTheCollections)
{
    if (!kComparesRemadeHosts)
        GTEST_SKIP() << "hosts made again are compared in the main build";
    QTemporaryDir folder;
    const std::vector<std::string> first = Collections(Create(folder, "first", 7));
    EXPECT_GE(first.size(), 7u); // at least one collection of each cached library and kind
    EXPECT_EQ(Collections(Create(folder, "again", 7)), first);
    EXPECT_NE(Collections(Create(folder, "other", 8)), first);
    EXPECT_TRUE(Collections(Create(folder, "plain", std::nullopt)).empty());
}

TEST(DemoData, TheSameSeedGivesTheSameDataOnAnyDay)
{
    if (!kComparesRemadeHosts)
        GTEST_SKIP() << "hosts made again are compared in the main build";
    QTemporaryDir folder;
    const int64_t monday = 1797840000; // 2026-12-21 00:00 UTC
    const std::vector<std::string> one = Golden(Create(folder, "one", 1, monday));
    EXPECT_EQ(Golden(Create(folder, "later", 1, monday + 86400 + 3600)), one);
    const std::vector<std::string> two = Golden(Create(folder, "two", 2, monday));
    // Per file its rows; per system collection: library, intervals, SUM and MAX of SYSPTU, the
    // heaviest job, the disk reads; per trace: library, disk events, their response times, the busiest unit.
    const std::vector<std::string> goldenOne = {
        "QAPEXDFN|46",
        "QAPEXFTR|12",
        "QAPGMDESCS|4",
        "QAPMCCCNTB|10",
        "QAPMCONF|474",
        "QAPMDISK|11056",
        "QAPMHBKTD|2",
        "QAPMHCONF|2",
        "QAPMHDSYS|6",
        "QAPMHDWR|48",
        "QAPMHMDSK|3",
        "QAPMHMSYS|6",
        "QAPMISUM|1232",
        "QAPMJOBMI|60808",
        "QAPMJOBOS|55280",
        "QAPMJOBWT|60808",
        "QAPMJOBWTD|224",
        "QAPMJOBWTG|1237",
        "QAPMJVM|1382",
        "QAPMPOOLB|4928",
        "QAPMSYSTEM|1382",
        "QAPYQXDFN|4",
        "QAPYQXHDWR|16",
        "QAPYQXINTI|216",
        "QAPYQXOBJR|10",
        "QAPYQXPGMR|10",
        "QAPYQXRUNI|2",
        "QAPYQXSTAT|1728",
        "QAPYQXTDER|10",
        "QAPYQXTRC|192",
        "QAPYVKBKT|224",
        "QAPYVKDFN|5",
        "QAPYVKIJVM|35",
        "QAPYVKIJVS|140",
        "QAPYVKIJVT|35",
        "QAPYVKINTI|484",
        "QAPYVKPRC|2904",
        "QAPYVKPROC|105",
        "QAPYVKRUNI|7",
        "QAPYVKSQL|329",
        "QAPYVKSQLH|98",
        "QAPYVKSQLO|10",
        "QAPYVKSQLP|70",
        "QAPYVKSTK|329",
        "QAPYVKSTS|4805",
        "QAPYVKSYS|484",
        "QAPYVKTDE|4805",
        "QAYPEBASE|775",
        "QAYPECFGI|4",
        "QAYPECMN|200",
        "QAYPEDASD|975",
        "QAYPEEVENT|40",
        "QAYPEIAD|750",
        "QAYPELCPLX|5",
        "QAYPELJOB|15",
        "QAYPELMET|22",
        "QAYPELMI|2",
        "QAYPELNAMT|3",
        "QAYPEMICPX|8",
        "QAYPEPROCI|24",
        "QAYPERUNI|8",
        "QAYPESTATS|6",
        "QAYPETASKI|12",
        "QAYPETIDX|4900",
        "CSHIST|145|57275242|567755|NIGHTLY01 |40234937",
        "MIXEDLIB|150|160197269|1684993|NIGHTLY01 |92794427",
        "MIXEDLIB|199|193930966|1696615|NIGHTLY01 |111224218",
        "MIXEDLIB|262|274550836|1698816|NIGHTLY01 |158431976",
        "NEWCOLS|219|231745863|1727958|NIGHTLY01 |143527340",
        "QPFRDATA|220|263932999|3600000|NIGHTLY01 |142604767",
        "QPFRDATA|187|183339296|1701334|NIGHTLY01 |103190273",
        "PEXDATA|200|292543|1",
        "PEXLAB|750|540750|2",
        "PEXLAB|25|8775|4",
    };
    const std::vector<std::string> goldenTwo = {
        "QAPEXDFN|46",
        "QAPEXFTR|12",
        "QAPGMDESCS|4",
        "QAPMCCCNTB|10",
        "QAPMCONF|474",
        "QAPMDISK|10696",
        "QAPMHBKTD|2",
        "QAPMHCONF|2",
        "QAPMHDSYS|6",
        "QAPMHDWR|48",
        "QAPMHMDSK|3",
        "QAPMHMSYS|6",
        "QAPMISUM|1221",
        "QAPMJOBMI|58828",
        "QAPMJOBOS|53480",
        "QAPMJOBWT|58828",
        "QAPMJOBWTD|224",
        "QAPMJOBWTG|1126",
        "QAPMJVM|1337",
        "QAPMPOOLB|4884",
        "QAPMSYSTEM|1337",
        "QAPYQXDFN|4",
        "QAPYQXHDWR|16",
        "QAPYQXINTI|240",
        "QAPYQXOBJR|10",
        "QAPYQXPGMR|10",
        "QAPYQXRUNI|2",
        "QAPYQXSTAT|1920",
        "QAPYQXTDER|10",
        "QAPYQXTRC|240",
        "QAPYVKBKT|288",
        "QAPYVKDFN|5",
        "QAPYVKIJVM|45",
        "QAPYVKIJVS|180",
        "QAPYVKIJVT|45",
        "QAPYVKINTI|744",
        "QAPYVKPRC|4464",
        "QAPYVKPROC|135",
        "QAPYVKRUNI|9",
        "QAPYVKSQL|423",
        "QAPYVKSQLH|126",
        "QAPYVKSQLO|20",
        "QAPYVKSQLP|90",
        "QAPYVKSTK|423",
        "QAPYVKSTS|7395",
        "QAPYVKSYS|744",
        "QAPYVKTDE|7395",
        "QAYPEBASE|775",
        "QAYPECFGI|4",
        "QAYPECMN|200",
        "QAYPEDASD|975",
        "QAYPEEVENT|40",
        "QAYPEIAD|750",
        "QAYPELCPLX|5",
        "QAYPELJOB|15",
        "QAYPELMET|22",
        "QAYPELMI|2",
        "QAYPELNAMT|3",
        "QAYPEMICPX|8",
        "QAYPEPROCI|24",
        "QAYPERUNI|8",
        "QAYPESTATS|6",
        "QAYPETASKI|12",
        "QAYPETIDX|4900",
        "CSHIST|211|81411362|567557|NIGHTLY01 |48336059",
        "MIXEDLIB|116|47399163|565633|NIGHTLY01 |36745276",
        "MIXEDLIB|176|183077498|1693325|NIGHTLY01 |104790667",
        "MIXEDLIB|263|86952001|573623|NIGHTLY01 |48193995",
        "NEWCOLS|151|61449173|567407|NIGHTLY01 |37672733",
        "NEWCOLS|223|85974398|569012|NIGHTLY01 |49961718",
        "QPFRDATA|197|238630784|3600000|NIGHTLY01 |116858002",
        "PEXDATA|200|279770|1",
        "PEXLAB|750|540750|2",
        "PEXLAB|25|8775|4",
    };
    EXPECT_EQ(one, goldenOne);
    EXPECT_EQ(two, goldenTwo);
    EXPECT_NE(two, one);
}

// One SQL check per rule, over every system collection of the host: a check counts what breaks it.
TEST(DemoData, EveryCollectionHoldsTogetherAsReportsAssume)
{
    QTemporaryDir folder;
    const std::string directory = Create(folder, "checks", 3);
    const Libraries libraries(directory);
    struct Rule
    {
        const char* name;
        std::function<std::string(const Libraries::Member&)> sql;
        const char* expected;
    };
    auto in = [&](const Libraries::Member& collection, const char* file)
    { return libraries.TableOf(collection, file); };
    const Rule rules[] = {
        {"the jobs' processor time never exceeds the system's",
         [&](const Libraries::Member& c)
         {
             return "SELECT count(*) FROM (SELECT INTNUM, sum(JBCPU) AS CPU FROM " + in(c, "QAPMJOBMI") +
                    " GROUP BY INTNUM) J JOIN " + in(c, "QAPMSYSTEM") +
                    " S ON S.INTNUM = J.INTNUM WHERE J.CPU > S.SYSPTU OR S.SYSPTU > S.SYSCTA";
         },
         "0"},
        {"a job's bucket times never exceed the interval on its one thread",
         [&](const Libraries::Member& c)
         {
             std::string total = "0";
             for (int b = 1; b <= 32; ++b)
                 total += " + JWTM" + std::string(b < 10 ? "0" : "") + std::to_string(b);
             return "SELECT count(*) FROM " + in(c, "QAPMJOBWT") + " WHERE " + total + " > INTSEC * 1000000";
         },
         "0"},
        {"disk totals equal their units' sum",
         [&](const Libraries::Member& c)
         {
             return "SELECT count(*) FROM (SELECT INTNUM, sum(DSRDS) AS R, count(*) AS UNITS FROM " +
                    in(c, "QAPMDISK") + " GROUP BY INTNUM) D JOIN (SELECT INTNUM, sum(JBDBR + JBNDB) AS R FROM " +
                    in(c, "QAPMJOBMI") + " GROUP BY INTNUM) J ON J.INTNUM = D.INTNUM WHERE D.R <> J.R OR D.UNITS <> 8";
         },
         "0"},
        {"one job takes more than half of an interval's processor time",
         [&](const Libraries::Member& c)
         {
             return "SELECT count(*) > 0 FROM (SELECT INTNUM, sum(JBCPU) AS JBCPU FROM " + in(c, "QAPMJOBMI") +
                    " GROUP BY INTNUM, JBNAME, JBNBR) J JOIN " + in(c, "QAPMSYSTEM") +
                    " S ON S.INTNUM = J.INTNUM WHERE J.JBCPU * 2 > S.SYSPTU";
         },
         "1"},
        {"the disks are busiest while the night batch runs",
         [&](const Libraries::Member& c)
         {
             return "SELECT J.JBCPU * 5 > S.SYSCTA FROM (SELECT INTNUM, JBNAME, sum(JBCPU) AS JBCPU FROM " +
                    in(c, "QAPMJOBMI") + " GROUP BY INTNUM, JBNAME, JBNBR) J JOIN " + in(c, "QAPMSYSTEM") +
                    " S ON S.INTNUM = J.INTNUM WHERE J.JBNAME = 'NIGHTLY01' AND J.INTNUM = (SELECT INTNUM FROM " +
                    in(c, "QAPMDISK") + " GROUP BY INTNUM ORDER BY sum(DSRDS) DESC LIMIT 1)";
         },
         "1"},
        {"the units are unequally busy",
         [&](const Libraries::Member& c)
         {
             return "SELECT max(B) > 2 * min(B) FROM (SELECT DSARM, sum(DSSMPL - DSNBSY) + 1 AS B FROM " +
                    in(c, "QAPMDISK") + " GROUP BY DSARM)";
         },
         "1"},
        {"about forty jobs run",
         [&](const Libraries::Member& c)
         { return "SELECT count(DISTINCT JBNAME || JBNBR) FROM " + in(c, "QAPMJOBMI") + " WHERE INTNUM = 1"; },
         "40"},
    };
    const std::vector<Libraries::Member> collections = libraries.Members("QAPMSYSTEM");
    ASSERT_GE(collections.size(), 4u);
    for (const Libraries::Member& collection : collections)
        for (const Rule& rule : rules)
        {
            SCOPED_TRACE(collection.library + "/" + collection.name + ": " + rule.name);
            EXPECT_EQ(libraries.Value(rule.sql(collection)), rule.expected);
        }
    // Interactive work peaks in the day: a collection over a whole day shows both peaks above the night.
    for (const Libraries::Member& collection : collections)
    {
        const std::string system = collection.table;
        if (libraries.Value("SELECT max(INTNUM) * max(INTSEC) >= 86400 FROM " + system) != "1")
            continue;
        SCOPED_TRACE(collection.library + "/" + collection.name);
        EXPECT_EQ(libraries.Value("SELECT max(SYSIFUS) > 4 * (SELECT SYSIFUS FROM " + system +
                                  " WHERE INTNUM = 1) FROM " + system),
                  "1");
    }
    // The critical and the optional files: one collection lacks each.
    EXPECT_EQ(libraries.Value("SELECT count(*) FROM hostsim_members S WHERE S.file = 'QAPMSYSTEM' AND NOT EXISTS "
                              "(SELECT 1 FROM hostsim_members W WHERE W.file = 'QAPMJOBWTG' AND W.library = S.library "
                              "AND W.member = S.member)"),
              "1");
    EXPECT_EQ(libraries.Value("SELECT count(*) FROM hostsim_members S WHERE S.file = 'QAPMSYSTEM' AND NOT EXISTS "
                              "(SELECT 1 FROM hostsim_members W WHERE W.file = 'QAPMISUM' AND W.library = S.library "
                              "AND W.member = S.member)"),
              "1");
}
} // namespace
// Every collection file of the demo fills every column of its layout: a column no row
// gives a value would make every report that reads it fail or show nothing.
TEST(DemoData, EveryFileOfEveryCollectionFillsEveryColumnOfItsLayout)
{
    QTemporaryDir folder;
    const std::string directory = Create(folder, "columns", 1);
    const Libraries libraries(directory);
    int checked = 0;
    for (const CollectionFileLayout& layout : CollectionLayouts::Files())
        for (const Libraries::Member& member : libraries.Members(layout.file))
        {
            std::string counts;
            for (const LayoutColumn& column : layout.columns)
                counts += std::string(counts.empty() ? "" : " || '|' || ") + "count(" + column.name + ")";
            const std::string filled = libraries.Value("SELECT " + counts + " FROM " + member.table);
            const std::string rows = libraries.Value("SELECT count(*) FROM " + member.table);
            if (rows == "0")
                continue;
            size_t at = 0;
            for (const LayoutColumn& column : layout.columns)
            {
                const size_t end = filled.find('|', at);
                const std::string count = filled.substr(at, end == std::string::npos ? std::string::npos : end - at);
                EXPECT_NE(count, "0") << layout.file << "." << column.name << " in " << member.library << "/"
                                      << member.name;
                at = end == std::string::npos ? filled.size() : end + 1;
            }
            ++checked;
        }
    EXPECT_GT(checked, 40);
}

// The cached libraries' counting triggers are written in one go: they must be what creating
// each would have stored, and must fire.
TEST(DemoData, CachedLibrariesCountTheirRowsLikeAnyFile)
{
    QTemporaryDir folder;
    HostCreateOptions options{folder.path().toStdString() + "/cached", "DEMO", "DUSER", "dpassword"};
    options.lightHashing = true;
    options.demoSeed = 3;
    options.demoCachedLibraries = 3;
    std::string error;
    ASSERT_TRUE(HostStore::Create(options, error)) << error;

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(HostStore::LibrariesPath(options.directory).c_str(), &db, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    ASSERT_TRUE(RegisterHostCollation(db));
    const auto exec = [db](const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << sql << ": " << message;
        sqlite3_free(message);
    };
    const auto value = [db](const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return text;
    };
    EXPECT_EQ(value("PRAGMA integrity_check"), "ok");
    // A file added the ordinary way, each trigger created on its own.
    exec("CREATE TABLE \"PLAIN/QAPMCONF\"(GRES CHAR(4))");
    ASSERT_TRUE(HostCatalog::AddObject(db, {"PLAIN", "QAPMCONF", "", "TABLE", "main.\"PLAIN/QAPMCONF\"", "PLAIN/QAPMCONF"},
                                       error))
        << error;
    const auto triggers = [&value](const std::string& table) {
        return value("SELECT group_concat(replace(replace(sql, '" + table + "', 'T'), tbl_name, 'T'), '|') FROM "
                     "(SELECT sql, tbl_name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = '" +
                     table + "' ORDER BY name)");
    };
    EXPECT_FALSE(triggers("PLAIN/QAPMCONF").empty());
    for (const char* table : {"CACHE00001/QAPMCONF", "CACHE00003/QAPMCONF"})
        EXPECT_EQ(triggers(table), triggers("PLAIN/QAPMCONF")) << table;

    const std::string counts = "SELECT row_count || '/' || inserts FROM hostsim_members WHERE sqlite_table = "
                               "'CACHE00002/QAPMCONF'";
    EXPECT_EQ(value(counts), "0/0");
    exec("INSERT INTO \"CACHE00002/QAPMCONF\"(GRES) VALUES('ABC')");
    EXPECT_EQ(value(counts), "1/1");
    sqlite3_close(db);
}

namespace
{
// The size option: the newest job-wait collection of VKDATA1 holds N intervals of M threads
// and tasks, its late thread missing from the first three and from the sixth and seventh.
TEST(DemoData, TheJobWaitSizeOptionMakesOneCollectionOfIntervalsTimesThreads)
{
    QTemporaryDir folder;
    HostCreateOptions options{folder.path().toStdString() + "/sized", "DEMO", "DUSER", "dpassword"};
    options.lightHashing = true;
    options.demoSeed = 1;
    options.demoJobWaitIntervals = 7;
    options.demoJobWaitThreads = 25;
    std::string error;
    ASSERT_TRUE(HostStore::Create(options, error)) << error;
    Libraries libraries(options.directory);
    const std::vector<std::string> sized = libraries.Rows(
        "SELECT member FROM hostsim_members WHERE library = 'VKDATA1' AND file = 'QAPYVKINTI' AND row_count = 7");
    ASSERT_EQ(sized.size(), 1u);
    const struct
    {
        const char* file;
        int rows;
    } files[] = {
        {"QAPYVKTDE", 25 * 7 - 5}, // the late thread
        {"QAPYVKSTS", 25 * 7 - 5},
        {"QAPYVKSYS", 7},
        {"QAPYVKPRC", 21 * 7}, // jobs' initial threads: 6 of the busy ten and the 15 added
        {"QAPYVKSTK", 25 * 5 - 3},
    };
    for (const auto& f : files)
        EXPECT_EQ(libraries.Rows(std::string("SELECT row_count FROM hostsim_members WHERE library = 'VKDATA1' AND "
                                             "file = '") +
                                 f.file + "' AND member = '" + sized[0] + "'"),
                  std::vector<std::string>{std::to_string(f.rows)})
            << f.file;
    // The collector's files are read by interval and task count: a file is keyed by those it
    // has, so a step to an interval searches its rows instead of scanning the member.
    auto plan = [&](const char* file, const char* where)
    {
        const std::vector<std::string> table = libraries.Rows(
            std::string("SELECT sqlite_table FROM hostsim_members WHERE library = 'VKDATA1' AND file = '") + file +
            "' AND member = '" + sized[0] + "'");
        std::string steps;
        for (const std::string& row : table.empty() ? table
                                                    : libraries.Rows("EXPLAIN QUERY PLAN SELECT * FROM \"" +
                                                                     table[0] + "\" WHERE " + where))
            steps += row + ";";
        return steps;
    };
    for (const char* file : {"QAPYVKTDE", "QAPYVKSTS", "QAPYVKSQL"})
        EXPECT_NE(plan(file, "INTERVAL = 3 AND TASKCOUNT = 1001").find("USING INDEX"), std::string::npos) << file;
    EXPECT_NE(plan("QAPYVKTDE", "INTERVAL = 3").find("USING INDEX"), std::string::npos);
    EXPECT_NE(plan("QAPYVKSYS", "INTERVAL = 3").find("USING INDEX"), std::string::npos) << "keyed by interval alone";
}
// The summarised job-wait collection: its flags say so and its summary tables hold what its
// own detail rows sum to, interval by interval and task by task.
TEST(DemoData, TheSummarisedJobWaitCollectionsTablesAgreeWithItsDetailRows)
{
    QTemporaryDir folder;
    const Libraries libraries(Create(folder, "summary", 1));
    const std::vector<std::string> summarised = libraries.Rows(
        "SELECT COLNAME, FLAGS FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'VK' AND substr(FLAGS, 1, 4) = '1111'");
    ASSERT_EQ(summarised.size(), 1u);
    const std::string name = summarised[0].substr(0, summarised[0].find('|'));
    const std::string flags = summarised[0].substr(name.size() + 1);
    ASSERT_GE(flags.size(), 45u);
    EXPECT_EQ(std::string() + flags[41] + flags[44] + flags.substr(9, 6), "11111111") << flags;
    const Libraries::Member collection{"VKDATA1", name, ""};
    auto analysis = [&](const std::string& table)
    {
        return libraries.Value("SELECT '\"' || sqlite_table || '\"' FROM hostsim_objects WHERE library = 'VKDATA1' "
                               "AND name = '" + table + name + "'");
    };
    const std::string tde = libraries.TableOf(collection, "QAPYVKTDE");
    const std::string sts = libraries.TableOf(collection, "QAPYVKSTS");
    const std::string sys = libraries.TableOf(collection, "QAPYVKSYS");
    const std::string sum = analysis("QAZKMVKSUM_");
    const std::string gap = analysis("QAZKMVKGAP_");
    const std::string tl = analysis("QAZKMVKTL_");
    const std::string intsum = analysis("QAZKMVKINTSUM_");
    ASSERT_FALSE(tde.empty() || sts.empty() || sum.empty() || gap.empty() || tl.empty() || intsum.empty());
    ASSERT_FALSE(analysis("QAZKMVKANL_DTL_").empty());
    const std::string intervals = libraries.Value("SELECT count(DISTINCT INTERVAL) FROM " + tde);
    ASSERT_GT(std::stoi(intervals), 1);
    // One summary row per interval; each a row per count of its tables, none that differs.
    const struct
    {
        const char* what;
        std::string rows;
        std::string differing;
    } checks[] = {
        {"sum rows", libraries.Value("SELECT count(*) FROM " + sum), intervals},
        {"interval-summary rows", libraries.Value("SELECT count(*) FROM " + intsum), intervals},
        {"gap rows", libraries.Value("SELECT count(*) FROM " + gap), libraries.Value("SELECT count(*) FROM " + tde)},
        {"tasks", libraries.Value("SELECT count(*) FROM " + tl),
         libraries.Value("SELECT count(DISTINCT TASKCOUNT) FROM " + tde)},
        {"bucket times, counts and jobs",
         libraries.Value("SELECT count(*) FROM " + sum + " X WHERE X.QTIME05 <> (SELECT sum(QTIME05) FROM " + sts +
                         " S WHERE S.INTERVAL = X.INTERVAL) OR X.QCOUNT01 <> (SELECT sum(QCOUNT01) FROM " + sts +
                         " S WHERE S.INTERVAL = X.INTERVAL) OR X.WBCJ02 <> (SELECT count(*) FROM " + sts +
                         " S WHERE S.INTERVAL = X.INTERVAL AND S.QCOUNT02 > 0)"),
         "0"},
        {"disk counters and interval length",
         libraries.Value("SELECT count(*) FROM " + sum + " X WHERE X.SYNDBRD <> (SELECT sum(SYNDBRD) FROM " + tde +
                         " T WHERE T.INTERVAL = X.INTERVAL) OR X.LDIORD <> (SELECT sum(LDBREAD) FROM " + tde +
                         " T WHERE T.INTERVAL = X.INTERVAL) OR X.DELTATIME <> (SELECT INTUSECS / 1000000 FROM " + sys +
                         " Y WHERE Y.INTERVAL = X.INTERVAL)"),
         "0"},
        {"task waits", libraries.Value("SELECT count(*) FROM " + gap + " G JOIN " + tde +
                                       " T ON T.INTERVAL = G.INTERVAL AND T.TASKCOUNT = G.TASKCOUNT WHERE "
                                       "G.CURRWTDUR = T.CURRWTDUR AND G.BLOCKBCKT = T.BLOCKBCKT AND G.TDEINT = T.INTERVAL"),
         libraries.Value("SELECT count(*) FROM " + tde)},
        {"general figures",
         libraries.Value("SELECT count(*) FROM " + intsum + " X JOIN " + sys +
                         " Y ON Y.INTERVAL = X.INTERVAL WHERE X.TOTACT = Y.ASELTDECNT AND X.INTTOTCPU = Y.JSTOTAL * "
                         "1000 AND X.WAITJOBS = (SELECT count(*) FROM " + tde +
                         " T WHERE T.INTERVAL = X.INTERVAL AND T.WOOBJTYP <> '0000' AND T.WOSEGTYP <> '0000')"),
         intervals},
    };
    for (const auto& check : checks)
        EXPECT_EQ(check.rows, check.differing) << check.what;
    // Threads wait in the collection, so the sums are no zeros.
    EXPECT_NE(libraries.Value("SELECT sum(QTIME05) FROM " + sum), "0");
}
} // namespace

// The demo's logical file with a member over each member of its physical file: an alias over
// one of them reads only that member's rows, and deleting the file drops the member views.
TEST(DemoData, ALogicalFilesMembersReadTheirOwnPhysicalMemberAndGoWithTheFile)
{
    QTemporaryDir folder;
    HostCreateOptions options{folder.path().toStdString() + "/logical", "DEMO", "DUSER", "dpassword"};
    options.lightHashing = true;
    options.demoSeed = 3;
    std::string error;
    ASSERT_TRUE(HostStore::Create(options, error)) << error;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(HostStore::LibrariesPath(options.directory).c_str(), &db, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    ASSERT_TRUE(RegisterHostCollation(db));
    const auto column = [db](const std::string& sql)
    {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return values;
    };
    for (const char* member : {"ORD2025", "ORD2026"})
    {
        const auto logical = HostCatalog::Resolve(db, "USERLIB", "ORDHISTL", member);
        const auto physical = HostCatalog::Resolve(db, "USERLIB", "ORDHIST", member);
        ASSERT_TRUE(logical && physical) << member;
        const auto own = column("SELECT ORDNO FROM " + logical->sqliteName + " ORDER BY ORDNO");
        EXPECT_EQ(own, column("SELECT ORDNO FROM " + physical->sqliteName + " ORDER BY ORDNO")) << member;
        EXPECT_FALSE(own.empty()) << member;
    }
    EXPECT_FALSE(HostCatalog::Resolve(db, "USERLIB", "ORDHISTL", "ORD2024"));
    const auto views = column("SELECT sqlite_view FROM hostsim_logical_members");
    ASSERT_EQ(views.size(), 2u);

    HostCatalog::RemoveObject(db, "USERLIB", "ORDHISTL");
    for (const std::string& view : views)
        EXPECT_TRUE(column("SELECT name FROM sqlite_master WHERE name = '" + view + "'").empty()) << view;
    EXPECT_TRUE(column("SELECT member FROM hostsim_logical_members").empty());
    sqlite3_close(db);
}

// A made host has told the query planner its tables' sizes: the snapshot list's join of many
// plan-cache snapshots with the catalogue seeks each snapshot's file by the catalogue's key
// instead of reading every snapshot once for each catalogue row.
TEST(DemoData, TheMadeHostsPlannerSeeksTheCatalogueForEachOfManySnapshots)
{
    QTemporaryDir folder;
    HostCreateOptions options{folder.path().toStdString() + "/snapshots", "DEMO", "DUSER", "dpassword"};
    options.lightHashing = true;
    options.demoSeed = 1;
    options.demoPlanCacheSnapshots = 300;
    std::string error;
    ASSERT_TRUE(HostStore::Create(options, error)) << error;
    Libraries libraries(options.directory);
    const std::string table = libraries.Value("SELECT '\"' || sqlite_table || '\"' FROM hostsim_members WHERE "
                                              "library = 'QUSRSYS' AND file = 'QAUGDBPMD2'");
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(libraries.Value("SELECT count(*) > 300 FROM " + table), "1");
    std::string steps;
    for (const std::string& row : libraries.Rows(
             "EXPLAIN QUERY PLAN SELECT count(*) FROM (SELECT rtrim(SAVED00001) AS datafile, rtrim(SAVE_00001) AS "
             "datalib FROM " +
             table +
             " WHERE FREE_00001 = 'PLAN' COLLATE HOSTTEXT) X JOIN hostsim_objects o ON (o.library || '') COLLATE "
             "HOSTTEXT = X.datalib AND (o.name || '') COLLATE HOSTTEXT = X.datafile WHERE o.member = '' GROUP BY "
             "o.name, o.library"))
        steps += row + ";";
    EXPECT_NE(steps.find("SEARCH o USING INDEX hostsim_objects_host_names"), std::string::npos) << steps;
}
