// The transfer engine's queued commands on a simulated host that serves its IFS over
// plain FTP: the command vocabulary, the WinINet transport's texts, the connection
// test's codes, the SSH copy through a recording partition helper and the SQL download.
#include "DocumentOpener.h"
#include "EngineTestAppWnd.h"
#include "ExplorerTreePane.h"
#include "FTPTransfer.h"
#include "FTPTransferEngine.h"
#include "HostTestSupport.h"
#include "RecordingZebrunHelper.h"
#include "RemoteCommand.h"
#include "SqlDataManagerFactory.h"
#include "StoredProcedureMgrLink.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"

#include "CWnd.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <atomic>
#include <mutex>

namespace
{
// A tree of the explorer that records the libraries it is asked to open.
class RecordingTree : public CWnd, public IExplorerTreePane
{
public:
    void LoadTipPreferences() override {}
    void RefreshTree() override {}
    BOOL SelectFirstRootChild() override { return FALSE; }
    BOOL OpenLibrary(const CString& library, const CString& system) override
    {
        m_opened.push_back(library + "@" + system);
        return TRUE;
    }
    std::vector<CString> m_opened;
};

class TransferEngineHostTest : public HostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.ftpServer = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        m_engineWindow = new EngineTestAppWnd(*s_host);
        m_window.reset(m_engineWindow);
        UseHostSql();
        CFTPTransferEngine::Install();
        SetMethod("WININET (unsecure)");
        ASSERT_TRUE(m_local.isValid());
    }
    void TearDown() override
    {
        SetDocumentOpener(nullptr);
        if (m_tree.GetSafeHwnd())
            m_tree.DestroyWindow();
        CFTPTransferEngine::Uninstall();
        HostSuite::TearDown();
        m_engineWindow = nullptr;
    }
    // The system's method, and a transfer object made anew that reads it.
    void SetMethod(const CString& method)
    {
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", method, FALSE);
        Record()->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, FALSE);
    }
    ConnectionInfoPtr Record() { return m_window->GetConnectionInfo(kSystem); }
    CFTPTransfer& Transfer() { return *Record()->m_pTransferSession; }
    // Runs the command as the queue does: the transfer flags of the record's type first.
    int Run(CommandInfo& info)
    {
        info.m_strSystem = kSystem;
        info.m_strStatus = "Running";
        Transfer().m_dwTransferFlags =
            INTERNET_FLAG_RELOAD | (info.m_bBinary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII);
        return Transfer().RunCommand(&info);
    }
    CommandInfo Transfer(const CString& verb, const CString& local, const CString& remote, bool binary = true)
    {
        CommandInfo info;
        info.m_strCommand = verb == "get" ? "get " + remote + " " + local : verb + " " + local + " " + remote;
        info.m_strLocalPath = local;
        info.m_strRemotePath = remote;
        info.m_bBinary = binary ? 1 : 0;
        return info;
    }
    CString Local(const QString& name) const { return CString(m_local.filePath(name)); }
    static QString Ifs(const QString& path) { return s_host->IfsDirectory() + path; }
    static void WriteIfs(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(Ifs(path)).absolutePath());
        QFile file(Ifs(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The status text with the elapsed milliseconds and the temporary folder masked.
    CString Masked(const CString& status) const
    {
        QString text = status.Q();
        text.replace(QRegularExpression("\\(\\d+ ms\\)"), "(<n> ms)");
        text.replace(m_local.path(), "<local>");
        return CString(text);
    }

    EngineTestAppWnd* m_engineWindow = nullptr;
    QTemporaryDir m_local;
    RecordingTree m_tree;
};

// Each rule of the vocabulary, in its order, with the edge cases of the words: what the
// command does, its result and what it leaves in the record.
TEST_F(TransferEngineHostTest, CommandVocabularyDispatchesInOrder)
{
    WriteIfs("/tmp/vocab.txt", "vocabulary\r\n");
    QFile existing(m_local.filePath("shown.txt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    std::vector<CString> opened;
    SetDocumentOpener(
        [&opened](const CString& target)
        {
            opened.push_back(target);
            return DWORD(0);
        });
    struct Case
    {
        const char* name;
        CString command;
        bool frame;
        int result;
        CString opened;        // what the document opener was given ("" none)
        CString tree;          // what the tree was asked to open ("" none)
        CString completion;    // the completion message afterwards
        CString status = "Running"; // the start of the status text afterwards
    };
    const CString shown = Local("shown.txt");
    const std::vector<Case> cases = {
        {"open library through the tree", "open library QZKMTMP", true, 0, "", "QZKMTMP@simhost", ""},
        {"open library without the tree falls to open", "open library QZKMTMP", false, -1, "", "", "File not found",
         "simhost - FTPTransfer::RunCommand - File not found library QZKMTMP"},
        {"open of a local file", "open " + shown, false, 0, shown, "", ""},
        {"open of a web address", "open https://example.invalid/x", false, 0, "https://example.invalid/x", "", ""},
        {"openx: the target from the sixth character", "openx" + shown, false, 0, shown, "", ""},
        {"open of a missing file", "open " + Local("none.txt"), false, -1, "", "", "File not found",
         "simhost - FTPTransfer::RunCommand - File not found " + Local("none.txt")},
        {"get alone is a raw command the server refuses", "get", false, -1, "", "", ""},
        {"NMON IMPORT without a routine manager", "NMON IMPORT lib,member", false, -1, "", "", "",
         "simhost - FTPTransfer::RunCommand - NMON IMPORT ERROR - "},
        {"a raw command the server accepts", "NOOP", false, 0, "", "", ""},
    };
    ASSERT_TRUE(m_tree.CreateEx(0, nullptr, "tree", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    // A raw command needs the session the transfers made: one download first.
    CommandInfo first = Transfer("get", Local("vocab.txt"), "/tmp/vocab.txt");
    ASSERT_EQ(Run(first), 0) << first.m_strStatus.GetString();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        opened.clear();
        m_tree.m_opened.clear();
        Transfer().SetFrameWindow(c.frame ? &m_tree : nullptr, c.frame ? m_tree.GetSafeHwnd() : nullptr);
        CommandInfo info;
        info.m_strCommand = c.command;
        EXPECT_EQ(Run(info), c.result) << info.m_strStatus.GetString();
        EXPECT_EQ(opened.empty() ? CString() : opened.front(), c.opened);
        EXPECT_EQ(m_tree.m_opened.empty() ? CString() : m_tree.m_opened.front(), c.tree);
        EXPECT_EQ(info.m_strExpectedResult, c.completion);
        EXPECT_EQ(info.m_strStatus.Left(c.status.GetLength()), c.status);
        EXPECT_EQ(info.m_iTransferMethod, TRANSFER_WININET);
    }
    EXPECT_FALSE(Transfer().m_strLastUsed.IsEmpty());
}

// A raw command before any connection is refused without a connection attempt.
TEST_F(TransferEngineHostTest, RawCommandWithoutConnectionMakesNone)
{
    const std::string signOns = s_host->Control("counter ftp");
    CommandInfo info;
    info.m_strCommand = "NOOP";
    EXPECT_EQ(Run(info), -1);
    EXPECT_EQ(m_engineWindow->m_iTransferTests.load(), 0);
    EXPECT_EQ(s_host->Control("counter ftp"), signOns);
    EXPECT_EQ(Transfer().GetConnection(), nullptr);
}

// The WinINet texts: a missing file names its error code and text, an upload its paths;
// a successful download leaves the status for the queue's completion message.
TEST_F(TransferEngineHostTest, WinInetStatusTexts)
{
    WriteIfs("/tmp/here.bin", QByteArray("\x00\x01payload\xff", 10));
    CommandInfo got = Transfer("get", Local("here.bin"), "/tmp/here.bin");
    ASSERT_EQ(Run(got), 0);
    EXPECT_EQ(got.m_strStatus, "Running");
    EXPECT_EQ(Bytes(m_local.filePath("here.bin")), QByteArray("\x00\x01payload\xff", 10));

    CommandInfo missing = Transfer("get", Local("gone.txt"), "/tmp/gone.txt");
    EXPECT_EQ(Run(missing), -1);
    EXPECT_NE(Transfer().m_dwLastError, 0u);
    EXPECT_EQ(Masked(missing.m_strStatus),
              CString::Formatted("simhost - FTPTransfer::RunCommand - WININET get ERROR /tmp/gone.txt to "
                                 "<local>/gone.txt (<n> ms) - %d - ",
                                 static_cast<int>(Transfer().m_dwLastError)) +
                  Transfer().m_strLastErrorText);
    EXPECT_FALSE(QFileInfo::exists(m_local.filePath("gone.txt")));

    CommandInfo put = Transfer("put", Local("here.bin"), "/tmp/copy.bin");
    ASSERT_EQ(Run(put), 0);
    EXPECT_EQ(Masked(put.m_strStatus),
              "simhost - FTPTransfer::RunCommand - WININET put OK <local>/here.bin to /tmp/copy.bin (<n> ms)");
    EXPECT_EQ(Bytes(Ifs("/tmp/copy.bin")), QByteArray("\x00\x01payload\xff", 10));

    CommandInfo noFolder = Transfer("put", Local("here.bin"), "/nofolder/x/copy.bin");
    EXPECT_EQ(Run(noFolder), -1);
    EXPECT_EQ(Masked(noFolder.m_strStatus)
                  .Find("simhost - FTPTransfer::RunCommand - WININET put ERROR <local>/here.bin to /nofolder/x/copy.bin "
                        "(<n> ms) - "),
              0)
        << noFolder.m_strStatus.GetString();
}

// Names with blanks, quotes, "#", ";", "$" and non-ASCII letters go both ways unchanged;
// a line break in a path or a command is refused before anything is sent.
TEST_F(TransferEngineHostTest, PathsTransferAsTheyStandAndLineBreaksAreRefused)
{
    const QByteArray bytes("odd names\r\n");
    for (const QString& name : {QStringLiteral("with blank.txt"), QStringLiteral("it's \"q\".txt"),
                               QStringLiteral("a#b;c$d.txt"), QStringLiteral("Grüße.txt")})
    {
        SCOPED_TRACE(name.toStdString());
        WriteIfs("/tmp/" + name, bytes);
        CommandInfo got = Transfer("get", Local(name), CString("/tmp/" + name));
        ASSERT_EQ(Run(got), 0) << got.m_strStatus.GetString();
        EXPECT_EQ(Bytes(m_local.filePath(name)), bytes);
        CommandInfo put = Transfer("put", Local(name), CString("/tmp/back " + name));
        ASSERT_EQ(Run(put), 0) << put.m_strStatus.GetString();
        EXPECT_EQ(Bytes(Ifs("/tmp/back " + name)), bytes);
    }
    const int tests = m_engineWindow->m_iTransferTests.load();
    for (const CString& remote : {CString("/tmp/a\r\nDELE /tmp/b"), CString("/tmp/a\nx")})
    {
        CommandInfo info = Transfer("get", Local("refused.txt"), remote);
        EXPECT_EQ(Run(info), -1);
        EXPECT_NE(info.m_strStatus.Find("a line break or NUL"), -1);
    }
    CommandInfo raw;
    raw.m_strCommand = "NOOP\r\nDELE /tmp/back with blank.txt";
    EXPECT_EQ(Run(raw), -1);
    EXPECT_TRUE(QFileInfo::exists(Ifs("/tmp/back with blank.txt")));
    EXPECT_FALSE(QFileInfo::exists(m_local.filePath("refused.txt")));
    EXPECT_EQ(m_engineWindow->m_iTransferTests.load(), tests);
}

// The connection test's five codes and texts.
TEST_F(TransferEngineHostTest, CheckConnectionCodes)
{
    struct Case
    {
        CString method;
        bool connect;
        BOOL passed;
        DWORD code;
        CString text;
    };
    const std::vector<Case> cases = {
        {"WININET (unsecure)", true, TRUE, 0, "FtpGetCurrentDirectory() OK\r\n"},
        {"WININET (unsecure)", false, FALSE, 1, "IsCreatedYet == false for mode 0\r\n"},
        {"SSH", true, TRUE, 70004, "Not checked (not supported)\r\n"},
        {"SSH (pscp)", true, TRUE, 70005, "Not checked (not supported)\r\n"},
        {"DISABLED", false, FALSE, 1, "IsCreatedYet == false for mode 4\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.method.GetString());
        SetMethod(c.method);
        const int method = Transfer().GetMethod();
        if (c.connect && method == TRANSFER_WININET)
            ASSERT_TRUE(Transfer().EnsureConnected());
        else if (c.connect)
            Transfer().SetConnected(TRUE, method);
        CString details;
        DWORD code = 99;
        EXPECT_EQ(Transfer().CheckConnection(method, details, code), c.passed);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(details, c.text);
    }
    // A connected method without transfer is not supported.
    SetMethod("DISABLED");
    Transfer().SetConnected(TRUE, TRANSFER_DISABLED);
    CString details;
    DWORD code = 99;
    EXPECT_TRUE(Transfer().CheckConnection(TRANSFER_DISABLED, details, code));
    EXPECT_EQ(code, 70000u);
    EXPECT_EQ(details, "FTP Connection mode #4 - DISABLED NOT YET SUPPORTED\r\n");
}

// The SSH copy through the partition helper: the paths and options handed over, the texts
// and results of each outcome, and the PuTTY requirement of "SSH (pscp)" alone.
TEST_F(TransferEngineHostTest, SSHTransfersThroughThePartitionHelper)
{
    CZebrunRecorder recorder;
    struct Case
    {
        const char* method;
        bool download;
        bool putty;
        bool succeeds;
        int result;
        CString status;
        size_t calls;
    };
    const std::vector<Case> cases = {
        {"SSH", true, false, true, 0, "simhost - FTPTransfer::RunCommand - SSH get OK /r/f.txt to <local>/f.txt (<n> ms)",
         1},
        {"SSH", false, false, true, 0,
         "simhost - FTPTransfer::RunCommand - SSH put OK <local>/f.txt to /r/f.txt (<n> ms)", 1},
        {"SSH", true, true, false, 3,
         "simhost - FTPTransfer::RunCommand - SSH get ERROR /r/f.txt to <local>/f.txt - scp: no such file", 1},
        {"SSH (pscp)", true, true, true, 0,
         "simhost - FTPTransfer::RunCommand - SSH get OK /r/f.txt to <local>/f.txt (<n> ms)", 1},
        {"SSH (pscp)", true, false, true, 2,
         "simhost - FTPTransfer::RunCommand - SSH get ERROR /r/f.txt to <local>/f.txt - PUTTY not installed or enabled",
         0},
        {"SSH (pscp)", false, false, true, 2, "simhost - FTPTransfer::RunCommand - SSH ERROR - PUTTY not installed or enabled",
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.method) + (c.download ? " get" : " put"));
        SetMethod(c.method);
        recorder.SetPuttyAvailable(c.putty);
        recorder.SetTransferResult(c.succeeds, c.succeeds ? CString() : CString("scp: no such file"));
        const size_t before = recorder.Calls().size();
        CommandInfo info = Transfer(c.download ? "get" : "put", Local("f.txt"), "/r/f.txt");
        info.m_bTransferOption = 1;
        info.m_iShowWindow = 7;
        EXPECT_EQ(Run(info), c.result);
        EXPECT_EQ(Masked(info.m_strStatus), c.status);
        const std::vector<ZebrunCall> calls = recorder.Calls();
        ASSERT_EQ(calls.size() - before, c.calls);
        if (!c.calls)
            continue;
        const ZebrunCall& call = calls.back();
        EXPECT_EQ(call.m_strOperation, "TransferFilesSSH");
        EXPECT_EQ(call.m_localPaths, std::vector<CString>{Local("f.txt")});
        EXPECT_EQ(call.m_remotePaths, std::vector<CString>{"/r/f.txt"});
        EXPECT_EQ(call.m_strRemotePath, "/r/f.txt");
        EXPECT_EQ(call.m_bDownload, c.download);
        EXPECT_TRUE(call.m_bOption);
        EXPECT_EQ(call.m_iShowWindow, 7);
    }
}

// Without file transfer a download is read through SQL and an upload is refused with the
// status left as it was; an empty host file is no download.
TEST_F(TransferEngineHostTest, DisabledMethodReadsDownloadsThroughSQL)
{
    SetMethod("DISABLED");
    WriteIfs("/tmp/sql.txt", "line one\r\nline two\r\n");
    CommandInfo got = Transfer("get", Local("sql.txt"), "/tmp/sql.txt", false);
    ASSERT_EQ(Run(got), 0) << got.m_strStatus.GetString();
    EXPECT_EQ(Masked(got.m_strStatus),
              "simhost - FTPTransfer::RunCommand - SQL get OK /tmp/sql.txt to <local>/sql.txt (<n> ms)");
    EXPECT_EQ(Bytes(m_local.filePath("sql.txt")), QByteArray("line one\r\nline two\r\n"));

    WriteIfs("/tmp/empty.txt", QByteArray());
    CommandInfo empty = Transfer("get", Local("empty.txt"), "/tmp/empty.txt", false);
    EXPECT_EQ(Run(empty), -1);
    EXPECT_EQ(Masked(empty.m_strStatus),
              "simhost - FTPTransfer::RunCommand - SQL get ERROR /tmp/empty.txt to <local>/empty.txt (<n> ms)");
    EXPECT_FALSE(QFileInfo::exists(m_local.filePath("empty.txt")));

    // A save file comes byte for byte.
    QByteArray saveFile("SAVF\x00\x01\x02\r\n\xff\xfe", 12);
    saveFile += QByteArray(70000, '\x5a');
    WriteIfs("/tmp/coll.savf", saveFile);
    CommandInfo binary = Transfer("get", Local("COLL.SAVF"), "/tmp/coll.savf", true);
    ASSERT_EQ(Run(binary), 0) << binary.m_strStatus.GetString();
    EXPECT_EQ(Masked(binary.m_strStatus), "simhost - FTPTransfer::RunCommand - SQL get OK "
                                          "/tmp/coll.savf to <local>/COLL.SAVF (<n> ms)");
    EXPECT_EQ(Bytes(m_local.filePath("COLL.SAVF")), saveFile);

    CommandInfo put = Transfer("put", Local("sql.txt"), "/tmp/up.txt");
    EXPECT_EQ(Run(put), -1);
    EXPECT_EQ(put.m_strStatus, "Running");
    EXPECT_FALSE(QFileInfo::exists(Ifs("/tmp/up.txt")));
}

// A remote text read over SSH asks for a save file as the file it is in the host's file
// system, and the text arrives from the helper's copy.
TEST_F(TransferEngineHostTest, RemoteTextReadOverSSH)
{
    CZebrunRecorder recorder;
    recorder.SetRemoteFileText("saved text\n");
    SetMethod("SSH");
    EXPECT_EQ(Transfer().ReadRemoteTextFile("/QSYS.LIB/QGPL.LIB/X.SAVF"), "saved text\n");
    const std::vector<ZebrunCall> calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].m_remotePaths, std::vector<CString>{"/QSYS.LIB/QGPL.LIB/X.FILE"});
    EXPECT_TRUE(calls[0].m_bDownload);
    SetMethod("SSH (pscp)");
    recorder.SetPuttyAvailable(false);
    EXPECT_EQ(Transfer().ReadRemoteTextFile("/tmp/a.txt"), "");
    EXPECT_EQ(recorder.Calls().size(), 1u);
}
// An upload queued for another system than the transfer object's is the save-file copy
// between the two; while nothing names its source and target it fails at once.
TEST_F(TransferEngineHostTest, SaveFileCopyBetweenSystemsRefusesWhileNotConfigured)
{
    m_window->GetConnectionInfo("otherhost")->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, FALSE);
    CommandInfo info = Transfer("put", Local("none.savf"), "/QSYS.LIB/QGPL.LIB/X.SAVF");
    info.m_strSystem = "otherhost";
    info.m_strStatus = "Running";
    EXPECT_EQ(m_window->GetConnectionInfo("otherhost")->m_pTransferSession->RunCommand(&info), -1);
    EXPECT_EQ(info.m_strStatus, "otherhost - save-file copy between systems is not configured");
    EXPECT_EQ(m_engineWindow->m_iTransferTests.load(), 0);
}
// A routine manager that records what the collection import asks of it.
class RecordingRoutineMgr : public IStoredProcedureMgr
{
public:
    explicit RecordingRoutineMgr(std::vector<CString>& calls) : m_calls(calls) {}
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    BOOL CreateRoutine(const CString& routine) override
    {
        m_calls.push_back("create " + routine);
        return TRUE;
    }
    BOOL QueueProcedureCall(const CString& routine, const CString& parameters, const CString& completion,
                            BOOL start) override
    {
        m_calls.push_back("queue " + routine + " (" + parameters + ") " + completion + (start ? " started" : ""));
        return TRUE;
    }
    void SetBatchMode(BOOL batch, BOOL combine) override
    {
        m_calls.push_back(CString::Formatted("batch %d %d", batch, combine));
    }
    std::vector<CString>& m_calls;
};

// "NMON IMPORT" creates the import routine on the transfer object's own system and queues
// its call with the parameters after the words.
TEST_F(TransferEngineHostTest, NmonImportQueuesTheRoutineOnTheTransfersSystem)
{
    std::vector<CString> calls;
    CString system;
    int componentType = -1;
    SetStoredProcedureMgrFactory(
        [&](const StoredProcedureMgrRequest& request) -> std::unique_ptr<IStoredProcedureMgr>
        {
            system = request.system;
            componentType = request.componentType;
            return std::make_unique<RecordingRoutineMgr>(calls);
        });
    CommandInfo info;
    info.m_strCommand = "NMON IMPORT 'NMONLIB', '/tmp/a.nmon'";
    const int result = Run(info);
    SetStoredProcedureMgrFactory(nullptr);
    EXPECT_EQ(result, 0) << info.m_strStatus.GetString();
    EXPECT_EQ(system, kSystem);
    EXPECT_EQ(componentType, 4);
    EXPECT_EQ(calls, (std::vector<CString>{"batch 0 0", "create QZKMNMCRT2",
                                           "queue QZKMNMCRT2 ('NMONLIB', '/tmp/a.nmon') NMON collection created "
                                           "successfully started"}));
}
} // namespace
