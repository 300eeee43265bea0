// A trace session's end, stop and resume on the demo host through the real queue and
// program-call connection: each command's text for the host's own sessions and the
// product collector's, the host's session status read back after each, a declined end
// that sends nothing and a name that is no host name.
#include "FolderGavrex.h"
#include "FolderPexSubRoot.h"
#include "MessageBarYes.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "TraceHostSuite.h"
#include "TraceIds.h"
#include "VantrelAppWnd.h"
#include "VantrelMsgBar.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
class TraceOperationsHostTest : public TraceServerHostSuite
{
protected:
    void SetUp() override
    {
        TraceServerHostSuite::SetUp();
        m_root = std::make_unique<CFolderGavrex>(nullptr, kSystem);
        m_root->SetSystemName(kSystem, CString());
        m_root->SetOwnerWindow(m_window.get());
    }
    void TearDown() override
    {
        m_root.reset();
        TraceServerHostSuite::TearDown();
    }
    // The host's sessions as the active-collections folder lists them, by name.
    std::unique_ptr<CFolderPexSubRoot> Sessions()
    {
        auto active = std::make_unique<CFolderPexSubRoot>(m_root.get(), TraceIds::kActiveSessionsKind, CString());
        EXPECT_TRUE(active->BuildList());
        active->m_bChildrenLoaded = TRUE;
        return active;
    }
    static CPexCollection* Session(CFolder& sessions, const CString& name)
    {
        for (int i = 0; i < sessions.GetChildCount(); ++i)
            if (auto* session = dynamic_cast<CPexCollection*>(sessions.GetChild(i));
                session && session->GetCollectionName() == name)
                return session;
        return nullptr;
    }
    std::unique_ptr<CFolderGavrex> m_root;
};
} // namespace

TEST_F(TraceOperationsHostTest, TheCommandsOfEachFamilyAreGolden)
{
    CPexCollection host(nullptr, "HostSsn", "PEXLAB", kSystem);
    host.m_strJob = "QPADEV0001QSECOFR   000007";
    CPexCollection product(nullptr, "LIVE1", "PEXLAB", kSystem);
    product.m_strJob = "QZKMGVCOL ANALYST   100201";
    EXPECT_FALSE(host.IsProductCollector());
    EXPECT_TRUE(product.IsProductCollector());
    EXPECT_EQ(host.GetStopCommand(), "QSYS/ENDPEX SSNID(HOSTSSN) OPTION(*STOP)");
    EXPECT_EQ(host.GetResumeCommand(), "QSYS/STRPEX SSNID(HostSsn) OPTION(*RESUME)   ");
    EXPECT_EQ(host.GetEndCommand(), "QSYS/ENDPEX SSNID(HOSTSSN) OPTION(*END) DTAOPT(*DLT)");
    EXPECT_TRUE(host.GetEndRowStatement().IsEmpty());
    EXPECT_EQ(product.GetStopCommand(), "QZKMGV/ENDGVCOL DATALIB(PEXLAB) DATAOPT(*STOP) COLNAME(LIVE1) ");
    EXPECT_EQ(product.GetResumeCommand(), "QZKMGV/RSMGVCOL DATALIB(PEXLAB) DATAOPT(*RESUME) COLNAME(LIVE1) ");
    EXPECT_EQ(product.GetEndCommand(), "QZKMGV/ENDGVCOL DATALIB(PEXLAB) DATAOPT(*DELETE) COLNAME(LIVE1) ");
    EXPECT_EQ(product.GetEndRowStatement(),
              "QZKMGUI/RUNMYSQL STMT('DELETE FROM QUSRSYS/QAZKMCOLS WHERE COLNAME = ''LIVE1'' AND LIBNAME = "
              "''PEXLAB'' AND COLTYPE = ''GV'' ')");
    EXPECT_EQ(product.GetSessionObjectTextCommand(),
              "QSYS/CHGOBJD OBJ(QUSRSYS/LIVE1) OBJTYPE(*USRSPC) TEXT('PEX SESSION OBJECT - PEXLAB')");

    // A session name that is no host name sends nothing.
    CPexCollection hostile(m_root.get(), "A) CMD(X", "PEXLAB", kSystem);
    hostile.SetOwnerWindow(m_window.get());
    EXPECT_EQ(hostile.StopCollection(), 0);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

TEST_F(TraceOperationsHostTest, AHostSessionIsResumedStoppedAndEndedWithItsStatusReadBack)
{
    std::unique_ptr<CFolderPexSubRoot> sessions = Sessions();
    CPexCollection* host = Session(*sessions, "HOSTSSN");
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->IsSuspended());
    ASSERT_TRUE(host->ResumeCollection());
    sessions = Sessions();
    ASSERT_NE(Session(*sessions, "HOSTSSN"), nullptr);
    EXPECT_EQ(Session(*sessions, "HOSTSSN")->GetValueByName("STATUS"), "In Progress");
    // Resumed twice: the host says it is not suspended.
    EXPECT_FALSE(Session(*sessions, "HOSTSSN")->ResumeCollection());

    EXPECT_EQ(Session(*sessions, "HOSTSSN")->StopCollection(), 1);
    ASSERT_TRUE(Drained(1));
    CommandInfo stopped = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_EQ(stopped.m_strCommand.Right(40), "QSYS/ENDPEX SSNID(HOSTSSN) OPTION(*STOP)");
    EXPECT_EQ(stopped.m_bSucceeded, 1) << stopped.m_strErrorText.GetString();
    sessions = Sessions();
    ASSERT_NE(Session(*sessions, "HOSTSSN"), nullptr);
    EXPECT_EQ(Session(*sessions, "HOSTSSN")->GetValueByName("STATUS"), "Suspended");

    // The end is asked in the message bar: declined, nothing is queued; confirmed, the
    // session is gone from the host.
    const CString question =
        "PEX collection HOSTSSN will be permanently deleted and the data gathered will be lost!  Are you sure?";
    CPexCollection* ending = Session(*sessions, "HOSTSSN");
    m_window->m_bAskInMessageBar = true;
    {
        bool clicked = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             CVantrelMsgBar& bar = m_window->GetMsgBar();
                             if (clicked || bar.GetMessageText() != question || bar.GetElement(1).m_strLabel != "No")
                                 return;
                             clicked = true;
                             const CRect no = bar.GetElement(1).m_rect;
                             QTest::mouseClick(bar.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                               QPoint(no.CenterPoint().x, no.CenterPoint().y));
                         });
        timer.start(20);
        EXPECT_EQ(ending->EndCollection(), 0);
        EXPECT_TRUE(clicked);
        EXPECT_EQ(CRemoteCommand::GetCommandCount(), 1) << "a declined end sends nothing";
    }
    MessageBarYes yes(m_window->GetMsgBar(), question);
    EXPECT_EQ(ending->EndCollection(), 1);
    EXPECT_TRUE(yes.Clicked());
    ASSERT_TRUE(Drained(2));
    const CommandInfo ended = CRemoteCommand::GetCommandInfoAt(1);
    EXPECT_EQ(ended.m_bSucceeded, 1) << ended.m_strErrorText.GetString();
    sessions = Sessions();
    EXPECT_EQ(Session(*sessions, "HOSTSSN"), nullptr) << "the host lists the session no more";
    EXPECT_NE(Session(*sessions, "LIVE1"), nullptr);
}

TEST_F(TraceOperationsHostTest, ACollectionIsCopiedAndDeletedOnTheHost)
{
    CPexCollection profile(m_root.get(), "PROFILE1", "PEXLAB", kSystem);
    profile.SetOwnerWindow(m_window.get());
    EXPECT_EQ(profile.GetCopyCommand(" pexdata ", CString(), FALSE, 1),
              "QZKMGV/CPYGVCOL FROMLIB(PEXLAB) FROMCOL(PROFILE1) TOLIB(PEXDATA) TOCOL(PROFILE1) TYPE(*PEXFILES) ")
        << "an empty name keeps the source's; the summary is for moves only";
    EXPECT_EQ(profile.GetCopyCommand("PEXDATA", "P2", TRUE, 1),
              "ROVADEZ/MOVGVCOL FROMLIB(PEXLAB) FROMCOL(PROFILE1) TOLIB(PEXDATA) TOCOL(P2) TYPE(*PEXFILES) SUM(Y)");
    CPexCollection single(nullptr, "MGTPEX1", "PEXLAB", kSystem);
    single.m_strEndFormat = "2";
    EXPECT_EQ(single.GetDeleteCommand(), "QZKMGV/DLTGVCOL LIB(PEXLAB) COLNAME(MGTPEX1) TYPE(*SINGLEOBJ)");

    // A target that is no host object name: nothing is queued.
    profile.CopyCollection("PEX DATA", CString(), 0, 0);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);

    profile.CopyCollection("pexdata", "PROFCOPY", 0, 0);
    CRemoteCommand::StartThread();
    ASSERT_TRUE(Drained(1));
    const CommandInfo copied = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_EQ(copied.m_bSucceeded, 1) << copied.m_strErrorText.GetString();
    const auto listed = [this](const char* library)
    {
        std::set<CString> names;
        const LookupRows rows = Query(CString("CALL QZKMGUI/QZKMGVGRI9('") + library + "', 100, 1, 'MBRNAME')");
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names.insert(CString(rows.Value(i, "MBRNAME")).Trim());
        return names;
    };
    EXPECT_EQ(listed("PEXDATA").count("PROFCOPY"), 1u);
    EXPECT_EQ(listed("PEXLAB").count("PROFILE1"), 1u) << "a copy keeps the source";

    CPexCollection copy(m_root.get(), "PROFCOPY", "PEXDATA", kSystem);
    EXPECT_EQ(copy.Delete(), 3) << "queued";
    CRemoteCommand::StartThread();
    ASSERT_TRUE(Drained(2));
    const CommandInfo deleted = CRemoteCommand::GetCommandInfoAt(1);
    EXPECT_EQ(deleted.m_bSucceeded, 1) << deleted.m_strErrorText.GetString();
    EXPECT_EQ(listed("PEXDATA").count("PROFCOPY"), 0u);
}
