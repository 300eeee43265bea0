// The installer's host API wrappers and job information against the simulated host,
// through the installer's program-call session; the receiver readers and the error text
// on hand-made receivers.
#include "ApiFormats.h"
#include "ChildProcess.h"
#include "ConnectionRecords.h"
#include "HostApiFrame.h"
#include "HostApiWrappers.h"
#include "HostSimFixture.h"
#include "InstallerHostSignOn.h"
#include "InstallerLinks.h"
#include "InstallerTestFiles.h"
#include "MessageCore.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "RecordingInstallerLinks.h"
#include "SystemCache.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelErrorDlg.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"
#include "globals.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace
{
using namespace hostfmt;

// A receiver both ways: PC text for character fields, host bytes for binary ones.
struct Receiver
{
    explicit Receiver(size_t size) : text(size, ' '), bytes(size, 0x40) {}
    void Text(size_t offset, const std::string& value) { std::memcpy(&text[offset], value.data(), value.size()); }
    void Binary(size_t offset, int value) { WriteBinary4(&bytes[offset], value); }
    std::vector<BYTE> text;
    std::vector<BYTE> bytes;
};

// An RTVM0300 description with its texts and the formats of its variables.
Receiver Description(const std::string& text, const std::string& help,
                     const std::vector<std::pair<int, std::string>>& formats, int count)
{
    Receiver made(2000);
    size_t at = RTVM0300::kHeaderSize;
    made.Binary(RTVM0300::TextOffset.offset, static_cast<int>(at));
    made.Binary(RTVM0300::TextReturned.offset, static_cast<int>(text.size()));
    made.Text(at, text);
    at += text.size();
    made.Binary(RTVM0300::HelpOffset.offset, static_cast<int>(at));
    made.Binary(RTVM0300::HelpReturned.offset, static_cast<int>(help.size()));
    made.Text(at, help);
    at += help.size();
    made.Binary(RTVM0300::VariableCount.offset, count);
    made.Binary(RTVM0300::FormatsOffset.offset, static_cast<int>(at));
    made.Binary(RTVM0300::FormatLength.offset, RTVM0300::kFormatSize);
    for (const auto& [length, type] : formats)
    {
        made.Binary(at, length);
        made.Binary(at + 4, 0);
        made.Text(at + 8, type);
        at += RTVM0300::kFormatSize;
    }
    return made;
}

TEST(InstallerApiReaders, BinaryAndTextFieldsReadInsideTheReceiverOnly)
{
    std::vector<BYTE> receiver = {0x40, 0x40, 0x40, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x40, 0x40};
    struct Case
    {
        size_t offset;
        int binary4;
        int binary2;
    };
    const Case cases[] = {
        {0, 0, 0},           // host blanks
        {4, -1, -1},         // -1 stays -1
        {8, 256, 0},         // big-endian
        {10, 16793664, 256}, // 0x01004040 and 0x0100
        {12, 0, 0},          // the field ends outside: 4 bytes do not fit, 2 blanks
        {13, 0, 0},          {200, 0, 0},
    };
    for (const Case& each : cases)
    {
        EXPECT_EQ(ReadBinary4(receiver.data(), receiver.size(), each.offset), each.binary4) << each.offset;
        EXPECT_EQ(ReadBinary2(receiver.data(), receiver.size(), each.offset), each.binary2) << each.offset;
    }
    EXPECT_EQ(ReadBinary4(nullptr, 8, 0), 0);

    const std::string text = std::string("ABC  ") + '\0' + "DEF" + std::string(1200, 'x');
    const BYTE* bytes = reinterpret_cast<const BYTE*>(text.data());
    EXPECT_EQ(ReadFixedText(bytes, text.size(), 0, 5), CString("ABC"));
    EXPECT_EQ(ReadFixedText(bytes, text.size(), 0, 9), CString("ABC")) << "cut at the NUL";
    EXPECT_EQ(ReadFixedText(bytes, text.size(), 6, 3), CString("DEF"));
    EXPECT_EQ(ReadFixedText(bytes, text.size(), 9, 1100).GetLength(), 1100) << "a long field";
    EXPECT_EQ(ReadFixedText(bytes, text.size(), 9, 5000).GetLength(), 1200) << "cut at the receiver's end";
    EXPECT_EQ(ReadFixedText(bytes, text.size(), 9, 65001), CString());
    EXPECT_EQ(ReadFixedText(bytes, text.size(), text.size(), 4), CString());

    EXPECT_EQ(PadLeftZeros("  42", 6), CString("000042"));
    EXPECT_EQ(PadLeftZeros("1234567", 6), CString("1234567"));
    EXPECT_EQ(PadOrTruncate("QZKMGUIXYZW", 10), CString("QZKMGUIXYZ"));
    EXPECT_EQ(PadOrTruncate("QGPL", 10), CString("QGPL      "));
    EXPECT_EQ(MakeTimeBasedObjectName("T", FALSE).GetLength(), 10);
    EXPECT_EQ(MakeTimeBasedObjectName("D", TRUE).GetLength(), 12);
    EXPECT_TRUE(MakeTimeBasedObjectName("T", TRUE).Q().contains(QRegularExpression(QStringLiteral("^T[0-9]{11}$"))));
}

TEST(InstallerApiReaders, ErrorTextsSubstituteTheMessagesVariables)
{
    const std::string data = "QZKMGUI   QSYS      " + std::string("\x00\x00\x00\x07", 4) + "XY";
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, std::string>> formats;
        int count;
        std::string text;
        const char* expected;
    };
    const std::vector<std::pair<int, std::string>> tooMany(50, {1, "*CHAR"});
    const std::vector<Case> cases = {
        {"two names", {{10, "*CHAR"}, {10, "*CHAR"}}, 2, "Object &1 in &2.", "Object QZKMGUI in QSYS."},
        {"a number", {{10, "*CHAR"}, {10, "*QTDCHAR"}, {4, "*BIN"}}, 3, "&3 in &2", "7 in QSYS"},
        {"no formats", {}, 0, "Object &1.", "Object &1."},
        {"&12 is no &1", {{1, "*CHAR"}, {1, "*CHAR"}}, 2, "&12 &1&2", "&12 QZ"},
        {"50 formats", tooMany, 50, "&1&2", "&1&2"},
        {"data ends first", {{10, "*CHAR"}, {30, "*CHAR"}}, 2, "&1 &2", "QZKMGUI &2"},
        {"an unknown type", {{10, "*CHAR"}, {4, "*DEC"}, {10, "*CHAR"}}, 3, "&1 &2 &3", "QZKMGUI &2 &3"},
        {"a length of -1", {{-1, "*CHAR"}}, 1, "&1", "&1"},
        {"control characters", {}, 0, "a&Nb&Pc&Bd", "a\r\nb\r\n     c\r\n   d"},
    };
    for (const Case& each : cases)
    {
        const Receiver description = Description(each.text, "Help &1.", each.formats, each.count);
        const CString built =
            BuildAPIErrorText("CPF9801", reinterpret_cast<const BYTE*>(data.data()), data.size(),
                              description.text.data(), description.bytes.data(), description.text.size());
        const CString first = built.Left(built.Find("\r\n\r\nMessage ID:  CPF9801\r\n"));
        EXPECT_EQ(first, CString(each.expected)) << each.name << ": " << built.ToStdString();
    }
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvw";
    const Receiver many = Description("&1&10&49", "", std::vector<std::pair<int, std::string>>(49, {1, "*CHAR"}), 49);
    EXPECT_EQ(BuildAPIErrorText("CPF9801", reinterpret_cast<const BYTE*>(letters.data()), letters.size(),
                                many.text.data(), many.bytes.data(), many.text.size())
                  .Left(3),
              CString("AJw"))
        << "49 variables are substituted";
    const Receiver description = Description("Text &1", "Help &1&N.", {{10, "*CHAR"}}, 1);
    EXPECT_EQ(BuildAPIErrorText("CPF9801", reinterpret_cast<const BYTE*>(data.data()), data.size(),
                                description.text.data(), description.bytes.data(), description.text.size()),
              CString("Text QZKMGUI\r\n\r\nMessage ID:  CPF9801\r\nHelp QZKMGUI\r\n."));
}

// One host for the suite; sessions sign on through the sheet's link with the host's user.
class InstallerHostApiTest : public ::testing::Test
{
protected:
    struct Shown
    {
        CString message;
        CString details;
        bool onMainThread;
    };
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("api.log"))));
        CConnectionRecords::ClearObjectCheckCache(false);
        m_signOn = std::make_unique<ScopedHostSignOn>(
            [](const CString& system) { return system.CompareNoCase("simhost") == 0 ? s_host : nullptr; });
        installer_links::SetErrorDialogRunner(
            [this](const CString& message, const CString& details, int, IInstallMainWindow*, const CString&,
                   const CString&)
            {
                std::lock_guard lock(m_mutex);
                m_shown.push_back({message, details, platform::IsMainThread()});
            });
    }
    void TearDown() override
    {
        installer_links::SetErrorDialogRunner(nullptr);
        m_signOn.reset();
        s_host->Control("dropafter ");
        g_strLogFilePath.Set(CString());
    }
    static bool Connect(CVantrelRPC& session)
    {
        CRPCConnectRequest request;
        request.system = "SimHost";
        request.userId = CString(s_host->User());
        request.password = CString(s_host->Password());
        return session.Connect(request) == TRUE;
    }
    static int Count(const std::string& answer) { return std::stoi(answer.substr(answer.rfind(' ') + 1)); }
    std::vector<Shown> ShownDialogs()
    {
        std::lock_guard lock(m_mutex);
        return m_shown;
    }

    static inline HostSimFixture* s_host = nullptr;
    QTemporaryDir m_dir;
    std::unique_ptr<ScopedHostSignOn> m_signOn;
    std::mutex m_mutex;
    std::vector<Shown> m_shown;
};

TEST_F(InstallerHostApiTest, ObjectChecksAskTheHostOnceAndRefuseWhatIsNoName)
{
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    s_host->Control("counter reset");
    EXPECT_TRUE(CheckObject_CHKOBJ(&session, " qzkmgui", "initjob2 ", "*pgm", CString()));
    EXPECT_TRUE(CheckObject_CHKOBJ(&session, "QZKMGUI", "INITJOB2", "*PGM", CString()));
    EXPECT_EQ(Count(s_host->Control("counter command CHKOBJ")), 1) << "the second check is the cache's";
    bool cached = false;
    EXPECT_TRUE(
        CConnectionRecords::FindObjectCheck("SIMHOST___QSYS/CHKOBJ OBJ(QZKMGUI/INITJOB2) OBJTYPE(*PGM)", cached));
    EXPECT_TRUE(cached);

    EXPECT_FALSE(CheckObject_CHKOBJ(&session, "QGPL", "NOSUCHOBJ", "*PGM", CString()));
    EXPECT_FALSE(CheckObject_CHKOBJ(&session, "QGPL", "NOSUCHOBJ", "*PGM", CString()));
    EXPECT_EQ(Count(s_host->Control("counter command CHKOBJ")), 3) << "a missing object is asked for again";

    s_host->Control("counter reset");
    const CString refused[][3] = {{"QGPL) AUT(*ALL", "X", "*PGM"},
                                  {"QGPL", "X OBJTYPE(*LIB)", "*PGM"},
                                  {"QGPL", "X", "*PGM) MBR(Y"},
                                  {"*ALL", "X", "*PGM"},
                                  {"QGPL", "AVERYLONGPROGRAMNAME", "*PGM"}};
    for (const auto& each : refused)
        EXPECT_FALSE(CheckObject_CHKOBJ(&session, each[0], each[1], each[2], CString())) << each[1].ToStdString();
    EXPECT_FALSE(MemberExists(&session, "QGPL", "QCLSRC", "A) MBR(B"));
    EXPECT_EQ(Count(s_host->Control("counter command CHKOBJ")), 0) << "none of them reached the host";

    EXPECT_TRUE(CheckObject_CHKOBJ(&session, "*LIBL", "QGPL", "*LIB", CString()));
    EXPECT_FALSE(FileExists(&session, "QGPL", "NO_SUCH_LONG_FILE_NAME"));
    EXPECT_EQ(RetrieveShortName_QDBRTVSN(&session, "QGPL", "NO_SUCH_LONG_FILE_NAME"), CString());
    EXPECT_TRUE(ShownDialogs().empty()) << "a name not found is no error to show";
    EXPECT_FALSE(CheckObject_CHKOBJ(nullptr, "QGPL", "X", "*PGM", CString()));
}

TEST_F(InstallerHostApiTest, JobInformationOfTheSessionsJobAndOfJobsTheHostDoesNotKnow)
{
    CVantrelRPC session;
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    EXPECT_FALSE(RetrieveJobInformation_QUSRJOBI(nullptr, "*", "JOBI0100", &text, &bytes, 1000));
    EXPECT_FALSE(RetrieveJobInformation_QUSRJOBI(&session, "*", "JOBI0100", &text, &bytes, 1000))
        << "a session that cannot connect makes no call";
    ASSERT_TRUE(Connect(session));
    const CString job = session.GetJob();
    ASSERT_EQ(job.GetLength(), 26);

    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(&session, "*", "jobi0100", &text, &bytes, 1000))
        << "a lower-case format is upper-cased";
    EXPECT_EQ(ReadFixedText(text, 1000, JOBI0100::JobName.offset, 10), job.Left(10).Q().trimmed());
    EXPECT_EQ(ReadFixedText(text, 1000, JOBI0100::UserName.offset, 10), job.Mid(10, 10).Q().trimmed());
    EXPECT_EQ(ReadFixedText(text, 1000, JOBI0100::JobNumber.offset, 6), job.Right(6));

    const CString name = job.Left(10).Q().trimmed().toLower();
    const CString user = job.Mid(10, 10).Q().trimmed().toLower();
    EXPECT_EQ(GetJobStatus(&session, name, user, job.Right(6)), CString("*ACTIVE"));
    EXPECT_TRUE(IsJobActive(&session, PadOrTruncate(name, 10) + "EXTRA", user, job.Right(6)))
        << "a longer name is cut to 10";
    EXPECT_EQ(GetJobStatus(&session, "NOSUCHJOB", user, "000001"), CString());
    EXPECT_FALSE(IsJobActive(&session, "NOSUCHJOB", user, "000001"));
    EXPECT_EQ(GetJobStatus(nullptr, name, user, job.Right(6)), CString());
    EXPECT_TRUE(ShownDialogs().empty()) << "job information never shows an error";
}

TEST_F(InstallerHostApiTest, ALostLinkGivesExactlyOneMoreCallOfTheJobInformation)
{
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    const CString firstJob = session.GetJob();
    s_host->Control("counter reset");
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(&session, "*", "JOBI0100", &text, &bytes, 1000));
    EXPECT_EQ(Count(s_host->Control("counter program QUSRJOBI")), 1) << "a good call is never repeated";

    ASSERT_EQ(s_host->Control("dropafter QUSRJOBI"), "ok");
    s_host->Control("counter reset");
    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(&session, "*", "JOBI0100", &text, &bytes, 1000));
    EXPECT_EQ(Count(s_host->Control("counter program QUSRJOBI")), 2) << "the dropped call and one repeat";
    ASSERT_NE(session.GetJob(), firstJob) << "the session reconnected to a new server job";
    EXPECT_EQ(ReadFixedText(text, 1000, JOBI0100::JobNumber.offset, 6), session.GetJob().Right(6))
        << "the repeated call answers for the new job";

    // The wrappers' frame: a failed call that re-opened the connection is made once more.
    ASSERT_EQ(s_host->Control("dropafter QWCRSVAL"), "ok");
    s_host->Control("counter reset");
    ASSERT_TRUE(RetrieveSystemValue_QWCRSVAL(&session, "QCCSID    ", &text, &bytes));
    EXPECT_EQ(Count(s_host->Control("counter program QWCRSVAL")), 2);
    const int offset = ReadBinary4(bytes, 1000, SystemValues::kOffsetsStart);
    EXPECT_EQ(ReadBinary4(bytes, 1000, static_cast<size_t>(offset) + SystemValues::kDataStart), 37);
    EXPECT_TRUE(ShownDialogs().empty());
}

TEST_F(InstallerHostApiTest, AHostExceptionShowsItsMessageWithItsVariables)
{
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    EXPECT_FALSE(RetrieveUserSpace_QUSRTVUS(&session, "NOSPACE   QTEMP", 1, 16, &text, &bytes));
    std::vector<Shown> shown = ShownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].onMainThread);
    EXPECT_EQ(shown[0].message, CString("Retrieve user space (QUSRTVUS) failed."));
    EXPECT_TRUE(shown[0].details.Q().startsWith(
        QStringLiteral("Object NOSPACE in library QTEMP not found.\r\n\r\nMessage ID:  CPF9801\r\n")))
        << shown[0].details.ToStdString();
    EXPECT_TRUE(shown[0].details.Q().contains(
        QStringLiteral("The object NOSPACE was not found in library QTEMP, or the job is not authorized to it.")))
        << "the help text with its variables";
    EXPECT_FALSE(shown[0].details.Q().contains(QLatin1Char('&'))) << shown[0].details.ToStdString();

    // Quiet: no dialog, still a failure.
    ASSERT_TRUE(session.InitProgramCall("QUSRTVUS", "QSYS", 5, CString()));
    std::vector<BYTE> start = Binary4(1);
    std::vector<BYTE> length = Binary4(16);
    session.AddParm(kApiTextIn, 20, 0, "NOSPACE   QTEMP", FALSE);
    session.AddParmBytes(kApiBytes, 4, 1, start.data());
    session.AddParmBytes(kApiBytes, 4, 2, length.data());
    session.AddParm(kApiBytes, 16, 3, CString(), TRUE);
    session.AddParm(kApiTextInOut, kApiErrorCodeLength, 4, CString(), FALSE);
    ASSERT_TRUE(session.CallProgram());
    EXPECT_FALSE(CheckAPIError(&session, 4, "quiet", TRUE));
    EXPECT_FALSE(CheckAPIError(&session, 9, "no such parameter", FALSE));
    EXPECT_FALSE(CheckAPIError(nullptr, 4, "no session", FALSE));
    EXPECT_EQ(ShownDialogs().size(), 1u);

    // A worker logs the text and leaves the dialog to this thread.
    std::thread worker(
        [&]
        {
            CVantrelRPC own;
            BYTE* t = nullptr;
            BYTE* b = nullptr;
            if (Connect(own))
                RetrieveUserSpace_QUSRTVUS(&own, "NOSPACE   QTEMP", 1, 16, &t, &b);
        });
    worker.join();
    EXPECT_EQ(ShownDialogs().size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return ShownDialogs().size() == 2; }));
    EXPECT_TRUE(ShownDialogs()[1].onMainThread);
    EXPECT_TRUE(ReadDebugLog().contains("Object NOSPACE in library QTEMP not found."));
}

TEST_F(InstallerHostApiTest, UserSpacesListTheActiveSubsystemsAndLibrariesTellTheirText)
{
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    CString space;
    int start = 0;
    int count = 0;
    int size = 0;
    ASSERT_TRUE(ListActiveSubsystems_QWCLASBS(&session, space, start, count, size));
    EXPECT_TRUE(space.Q().contains(QRegularExpression(QStringLiteral("^T[0-9]{9}QTEMP     $")))) << space.ToStdString();
    EXPECT_GT(count, 3);
    EXPECT_EQ(size, 20);
    EXPECT_GT(start, 1);
    EXPECT_EQ(DeleteUserSpace_DLTUSRSPC(&session, space), 0);
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    EXPECT_FALSE(RetrieveUserSpace_QUSRTVUS(&session, space, 1, 16, &text, &bytes)) << "deleted";
    ASSERT_EQ(ShownDialogs().size(), 1u) << "the host's CPF9801 shown";
    EXPECT_EQ(DeleteUserSpace_DLTUSRSPC(&session, "SHORT"), 0) << "no library: nothing to delete";

    s_host->Control("counter reset");
    EXPECT_TRUE(StartSubsystemIfInactive(&session, "qsys", "qbatch", nullptr));
    EXPECT_EQ(Count(s_host->Control("counter command STRSBS")), 0) << "an active subsystem is not started";

    CString text1;
    EXPECT_TRUE(RetrieveLibraryDescription(&session, "qgpl", text1));
    EXPECT_EQ(text1, CString("General Purpose Library"));
    EXPECT_FALSE(RetrieveLibraryDescription(&session, "NOSUCHLIB", text1));
    EXPECT_EQ(text1, CString());

    BYTE* values = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveSystemValue_QWCRSVAL(&session, "QSECURITY QCCSID    ", &values, &raw));
    EXPECT_EQ(ReadBinary4(raw, 1000, SystemValues::Count.offset), 2);
    const int second = ReadBinary4(raw, 1000, SystemValues::kOffsetsStart + 4);
    EXPECT_EQ(ReadFixedText(values, 1000, static_cast<size_t>(second), 10), CString("QCCSID"));
    EXPECT_EQ(ReadBinary4(raw, 1000, static_cast<size_t>(second) + SystemValues::kDataStart), 37);

    CString indicator;
    ASSERT_TRUE(CheckUserSpecialAuthority_QSYCUSRS(&session, "*CURRENT", "*ALLOBJ   ", 1, indicator));
    EXPECT_TRUE(indicator == "Y" || indicator == "N") << indicator.ToStdString();
    EXPECT_FALSE(CheckUserSpecialAuthority_QSYCUSRS(&session, "NOSUCHUSR", "*ALLOBJ   ", 1, indicator));
    ASSERT_EQ(ShownDialogs().size(), 2u);
    EXPECT_EQ(ShownDialogs()[1].message, CString("Unable to check user special authority for user NOSUCHUSR"));
}

// The program's own error dialog over a visible main window: the host's message and its
// help, and the job log of the session's job by a click.
TEST_F(InstallerHostApiTest, TheErrorDialogShowsTheHostsTextAndOpensTheJobsLog)
{
    CVantrelErrorDlg::Register();
    CWnd main;
    ASSERT_TRUE(
        main.CreateEx(0, nullptr, "Installer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    main.ShowWindow(SW_SHOW);
    RecordingInstallMainWindow mainLink(main.GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(main.GetSafeHwnd()) != FALSE; }));
    ASSERT_EQ(GetAppWnd(), &mainLink);
    CVantrelRPCMgr sessions;
    CVantrelDBConnectionMap::SetSessionManager(&sessions);
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    const CString job = session.GetJob();
    ASSERT_EQ(job.GetLength(), 26);
    const std::string qualified =
        (job.Right(6) + "/" + job.Mid(10, 10).Q().trimmed() + "/" + job.Left(10).Q().trimmed()).ToStdString();
    CString message;
    CString details;
    bool jobLogShown = false;
    bool logged = false;
    bool overModal = false;
    const bool answered = AnswerModalDuring<CVantrelErrorDlg>(
        [&](CVantrelErrorDlg& dialog)
        {
            dialog.GetDlgItemText(CVantrelErrorDlg::kMessageId, message);
            dialog.GetDlgItemText(CVantrelErrorDlg::kDetailsId, details);
            jobLogShown = dialog.GetDlgItem(CVantrelErrorDlg::kJobLogId)->IsWindowVisible() != FALSE;
            ClickDialogControl(dialog, CVantrelErrorDlg::kJobLogId);
            logged = PumpUntil(
                [&] { return s_host->Control("statements").find("JOBLOG_INFO('" + qualified) != std::string::npos; },
                60000);
            // A second error while this one is up opens over it, the window that takes input.
            AnswerModalDuring<CVantrelErrorDlg>(
                [&](CVantrelErrorDlg& second)
                {
                    overModal = second.GetParent() == &dialog;
                    ClickDialogControl(second, IDOK);
                },
                [&] { ShowErrorDialog("Second", "details", 0); },
                [&](CVantrelErrorDlg& candidate) { return &candidate != &dialog; });
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            BYTE* text = nullptr;
            BYTE* bytes = nullptr;
            EXPECT_FALSE(RetrieveUserSpace_QUSRTVUS(&session, "NOSPACE   QTEMP", 1, 16, &text, &bytes));
        });
    CVantrelDBConnectionMap::SetSessionManager(nullptr);
    sessions.DisconnectAll(CString(), TRUE);
    installer_links::SetErrorDialogRunner(nullptr);
    ASSERT_TRUE(answered);
    EXPECT_EQ(message, CString("Retrieve user space (QUSRTVUS) failed."));
    EXPECT_TRUE(details.Q().startsWith(QStringLiteral("Object NOSPACE in library QTEMP not found.")))
        << details.ToStdString();
    EXPECT_TRUE(jobLogShown);
    EXPECT_TRUE(logged) << "the viewer read the job's log";
    EXPECT_TRUE(overModal);
    EXPECT_TRUE(ShownDialogs().empty());

    // Without a visible main window (an unattended run) nothing opens: the text is logged.
    CVantrelErrorDlg::Register();
    main.ShowWindow(SW_HIDE);
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    EXPECT_FALSE(RetrieveUserSpace_QUSRTVUS(&session, "NOSPACE   QTEMP", 1, 16, &text, &bytes));
    installer_links::SetErrorDialogRunner(nullptr);
    QFile log(g_strLogFilePath.Get().Q());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Retrieve user space (QUSRTVUS) failed. Object NOSPACE in library QTEMP"));
}

TEST_F(InstallerHostApiTest, TheJobLogViewerPrintsTheSessionsJobAndAnEndedJobHasNone)
{
    CVantrelRPC session;
    CString message;
    EXPECT_FALSE(DisplayJobLogOfJob(nullptr, message, "*", "", "", "", TRUE));
    EXPECT_EQ(message, CString("No connection"));
    ASSERT_TRUE(Connect(session));
    const CString job = session.GetJob();
    const CString number = job.Right(6);
    const CString user = job.Mid(10, 10).Q().trimmed();
    const CString name = job.Left(10).Q().trimmed();
    const CString qualified = number + "/" + user + "/" + name;

    ASSERT_TRUE(DisplayJobLogOfJob(&session, message, "*", "", "", "", TRUE)) << message.ToStdString();
    EXPECT_EQ(message, CString("> fkljoblog /system SIMHOST /job " + qualified + "\r\n\r\n"));

    // What the viewer shows: the job's log, signed on from the shared cache.
    QProcess viewer;
    viewer.start(ProgramPath(QStringLiteral("fkljoblog")),
                 {QStringLiteral("/system"), QStringLiteral("SIMHOST"), QStringLiteral("/job"), qualified.Q()});
    ASSERT_TRUE(viewer.waitForFinished(60000));
    const QString printed = QString::fromUtf8(viewer.readAllStandardOutput());
    EXPECT_EQ(viewer.exitCode(), 0) << viewer.readAllStandardError().toStdString();
    EXPECT_TRUE(printed.startsWith(QStringLiteral("Job log of job ") + qualified.Q())) << printed.toStdString();
    EXPECT_GT(printed.count(QLatin1Char('\n')), 1) << "the job's messages follow";

    struct Refused
    {
        QStringList arguments;
        const char* reason;
    };
    const Refused refused[] = {
        {{QStringLiteral("/system"), QStringLiteral("SIMHOST")}, "usage"},
        {{QStringLiteral("/system"), QStringLiteral("SIMHOST"), QStringLiteral("/job"), QStringLiteral("1/A/B')--")},
         "is not a job name"},
        {{QStringLiteral("/system"), QStringLiteral("NOCACHE"), QStringLiteral("/job"), qualified.Q()},
         "no sign-on is cached for system NOCACHE"},
        {{QStringLiteral("/password"), QStringLiteral("x")}, "unknown switch /password"},
    };
    for (const Refused& each : refused)
    {
        QProcess run;
        run.start(ProgramPath(QStringLiteral("fkljoblog")), each.arguments);
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(run.exitCode(), 1) << each.reason;
        EXPECT_TRUE(QString::fromUtf8(run.readAllStandardError()).contains(QString::fromLatin1(each.reason)))
            << each.reason;
    }

    // Another session's job, once the host has ended it.
    CVantrelRPC other;
    ASSERT_TRUE(Connect(other));
    const CString ended = other.GetJob();
    ASSERT_EQ(s_host->Control("endjob " + ended.ToStdString()), "ok");
    const CString endedName = ended.Left(10).Q().trimmed();
    const CString endedUser = ended.Mid(10, 10).Q().trimmed();
    EXPECT_FALSE(DisplayJobLogOfJob(&session, message, endedName, endedUser, ended.Right(6), "", TRUE));
    EXPECT_EQ(message, CString("Job " + endedName + "/" + endedUser + "/" + ended.Right(6) + " has ended"));
    other.Disconnect(FALSE);
}

TEST_F(InstallerHostApiTest, TheSystemCacheKeepsTheReleaseOfASystemInAnyCase)
{
    CVantrelRPC session;
    EXPECT_EQ(CSystemCache::GetOSVRM(nullptr), CString());
    ASSERT_TRUE(Connect(session));
    const CString vrm = CSystemCache::GetOSVRM(&session);
    EXPECT_EQ(vrm, CString("750"));
    EXPECT_EQ(CSystemCache::VRMText(vrm), CString("V7R5M0"));
    EXPECT_EQ(CSystemCache::VRMText("V7R5"), CString("V7R5"));
    EXPECT_EQ(CSystemCache::GetSystemType("simhost"), CString("Halvos"));
    EXPECT_TRUE(IsHalvosSystem("SIMHOST"));
    EXPECT_FALSE(IsHalvosSystem(" "));
}

// A host before any install: none of the product's server libraries.
class InstallerFreshHostTest : public InstallerHostApiTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.noServerLibraries = true;
        StartSuiteHost(s_host, options);
    }
};

TEST_F(InstallerFreshHostTest, AHostBeforeAnyInstallHasNoneOfTheProductsObjects)
{
    CVantrelRPC session;
    ASSERT_TRUE(Connect(session));
    EXPECT_TRUE(ReadDebugLog().contains("CALL PGM(QZKMGUI/INITJOB) failed (not found)"))
        << ReadDebugLog().toStdString();
    for (const char* library : {"QZKMGUI", "ROVADEZ", "QZKMGV", "QZGTOOLS"})
        EXPECT_FALSE(CheckObject_CHKOBJ(&session, "QSYS", library, "*LIB", CString())) << library;
    EXPECT_TRUE(CheckObject_CHKOBJ(&session, "QSYS", "QSYSINC", "*LIB", CString()));
    EXPECT_FALSE(CheckObject_CHKOBJ(&session, "QZKMGUI", "QZKMSBS", "*SBSD", CString()));
    EXPECT_FALSE(CheckObject_CHKOBJ(&session, "QGPL", "QZKMNIGHT", "*JOBQ", CString()));
    CString text;
    EXPECT_FALSE(RetrieveLibraryDescription(&session, "QZKMGUI", text));
    EXPECT_TRUE(RetrieveLibraryDescription(&session, "QSYSINC", text));
    EXPECT_EQ(text, CString("System openness includes"));
    EXPECT_TRUE(StartSubsystemIfInactive(&session, "QSYS", "QBATCH", nullptr));
}
} // namespace
