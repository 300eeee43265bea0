// The "opensplf" command on the demo host's output queue QZKMGUI/VANTREL: the commands it
// queues on a current and an older release, the spooled file they pick, and the copy the
// host makes of it, downloaded by the transfer engine and handed to the document opener.
#include "DocumentOpener.h"
#include "EngineTestAppWnd.h"
#include "FTPTransfer.h"
#include "FTPTransferEngine.h"
#include "HostTestSupport.h"
#include "PumpUntil.h"
#include "QueueRuns.h"
#include "QueueTestSupport.h"
#include "RecordingCommandQueue.h"
#include "RemoteCommandQueue.h"
#include "RemoteCommand.h"
#include "SqlDataManagerFactory.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace
{
class SpooledFileOpenerSuite : public HostSuite
{
protected:
    static void StartDemo(const QString& release)
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.ftpServer = true;
        options.release = release;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        m_window = std::make_unique<EngineTestAppWnd>(*s_host);
        UseHostSql();
        CFTPTransferEngine::Install();
        CRemoteCommand::SetQueue(&m_queue);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        m_window->GetConnectionInfo(kSystem)->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, FALSE);
    }
    void TearDown() override
    {
        CRemoteCommand::SetQueue(nullptr);
        SetDocumentOpener(nullptr);
        CFTPTransferEngine::Uninstall();
        HostSuite::TearDown();
    }
    CFTPTransfer& Transfer() { return *m_window->GetConnectionInfo(kSystem)->m_pTransferSession; }
    int Run(CommandInfo& info)
    {
        info.m_strSystem = kSystem;
        info.m_strStatus = "Running";
        return Transfer().RunCommand(&info);
    }
    int Open(const CString& command, CString* status = nullptr)
    {
        CommandInfo info;
        info.m_strCommand = command;
        const int result = Run(info);
        if (status)
            *status = info.m_strStatus;
        return result;
    }
    // Each queued entry as "kind|binary|command|completion|local|remote", the use's own
    // name suffix and the temporary folder masked.
    std::vector<CString> Queued() const
    {
        std::vector<CString> shown;
        for (const CommandInfo& info : m_queue.GetCommands())
        {
            QString line = QString("%1|%2|%3|%4|%5|%6")
                               .arg(info.m_iKind)
                               .arg(info.m_bBinary)
                               .arg(info.m_strCommand.Q(), info.m_strExpectedResult.Q(), info.m_strLocalPath.Q(),
                                    info.m_strRemotePath.Q());
            line.replace(GetTempDir().Q(), "<temp>");
            line.replace(QRegularExpression("tmpGUI_\\d{17}_\\d+"), "tmpGUI_<use>");
            shown.push_back(CString(line));
        }
        return shown;
    }

    // The command through the program's queue and its worker; the document the opening
    // handed to the opener ("" when none), every entry succeeded.
    QByteArray OpenThroughTheWorker(const CString& command, CString* opened)
    {
        QueueTestViews views;
        CRemoteCommandQueue& queue = CRemoteCommandQueue::Install();
        queue.Clear();
        std::vector<CString> documents;
        SetDocumentOpener(
            [&documents](const CString& target)
            {
                documents.push_back(target);
                return DWORD(0);
            });
        CString status;
        EXPECT_EQ(Open(command, &status), 0) << status.GetString();
        EXPECT_TRUE(PumpUntil(
            &AllQueuedRan<CRemoteCommand>,
            60000));
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
            EXPECT_TRUE(info.m_bSucceeded) << info.m_strCommand.GetString() << ": " << info.m_strStatus.GetString();
        }
        queue.Clear();
        CRemoteCommand::SetQueue(&m_queue);
        SetDocumentOpener(nullptr);
        if (documents.size() != 1)
            return QByteArray();
        *opened = documents.front();
        QFile file(opened->Q());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CRecordingCommandQueue m_queue;
};

class SpooledFileOpenerCurrentTest : public SpooledFileOpenerSuite
{
protected:
    static void SetUpTestSuite() { StartDemo("V7R5M0"); }
};

class SpooledFileOpenerOlderTest : public SpooledFileOpenerSuite
{
protected:
    static void SetUpTestSuite() { StartDemo("V6R1M0"); }
};

// From release 7.1 the host copies the file straight to a PDF, downloaded in binary.
TEST_F(SpooledFileOpenerCurrentTest, QueuesThePdfCopyItsDownloadAndItsOpening)
{
    ASSERT_EQ(Open("opensplf QPZKMRPT CPU REPORT"), 0);
    EXPECT_EQ(Queued(),
              (std::vector<CString>{
                  "0|1|QSYS/CPYSPLF FILE(QPZKMRPT) TOFILE(*TOSTMF) JOB(104711/QUSER/QZKMRPTJOB) SPLNBR(1) "
                  "TOSTMF('/tmp/tmpGUI_<use>.pdf') WSCST(*PDF) STMFOPT(*REPLACE)|File copied successfully||",
                  "99|1|get /tmp/tmpGUI_<use>.pdf <temp>/tmpGUI_<use>.pdf||<temp>/tmpGUI_<use>.pdf|/tmp/tmpGUI_<use>.pdf",
                  "99|1|open <temp>/tmpGUI_<use>.pdf||<temp>/tmpGUI_<use>.pdf|/tmp/tmpGUI_<use>.pdf",
              }));
    EXPECT_GE(m_queue.GetStartRequests().size(), 1u);
}

// The queued steps run in order: the host's copy is a PDF of the spooled text, which the
// download brings and the opening hands to the document opener.
TEST_F(SpooledFileOpenerCurrentTest, TheQueuedStepsBringAPdfOfTheSpooledText)
{
    ASSERT_EQ(Open("opensplf QPZKMRPT CPU REPORT"), 0);
    const std::vector<CommandInfo> queued = m_queue.GetCommands();
    ASSERT_EQ(queued.size(), 3u);
    ASSERT_EQ(Session(2)->RunCommand(kSystem, queued[0].m_strCommand), 0);
    std::vector<CString> opened;
    SetDocumentOpener(
        [&opened](const CString& target)
        {
            opened.push_back(target);
            return DWORD(0);
        });
    for (size_t i = 1; i < queued.size(); ++i)
    {
        CommandInfo step = queued[i];
        Transfer().m_dwTransferFlags =
            INTERNET_FLAG_RELOAD | (step.m_bBinary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII);
        ASSERT_EQ(Run(step), 0) << step.m_strStatus.GetString();
    }
    ASSERT_EQ(opened, std::vector<CString>{queued[1].m_strLocalPath});
    QFile pdf(opened.front().Q());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains("(CPU utilisation by interval) Tj"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // A second use names files of its own, so the first one's viewer keeps its file.
    ASSERT_EQ(Open("opensplf QPZKMRPT CPU REPORT"), 0);
    ASSERT_EQ(m_queue.GetCommands().size(), 6u);
    EXPECT_NE(m_queue.GetCommands().at(4).m_strLocalPath, queued[1].m_strLocalPath);
}

// The queue's worker runs the copy, the download and the opening: a PDF of the spooled text.
TEST_F(SpooledFileOpenerCurrentTest, TheWorkerHandsTheOpenerAPdfOfTheSpooledText)
{
    CString opened;
    const QByteArray bytes = OpenThroughTheWorker("opensplf QPZKMRPT CPU REPORT", &opened);
    EXPECT_TRUE(opened.Q().endsWith(".pdf")) << opened.GetString();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains("(CPU utilisation by interval) Tj"));
}

// The name and the user data pick the file: user data with a blank matched whole, of two
// matches the last listed, nothing queued without a match or without user data.
TEST_F(SpooledFileOpenerCurrentTest, NameAndUserDataPickTheFile)
{
    struct Case
    {
        const char* command;
        int result;
        CString copyPart; // in the first queued command; "" nothing queued
        CString status;
    };
    const std::vector<Case> cases = {
        {"opensplf QPZKMRPT DISK", 0, "JOB(104713/QUSER/QZKMRPTJOB) SPLNBR(2)", "Running"},
        {"opensplf QPZKMRPT CPU", -1, "",
         "simhost - FTPTransfer::RunCommand - Spooled file QPZKMRPT with user data 'CPU' not found in "
         "QZKMGUI/VANTREL"},
        // Blanks after the second one belong to the user data.
        {"opensplf QPZKMRPT   CPU REPORT", -1, "",
         "simhost - FTPTransfer::RunCommand - Spooled file QPZKMRPT with user data '  CPU REPORT' not found in "
         "QZKMGUI/VANTREL"},
        {"opensplf QPZKMRPT", -1, "",
         "simhost - FTPTransfer::RunCommand - opensplf ERROR - the command names no spooled file and user data"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        const size_t before = m_queue.GetCommands().size();
        CString status;
        EXPECT_EQ(Open(c.command, &status), c.result);
        EXPECT_EQ(status, c.status);
        const std::vector<CommandInfo> queued = m_queue.GetCommands();
        if (c.copyPart.IsEmpty())
            EXPECT_EQ(queued.size(), before);
        else
            EXPECT_GE(queued.at(before).m_strCommand.Find(c.copyPart), 0);
    }
}

// Before release 7.1 the copy goes through a database file of the queue's job, as long as
// the spooled file's records, and a text file, downloaded in ASCII.
TEST_F(SpooledFileOpenerOlderTest, QueuesTheTextCopyThroughADatabaseFile)
{
    CString status;
    ASSERT_EQ(Open("opensplf QPZKMRPT CPU REPORT", &status), 0) << status.GetString();
    EXPECT_EQ(Queued(),
              (std::vector<CString>{
                  "0|1|QSYS/CRTPF QTEMP/TMPGUI RCDLEN(132) MAXMBRS(*NOMAX) SIZE(*NOMAX) LVLCHK(*NO)|File created "
                  "successfully||",
                  "0|1|QSYS/CPYSPLF FILE(QPZKMRPT) TOFILE(QTEMP/TMPGUI) JOB(104711/QUSER/QZKMRPTJOB) SPLNBR(1)|File "
                  "copied successfully||",
                  "0|1|QSYS/CPYTOIMPF FROMFILE(QTEMP/TMPGUI) TOSTMF('/tmp/tmpGUI_<use>.txt') RCDDLM(*CRLF)|File copied "
                  "successfully||",
                  "99|0|get /tmp/tmpGUI_<use>.txt <temp>/tmpGUI_<use>.txt||<temp>/tmpGUI_<use>.txt|/tmp/tmpGUI_<use>.txt",
                  "99|0|open <temp>/tmpGUI_<use>.txt||<temp>/tmpGUI_<use>.txt|/tmp/tmpGUI_<use>.txt",
              }));
}

// Through the queue's worker the database file lives in the worker's own job: its text
// arrives at the PC in ASCII, a line of the file for each of the spooled file, and goes to
// the document opener.
TEST_F(SpooledFileOpenerOlderTest, TheWorkerHandsTheOpenerTheSpooledTextInAscii)
{
    CString opened;
    const QByteArray bytes = OpenThroughTheWorker("opensplf QPZKMRPT CPU REPORT", &opened);
    EXPECT_TRUE(opened.Q().endsWith(".txt")) << opened.GetString();
    EXPECT_TRUE(bytes.startsWith("KVD Vantrel report\nCPU utilisation by interval\n")) << bytes.left(80).toHex().constData();
    for (const char byte : bytes)
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80u) << "ASCII only";
}
} // namespace
