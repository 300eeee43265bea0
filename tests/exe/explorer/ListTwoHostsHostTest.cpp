// The explorer list of a window on one host acting on rows of another: a cache clear on a
// row of a host older than 7.2 is refused with the release text while the same row of the
// window's own host clears, and a monitor the systems file lists on both hosts ends on both.
#include "ListCommandsFixture.h"
#include "SecondHost.h"

#include "CodeLookups.h"
#include "FolderLib.h"
#include "FolderMonitor.h"
#include "TextHelpers.h"

namespace
{

// A job-wait library as its component lists it.
class JobWaitLibraryRow : public CFolderLib
{
public:
    JobWaitLibraryRow(CFolder* parent, const CString& library) : CFolderLib(parent, library, CString())
    {
        m_strSystem = parent->GetSystem();
        EditDocument().m_strComponentCode = "VK";
    }
    BOOL BuildCollections() override { return TRUE; }
};

class ListTwoHostsHostTest : public WithOldHost<ListCommandsHostTest>
{
protected:

    static int CountOn(const CString& system, const CString& where)
    {
        const std::vector<CString> rows = Rows("SELECT COUNT(*) AS N FROM " + where, "N", system);
        return rows.size() == 1 ? TextToInt(rows.front()) : -1;
    }
    static CString MonitorStatusOn(const CString& system, const char* name)
    {
        const std::vector<CString> rows =
            Rows(CString("SELECT STATUS FROM QUSRSYS/QAZKMMON WHERE MONITOR = '") + name + "'", "STATUS", system);
        return rows.size() == 1 ? rows.front() : CString("<none>");
    }
};
} // namespace

TEST_F(ListTwoHostsHostTest, TheCacheClearTakesTheRowsHostReleaseAndRefusesBelow72)
{
    const CString vk = "QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK'";
    struct Case
    {
        const char* system;
        bool refused;
    };
    // The list is the window's on the 7.5 host either way: only the row's host decides.
    for (const Case& c : {Case{kOldSystem, true}, Case{kSystem, false}})
    {
        SCOPED_TRACE(c.system);
        CRemoteDBCommand::Clear();
        const int before = CountOn(c.system, vk);
        ASSERT_GT(before, 0);
        ShowRows([](TestRowsFolder& parent) { parent.AddChild(new JobWaitLibraryRow(&parent, "VKDATA1"), -1); },
                 c.system);
        ASSERT_EQ(m_list->GetFolderAt(0)->GetServerVRM(), c.refused ? "710" : "750");
        const size_t shown = m_window->GetMessageBarTexts().size();
        Select({0});
        Command(37366);
        EXPECT_EQ(ShownSince(shown, "This option only applies to systems running Halvos 7.2 or higher"), c.refused);
        if (c.refused)
        {
            EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
            EXPECT_EQ(CountOn(c.system, vk), before);
            continue;
        }
        ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
        DrainSql();
        EXPECT_EQ(CountOn(c.system, vk), 0);
    }
}

TEST_F(ListTwoHostsHostTest, AJobWaitMonitorListedOnBothHostsEndsOnBoth)
{
    for (const char* system : {kSystem, kOldSystem})
    {
        ASSERT_NE(MonitorStatusOn(system, "WAITMON"), "<none>") << system;
        ASSERT_NE(MonitorStatusOn(system, "WAITMON"), "C") << system;
    }
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE TABLE QUSRSYS/DURIREZAZ (SYSTEM VARCHAR(255), MONITOR VARCHAR(10))", nullptr, false));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem,
        CString("INSERT INTO QUSRSYS/DURIREZAZ VALUES('") + kSystem + "', 'WAITMON'), ('" + kOldSystem +
            "', 'WAITMON'), ('" + kOldSystem + "', 'OTHERMON')",
        nullptr, false));
    ShowRows(
        [](TestRowsFolder& parent)
        {
            MonitorRecord record;
            record.m_strMonitor = "WAITMON";
            record.m_strMonitorLibrary = "VKDATA1";
            record.m_strCollector = "VK";
            record.m_strStatusText = "Active - DLYW";
            parent.AddChild(new CFolderMonitor(&parent, record), -1);
        });
    Select({0});
    Command(33141);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
    std::vector<CString> systems;
    for (int i = 0; i < 2; ++i)
    {
        const CommandInfo queued = CRemoteDBCommand::GetCommandInfoAt(i);
        EXPECT_EQ(queued.m_strCommand, "CALL QZKMGUI/QZKMVKENDM ('WAITMON', '*IMMED', '*NO') ");
        systems.push_back(CString(queued.m_strSystem).MakeLower());
    }
    EXPECT_EQ(systems, (std::vector<CString>{kSystem, kOldSystem}));
    DrainSql();
    for (int i = 0; i < 2; ++i)
        EXPECT_GE(CRemoteDBCommand::GetCommandInfoAt(i).m_strStatus.Find("Monitor ended successfully"), 0)
            << CRemoteDBCommand::GetCommandInfoAt(i).m_strStatus.GetString();
    EXPECT_EQ(MonitorStatusOn(kSystem, "WAITMON"), "C");
    EXPECT_EQ(MonitorStatusOn(kOldSystem, "WAITMON"), "C");
    CRemoteDBCommand::Clear();
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/DURIREZAZ", nullptr, false));
}
