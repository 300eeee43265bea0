// RUNSQL's call of the nmon import routine on a host of the test's own: the collection's
// tables and record from a file of the integrated file system, the three modes, the disk
// mapping's host units, and the refusals of files that leave nothing behind.
#include "CommandInterpreter.h"
#include "DemoNmonData.h"
#include "HostCatalog.h"
#include "CommandJobHost.h"
#include "HostJob.h"
#include "HostObjectTable.h"
#include "HostSql.h"
#include "HostStore.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace
{
constexpr int64_t kDayOne = 1798761600; // 2027-01-01 00:00 UTC

class NmonImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HostCreateOptions create;
        create.systemName = "NMONSYS";
        ASSERT_EQ(OpenCommandJobHost(m_folder, create, m_store, m_job), "");
        for (const char* library : {"NMON", "QZKMGUI", "MAPS"})
            if (!HostCatalog::LibraryExists(m_job.db, library))
            {
                const CommandOutcome made = Run(std::string("CRTLIB LIB(") + library + ")");
                ASSERT_TRUE(made.ok) << made.text;
            }
        const CommandOutcome created = Run(
            "RUNSQL SQL('CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMNMCRT2 (IN LIBNAME CHAR(10), IN COLNAME CHAR(10), "
            "IN IMPMODE INTEGER, IN HOSTPATH VARCHAR(1024), IN COLDESC VARCHAR(50), IN MAPPING VARCHAR(2000)) "
            "LANGUAGE C PARAMETER STYLE GENERAL MODIFIES SQL DATA EXTERNAL NAME ''QZKMGUI/QZKMNMCRT2''') "
            "COMMIT(*NONE) NAMING(*SYS)");
        ASSERT_TRUE(created.ok) << created.text;
    }
    void TearDown() override { sqlite3_close(m_job.db); }

    CommandOutcome Run(const std::string& text)
    {
        CommandInterpreter interpreter(m_job);
        return interpreter.Run(text);
    }
    // The file in the integrated file system; its host path.
    std::string Put(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(m_store.IfsRoot() + "/nmon");
        std::ofstream(m_store.IfsRoot() + "/nmon/" + name, std::ios::binary) << text;
        return "/nmon/" + name;
    }
    // The call as the import dialog queues it: each value doubled for SQL and again for CL.
    CommandOutcome Import(const std::string& collection, int mode, const std::string& path,
                          const std::string& description = "", const std::string& mapping = "")
    {
        const auto quoted = [](std::string value)
        {
            for (int pass = 0; pass < 2; ++pass)
            {
                std::string doubled;
                for (const char c : value)
                    doubled += c == '\'' ? std::string("''") : std::string(1, c);
                value = doubled;
            }
            return value;
        };
        std::string padded = mapping;
        padded.resize(100, ' ');
        return Run("QSYS/RUNSQL SQL('Call qzkmgui/QZKMNMCRT2 (''NMON'', ''" + collection + "'', " +
                   std::to_string(mode) + ", ''" + quoted(path) + "'', ''" + quoted(description) + "'', ''" +
                   quoted(padded) + "'') ') COMMIT(*NONE) NAMING(*SYS) ");
    }
    long long Count(const std::string& sql)
    {
        HostSql query(m_job.db, sql.c_str());
        return query.Step() ? query.Int(0) : -1;
    }
    std::string Table(const std::string& name)
    {
        const auto entry = HostCatalog::FindFile(m_job.db, "NMON", name);
        return entry ? entry->sqliteName : std::string();
    }
    std::string Record(const std::string& collection)
    {
        return HostCatalog::Comment(m_job.db, "NMON", "NMDB_" + collection, "", "COMMENT");
    }
    static std::string Field(const std::string& record, size_t position, size_t length)
    {
        std::string value = record.size() >= position ? record.substr(position - 1, length) : std::string();
        return value.erase(value.find_last_not_of(' ') + 1);
    }

    QTemporaryDir m_folder;
    HostStore m_store;
    HostJob m_job;
};

DemoNmonData::FileShape Day(int day, int snapshots = 12)
{
    DemoNmonData::FileShape shape;
    shape.start = kDayOne + static_cast<int64_t>(day) * 86400;
    shape.snapshots = snapshots;
    shape.seed = static_cast<unsigned>(day + 1);
    return shape;
}
} // namespace

TEST_F(NmonImportTest, NewCollectionHoldsTheFileItsRecordAndItsDisks)
{
    const DemoNmonData::FileShape shape = Day(0);
    const std::string path = Put("o'brien.nmon", DemoNmonData::FileText(shape));
    const CommandOutcome outcome = Import("P001", 0, path, "Tom's test");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMINTI_P001")), 12);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMISUM_P001")), 12);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMDISK_P001")), 12 * 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMDB_P001") + " WHERE DATAID = 'ZZZZ'"), 12);
    EXPECT_EQ(Count("SELECT F2 FROM " + Table("NMDB_P001") + " WHERE DATAID = 'AAA' AND F1 = 'interval'"), 300);
    const std::string record = Record("P001");
    EXPECT_EQ(Field(record, 1, 255), "LP01");
    EXPECT_EQ(Field(record, 292, 10), "300");
    EXPECT_EQ(Field(record, 557, 50), "Tom's test");
    EXPECT_EQ(Field(record, 1427, 500), path);
    EXPECT_EQ(Field(record, 256, 26), "2027-01-01-00.00.00.000000");
    // The summary of the collection view reads the CPU figures of the file's snapshots.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMISUM_P001") +
                    " WHERE ABS(USRCPUPCT + SYSCPUPCT + WAITPCT + IDLEPCT - 100) < 0.01"),
              12);
    // The same name again replaces the collection.
    ASSERT_TRUE(Import("P001", 0, Put("short.nmon", DemoNmonData::FileText(Day(1, 4)))).ok);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMINTI_P001")), 4);
}

TEST_F(NmonImportTest, UpdateAddsOnlyNewerSnapshotsAndCombineAddsAnotherFile)
{
    const std::string early = Put("lp01_a.nmon", DemoNmonData::FileText(Day(0, 6)));
    ASSERT_TRUE(Import("UPD", 0, early).ok);
    // The same collection's file has grown: the update takes the six new snapshots only.
    const std::string grown = Put("lp01_a.nmon", DemoNmonData::FileText(Day(0, 12)));
    const CommandOutcome updated = Import("UPD", 1, grown);
    ASSERT_TRUE(updated.ok) << updated.text;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMINTI_UPD")), 12);
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT INTENDSTR) FROM " + Table("NMINTI_UPD")), 12);
    EXPECT_EQ(Count("SELECT MAX(INTERVAL) FROM " + Table("NMINTI_UPD")), 12);
    ASSERT_TRUE(Import("UPD", 1, grown).ok);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMINTI_UPD")), 12);
    // Two days' files make one collection.
    ASSERT_TRUE(Import("BOTH", 2, Put("d1.nmon", DemoNmonData::FileText(Day(1)))).ok);
    ASSERT_TRUE(Import("BOTH", 2, Put("d2.nmon", DemoNmonData::FileText(Day(2)))).ok);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMINTI_BOTH")), 24);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMDISK_BOTH")), 24 * 3);
    // Another kind of file is refused and leaves the collection as it was.
    DemoNmonData::FileShape linux = Day(3);
    linux.build = "Linux";
    const CommandOutcome refused = Import("BOTH", 2, Put("linux.nmon", DemoNmonData::FileText(linux)));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.messageId, "SQL9010");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMINTI_BOTH")), 24);
}

TEST_F(NmonImportTest, MappingGivesTheDisksTheirHostUnits)
{
    ASSERT_TRUE(Run("RUNSQL SQL('CREATE TABLE MAPS/QAZKMCORR_LP01 (VIOSDISK VARCHAR(20), DSARM VARCHAR(10), "
                    "DSASP VARCHAR(10), DSTYPE VARCHAR(10), DSPATH VARCHAR(64))') NAMING(*SYS)")
                    .ok);
    ASSERT_TRUE(Run("RUNSQL SQL('INSERT INTO MAPS/QAZKMCORR_LP01 VALUES(''hdisk1'', ''DD007'', ''1'', ''4328'', "
                    "''U78AB.001-P1-C2'')') NAMING(*SYS)")
                    .ok);
    const std::string system = HostCatalog::SystemNameOf(m_job.db, "MAPS", "QAZKMCORR_LP01");
    std::string entry = "MAPS";
    entry.resize(10, ' ');
    const CommandOutcome outcome =
        Import("MAPPED", 0, Put("m.nmon", DemoNmonData::FileText(Day(0))), "", entry + system);
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMDISK_MAPPED") +
                    " WHERE DISK = 'hdisk1' AND DSARM = 'DD007' AND DSASP = '1' AND DSTYPE = '4328'"),
              12);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + Table("NMDISK_MAPPED") + " WHERE DSARM = ''"), 24);
    EXPECT_EQ(Field(Record("MAPPED"), 1300, 100), entry + system);
    // A mapping table that is not there refuses the file.
    EXPECT_FALSE(Import("NOMAP", 0, Put("n.nmon", DemoNmonData::FileText(Day(0))), "", "MAPS      NOSUCH").ok);
    EXPECT_EQ(Table("NMDB_NOMAP"), "");
}

TEST_F(NmonImportTest, DamagedOrForeignFilesLeaveNoTables)
{
    const std::string whole = DemoNmonData::FileText(Day(0));
    const std::string cut = whole.substr(0, whole.size() - 7);
    std::string misplaced = whole;
    misplaced.replace(misplaced.rfind("ZZZZ,T0012"), 10, "ZZZZ,T0099");
    const struct
    {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"cut.nmon", cut, "truncated"},
        {"header.nmon", whole.substr(0, whole.find("ZZZZ")), "truncated"},
        {"foreign.nmon", "Date,Time,CPU\n01/01/2027,00:05,12\n", "not an nmon file"},
        {"misplaced.nmon", misplaced, "outside its snapshot"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CommandOutcome outcome = Import("BAD", 0, Put(c.name, c.text));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.messageId, "SQL9010");
        bool named = false;
        for (const auto& message : outcome.messages)
            named = named || message.text.find(c.says) != std::string::npos;
        EXPECT_TRUE(named) << outcome.text;
        for (const char* table : {"NMDB_BAD", "NMINTI_BAD", "NMISUM_BAD", "NMDISK_BAD"})
            EXPECT_EQ(Table(table), "") << table;
    }
    EXPECT_FALSE(Import("BAD", 0, "/nmon/none.nmon").ok);
    EXPECT_FALSE(Import("BAD", 1, Put("w.nmon", whole)).ok); // no collection to update
    EXPECT_EQ(Table("NMDB_BAD"), "");
}

// The directory monitor in a batch job of its own: a whole file of a monitored directory
// becomes a collection of the target library, a file older than the days to keep goes, the
// data area names the running job, and ENDDIRMON ends it.
TEST_F(NmonImportTest, TheDirectoryMonitorImportsNewFilesUntilItIsEnded)
{
    ASSERT_TRUE(Run("QZKMGUI/ADDDIRMON DIR('/nmon/in') IFSPFX('lp01_') TGTLIB(NMON) TGTPFX(LPD) IFSRTN(30) "
                    "DBRTN(0) MAP('') MODE(*NORMAL)")
                    .ok);
    ASSERT_TRUE(Run("QSYS/CRTDTAARA DTAARA(QUSRSYS/QZKMMONTRC) TYPE(*CHAR) LEN(1) VALUE(' ')").ok);
    std::filesystem::create_directories(m_store.IfsRoot() + "/nmon/in");
    std::atomic<bool> ending{false};
    HostJob batch = m_job;
    batch.name = "QZKMDIRMON";
    batch.number = "100002";
    batch.ending = &ending;
    std::string error;
    batch.db = m_store.OpenLibraries(error);
    ASSERT_NE(batch.db, nullptr) << error;
    CommandOutcome ended;
    std::thread monitor([&] { ended = CommandInterpreter(batch).Run("QZKMGUI/STRDIRMON"); });
    const auto areaValue = [&]
    {
        const auto found = HostObjectTable::FindDataArea(m_store, "QUSRSYS", "QZKMDIRMON");
        return found ? found->value : std::string();
    };
    const auto waitFor = [](const std::function<bool()>& condition)
    {
        for (int i = 0; i < 400 && !condition(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return condition();
    };
    EXPECT_TRUE(waitFor([&] { return areaValue().rfind("A100002QUSER     QZKMDIRMON", 0) == 0; })) << areaValue();

    DemoNmonData::FileShape fresh = Day(0);
    fresh.start = QDateTime::currentSecsSinceEpoch() / 86400 * 86400 - 86400;
    const std::string name = DemoNmonData::FileName(fresh);
    std::ofstream(m_store.IfsRoot() + "/nmon/in/" + name, std::ios::binary) << DemoNmonData::FileText(fresh);
    DemoNmonData::FileShape old = Day(0);
    old.start = 1577836800; // 2020-01-01
    const std::string oldName = DemoNmonData::FileName(old);
    std::ofstream(m_store.IfsRoot() + "/nmon/in/" + oldName, std::ios::binary) << DemoNmonData::FileText(old);
    EXPECT_TRUE(waitFor([&] { return !Table("NMDB_LPD001").empty(); }));
    EXPECT_TRUE(waitFor([&] { return !std::filesystem::exists(m_store.IfsRoot() + "/nmon/in/" + oldName); }));
    EXPECT_EQ(Field(Record("LPD001"), 1427, 500), "/nmon/in/" + name);
    EXPECT_EQ(Table("NMDB_LPD002"), "") << "the old file is removed, not imported; the first one once only";

    const CommandOutcome asked = Run("QZKMGUI/ENDDIRMON OPTION(*IMMED)");
    EXPECT_TRUE(asked.ok) << asked.text;
    monitor.join();
    sqlite3_close(batch.db);
    EXPECT_TRUE(ended.ok) << ended.text;
    EXPECT_EQ(areaValue().substr(0, 7), "I100002");
    std::ifstream trace(m_store.IfsRoot() + "/tmp/qzkmdirmon.txt");
    std::stringstream traced;
    traced << trace.rdbuf();
    EXPECT_NE(traced.str().find("imported into NMON/LPD001"), std::string::npos) << traced.str();
    EXPECT_NE(traced.str().find("removed: older than 30 days"), std::string::npos) << traced.str();
    // Ended, the monitor is no longer there to end.
    const CommandOutcome again = Run("QZKMGUI/ENDDIRMON");
    EXPECT_TRUE(again.ok);
    std::string said = again.text;
    for (const auto& message : again.messages)
        said += message.text + message.data;
    EXPECT_NE(said.find("not active"), std::string::npos) << said;
}
