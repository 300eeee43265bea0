// The installer's session manager against simulated hosts: sessions made on connect
// workers from many threads at once, a sign-on held past the time-out, reconnection.
#include "HostSimFixture.h"
#include "InstallerLinks.h"
#include "InstallerSignOn.h"
#include "InstallerTestFiles.h"
#include "PumpUntil.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace
{
constexpr int kSystems = 5;

class InstallerSessionManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (int i = 0; i < kSystems; ++i)
        {
            HostSimFixture::Options options;
            options.systemName = QStringLiteral("simhost%1").arg(i);
            StartSuiteHost(s_hosts[i], options);
        }
    }
    static void TearDownTestSuite()
    {
        for (HostSimFixture*& host : s_hosts)
            StopSuiteHost(host);
    }
    static HostSimFixture* HostOf(const CString& name)
    {
        CString system = name;
        system.MakeLower();
        for (HostSimFixture* host : s_hosts)
            if (host && CString(host->Settings().systemName) == system)
                return host;
        return nullptr;
    }
    void SetUp() override
    {
        for (HostSimFixture* host : s_hosts)
            ASSERT_TRUE(host && host->IsRunning());
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("manager.log"))));
        CVantrelPreferences::SetInt("Timeout", 30, TRUE);
        installer_links::SetConnectionInfoRunner([](const CString& name, ConnectionInfo& info) {
            const HostSimFixture* host = HostOf(name);
            if (!host)
                return false;
            info.system = name;
            info.userId = CString(host->User());
            info.password = CString(host->Password());
            return true;
        });
        installer_links::SetConnectionFailedRunner([this](const CString& system) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_failed.insert(system);
        });
        installer_links::SetSignOnRunner(
            [this](const CString& system, int, CString& user, CString& password, HWND) -> ULONG {
                const HostSimFixture* host = HostOf(system);
                if (!host)
                    return 0;
                ++m_signOns;
                if (user.IsEmpty())
                {
                    user = CString(host->User());
                    password = CString(host->Password());
                }
                const ULONG object = SignOnToHost(system, user, password);
                std::lock_guard<std::mutex> guard(m_mutex);
                if (object)
                    m_systemObjects.push_back(object);
                return object;
            });
    }
    void TearDown() override
    {
        m_manager.DisconnectAll(CString(), TRUE);
        installer_links::SetConnectionInfoRunner({});
        installer_links::SetConnectionFailedRunner({});
        installer_links::SetSignOnRunner({});
        for (FKLHANDLE object : m_systemObjects)
            fklCO_DeleteSystem(object);
        g_strLogFilePath.Set(CString());
    }
    CVantrelRPC* Get(const CString& system, int number)
    {
        CString error;
        return m_manager.GetConnection(system, static_cast<CWnd*>(nullptr), error, number, CString(), CString(), 0,
                                       TRUE);
    }

    static HostSimFixture* s_hosts[kSystems];
    QTemporaryDir m_dir;
    CVantrelRPCMgr m_manager;
    std::mutex m_mutex;
    std::atomic<int> m_signOns{0};
    std::set<CString> m_failed;
    std::vector<FKLHANDLE> m_systemObjects;
};

HostSimFixture* InstallerSessionManagerTest::s_hosts[kSystems] = {};

TEST_F(InstallerSessionManagerTest, TwentyThreadsGetTwentyConnectedSessions)
{
    std::vector<std::future<CVantrelRPC*>> requests;
    for (int system = 0; system < kSystems; ++system)
        for (int number = 0; number < 4; ++number)
            requests.push_back(std::async(std::launch::async, [this, system, number] {
                return Get(CString(QStringLiteral("SimHost%1").arg(system)), number);
            }));
    std::set<CVantrelRPC*> sessions;
    for (auto& request : requests)
    {
        CVantrelRPC* session = request.get();
        ASSERT_NE(session, nullptr);
        EXPECT_TRUE(session->IsConnected());
        EXPECT_EQ(session->GetJob().GetLength(), 26);
        sessions.insert(session);
    }
    EXPECT_EQ(sessions.size(), 20u);
    std::vector<CString> systems;
    m_manager.GetSystems(&systems);
    EXPECT_EQ(systems.size(), static_cast<size_t>(kSystems));

    // Any case of a name finds the one session; its key is the upper-case name and number.
    EXPECT_EQ(Get("simhost2", 3), Get("SIMHOST2", 3));
    EXPECT_EQ(CVantrelRPCMgr::KeyOf(" SimHost2", 3), CString("SIMHOST2_3"));
    int number = -1;
    const CString job = m_manager.GetJobName("SimHost2", 3);
    EXPECT_EQ(m_manager.GetConnection("simhost2", number, job), Get("simhost2", 3));
    EXPECT_EQ(number, 3);
    EXPECT_TRUE(m_manager.GetConnectionText("simhost2", 3, nullptr).Find("3: " + job.Left(4) + "-" + job.Right(6)) ==
                0);
    EXPECT_EQ(m_manager.GetConnectionText("simhost2", 7, nullptr), CString("No connection"));
    EXPECT_EQ(m_manager.GetConnectionAge("simhost2", 7, nullptr), -1);

    m_manager.DisconnectAll("SIMHOST4", TRUE);
    std::vector<CVantrelRPC*> left;
    m_manager.GetConnections("simhost4", &left);
    EXPECT_TRUE(left.empty());
    m_manager.GetConnections("simhost3", &left);
    EXPECT_EQ(left.size(), 4u);
}

TEST_F(InstallerSessionManagerTest, ReconnectAllKeepsTheKeptNumbersJob)
{
    for (int number = 0; number < 3; ++number)
        ASSERT_NE(Get("simhost1", number), nullptr);
    const CString kept = m_manager.GetJobName("simhost1", 1);
    const CString other = m_manager.GetJobName("simhost1", 2);
    m_manager.ReconnectAll(nullptr, "SimHost1", 1);
    EXPECT_EQ(m_manager.GetJobName("simhost1", 1), kept);
    const CString again = m_manager.GetJobName("simhost1", 2);
    EXPECT_EQ(again.GetLength(), 26);
    EXPECT_NE(again, other) << "the others are made again with new server jobs";
    EXPECT_TRUE(PumpUntil([&] { return s_hosts[1]->Control("jobs").find(other.ToStdString()) == std::string::npos; }))
        << "the other server job ended";
}

TEST_F(InstallerSessionManagerTest, ASignOnHeldPastTheTimeoutGivesNullOrAnUnconnectedSession)
{
    CVantrelPreferences::SetInt("Timeout", 2, TRUE);
    HostSimFixture& host = *s_hosts[0];
    ASSERT_FALSE(host.Control("holdsignon").empty());

    // While one request waits, another for the same key returns at once.
    auto waiting = std::async(std::launch::async, [this] { return Get("simhost0", 5); });
    ASSERT_TRUE(PumpUntil([&] { return m_signOns.load() == 1; }));
    EXPECT_EQ(Get("simhost0", 5), nullptr);
    EXPECT_EQ(m_signOns.load(), 1) << "no second worker signs on for a waiting key";
    EXPECT_EQ(waiting.get(), nullptr) << "the held sign-on outlasts the time-out";
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        EXPECT_EQ(m_failed.count("simhost0"), 1u) << "the system's record is marked failed";
    }

    CString error;
    CVantrelRPC* stored =
        m_manager.GetConnection("simhost0", static_cast<HWND>(nullptr), error, 6, CString(), CString(), 0, TRUE);
    ASSERT_NE(stored, nullptr) << "the window-handle request keeps its session";
    EXPECT_TRUE(stored->GetPendingError().Find("Unable to create RPC connection (HWND)  - timeout") >= 0)
        << stored->GetPendingError().ToStdString();
    host.Control("releasesignon");
    CVantrelPreferences::SetInt("Timeout", 30, TRUE);
    EXPECT_EQ(Get("simhost0", 6), stored) << "a later request finds it";
    EXPECT_EQ(stored->RunCommand("simhost0", "CHKOBJ OBJ(QSYS/QGPL) OBJTYPE(*LIB)"), 0)
        << "its first request connects it";
    EXPECT_NE(Get("simhost0", 5), nullptr) << "the key is free again after a time-out";
}
} // namespace

namespace
{
TEST(InstallerSessionManagerText, IdleTimeIsMinutesUpToAnHourThenHours)
{
    struct Case
    {
        long long microseconds;
        const char* text;
    };
    const Case cases[] = {{0, "0.0 mins"},
                          {90000000LL, "1.5 mins"},
                          {3600000000LL, "60.0 mins"},
                          {3600000001LL, "1.00 hrs"},
                          {9000000000LL, "2.50 hrs"}};
    for (const Case& c : cases)
        EXPECT_EQ(CVantrelRPCMgr::FormatIdleTime(c.microseconds), CString(c.text)) << c.microseconds;
}
} // namespace
