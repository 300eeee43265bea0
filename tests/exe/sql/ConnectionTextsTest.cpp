// Connection strings, their log copies and the small checks of the connect.
#include "Registry.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelODBCMap.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

namespace
{
class ConnectionTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string root = std::getenv("VANTREL_TEST_ROOT");
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        platform::SetRegistryFile(root + "/reg-" + name + ".db");
        CVantrelPreferences::Cleanup();
    }
    void TearDown() override
    {
        CVantrelPreferences::Cleanup();
        platform::SetRegistryFile("");
    }
    static CString HostString(const CString& user, const CString& password)
    {
        CString source;
        return CVantrelDBConnectionMap::BuildConnectionString(nullptr, source, "SYS1", 0, user, password);
    }
};

TEST_F(ConnectionTextsTest, HostStringSignsOnAsTheLogonSettingSays)
{
    const CString tail = ";SSL=0;DATABASE=;EXTCOLINFO=1;NAMING=1;Driver={Ferrolink ODBC Driver};BLOCKFETCH=1;"
                         "BLOCKSIZE=256;COMPRESSION=1;CONCURRENCY=0;CMT=0;DFT=5;DSP=1;DEC=0;DECFLOATERROROPTION=1;"
                         "QUERYTIMEOUT=0;DBQ=QZKMGUI;KEEPALIVE=1;LAZYCLOSE=0;LONGDATACOMPAT=1;MAXFIELDLEN=100;BITDATA=0;"
                         "HEXPARSEROPT=0;TRANSLATE=0";
    LoadClientJobOptions();
    EXPECT_EQ(HostString("ME", "secret"), "SYSTEM=SYS1;UID=ME;SIGNON=1" + tail);
    CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
    LoadClientJobOptions();
    EXPECT_EQ(HostString("ME", "secret"), "SYSTEM=SYS1;UID=ME;PWD={secret};SIGNON=1" + tail);
    EXPECT_EQ(HostString("ME", ""), "SYSTEM=SYS1;UID=ME;SIGNON=3" + tail);
    EXPECT_EQ(HostString("", ""), "SYSTEM=SYS1;SIGNON=3" + tail);
    CVantrelPreferences::SetString("SQLODBCConnectOptions", ";Driver={Other};X=1", TRUE);
    EXPECT_EQ(HostString("ME", ""), "SYSTEM=SYS1;UID=ME;SIGNON=3;SSL=0;DATABASE=;EXTCOLINFO=1;NAMING=1;Driver={Other};X=1");
    CVantrelPreferences::SetInt("FKLLOGON", 1, TRUE);
    LoadClientJobOptions();
}

TEST_F(ConnectionTextsTest, LogCopyHidesThePassword)
{
    const CString full = "SYSTEM=S;UID=U;PWD={pa;ss};SIGNON=1;SSL=0";
    EXPECT_EQ(CVantrelDBConnectionMap::MaskConnectionString(full, "pa;ss"), "SYSTEM=S;UID=U;PWD=<password>;SIGNON=1;SSL=0");
    EXPECT_EQ(CVantrelDBConnectionMap::MaskConnectionString("SYSTEM=S;SIGNON=1", ""), "SYSTEM=S;SIGNON=1");
}

TEST_F(ConnectionTextsTest, LocalNamesGiveTheirCatalogues)
{
    CString source = "local_vantrel_vk";
    const CString catalogue = CVantrelDBConnectionMap::BuildConnectionString(nullptr, source, "local_vantrel_vk", 5, "", "");
    EXPECT_NE(catalogue.Find("Driver=SQLite3;Database=file:"), -1) << catalogue.ToStdString();
    EXPECT_NE(catalogue.Find("/KelvVK.mdb?mode=ro;"), -1) << catalogue.ToStdString();
    EXPECT_EQ(source, catalogue);
    CString explicitString = "Driver=SQLite3;Database=/tmp/x.db;";
    EXPECT_EQ(CVantrelDBConnectionMap::BuildConnectionString(nullptr, explicitString, "local_x", 5, "", ""),
              "Driver=SQLite3;Database=/tmp/x.db;");
    CString empty;
    EXPECT_TRUE(CVantrelDBConnectionMap::BuildConnectionString(nullptr, empty, "local_vantrel_vk", 3, "", "").IsEmpty());
}

TEST_F(ConnectionTextsTest, RefusedSystemNames)
{
    for (const char* name : {"", "local_vantrel_oe", "LOCAL_VANTREL_DQ", "local_vantrel_de", "local_vantrel_ba",
                             "local_vantrel_"})
        EXPECT_FALSE(CVantrelDBConnectionMap::IsSystemValid(nullptr, name)) << name;
    EXPECT_TRUE(CVantrelDBConnectionMap::IsSystemValid(nullptr, "local_vantrel_vk"));
    EXPECT_TRUE(CVantrelDBConnectionMap::IsSystemValid(nullptr, "SYS1"));
}

TEST_F(ConnectionTextsTest, TimeoutBelowOneMeansThirty)
{
    const std::pair<const char*, int> cases[] = {{"0", 30}, {"-5", 30}, {"abc", 30}, {"12", 12}};
    for (const auto& [value, seconds] : cases)
    {
        CVantrelPreferences::SetString("Timeout", value, TRUE);
        EXPECT_EQ(CVantrelDBConnectionMap::GetConnectTimeout(), seconds) << value;
    }
    CVantrelPreferences::Cleanup();
}

TEST_F(ConnectionTextsTest, IdleTimeInMinutesUpToAnHour)
{
    EXPECT_EQ(CVantrelODBCMap::FormatIdleTime(90000000LL), "1.5 mins");
    EXPECT_EQ(CVantrelODBCMap::FormatIdleTime(3600000000LL), "60.0 mins");
    EXPECT_EQ(CVantrelODBCMap::FormatIdleTime(7200000000LL), "2.00 hrs");
}

TEST_F(ConnectionTextsTest, SystemNamesInAnyCaseShareOneMap)
{
    CVantrelODBCMap* upper = CVantrelDBConnectionMap::GetMap("SYSCASE", FALSE);
    EXPECT_EQ(CVantrelDBConnectionMap::GetMap("syscase", TRUE), upper);
    EXPECT_EQ(CVantrelDBConnectionMap::GetMap("nosuch", TRUE), nullptr);
    EXPECT_EQ(upper->MakeKey(12), "syscase_12");
    EXPECT_TRUE(CVantrelDBConnectionMap::GetConnectionText("nosuch", 1).IsEmpty());
    EXPECT_EQ(CVantrelDBConnectionMap::GetIdleMinutes("nosuch", 1), 0);
    EXPECT_EQ(CVantrelDBConnectionMap::GetIdleMinutes("SYSCASE", 1), -1);

    auto* record = new CODBCConnection;
    record->m_iConnection = 12;
    record->m_strJobName = "QZDASOINITQUSER     123456";
    ASSERT_TRUE(upper->Add(12, record));
    EXPECT_EQ(CVantrelDBConnectionMap::GetConnectionText("SysCase", 12).Left(19), "12: QZDA-123456  0.");
    std::vector<CString> systems;
    CVantrelDBConnectionMap::GetSystems(systems);
    EXPECT_EQ(std::count(systems.begin(), systems.end(), CString("syscase")), 1);
    CVantrelDBConnectionMap::Disconnect("SYSCASE", 12);
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection("syscase", 12));
}

TEST_F(ConnectionTextsTest, ServerJobSetUpTakesEachSettingAsOneLiteral)
{
    LoadClientJobOptions();
    EXPECT_EQ(ClientJobSetupCall(), "CALL QZKMGUI/QZKMIODBC ('*SAME', '*SAME', '37', '*SAME', '0', '0', '', '', '', '', '1')");
    // An apostrophe in a setting stays inside its value: the call keeps its eleven values.
    CVantrelPreferences::SetString("ClientJobTimeSlice", "30'x", TRUE);
    CVantrelPreferences::SetString("SQLOptionsLib", "QGPL', '1') --", TRUE);
    CVantrelPreferences::SetString("SQLTimeLimit", "No max", TRUE);
    LoadClientJobOptions();
    EXPECT_EQ(ClientJobSetupCall(), "CALL QZKMGUI/QZKMIODBC ('*SAME', '30''x', '37', '*SAME', '0', '0', '*NOMAX', "
                                    "'QGPL'', ''1'') --', '', '', '1')");
}
} // namespace
