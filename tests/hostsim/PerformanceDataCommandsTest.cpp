// CRTPFRDTA, CHGSYSVAL of the date formats, CPYPFRCOL, DLTMGTCOL and the server library's
// CPYCSCOL, MOVCSCOL and DLTCSCOL on a demo host of the test's own: what each leaves in the
// host's members, tables, collections cache and management collection objects.
#include "CommandInterpreter.h"
#include "HostCollector.h"
#include "CommandJobHost.h"
#include "HostJob.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostStore.h"
#include "SystemCollectionFlags.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace
{
class PerformanceDataCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HostCreateOptions create;
        create.systemName = "PFRSYS";
        create.demoSeed = 1;
        create.demoRows = 20;
        create.allServerLibraries = true;
        ASSERT_EQ(OpenCommandJobHost(m_folder, create, m_store, m_job), "");
        const auto object = HostCollector::FindCollection(m_store, "PERFLIB", "Q020000000");
        ASSERT_TRUE(object);
        m_start = QDateTime::fromString(QString::fromStdString(object->started), "yyyyMMddHHmmss");
        m_end = QDateTime::fromString(QString::fromStdString(object->ended), "yyyyMMddHHmmss");
    }
    void TearDown() override { sqlite3_close(m_job.db); }

    CommandOutcome Run(const std::string& text)
    {
        CommandInterpreter interpreter(m_job);
        return interpreter.Run(text);
    }
    bool HasMember(const std::string& library, const std::string& file, const std::string& member)
    {
        const auto found = HostMembers::Find(m_job.db, library, file, member);
        return found && found->name == member;
    }
    int64_t Rows(const std::string& library, const std::string& file, const std::string& member)
    {
        const auto found = HostMembers::Find(m_job.db, library, file, member);
        return found ? HostMembers::RowCount(m_job.db, *found) : -1;
    }
    int CacheRows(const std::string& library, const std::string& collection)
    {
        HostSql row(m_job.db, "SELECT COUNT(*) FROM \"QUSRSYS/QAZKMCOLS\" WHERE LIBNAME = ? AND COLNAME = ?");
        row.Bind(1, library).Bind(2, collection);
        return row.Step() ? static_cast<int>(row.Int(0)) : -1;
    }
    bool HasSummary(const std::string& library, const std::string& collection)
    {
        return HostCatalog::Find(m_job.db, library, SummaryPrefix() + collection, "").has_value();
    }
    static std::string SummaryPrefix() { return SystemCollectionFlags::SummaryTables().front().prefix; }
    // The summarised system collection of QPFRDATA, with its summary tables.
    std::string CachedCollection()
    {
        HostSql row(m_job.db, "SELECT COLNAME FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'CS' AND "
                              "LIBNAME = 'QPFRDATA' AND ENDTOD IS NOT NULL ORDER BY STARTTOD DESC");
        while (row.Step())
            if (HasSummary("QPFRDATA", row.Text(0)))
                return row.Text(0);
        return std::string();
    }
    std::string Time(const QDateTime& time, const char* date, const char* clock)
    {
        return "'" + time.toString(date).toStdString() + "' '" + time.toString(clock).toStdString() + "'";
    }

    QTemporaryDir m_folder;
    HostStore m_store;
    HostJob m_job;
    QDateTime m_start;
    QDateTime m_end;
};
} // namespace

TEST_F(PerformanceDataCommandsTest, CreatesTheChosenFilesWithRowsOnlyInsideTheRange)
{
    ASSERT_TRUE(Run("CRTLIB LIB(MYLIB)").ok);
    // Half an hour into the object's two hours, for one hour, at five minutes.
    const QDateTime from = m_start.addSecs(1800);
    const QDateTime to = from.addSecs(3600);
    const CommandOutcome outcome =
        Run("QSYS/CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOMBR(MYCOL) TOLIB(MYLIB) TEXT('After the upgrade') "
            "CGY(*DISK *JOBMI) INTERVAL(5) FROMTIME(" + Time(from, "MM/dd/yy", "HH:mm:ss") + ") TOTIME(" +
            Time(to, "MM/dd/yy", "HH:mm:ss") + ")");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    for (const char* file : {"QAPMCONF", "QAPMDISK", "QAPMJOBMI"})
    {
        EXPECT_TRUE(HasMember("MYLIB", file, "MYCOL")) << file;
        EXPECT_EQ(HostMembers::Find(m_job.db, "MYLIB", file, "MYCOL")->text, "After the upgrade");
    }
    EXPECT_FALSE(HasMember("MYLIB", "QAPMSYSTEM", "MYCOL"));
    // Twelve intervals, each ending inside the range.
    const auto disk = HostMembers::Find(m_job.db, "MYLIB", "QAPMDISK", "MYCOL");
    HostSql range(m_job.db, ("SELECT COUNT(DISTINCT INTNUM), MIN(DTETIM), MAX(DTETIM) FROM main.\"" +
                             disk->sqliteTable + "\"")
                                .c_str());
    ASSERT_TRUE(range.Step());
    EXPECT_EQ(range.Int(0), 12);
    EXPECT_GT(range.Text(1), from.toString("yyMMddHHmmss").toStdString());
    EXPECT_LE(range.Text(2), to.toString("yyMMddHHmmss").toStdString());

    // The same member again is the host's refusal.
    const CommandOutcome again = Run("QSYS/CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOMBR(MYCOL) TOLIB(MYLIB)");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.messageId, "CPF7306");
}

TEST_F(PerformanceDataCommandsTest, TimesAreReadInTheDateFormatOfTheSystemValues)
{
    struct Case
    {
        const char* format;
        const char* separator;
        const char* date;
    };
    const QDateTime from = m_start.addSecs(900);
    const QDateTime to = from.addSecs(1800);
    int n = 0;
    for (const Case& c : {Case{"YMD", "-", "yy-MM-dd"}, Case{"DMY", ".", "dd.MM.yy"}, Case{"MDY", "/", "MM/dd/yy"}})
    {
        ASSERT_TRUE(Run(std::string("CHGSYSVAL SYSVAL(QDATFMT) VALUE(") + c.format + ")").ok);
        ASSERT_TRUE(Run(std::string("CHGSYSVAL SYSVAL(QDATSEP) VALUE('") + c.separator + "')").ok);
        EXPECT_EQ(m_store.SystemValue("QDATFMT"), c.format);
        const std::string member = "FMT" + std::to_string(++n);
        const CommandOutcome outcome =
            Run("CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOMBR(" + member + ") TOLIB(PERFLIB) FROMTIME(" +
                Time(from, c.date, "HH:mm:ss") + ") TOTIME(" + Time(to, c.date, "HH:mm:ss") + ")");
        ASSERT_TRUE(outcome.ok) << c.format << ": " << outcome.text;
        // The object's own 15 minutes: two intervals.
        const auto conf = HostMembers::Find(m_job.db, "PERFLIB", "QAPMSYSTEM", member);
        ASSERT_TRUE(conf) << c.format;
        HostSql count(m_job.db, ("SELECT COUNT(DISTINCT INTNUM) FROM main.\"" + conf->sqliteTable + "\"").c_str());
        ASSERT_TRUE(count.Step());
        EXPECT_EQ(count.Int(0), 2) << c.format;
    }
    // A wrong date format is no time at all; a value the host has no such format for is refused.
    EXPECT_FALSE(Run("CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOMBR(WRONG) TOLIB(PERFLIB) FROMTIME(" +
                     Time(from, "yy-MM-dd", "HH:mm:ss") + ")")
                     .ok);
    EXPECT_TRUE(Run("CHGSYSVAL SYSVAL(QDATFMT) VALUE(JUL)").ok);
    EXPECT_EQ(Run("CHGSYSVAL SYSVAL(QDATFMT) VALUE(XYZ)").messageId, "CPF0006");
    EXPECT_EQ(m_store.SystemValue("QDATFMT"), "JUL");
}

TEST_F(PerformanceDataCommandsTest, RefusesWhatTheHostWouldRefuse)
{
    const std::string outside = Time(m_end.addDays(2), "MM/dd/yy", "HH:mm:ss");
    struct Case
    {
        std::string command;
        const char* id;
    };
    for (const Case& c : {Case{"CRTPFRDTA FROMMGTCOL(PERFLIB/NOSUCHCOL)", "CPF2105"},
                          Case{"CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOLIB(NOSUCHLIB)", "CPF2110"},
                          Case{"CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOMBR(NEWONE) FROMTIME(" + outside + ")",
                               "CPF9898"},
                          Case{"CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) INTERVAL(7)", "CPF0006"},
                          Case{"DLTMGTCOL MGTCOL(PERFLIB/NOSUCHCOL)", "CPF2105"},
                          Case{"ROVADEZ/DLTCSCOL COL(NOSUCHCOL) LIB(QPFRDATA)", "CPF9898"},
                          Case{"ROVADEZ/CPYCSCOL FROMCOL(NOSUCHCOL) FROMLIB(QPFRDATA) TOCOL(X) TOLIB(NOSUCHLIB)",
                               "CPF2110"}})
    {
        const CommandOutcome outcome = Run(c.command);
        EXPECT_FALSE(outcome.ok) << c.command;
        EXPECT_EQ(outcome.messageId, c.id) << c.command;
    }
    EXPECT_FALSE(HasMember("PERFLIB", "QAPMCONF", "NEWONE"));

    // A member made once is refused the second time, and keeps its rows.
    const std::string twice = "CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOMBR(TWICE) TOLIB(QGPL)";
    ASSERT_TRUE(Run(twice).ok);
    const int64_t rows = Rows("QGPL", "QAPMCONF", "TWICE");
    const CommandOutcome again = Run(twice);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.messageId, "CPF7306");
    EXPECT_EQ(Rows("QGPL", "QAPMCONF", "TWICE"), rows);
}

TEST_F(PerformanceDataCommandsTest, CopyMoveAndDeleteTakeMembersTablesAndCacheRow)
{
    const std::string collection = CachedCollection();
    ASSERT_FALSE(collection.empty());
    const int64_t rows = Rows("QPFRDATA", "QAPMSYSTEM", collection);
    ASSERT_GT(rows, 0);
    ASSERT_TRUE(Run("CRTLIB LIB(COPYLIB)").ok);
    ASSERT_TRUE(Run("CRTLIB LIB(MOVELIB)").ok);

    CommandOutcome outcome = Run("ROVADEZ/CPYCSCOL FROMCOL(" + collection + ") FROMLIB(QPFRDATA) TOCOL(" + collection +
                                 ") TOLIB(COPYLIB) ");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(Rows("COPYLIB", "QAPMSYSTEM", collection), rows);
    EXPECT_EQ(CacheRows("COPYLIB", collection), 1);
    EXPECT_EQ(CacheRows("QPFRDATA", collection), 1);

    outcome = Run("QSYS/CPYPFRCOL FROMCOL(" + collection + ") FROMLIB(QPFRDATA) TOCOL(OSCOPY) TOLIB(COPYLIB) "
                  "COLTYPE(*CSFILE)");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(Rows("COPYLIB", "QAPMCONF", "OSCOPY"), Rows("QPFRDATA", "QAPMCONF", collection));

    outcome = Run("ROVADEZ/MOVCSCOL FROMCOL(" + collection + ") FROMLIB(QPFRDATA) TOCOL(MOVED) TOLIB(MOVELIB) SUM(Y)");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(Rows("MOVELIB", "QAPMSYSTEM", "MOVED"), rows);
    EXPECT_FALSE(HasMember("QPFRDATA", "QAPMSYSTEM", collection));
    EXPECT_FALSE(HasMember("QPFRDATA", "QAPMCONF", collection));
    EXPECT_EQ(CacheRows("QPFRDATA", collection), 0);
    EXPECT_EQ(CacheRows("MOVELIB", "MOVED"), 1);
    // The summary tables moved with it.
    EXPECT_TRUE(HasSummary("MOVELIB", "MOVED"));
    EXPECT_FALSE(HasSummary("QPFRDATA", collection));

    outcome = Run("ROVADEZ/DLTCSCOL COL(" + collection + ") LIB(COPYLIB) ");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_FALSE(HasMember("COPYLIB", "QAPMSYSTEM", collection));
    EXPECT_EQ(CacheRows("COPYLIB", collection), 0);
    EXPECT_TRUE(HasMember("COPYLIB", "QAPMCONF", "OSCOPY"));
}

TEST_F(PerformanceDataCommandsTest, DeletesOnlyAnInactiveManagementCollection)
{
    const std::string active = HostCollector::Settings(m_store).Text("OBJECT");
    ASSERT_FALSE(active.empty());
    CommandOutcome outcome = Run("QSYS/DLTMGTCOL MGTCOL(QPFRDATA/" + active + ")");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.messageId, "CPF3202");
    EXPECT_TRUE(HostCollector::FindCollection(m_store, "QPFRDATA", active));

    outcome = Run("QSYS/DLTMGTCOL MGTCOL(PERFLIB/Q020000000)");
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_FALSE(HostCollector::FindCollection(m_store, "PERFLIB", "Q020000000"));
}

TEST_F(PerformanceDataCommandsTest, TheRestoreValueIsAListOfTheHostsRestoreValues)
{
    struct Case
    {
        const char* value;
        const char* stored; // null: refused, the value before stays; 10 characters a value
    };
    const Case cases[] = {
        {"'*ALWSYSSTT *ALWPGMADP'", "*ALWSYSSTT*ALWPGMADP"},
        {"'*ALWPTF *ALWSYSSTT'", "*ALWPTF   *ALWSYSSTT"},
        {"'*ALL *ALWPTF'", nullptr},
        {"*NOSUCH", nullptr},
        {"*ALL", "*ALL"},
    };
    std::string before = m_store.SystemValue("QALWOBJRST");
    for (const Case& c : cases)
    {
        const bool ok = Run(std::string("CHGSYSVAL SYSVAL(QALWOBJRST) VALUE(") + c.value + ")").ok;
        EXPECT_EQ(ok, c.stored != nullptr) << c.value;
        if (c.stored)
            before = c.stored;
        std::string stored = m_store.SystemValue("QALWOBJRST");
        stored.erase(stored.find_last_not_of(' ') + 1);
        EXPECT_EQ(stored, before) << c.value;
    }
}
