// Against a demo host: the report-generation run hands the collection it names (or the
// newest) to the report generator, and the deletion of the current user's spooled files
// reaches the host only after a Yes.
#include "AppHostSuite.h"

#include "ConfirmPrompt.h"
#include "HostApiWrappers.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "ReportGeneratorLink.h"
#include "SingleValueQuery.h"
#include "VantrelApp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace
{
CVantrelApp& OpenersHostApp()
{
    static CVantrelApp* const app = []
    {
        auto* made = new CVantrelApp;
        made->SetRegistryKey("KVD.Vantrel");
        return made;
    }();
    return *app;
}

// The generator's stand-in: keeps each request and answers as told.
class RecordingReportGenerator : public IReportGenerator
{
public:
    BOOL GenerateReports(const ReportGenerationRequest& request) override
    {
        m_requests.push_back(request);
        return m_bResult;
    }
    std::vector<ReportGenerationRequest> m_requests;
    BOOL m_bResult = TRUE;
};

class AppWndOpenersHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        OpenersHostApp();
        AppHostSuite::SetUp();
        OpenersHostApp().m_pMainWnd = m_window.get();
        SetReportGenerator(&m_generator);
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        if (HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle())
            WaitForSingleObject(thread, 30000);
        CRemoteCommandQueue::Install().Clear();
        SetConfirmPrompt({});
        SetReportGenerator(nullptr);
        OpenersHostApp().m_pMainWnd = nullptr;
        AppHostSuite::TearDown();
    }
    BOOL Generate(const char* segment)
    {
        OpenersHostApp().m_cmdLine.ParseParam(segment, FALSE, TRUE);
        return OpenersHostApp().StartReportGenerator();
    }
    bool Shown(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown == text)
                return true;
        return false;
    }
    int UserSpooledFiles(const char* user)
    {
        // The wrapper answers FALSE for an empty list; the other user's files show that it lists.
        UserSpaceList list;
        ListSpooledFiles_QUSLSPL(Session(), list, "SPLF0300", user, "*ALL", "*ALL", "*ALL");
        return list.m_iCount;
    }
    RecordingReportGenerator m_generator;
};
} // namespace

TEST_F(AppWndOpenersHostTest, NewestHandsTheFirstCollectionOfTheLibraryToTheGenerator)
{
    CString newest;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT TRIM(COLNAME) AS COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND "
                                   "LIBNAME = 'VKDATA1' AND STARTTOD = (SELECT MAX(STARTTOD) FROM QUSRSYS/QAZKMCOLS "
                                   "WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1')",
                                   1, "COLNAME", newest));
    ASSERT_FALSE(newest.IsEmpty());

    EXPECT_TRUE(Generate("reportgen[comp=VK,graphhistory=1,sys=simhost,lib=vkdata1,col=<newest>,list=R1;R2]"));
    ASSERT_EQ(m_generator.m_requests.size(), 1u);
    const ReportGenerationRequest& request = m_generator.m_requests[0];
    EXPECT_EQ(request.m_strSystem, kSystem);
    EXPECT_EQ(request.m_iComponentType, 1);
    EXPECT_EQ(request.m_strLibrary, "VKDATA1");
    EXPECT_EQ(request.m_strCollection, newest);
    EXPECT_EQ(request.m_strReportList, "R1;R2");
    EXPECT_EQ(request.m_iGraphHistory, 1);
    EXPECT_TRUE(Shown("simhost - Generating reports for VKDATA1/" + newest + " list R1;R2"));
    EXPECT_TRUE(Shown("simhost - Generated reports OK"));

    // The same collection by its name, in other case and with blanks.
    const CString named = "reportgen[comp=VK,sys=simhost,lib=VKDATA1,col= " + newest.MakeLower() + " ,list=R1]";
    EXPECT_TRUE(Generate(named.GetString()));
    ASSERT_EQ(m_generator.m_requests.size(), 2u);
    EXPECT_EQ(m_generator.m_requests[1].m_strCollection.MakeLower(), newest);

    m_generator.m_bResult = FALSE;
    EXPECT_FALSE(Generate("reportgen[comp=VK,sys=simhost,lib=VKDATA1,col=<NEWEST>,list=R1]"));
    EXPECT_TRUE(Shown("simhost - Generated reports FAILED"));
}

TEST_F(AppWndOpenersHostTest, ALibraryOrCollectionThatIsNotThereHandsNothingOn)
{
    struct Case
    {
        const char* segment;
        const char* shown;
    } cases[] = {
        {"reportgen[comp=VK,sys=simhost,lib=NOLIB,col=<newest>,list=R1]", "simhost - Library NOLIB not found"},
        {"reportgen[comp=VK,sys=simhost,lib=VK'DATA1,col=<newest>,list=R1]", "simhost - Library VK'DATA1 not found"},
        // The job-wait library holds no system collections.
        {"reportgen[comp=CS,sys=simhost,lib=VKDATA1,col=<newest>,list=R1]", "simhost - Library VKDATA1 not found"},
        {"reportgen[comp=VK,sys=simhost,lib=VKDATA1,col=Q' OR '1'='1,list=R1]",
         "simhost - Library VKDATA1, Collection Q' OR '1'='1 not found"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.segment);
        EXPECT_FALSE(Generate(c.segment));
        EXPECT_TRUE(Shown(c.shown));
    }
    EXPECT_TRUE(m_generator.m_requests.empty());
}

TEST_F(AppWndOpenersHostTest, DeletingTheUsersSpooledFilesAsksFirst)
{
    // A listing of RUNSQLSTM is a spooled file of the test's user.
    QFile script(s_host->IfsDirectory() + "/listing.sql");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("CREATE TABLE QGPL/LISTED (N INTEGER);\n");
    script.close();
    ASSERT_EQ(Run("RUNSQLSTM SRCSTMF('/listing.sql') COMMIT(*NONE) NAMING(*SYS)"), 0);
    const int others = UserSpooledFiles("QSECOFR");
    ASSERT_GT(UserSpooledFiles("TESTUSER"), 0);
    ASSERT_GT(others, 0);

    std::vector<ConfirmRequest> asked;
    int answer = IDCANCEL;
    SetConfirmPrompt(
        [&](const ConfirmRequest& request)
        {
            asked.push_back(request);
            return answer;
        });
    m_window->m_strSystem = kSystem;
    m_window->m_strCurrentUser = "TESTUSER";
    m_window->SendMessage(WM_COMMAND, 37167, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].m_strPrefKey, "ConfirmDeleteCurrentSpooledFiles");
    EXPECT_NE(asked[0].m_strMessage.Find("TESTUSER"), -1);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_GT(UserSpooledFiles("TESTUSER"), 0);

    answer = IDOK;
    m_window->SendMessage(WM_COMMAND, 37167, 0);
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    ASSERT_TRUE(PumpUntil(
        [] { return CRemoteCommand::GetCommandInfoAt(0).m_strStatus.Find("Completed successfully") == 0; }, 30000))
        << CRemoteCommand::GetCommandInfoAt(0).m_strStatus.ToStdString();
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand.Find("DLTSPLF FILE(*SELECT) SELECT(*CURRENT)"), 5);
    EXPECT_EQ(UserSpooledFiles("TESTUSER"), 0);
    EXPECT_EQ(UserSpooledFiles("QSECOFR"), others) << "another user's files stay";

    // None left: the host says so and the entry fails.
    m_window->SendMessage(WM_COMMAND, 37167, 0);
    ASSERT_TRUE(PumpUntil(
        []
        {
            return CRemoteCommand::GetCommandCount() == 2 &&
                   !CRemoteCommand::GetCommandInfoAt(1).m_strStatus.IsEmpty() &&
                   CRemoteCommand::GetCommandInfoAt(1).m_strStatus != "Waiting" &&
                   CRemoteCommand::GetCommandInfoAt(1).m_strStatus.Find("Running") != 0;
        },
        30000));
    EXPECT_NE(CRemoteCommand::GetCommandInfoAt(1).m_strStatus.Find("CPF3309"), -1)
        << CRemoteCommand::GetCommandInfoAt(1).m_strStatus.ToStdString();

    // Without a current system the command is greyed and does nothing.
    m_window->m_strSystem.Empty();
    asked.clear();
    m_window->SendMessage(WM_COMMAND, 37167, 0);
    EXPECT_TRUE(asked.empty());
}
