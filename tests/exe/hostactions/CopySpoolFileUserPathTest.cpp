// The copy spooled file dialog from an output queue's rows on the real main window and the
// demo host, by real events: copies to the PC (through the host's stream files, then
// opened), to stream files on the host and to a database file, all through the queue.
#include "HostObjectsUserPath.h"

#include "CopySpoolFileIds.h"
#include "DocumentOpener.h"
#include "FolderBaseMember.h"
#include "VantrelCopySpoolFileDlg.h"
#include "VantrelPaths.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace
{
constexpr UINT kCopyToPC = 33642;
constexpr UINT kCopyToStreamFile = 33640;
constexpr UINT kCopyToDatabaseFile = 33641;

class CopySpoolFileUserPathTest : public HostObjectsUserPath
{
protected:
    // The demo host with its FTP server, which the PC copies come through.
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.ftpServer = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%u", s_host->FtpPort()),
                                                 FALSE);
        ASSERT_TRUE(QDir().mkpath(s_host->IfsDirectory() + CVantrelCopySpoolFileDlg::kHostFolder));
        CVantrelPreferences::SetInt("CVantrelCopySpoolFileDlg_m_iSaveAsPDF", 1, TRUE);
        CVantrelPreferences::SetInt("CVantrelCopySpoolFileDlg_m_iOpenFile", 1, TRUE);
        SetDocumentOpener(
            [this](const CString& target)
            {
                m_opened.push_back(target);
                return DWORD{0};
            });
    }
    void TearDown() override
    {
        SetDocumentOpener(nullptr);
        HostObjectsUserPath::TearDown();
    }
    // The QGPL/QPRINT list with two new DSPJOB prints of the session's job; their rows.
    std::vector<int> OpenQueueWithTwoPrints()
    {
        EXPECT_EQ(Run("DSPJOB OPTION(*STSA) OUTPUT(*PRINT)"), 0);
        EXPECT_EQ(Run("DSPJOB OPTION(*DFNA) OUTPUT(*PRINT)"), 0);
        OpenObject("Qgpl", "Qprint");
        std::vector<int> rows;
        PumpUntil(
            [&]
            {
                rows.clear();
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (auto* file = dynamic_cast<CFolderBaseSpoolFile*>(shown[i]);
                        file && file->m_strSpoolFile == "QPDSPJOB")
                        rows.push_back(static_cast<int>(i));
                return rows.size() >= 2;
            },
            30000);
        if (rows.size() > 2)
            rows.erase(rows.begin(), rows.end() - 2);
        return rows;
    }
    CFolderBaseSpoolFile& Row(int row)
    {
        return *dynamic_cast<CFolderBaseSpoolFile*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
    }
    static bool Shown(CWnd& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->IsWindowVisible(); }
    QByteArray HostBytes(const CString& path) const
    {
        QFile file(s_host->IfsDirectory() + path.Q());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray PcBytes(const CString& path)
    {
        QFile file(path.Q());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static CString CopyName(CFolderBaseSpoolFile& file, const char* extension)
    {
        return file.m_strSpoolFile + "_" + file.m_strSpoolNumber + file.GetJobName() + "_" + file.GetJobUser() + "_" +
               file.GetJobNumber() + extension;
    }

    std::vector<CString> m_opened;
};
} // namespace

// Two files to the PC as PDF and opened: each its CPYSPLF, its get and its open, in order;
// after the queue the PC copies are the host's stream files and both were opened.
TEST_F(CopySpoolFileUserPathTest, TwoFilesCopiedToThePCAsPDFAreFetchedAndOpened)
{
    const std::vector<int> rows = OpenQueueWithTwoPrints();
    ASSERT_EQ(rows.size(), 2u);
    // No copy of an earlier run stays: removed before the command, whose queue may fetch at once.
    for (const int row : rows)
        QFile::remove(CVantrelPaths::JoinPath(GetTempDir(), CopyName(Row(row), ".pdf")).Q());
    CString directory;
    bool libraryShown = true;
    bool pdfShown = false;
    ChooseOnRows<CVantrelCopySpoolFileDlg>(rows, kCopyToPC,
             [&](CVantrelCopySpoolFileDlg& dialog)
             {
                 directory = Text(dialog, IDC_CPYSPLF_DIRECTORY);
                 libraryShown = Shown(dialog, IDC_CPYSPLF_LIBRARY);
                 pdfShown = Shown(dialog, IDC_CPYSPLF_PDF) && Shown(dialog, IDC_CPYSPLF_OPEN);
                 ClickDialogControl(dialog, IDOK);
             });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(directory, GetTempDir() + "/");
    EXPECT_FALSE(libraryShown);
    EXPECT_TRUE(pdfShown);
    std::vector<CString> expected;
    std::vector<CString> pcFiles;
    std::vector<CString> hostFiles;
    for (const int row : rows)
    {
        CFolderBaseSpoolFile& file = Row(row);
        const CString host = CString(CVantrelCopySpoolFileDlg::kHostFolder) + CopyName(file, ".pdf");
        const CString pc = CVantrelPaths::JoinPath(GetTempDir(), CopyName(file, ".pdf"));
        expected.push_back("QSYS/CPYSPLF FILE(QPDSPJOB) TOFILE(*TOSTMF) JOB(" + file.GetQualifiedJobName() +
                           ") SPLNBR(" + file.m_strSpoolNumber + ") TOSTMF('" + host +
                           "') WSCST(*PDF) STMFOPT(*REPLACE)");
        expected.push_back("get " + host + " " + pc);
        expected.push_back("open " + pc);
        pcFiles.push_back(pc);
        hostFiles.push_back(host);
    }
    EXPECT_EQ(Queued(), expected);
    const CommandInfo get = CRemoteCommand::GetCommandInfoAt(1);
    EXPECT_EQ(get.m_iKind, COMMAND_KIND_LOCAL);
    EXPECT_EQ(get.m_bBinary, 1);
    EXPECT_EQ(get.m_iShowWindow, 0);
    EXPECT_EQ(get.m_strLocalPath, pcFiles[0]);
    EXPECT_EQ(get.m_strRemotePath, hostFiles[0]);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strExpectedResult, "File copied successfully");

    EXPECT_EQ(DrainedQueue(), std::vector<bool>(6, true)) << [] {
        std::string s;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            s += std::string(CRemoteCommand::GetCommandInfoAt(i).m_strStatus.GetString()) + " | " +
                 CRemoteCommand::GetCommandInfoAt(i).m_strErrorText.GetString() + "\n";
        return s;
    }();
    for (size_t i = 0; i < pcFiles.size(); ++i)
    {
        const QByteArray host = HostBytes(hostFiles[i]);
        EXPECT_TRUE(host.startsWith("%PDF-")) << hostFiles[i].GetString();
        EXPECT_EQ(PcBytes(pcFiles[i]), host) << pcFiles[i].GetString();
    }
    EXPECT_EQ(m_opened, pcFiles);
}

// A stream file on the host, as text: the CPYSPLF alone, and the host then holds the text.
// A database file: a library that is no name is refused, then one file gives the DLTF of its
// time-named SMDB file, its CRTPF and the CPYSPLF of the lines into it.
TEST_F(CopySpoolFileUserPathTest, StreamFileAndDatabaseFileDestinationsCopyOnTheHostOnly)
{
    const std::vector<int> rows = OpenQueueWithTwoPrints();
    ASSERT_EQ(rows.size(), 2u);
    bool openShown = true;
    ChooseOnRows<CVantrelCopySpoolFileDlg>({rows[0]}, kCopyToStreamFile,
             [&](CVantrelCopySpoolFileDlg& dialog)
             {
                 openShown = Shown(dialog, IDC_CPYSPLF_OPEN);
                 // On its box, at the left of the wide control.
                 QWidget* pdf = dialog.GetDlgItem(static_cast<int>(IDC_CPYSPLF_PDF))->GetWidget();
                 QTest::mouseClick(pdf, Qt::LeftButton, {}, QPoint(6, pdf->height() / 2));
                 ClickDialogControl(dialog, IDOK);
             });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(openShown);
    const CString host = CString(CVantrelCopySpoolFileDlg::kHostFolder) + CopyName(Row(rows[0]), ".txt");
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_GE(Queued().front().Find("TOSTMF('" + host + "') WSCST(*NONE)"), 0) << Queued().front().GetString();
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_TRUE(HostBytes(host).contains("Status of job")) << host.GetString();
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelCopySpoolFileDlg_m_iSaveAsPDF", 1), 0);

    CRemoteCommandQueue::Install().Clear();
    CString refused;
    // The workstation session's QPRINT, of a printer file with records of 198 characters.
    OpenObject("Qgpl", "Qprint");
    int wrkactjob = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && !m_list->IsListBusy(); ++i)
                if (auto* file = dynamic_cast<CFolderBaseSpoolFile*>(shown[i]);
                    file && file->m_strSpoolFile == "QPRINT" && file->GetJobName() == "QPADEV0001")
                    wrkactjob = static_cast<int>(i);
            return wrkactjob >= 0;
        },
        30000));
    ChooseOnRows<CVantrelCopySpoolFileDlg>({wrkactjob}, kCopyToDatabaseFile,
             [&](CVantrelCopySpoolFileDlg& dialog)
             {
                 Type(dialog, IDC_CPYSPLF_LIBRARY, "1bad");
                 ClickDialogControl(dialog, IDOK);
                 refused = IsUp(dialog) ? MessageLine(dialog) : CString("closed");
                 Type(dialog, IDC_CPYSPLF_LIBRARY, "userlib");
                 ClickDialogControl(dialog, IDOK);
             });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(refused, CVantrelCopySpoolFileDlg::kInvalidLibrary);
    const std::vector<CString> queued = Queued();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].Left(22), "QSYS/DLTF USERLIB/SMDB");
    const CString target = queued[0].Mid(10);
    EXPECT_EQ(queued[1].Left(11 + target.GetLength()), "QSYS/CRTPF " + target);
    EXPECT_GE(queued[2].Find("TOFILE(" + target + ")"), 0) << queued[2].GetString();
    // The file to replace is not there yet: its delete fails, the copy does not.
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({false, true, true})) << Logged().right(2000).toStdString();
    LookupRows lines;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM " + target, {}, 10, m_window.get(),
                                            lines));
    EXPECT_EQ(CString(lines.Value(0, "N")).Trim(), "3") << "the three lines of its text";
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelCopySpoolFileDlg_m_strLibraryName", ""), "USERLIB");
}

// A double click on a spooled-file row copies it to the PC and opens it without a dialog.
TEST_F(CopySpoolFileUserPathTest, ADoubleClickCopiesAndOpensTheFileWithoutTheDialog)
{
    const std::vector<int> rows = OpenQueueWithTwoPrints();
    ASSERT_EQ(rows.size(), 2u);
    bool dialogShown = false;
    OnNextModal<CVantrelCopySpoolFileDlg>([](CVantrelCopySpoolFileDlg&) { return true; },
                                          [&](CVantrelCopySpoolFileDlg& dialog)
                                          {
                                              dialogShown = true;
                                              ClickDialogControl(dialog, IDCANCEL);
                                          });
    const CString pc = CVantrelPaths::JoinPath(GetTempDir(), CopyName(Row(rows[0]), ".pdf"));
    QFile::remove(pc.Q());
    DoubleClickRow(rows[0]);
    ASSERT_TRUE(PumpUntil([] { return CRemoteCommand::GetCommandCount() >= 3; }, 30000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(DrainedQueue(), std::vector<bool>(3, true)) << Logged().right(2000).toStdString();
    CancelPendingModalSteps();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(Queued()[2], "open " + pc);
    EXPECT_EQ(m_opened, std::vector<CString>({pc}));
    EXPECT_TRUE(PcBytes(pc).startsWith("%PDF-"));

    CRemoteCommandQueue::Install().Clear();
    m_opened.clear();
    QFile::remove(pc.Q());
    OnNextModal<CVantrelCopySpoolFileDlg>([](CVantrelCopySpoolFileDlg&) { return true; },
                                          [&](CVantrelCopySpoolFileDlg& dialog)
                                          {
                                              dialogShown = true;
                                              ClickDialogControl(dialog, IDCANCEL);
                                          });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[0]);
    ChooseFromRowMenu(rows[0], 37423);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>(2, true)) << Logged().right(2000).toStdString();
    CancelPendingModalSteps();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(Queued()[1].Left(4), "get ");
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(PcBytes(pc).startsWith("%PDF-"));
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelCopySpoolFileDlg_m_iOpenFile", 1), 0) << "OK stores it";
}
