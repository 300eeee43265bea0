// Code look-ups against the local catalogues built beside the program.
#include "CodeLookups.h"
#include "CatalogueCodeTexts.h"
#include "ValueFormatter.h"
#include "AppLog.h"
#include "FakeClock.h"
#include "LookupCache.h"
#include "ProgramCaches.h"
#include "SqlTestSupport.h"
#include "TextVariables.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
class CodeLookupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVantrelPreferences::Cleanup();
        g_strInternalMode.Empty();
        ClearLookupCaches();
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        // Every query still reaches the catalogue; the test counts them on the way.
        SetLookupQueryRunner(
            [this](const CString& source, const CString& sql, const std::vector<CString>& parameters, int limit,
                   IVantrelWindow* owner, LookupRows& result)
            {
                ++m_queries;
                if (m_fail)
                    return false;
                return RunLookupQueryOnDataManager(source, sql, parameters, limit, owner, result);
            });
    }
    void TearDown() override
    {
        SetLookupQueryRunner(nullptr);
        ClearLookupCaches();
        g_strInternalMode.Empty();
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }

    int m_queries = 0;
    bool m_fail = false;
    std::unique_ptr<SqlTestAppWnd> m_app;
};

TEST_F(CodeLookupsTest, EachCodeCostsOneQueryWhateverItsCaseAndBlanks)
{
    using Lookup = CString (*)(const CString&, IVantrelWindow*);
    struct Case
    {
        const char* name;
        Lookup lookup;
        std::vector<const char*> codes; // the same code, written differently
        const char* description;
    };
    const Case cases[] = {
        {"enum", LookupEnumDescription, {"2", " 2 ", "02"}, "Waiting for a processor"},
        {"JVM state", LookupQ7StateDescription, {"3", "3 "}, "Waiting"},
        {"job status", LookupJobStatusText, {"MSGW", "msgw ", " MsgW"}, "Waiting for a message reply"},
        {"user profile", LookupUserProfileText, {"QSECOFR", "qsecofr"}, "Security officer"},
        {"object type", LookupObjectTypeDescription, {"0A01", "0a01"}, "Data queue (*DTAQ)"},
        {"segment type", LookupSegmentTypeDescription, {"0004", " 0004"}, "Data space"},
        {"subsystem", LookupSubsystemDescription, {"QBATCH", "qbatch "}, "Batch work"},
        {"unknown subsystem", LookupSubsystemDescription, {"NOSUCHSBS", "nosuchsbs"}, ""},
        {"unknown enum", LookupEnumDescription, {"99999", " 99999"}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_queries = 0;
        for (const char* code : c.codes)
            EXPECT_EQ(c.lookup(code, nullptr), c.description) << code;
        // The enum "02" is the number 2 but another text: it is asked once more.
        EXPECT_EQ(m_queries, std::string(c.name) == "enum" ? 2 : 1);
    }
    m_queries = 0;
    EXPECT_EQ(LookupEnumDescription("not a number", nullptr), "");
    EXPECT_EQ(LookupEnumDescription("", nullptr), "");
    EXPECT_EQ(m_queries, 0);
    EXPECT_TRUE(m_app->Texts().empty());
}

TEST_F(CodeLookupsTest, BucketsAreDescribedPerRelease)
{
    EXPECT_EQ(LookupBucketDescription("32", nullptr, "720"), "Java JVM");
    EXPECT_EQ(LookupBucketDescription("32", nullptr, "750"), "Java JVM (garbage collection, class loading)");
    EXPECT_EQ(LookupBucketDescription(" 32", nullptr, "720"), "Java JVM");
    EXPECT_EQ(LookupBucketDescription("5", nullptr, "730"), "Disk page faults");
    EXPECT_EQ(LookupBucketDescription("5", nullptr, "690"), "");
    EXPECT_EQ(m_queries, 4);
}

TEST_F(CodeLookupsTest, FailedQueryIsAskedAgainAfterAWhile)
{
    FakeClock clock;
    m_fail = true;
    EXPECT_EQ(LookupJobStatusText("RUN", nullptr), "");
    EXPECT_EQ(LookupJobStatusText("RUN", nullptr), "");
    EXPECT_EQ(m_queries, 1);
    m_fail = false;
    clock.Sleep(static_cast<DWORD>(CLookupCache::kFailureRetryMs));
    EXPECT_EQ(LookupJobStatusText("RUN", nullptr), "Running");
    clock.Sleep(static_cast<DWORD>(CLookupCache::kFailureRetryMs));
    EXPECT_EQ(LookupJobStatusText("RUN", nullptr), "Running");
    EXPECT_EQ(m_queries, 2);

    // A table the catalogue lacks fails on the data manager itself.
    CLookupCache cache;
    EXPECT_EQ(LookupCodeDescription("X", nullptr, cache, "NOSUCHTABLE", "NAME", "DESC", false, ""), "");
    CString remembered = "unset";
    EXPECT_TRUE(cache.Find("X", remembered));
    EXPECT_EQ(remembered, "");
    clock.Sleep(static_cast<DWORD>(CLookupCache::kFailureRetryMs));
    EXPECT_FALSE(cache.Find("X", remembered));
}

TEST_F(CodeLookupsTest, SituationsOfTheComponentsDatabasesByRelease)
{
    struct Case
    {
        const char* component;
        const char* id;
        const char* release;
        const char* name;
    };
    const Case cases[] = {
        {"CS", "1", "710", "CPU utilization above 90 percent"},
        {"CS", " 1 ", "710", "CPU utilization above 90 percent"},
        {"CS", "6", "730", "Interactive feature exceeded"},
        {"CS", "6", "740", ""},
        {"CS", "9", "730", ""},
        {"CS", "9", "750", "Solid-state disk write cache overrun"},
        {"VK", "2", "750", "Object lock contention"},
        {"QX", "4", "720", "Write cache full"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookupSituationName(c.component, c.id, nullptr, c.release), c.name)
            << c.component << " " << c.id << " " << c.release;
    EXPECT_EQ(m_queries, 7);
    m_queries = 0;
    for (const char* release : {"709", "71", "7100", "abc"})
        EXPECT_EQ(LookupSituationName("CS", "1", nullptr, release), "") << release;
    EXPECT_EQ(LookupSituationName("FZ", "1", nullptr, "750"), "");
    EXPECT_EQ(LookupSituationName("CS", "", nullptr, "750"), "");
    EXPECT_EQ(m_queries, 0);
}

TEST_F(CodeLookupsTest, ProgramDescriptionsGainTheirComponentInInternalMode)
{
    EXPECT_EQ(LookupProgramDescription(" qcmd", nullptr), "Command entry and command processor\r\n");
    EXPECT_EQ(LookupProgramDescription("NOSUCHPGM", nullptr), "");
    ClearLookupCaches();
    g_strInternalMode = "1";
    EXPECT_EQ(LookupProgramDescription("QCMD", nullptr),
              "Command entry and command processor\r\nCL - Control language\r\n");
    EXPECT_EQ(LookupProgramDescription("QZKMPGM", nullptr), "Vantrel server program\r\n");
    EXPECT_EQ(m_queries, 4);
}

TEST_F(CodeLookupsTest, JobNamesAndServerJobsMatchTheirPatterns)
{
    const std::pair<const char*, const char*> jobs[] = {
        {"QZDASOINIT / QUSER / 123456", "QZDASOINIT"},
        {"QZDAXYZ", "QZDA*"},
        {"QP0ZABPJ", "QP0Z__PJ"},
        {"QP0ZABPJ99", "QP0Z__PJ"},
        {"QP0ZABPX", "Q*"},
        {"XYZ", ""},
    };
    for (const auto& [job, entry] : jobs)
        EXPECT_EQ(LookupJobName(job, nullptr).m_strName, entry) << job;
    EXPECT_EQ(LookupJobName("QZRCSRVS", nullptr).m_strShortDesc, "Remote command server");

    const std::pair<const char*, const char*> servers[] = {
        {"QZRCABC", "*RMTCMD"},      {"QZRC", "*RMTCMD"},    {"QZRCSRVS", ""},
        {"QZDASOINIT", "*DATABASE"}, {"QTFTP01234", "*FTP"}, {"QZHBABCX / QTMHHTTP / 000001", "*HTTP"},
        {"QZSOSIGNX", ""},
    };
    for (const auto& [job, server] : servers)
        EXPECT_EQ(LookupServerJob(job, nullptr).m_strSrvName, server) << job;
    const ServerJobEntry database = LookupServerJob("QZDASSINIT", nullptr);
    EXPECT_EQ(database.m_strPort, "9471");
    EXPECT_EQ(database.m_strSbs, "QUSRWRK");
    // Each list was read once.
    EXPECT_EQ(m_queries, 2);
}

TEST_F(CodeLookupsTest, ReservedWordsAreCaseSensitiveAndNeedAWindowToLoad)
{
    EXPECT_FALSE(IsSQLReservedWord("SELECT", nullptr));
    EXPECT_EQ(m_queries, 0);
    SqlOwnerWindow window;
    EXPECT_TRUE(IsSQLReservedWord("SELECT", &window));
    EXPECT_TRUE(IsSQLReservedWord(" FROM ", nullptr));
    EXPECT_FALSE(IsSQLReservedWord("select", &window));
    EXPECT_FALSE(IsSQLReservedWord("JOBNAME", &window));
    EXPECT_EQ(m_queries, 1);
}

TEST_F(CodeLookupsTest, ClearingTheProgramCachesAsksTheCatalogueAgain)
{
    EXPECT_EQ(LookupSubsystemDescription("QINTER", nullptr), "Interactive work");
    EXPECT_TRUE(LoadJobNames(nullptr));
    EXPECT_EQ(m_queries, 2);
    CProgramCaches::ClearAll();
    EXPECT_EQ(LookupSubsystemDescription("QINTER", nullptr), "Interactive work");
    EXPECT_TRUE(LoadJobNames(nullptr));
    EXPECT_EQ(m_queries, 4);
}
} // namespace

namespace
{
TEST_F(CodeLookupsTest, DisplayValuesReadTheCataloguesOnceInstalled)
{
    CCatalogueCodeTexts::Install();
    auto shown = [](const char* name, const char* value, const char* release = "750")
    {
        ValueFormatContext context;
        context.name = name;
        context.componentCode = "VK";
        context.release = release;
        return CValueFormatter::Format(context, value);
    };
    EXPECT_EQ(shown("JBTYPE", "B"), "Batch");
    EXPECT_EQ(shown("JOBSTATUS", "MSGW"), "Waiting for a message reply");
    EXPECT_EQ(shown("JBSSYS", "QBATCH"), "Batch work");
    EXPECT_EQ(shown("BUCKET", "11"), LookupBucketDescription("11", nullptr, "750"));
    EXPECT_EQ(shown("BUCKET", "11", "730"), "Journaling (including commitment control)");
    EXPECT_FALSE(shown("BUCKET", "11", "710").IsEmpty());
    EXPECT_EQ(shown("JBSSYS", "NOSUCHSBS"), "");
    SetCodeTextLookups(nullptr);
}
} // namespace
