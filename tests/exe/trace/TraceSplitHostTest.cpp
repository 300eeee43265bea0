// The split of a trace collection on the demo host through the real routine manager and
// connection: the split routine is made from the local catalogue, the middle third of
// TRACE1's events becomes a collection of PEXLAB whose files hold those events and their
// call stacks, and a split the host refuses leaves nothing behind. Library analyses leave
// out the host's running sessions.
#include "CodeLookups.h"
#include "FolderGavrex.h"
#include "FolderLinks.h"
#include "FolderPexLib.h"
#include "JobWaitLinks.h"
#include "PexDataDefinition.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "TraceHostSuite.h"
#include "VantrelAppWnd.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class TraceSplitHostTest : public TraceHostSuite
{
protected:
    void SetUp() override
    {
        TraceHostSuite::SetUp();
        CServerRoutineMgr::Install();
        SetSplitCollectionDialog(
            [this](const CSplitCollectionRequest& request, CSplitCollectionChoice& choice)
            {
                m_asked.push_back(request);
                choice = m_choice;
                return TRUE;
            });
    }
    void TearDown() override
    {
        SetSplitCollectionDialog(nullptr);
        SetStoredProcedureMgrFactory(nullptr);
        TraceHostSuite::TearDown();
    }
    // The count of rows of a member, through an alias of its own.
    CString Count(const char* file, const char* member, const CString& where = CString())
    {
        const CString alias = CString("QGPL/SPT") + file + member;
        const CString shortAlias = alias.Left(15);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + shortAlias, nullptr);
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + shortAlias + " FOR PEXLAB/" + file + "(" + member + ")", nullptr));
        const LookupRows rows = Query("SELECT COUNT(*) AS N FROM " + shortAlias + where);
        return rows.rows.empty() ? CString() : CString(rows.Value(0, "N")).Trim();
    }
    CString Value(const CString& sql)
    {
        const LookupRows rows = Query(sql);
        return rows.rows.empty() ? CString() : CString(rows.Value(0, "V")).Trim();
    }
    std::vector<CSplitCollectionRequest> m_asked;
    CSplitCollectionChoice m_choice;
};
} // namespace

TEST_F(TraceSplitHostTest, TheMiddleThirdOfATraceBecomesACollectionOfItsEvents)
{
    std::unique_ptr<CPexCollection> folder = ListedFolder("TRACE1");
    ASSERT_NE(folder, nullptr);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/SPTSRC", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/SPTSRC FOR PEXLAB/QAYPETIDX(TRACE1)", nullptr));
    const CString first = Value("SELECT QTITSP AS V FROM QGPL/SPTSRC WHERE QRECN = 1001");
    const CString last = Value("SELECT QTITSP AS V FROM QGPL/SPTSRC WHERE QRECN = 2000");
    ASSERT_EQ(first.GetLength(), 26);
    const CString inRange = Value("SELECT COUNT(*) AS V FROM QGPL/SPTSRC WHERE QTITSP BETWEEN '" + first + "' AND '" +
                                  last + "'");
    ASSERT_EQ(inRange, "1000");

    m_choice.strTargetLibrary = "PEXLAB";
    m_choice.strNewName = "T1MID";
    m_choice.strStartTimestamp = first;
    m_choice.strEndTimestamp = last;
    std::unique_ptr<CVantrelQueryDefinition> definition(folder->CreateDefinition());
    auto* trace = dynamic_cast<CPexDataDefinition*>(definition.get());
    ASSERT_NE(trace, nullptr);
    trace->SplitCollection(m_window.get(), CString(), CString(), CString(), CString());
    ASSERT_EQ(m_asked.size(), 1u) << Logged().right(2000).toStdString();
    EXPECT_EQ(m_asked[0].strMember, "TRACE1");
    EXPECT_EQ(m_asked[0].strLibrary, "PEXLAB");

    // The routine was made from the local catalogue and the host ran it.
    EXPECT_EQ(Value("SELECT COUNT(*) AS V FROM QSYS2/SYSPROCS WHERE ROUTINE_SCHEMA = 'QZKMGUI' AND "
                    "ROUTINE_NAME = 'QZKMGVSPT'"),
              "1");
    EXPECT_EQ(Count("QAYPETIDX", "T1MID"), inRange) << Logged().right(2000).toStdString();
    EXPECT_EQ(Count("QAYPETIDX", "T1MID", " WHERE QRECN < 1001 OR QRECN > 2000"), "0");
    // The call stacks of those events (every fifth), the event names whole, the run
    // information of the new collection.
    EXPECT_EQ(Count("QAYPEIAD", "T1MID"), "200");
    EXPECT_EQ(Count("QAYPEEVENT", "T1MID"), Count("QAYPEEVENT", "TRACE1"));
    EXPECT_EQ(Count("QAYPERUNI", "T1MID", " WHERE QRNAME = 'T1MID' AND QRNEVT = 1000 AND QRSTART = '" + first + "'"),
              "1");
    const CString flags = Value("SELECT FLAGS AS V FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'GV' AND LIBNAME = 'PEXLAB' "
                                "AND COLNAME = 'T1MID'");
    EXPECT_EQ(flags, Value("SELECT FLAGS AS V FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'GV' AND LIBNAME = 'PEXLAB' AND "
                           "COLNAME = 'TRACE1'"))
        << "the same files are there";

    // The host lists the new collection with its events.
    std::unique_ptr<CPexCollection> split = ListedFolder("T1MID");
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->GetColData().m_strTotalEvents.Trim(), "1000");
}

TEST_F(TraceSplitHostTest, ASplitTheHostRefusesLeavesNoMember)
{
    std::unique_ptr<CPexCollection> folder = ListedFolder("TRACE1");
    ASSERT_NE(folder, nullptr);
    std::unique_ptr<CVantrelQueryDefinition> definition(folder->CreateDefinition());
    auto* trace = dynamic_cast<CPexDataDefinition*>(definition.get());
    ASSERT_NE(trace, nullptr);
    const struct
    {
        const char* what;
        const char* name;
        const char* start;
        const char* end;
        const char* hostText;
    } cases[] = {
        {"an existing collection", "PROFILE1", "2000-01-01-00.00.00.000000", "2100-01-01-00.00.00.000000", "CPF5812"},
        {"no events in the range", "T1NONE", "2000-01-01-00.00.00.000000", "2000-01-02-00.00.00.000000",
         "No trace events"},
        {"an end before the start", "T1BACK", "2100-01-01-00.00.00.000000", "2000-01-01-00.00.00.000000",
         "not valid"},
        {"a timestamp that is none", "T1BAD", "yesterday", "2100-01-01-00.00.00.000000", "not valid"},
    };
    auto partitions = [this](const char* name)
    {
        return Value("SELECT COUNT(*) AS V FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'PEXLAB' AND "
                     "TABLE_PARTITION = '" + CString(name) + "'");
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CString before = partitions(c.name);
        m_choice.strTargetLibrary = "PEXLAB";
        m_choice.strNewName = c.name;
        m_choice.strStartTimestamp = c.start;
        m_choice.strEndTimestamp = c.end;
        trace->SplitCollection(m_window.get(), CString(), CString(), CString(), CString());
        EXPECT_TRUE(Logged().right(3000).contains(c.hostText)) << Logged().right(2000).toStdString();
        EXPECT_EQ(partitions(c.name), before);
    }
    EXPECT_EQ(Count("QAYPERUNI", "PROFILE1", " WHERE QRNAME = 'PROFILE1'"), "1") << "the existing one as it was";
}

// A library analysis over the trace library's collections leaves out the members that
// the host's trace sessions still write.
TEST_F(TraceSplitHostTest, LibraryAnalysesLeaveOutTheHostsRunningSessions)
{
    auto root = std::make_unique<CFolderGavrex>(nullptr, kSystem);
    root->SetSystemName(kSystem, CString());
    root->SetOwnerWindow(m_window.get());
    CFolderPexLib library(root.get(), LibraryListEntry("PEXLAB"));
    const auto expanded = [&library]
    {
        std::vector<CString> entries = {"PEXLAB"};
        EXPECT_TRUE(library.ExpandLibraries(&entries));
        std::vector<CString> members;
        for (const CString& entry : entries)
            members.push_back(CString(entry.Mid(10, 10)).Trim());
        return members;
    };
    const std::vector<CString> all = expanded();
    ASSERT_NE(std::find(all.begin(), all.end(), CString("PROFILE1")), all.end());
    // The host's own sessions (LIVE1, HOSTSSN) have no run information of their own here.
    const auto real = RetrievePexSessionsLink().Get();
    std::vector<CString> sessions;
    ASSERT_TRUE(real(kSystem, "*ALL", "PEXI0200", m_window.get(), sessions));
    EXPECT_NE(std::find(sessions.begin(), sessions.end(), CString("LIVE1")), sessions.end());

    // A session of the name of a collection: the collection is no analysis entry.
    RetrievePexSessionsLink().Set(
        [](const CString&, const CString& filter, const CString& format, IVantrelWindow*, std::vector<CString>& ids)
        {
            EXPECT_EQ(filter, "*ALL");
            EXPECT_EQ(format, "PEXI0200");
            ids = {"PROFILE1  ", "NOSUCH", "PROFILE1"};
            return true;
        });
    std::vector<CString> without = expanded();
    RetrievePexSessionsLink().Set(real);
    std::vector<CString> expected = all;
    expected.erase(std::find(expected.begin(), expected.end(), CString("PROFILE1")));
    EXPECT_EQ(without, expected);
}
