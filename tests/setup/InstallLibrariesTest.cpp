// The worker's library preparation step by step on a simulated host, with the worker's
// own session: which commands each case sends and what the host holds after.
#include "HostSimFixture.h"
#include "InstallThread.h"
#include "InstallerLinks.h"
#include "InstallerHostSignOn.h"
#include "InstallerTestFiles.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelWizData.h"
#include "fklco.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <functional>
#include <mutex>

namespace
{
class InstallLibrariesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.systemName = QStringLiteral("libhost");
        StartInstallSuiteHost(s_host, options);
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }

    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("debug.log"))));
        CVantrelPreferences::SetInt("Timeout", 30, TRUE);
        m_signOn = std::make_unique<ScopedHostSignOn>([](const CString&) { return s_host; });
        m_settings = std::make_unique<CVantrelWizData>(nullptr, CString());
        m_settings->m_bClearLibraries = 1;
        m_settings->m_strIASPDevice.Empty();
    }
    void TearDown() override
    {
        m_worker.reset();
        m_sessions.DisconnectAll(CString(), TRUE);
        m_signOn.reset();
        g_strLogFilePath.Set(CString());
    }

    CVantrelRPC* Session(int number)
    {
        CString error;
        return m_sessions.GetConnection("libhost", static_cast<CWnd*>(nullptr), error, number, CString(), CString(), 0,
                                        TRUE);
    }
    // A worker that is never started: its steps are called one by one on this thread.
    CInstallThread& Worker(const CString& component)
    {
        m_worker = std::make_unique<CInstallThread>("libhost", component, 5, m_settings.get(), FALSE, FALSE);
        m_worker->m_bAutoDelete = FALSE;
        m_worker->m_pConnection = Session(5);
        m_worker->m_strJobQueueLibrary = "QGPL";
        m_worker->m_strJobQueueName = "QZKMVK";
        m_worker->m_strSubsystemLibrary = "QSYS";
        m_worker->m_strSubsystemName = "QZKMVK";
        m_worker->m_strPoolId = "1";
        CString error;
        m_log = m_dir.filePath(QStringLiteral("setup%1.log").arg(++m_logs));
        EXPECT_TRUE(m_worker->m_logFile.Open(CString(m_log), &error));
        return *m_worker;
    }
    QStringList Commands()
    {
        m_worker->m_logFile.Close();
        QStringList commands;
        for (const QString& line : QString::fromUtf8(ReadFileBytes(m_log)).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Remote Command:  ")))
                commands << line.mid(17);
        return commands;
    }
    CString Host(const CString& command, int number = 90)
    {
        CVantrelRPC* session = Session(number);
        if (!session)
            return "no session";
        CString answer = CString::Formatted("rc=%d", session->RunCommand("libhost", command, TRUE));
        for (int i = 0; i < session->GetHostMessageCount(); ++i)
            answer += "\n" + session->GetHostMessageText(i);
        return answer;
    }
    bool Exists(const CString& object, const CString& type)
    {
        return Host("QSYS/CHKOBJ OBJ(" + object + ") OBJTYPE(" + type + ")") == "rc=0";
    }
    void MakeLibraryWithAnObject(const CString& library)
    {
        Host("QSYS/DLTLIB " + library);
        ASSERT_TRUE(Host("QSYS/CRTLIB " + library).Left(4) == "rc=0");
        ASSERT_TRUE(Host("QSYS/CRTDTAARA DTAARA(" + library + "/OLD) TYPE(*CHAR) LEN(4)").Left(4) == "rc=0");
    }

    static inline HostSimFixture* s_host = nullptr;
    QTemporaryDir m_dir;
    QString m_log;
    int m_logs = 0;
    CVantrelRPCMgr m_sessions;
    std::unique_ptr<CVantrelWizData> m_settings;
    std::unique_ptr<CInstallThread> m_worker;
    std::unique_ptr<ScopedHostSignOn> m_signOn;
};

TEST_F(InstallLibrariesTest, AProductLibraryIsClearedOrLockedAndDeletedAndAMissingOneIsLeftAlone)
{
    struct Case
    {
        const char* what;
        bool exists;
        int clear;
        QStringList commands;
        bool libraryAfter;
        bool objectAfter;
    };
    const Case cases[] = {
        {"missing", false, 1, {"QSYS/CHKOBJ OBJ(QSYS/QZKMTEST) OBJTYPE(*LIB)"}, false, false},
        {"cleared",
         true,
         1,
         {"QSYS/CHKOBJ OBJ(QSYS/QZKMTEST) OBJTYPE(*LIB)", "QSYS/CHGOBJOWN OBJ(QSYS/QZKMTEST) OBJTYPE(*LIB) NEWOWN(QSECOFR)",
          "QSYS/CLRLIB QZKMTEST"},
         true,
         false},
        {"deleted",
         true,
         0,
         {"QSYS/CHKOBJ OBJ(QSYS/QZKMTEST) OBJTYPE(*LIB)", "QSYS/CHKOBJ OBJ(QSYS/QZKMTEST) OBJTYPE(*LIB)",
          "QSYS/ALCOBJ OBJ((QSYS/QZKMTEST *LIB *EXCLRD)) WAIT(3) SCOPE(*JOB)", "QSYS/DLTLIB QZKMTEST"},
         false,
         false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        Host("QSYS/DLTLIB QZKMTEST");
        if (test.exists)
            MakeLibraryWithAnObject("QZKMTEST");
        m_settings->m_bClearLibraries = test.clear;
        CInstallThread& worker = Worker("BA");
        EXPECT_TRUE(worker.PrepareProductLibrary("QZKMTEST"));
        EXPECT_FALSE(worker.m_bErrorReported);
        EXPECT_EQ(Commands(), test.commands);
        EXPECT_EQ(Exists("QSYS/QZKMTEST", "*LIB"), test.libraryAfter);
        EXPECT_EQ(Exists("QZKMTEST/OLD", "*DTAARA"), test.objectAfter);
    }
}

TEST_F(InstallLibrariesTest, ALibraryAnotherJobHoldsIsNotAllocatedNorDeleted)
{
    MakeLibraryWithAnObject("QZKMTEST");
    // Another job of the host holds the library for itself.
    ASSERT_TRUE(Host("QSYS/ALCOBJ OBJ((QSYS/QZKMTEST *LIB *EXCL)) WAIT(0)", 91).Left(4) == "rc=0");
    m_settings->m_bClearLibraries = 0;
    CInstallThread& worker = Worker("BA");
    EXPECT_FALSE(worker.PrepareProductLibrary("QZKMTEST"));
    EXPECT_EQ(worker.m_strMessage, CString("Unable to allocate library 'QZKMTEST'"));
    EXPECT_TRUE(worker.m_bFailed);
    EXPECT_TRUE(worker.m_bErrorReported);
    EXPECT_EQ(worker.m_nState, 2);
    EXPECT_EQ(Commands().last(), QStringLiteral("QSYS/ALCOBJ OBJ((QSYS/QZKMTEST *LIB *EXCLRD)) WAIT(3) SCOPE(*JOB)"));
    EXPECT_TRUE(Exists("QZKMTEST/OLD", "*DTAARA"));

    // Once that job ends its lock goes, and the worker's own lock lets it delete.
    m_sessions.Disconnect("libhost", 91, TRUE);
    CInstallThread& again = Worker("BA");
    EXPECT_TRUE(again.PrepareProductLibrary("QZKMTEST"));
    EXPECT_FALSE(Exists("QSYS/QZKMTEST", "*LIB"));
}

TEST_F(InstallLibrariesTest, InAnIaspTheLibraryIsAllocatedDeletedAndMadeAgainThere)
{
    MakeLibraryWithAnObject("QZKMTEST");
    m_settings->m_strIASPDevice = "NOSUCHASP";
    CInstallThread& worker = Worker("BA");
    // The host has no such device, so the library cannot be made again there.
    EXPECT_FALSE(worker.PrepareProductLibrary("QZKMTEST"));
    EXPECT_EQ(worker.m_strMessage, CString("Unable to create library 'QZKMTEST'"));
    const QStringList commands = Commands();
    ASSERT_EQ(commands.size(), 5);
    EXPECT_EQ(commands[2], QStringLiteral("QSYS/ALCOBJ OBJ((QSYS/QZKMTEST *LIB *EXCLRD)) WAIT(3) SCOPE(*JOB)"));
    EXPECT_EQ(commands[3], QStringLiteral("QSYS/DLTLIB QZKMTEST"));
    EXPECT_EQ(commands[4], QStringLiteral("QSYS/CRTLIB QZKMTEST AUT(*LIBCRTAUT) ASP(*ASPDEV) ASPDEV(NOSUCHASP) "
                                          "CRTAUT(*SYSVAL) CRTOBJAUD(*SYSVAL) "));
}

TEST_F(InstallLibrariesTest, TheJobQueueAndSubsystemAreMadeWithTheirLibrariesAndAnExistingSubsystemOnlyChanged)
{
    Host("QSYS/DLTLIB ZKMQLIB");
    Host("QSYS/DLTLIB ZKMSLIB");
    CInstallThread& worker = Worker("BA");
    worker.m_strJobQueueLibrary = "ZKMQLIB";
    worker.m_strSubsystemLibrary = "ZKMSLIB";
    worker.m_strPoolId = "2";
    EXPECT_TRUE(worker.CreateJobQueueAndSubsystem());
    const QString crtlib = QStringLiteral(" AUT(*LIBCRTAUT) ASP(1) ASPDEV(*ASP) CRTAUT(*SYSVAL) CRTOBJAUD(*SYSVAL) ");
    EXPECT_EQ(Commands(),
              QStringList({"QSYS/CHKOBJ OBJ(ZKMQLIB/QZKMVK) OBJTYPE(*JOBQ)", "QSYS/CRTLIB ZKMQLIB" + crtlib,
                           "QSYS/CRTJOBQ JOBQ(ZKMQLIB/QZKMVK)",
                           "QSYS/CHGOBJOWN OBJ(ZKMQLIB/QZKMVK) OBJTYPE(*JOBQ) NEWOWN(QSECOFR) CUROWNAUT(*SAME)",
                           "QSYS/GRTOBJAUT OBJ(ZKMQLIB/QZKMVK) OBJTYPE(*JOBQ) USER(*PUBLIC) AUT(*USE)",
                           "QSYS/CHKOBJ OBJ(ZKMSLIB/QZKMVK) OBJTYPE(*SBSD)", "QSYS/CRTLIB ZKMSLIB" + crtlib,
                           "QSYS/CRTSBSD SBSD(ZKMSLIB/QZKMVK) POOLS((2 *BASE))  TEXT('Vantrel Subsystem')",
                           "QSYS/ADDRTGE SBSD(ZKMSLIB/QZKMVK) SEQNBR(10) CMPVAL(*ANY) PGM(QSYS/QCMD) "
                           "CLS(QGPL/QBATCH) POOLID(2)"}));
    EXPECT_TRUE(Exists("ZKMQLIB/QZKMVK", "*JOBQ"));
    EXPECT_TRUE(Exists("ZKMSLIB/QZKMVK", "*SBSD"));
    // The routing entry is there: a second one of its number is refused.
    EXPECT_NE(Host("QSYS/ADDRTGE SBSD(ZKMSLIB/QZKMVK) SEQNBR(10) CMPVAL(*ANY) PGM(QSYS/QCMD)").Find("CPF1691"), -1);

    CInstallThread& again = Worker("BA");
    again.m_strJobQueueLibrary = "ZKMQLIB";
    again.m_strSubsystemLibrary = "ZKMSLIB";
    again.m_strPoolId = "2";
    EXPECT_TRUE(again.CreateJobQueueAndSubsystem());
    EXPECT_EQ(Commands(), QStringList({"QSYS/CHKOBJ OBJ(ZKMQLIB/QZKMVK) OBJTYPE(*JOBQ)",
                                       "QSYS/CHKOBJ OBJ(ZKMSLIB/QZKMVK) OBJTYPE(*SBSD)",
                                       "QSYS/CHGSBSD SBSD(ZKMSLIB/QZKMVK) POOLS((2 *BASE))  "}));
    Host("QSYS/DLTLIB ZKMQLIB");
    Host("QSYS/DLTLIB ZKMSLIB");
}

TEST_F(InstallLibrariesTest, AnInstallCommandTheHostAnswersUnsuccessfulCountsAsFailed)
{
    Host("QSYS/DLTLIB QZKMSGV");
    ASSERT_EQ(s_host->Control("setuplibrary QZKMSGV"), "ok");
    // A product library still holding an earlier install's objects is refused.
    MakeLibraryWithAnObject("QZKMGV");
    CInstallThread& worker = Worker("GV");
    EXPECT_EQ(worker.RunHostCommand("QZKMSGV/INSTKELVGV"), 1);
    ASSERT_TRUE(Host("QSYS/DLTLIB QZKMGV").Left(4) == "rc=0");
    EXPECT_EQ(worker.RunHostCommand("QZKMSGV/INSTKELVGV"), 0);
    EXPECT_TRUE(Exists("QSYS/QZKMGV", "*LIB"));
    // A command the library does not have is the host's own refusal.
    EXPECT_EQ(worker.RunHostCommand("QZKMSGV/NOSUCHCMD"), 1);
    worker.m_logFile.Close();
    const QString log = QString::fromUtf8(ReadFileBytes(m_log));
    EXPECT_TRUE(log.contains(QStringLiteral("  CPF9898 - UNSUCCESSFUL"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("  CPD0030"))) << log.toStdString();
    Host("QSYS/DLTLIB QZKMGV");
    Host("QSYS/DLTLIB QZKMSGV");
}

TEST_F(InstallLibrariesTest, RestoreMessagesAreJudgedByTheTableOfTheLibrarysKind)
{
    struct Case
    {
        std::vector<RestoreMessage> messages;
        const char* setupError;
        const char* toolsError;
    };
    const Case cases[] = {
        {{{"CPF3773", "1 objects not restored."}, {"CPC3703", "3 objects restored."}}, "", "CPF3773"},
        {{{"CPF3773", "Objects restored. 0 not restored."}}, "", ""},
        {{{"CPF3773", "2 not restored."}}, "CPF3773", "CPF3773"},
        {{{"CPF3707", "Save file damaged."}}, "CPF3707", "CPF3707"},
        {{{"CPF9801", "Object not found."}, {"CPF3417", "x"}}, "", "CPF9801"},
        {{{"CPFB722", "x"}, {"CPF3848", "x"}, {"CPI3701", "x"}, {"CPF370B", "x"}}, "", ""},
        {{{"CPF3B48", "x"}, {"CPF2182", "x"}}, "CPF2182", "CPF2182"},
        {{}, "", ""},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(FirstRestoreErrorOf(test.messages, true), CString(test.setupError));
        EXPECT_EQ(FirstRestoreErrorOf(test.messages, false), CString(test.toolsError));
    }
}
} // namespace
