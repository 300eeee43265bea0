// A monitor on two partitions, each a simulated host: the partition rows are written on
// each partition, into the table copied there from the server library, and a partition
// whose rows cannot be written stops the start with its error; the libraries each
// partition's monitor collects into.
#include "AppHostSuite.h"
#include "SecondHost.h"

#include "CodeLookups.h"
#include "MonitorWizBasicOptions.h"
#include "MonitorWizData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class MonitorPartitionsHostTest : public WithOldHost<AppHostSuite>
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options old;
        old.systemName = kOldSystem;
        old.release = QStringLiteral("V7R1M0");
        old.demoSeed = 7;
        old.allServerLibraries = true;
        SecondHost::Start(s_old, old);
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void TearDown() override
    {
        for (const char* system : {kSystem, kOldSystem})
            RunStatementOnDataManager(system, "DROP TABLE QUSRSYS/DURIREZAZ", nullptr);
        WithOldHost<AppHostSuite>::TearDown();
    }
    // The partition rows of the monitor on the system, as "kind system" in table order.
    std::vector<CString> RowsOn(const CString& system, const CString& monitor)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(system,
                                                "SELECT COLTYPE, SYSTEM FROM QUSRSYS/DURIREZAZ WHERE MONITOR = '" +
                                                    monitor + "'",
                                                {}, 100, m_window.get(), rows));
        std::vector<CString> listed;
        for (size_t row = 0; row < rows.rows.size(); ++row)
            listed.push_back(CString(rows.Value(row, "COLTYPE")).Trim() + " " + CString(rows.Value(row, "SYSTEM")).Trim());
        return listed;
    }
    std::unique_ptr<CMonitorWizData> TwoPartitionMonitor(const CString& name)
    {
        auto data = std::make_unique<CMonitorWizData>(m_window.get(), kSystem, name, "VK<LPAR>", "Q10SEC", "QXDFT", "",
                                                      1, "", "", FALSE, "", FALSE);
        data->m_iCollectVK = 1;
        data->m_iCollectQX = 1;
        data->m_iCollectGV = 0;
        data->m_vecPartitions = {kSystem, kOldSystem};
        return data;
    }
};
} // namespace

// Neither host has the table: each gets its own copy, and on each the whole group is listed,
// QX then VK for every partition in list order.
TEST_F(MonitorPartitionsHostTest, EachPartitionListsTheWholeGroupInItsOwnCopyOfTheTable)
{
    for (const char* system : {kSystem, kOldSystem})
        RunStatementOnDataManager(system, "DROP TABLE QUSRSYS/DURIREZAZ", nullptr);
    const std::unique_ptr<CMonitorWizData> data = TwoPartitionMonitor("partmon");
    ASSERT_TRUE(data->RegisterMonitorSystems());
    const std::vector<CString> group = {CString("QX ") + kSystem, CString("VK ") + kSystem,
                                        CString("QX ") + kOldSystem, CString("VK ") + kOldSystem};
    for (const char* system : {kSystem, kOldSystem})
        EXPECT_EQ(RowsOn(system, "PARTMON"), group) << system;
}

// The second partition's table refuses the rows: the start stops with the statement's error.
TEST_F(MonitorPartitionsHostTest, APartitionThatRefusesItsRowsStopsTheStartWithTheError)
{
    ASSERT_TRUE(RunStatementOnDataManager(kOldSystem, "CREATE TABLE QUSRSYS/DURIREZAZ (MONITOR CHAR(10))", nullptr,
                                          false));
    const std::unique_ptr<CMonitorWizData> data = TwoPartitionMonitor("refmon");
    const size_t shown = m_window->GetMessageBarTexts().size();
    EXPECT_FALSE(data->RegisterMonitorSystems());
    const auto texts = m_window->GetMessageBarTexts();
    EXPECT_TRUE(std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(std::min(shown, texts.size())), texts.end(),
                            [](const CString& text)
                            { return text.Find(CString("Unable to execute SQL statement on ") + kOldSystem) >= 0; }))
        << "the refusal is shown";
}

// On the current system only the library field is the library; on several partitions each
// chosen kind collects into its code followed by the partition's name, as the host resolves
// COLLIB(VK<LPAR>): without dots, at most 8 characters of it.
TEST(MonitorPartitionLibrariesTest, EachKindCollectsIntoItsCodeAndThePartitionsName)
{
    CMonitorWizData data(nullptr, "SYSA", "MON", "MONLIB", "Q10SEC", "QXDFT", "GVDFT", 1, "", "", FALSE, "", FALSE);
    data.m_iCollectVK = 1;
    data.m_iCollectQX = 1;
    data.m_iCollectGV = 0;
    using Libraries = std::vector<std::pair<CString, int>>;
    data.m_iCurrentSystemOnly = 1;
    EXPECT_EQ(CMonitorWizBasicOptions::PartitionLibraries(data, "SYSA"), (Libraries{{"MONLIB", 1}}));
    data.m_iCurrentSystemOnly = 0;
    struct Case
    {
        const char* partition;
        const char* vk;
        const char* qx;
    };
    for (const Case& c : {Case{"SYSA", "VKSYSA", "QXSYSA"}, Case{"SYS.A.B", "VKSYSAB", "QXSYSAB"},
                          Case{"LONGNAME.EXTRA", "VKLONGNAME", "QXLONGNAME"}})
        EXPECT_EQ(CMonitorWizBasicOptions::PartitionLibraries(data, c.partition),
                  (Libraries{{c.vk, 1}, {c.qx, 7}}))
            << c.partition;
}
