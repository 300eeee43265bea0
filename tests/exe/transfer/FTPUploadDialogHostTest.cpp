// The upload dialog run modally over the simulated host with its own FTP server, typed into
// and clicked by real events, the file dialog answered by a handler: the list's rules, the
// refusals, the controls by target and method, the preferences and result read back, and a
// caller's puts of the result landing in the host's file system.
#include "CFileDialogEx.h"
#include "CListCtrl.h"
#include "EngineTestAppWnd.h"
#include "FTPTransferEngine.h"
#include "FTPUploadDlg.h"
#include "FTPUploadIds.h"
#include "HostTestSupport.h"
#include "ModalDialogRun.h"
#include "RemoteCommand.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace
{
class FTPUploadDialogHostTest : public HostResourceSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.ftpServer = true;
        StartHostWithResources(options);
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        m_window = std::make_unique<EngineTestAppWnd>(*s_host);
        CFTPTransferEngine::Install();
        UseMethod("WININET (unsecure)");
        for (const char* key : {"FTPUploadDlg_SaveList", "FTPUploadDlg_SaveListCount"})
            CVantrelPreferences::SetInt(key, 0, TRUE);
        CVantrelPreferences::SetInt("DQBinary", 1, TRUE);
        CVantrelPreferences::SetString("UploadPath", "/before", TRUE);
        ASSERT_TRUE(m_local.isValid());
        for (const char* name : {"one.txt", "two.txt", "three.bin"})
        {
            QFile file(m_local.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("data of ") + name + "\n");
        }
    }
    void TearDown() override
    {
        CFileDialogEx::SetHandler(nullptr);
        CFTPTransferEngine::Uninstall();
        HostSuite::TearDown();
    }
    // The method of the host's connection, or of the partition's.
    void UseMethod(const CString& method, BOOL partition = FALSE)
    {
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", method, partition);
        m_window->GetConnectionInfo(kSystem)->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, partition);
    }
    // The file dialog answers each Add with the next selection.
    void AnswerFileDialogs(std::vector<std::vector<CString>> selections)
    {
        m_selections = std::move(selections);
        CFileDialogEx::SetHandler(
            [this](CFileDialogEx& dialog)
            {
                m_fileDialogTitles.push_back(dialog.m_strTitle);
                if (m_selections.empty())
                    return static_cast<INT_PTR>(IDCANCEL);
                dialog.SetResult(m_selections.front());
                m_selections.erase(m_selections.begin());
                return static_cast<INT_PTR>(IDOK);
            });
    }
    CString Local(const char* name) const { return CString(m_local.filePath(name)); }
    static void Type(CWnd& dialog, int id, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static CString MessageLine(CVantrelDlg& dialog)
    {
        CString text;
        if (CWnd* line = dialog.GetMessageBar())
            line->GetWindowText(text);
        return text;
    }
    static std::vector<CString> Rows(CWnd& dialog)
    {
        auto* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(FTPUploadIds::kList));
        std::vector<CString> rows;
        for (int row = 0; list && row < list->GetItemCount(); ++row)
            rows.push_back(list->GetItemText(row, 0));
        return rows;
    }
    static bool Shown(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }

    QTemporaryDir m_local;
    std::vector<std::vector<CString>> m_selections;
    std::vector<CString> m_fileDialogTitles;
};
} // namespace

// The same file twice keeps one row, a network path stops the adding there, an empty list
// and an empty target are refused; OK keeps the choices and hands back the files, which a
// caller's puts then land in the host's directory.
TEST_F(FTPUploadDialogHostTest, FilesAreCollectedCheckedAndHandedBackForTheirPuts)
{
    QDir().mkpath(s_host->IfsDirectory() + "/uploads");
    AnswerFileDialogs({{Local("one.txt"), Local("two.txt"), Local("one.txt")},
                       {Local("three.bin"), "\\\\server\\share\\x.txt", Local("late.txt")},
                       {"//server/share/y.txt"}});
    std::vector<CString> refusals;
    std::vector<CString> afterAdds;
    bool nameOptionForDirectory = true;
    bool nameOptionForLibrary = false;
    CFTPUploadDlg dialog(nullptr, kSystem, "", TRUE);
    const INT_PTR result = RunModalWithStep<CFTPUploadDlg>(
        dialog,
        [&](CFTPUploadDlg& shown)
        {
            ClickDialogControl(shown, IDOK);
            refusals.push_back(MessageLine(shown));
            for (int add = 0; add < 3; ++add)
            {
                ClickDialogControl(shown, FTPUploadIds::kAdd);
                afterAdds.push_back(CString::Formatted("%d", static_cast<int>(Rows(shown).size())));
                refusals.push_back(MessageLine(shown));
            }
            ClickDialogControl(shown, IDOK);
            refusals.push_back(MessageLine(shown));
            Type(shown, FTPUploadIds::kTarget, "QGPL");
            nameOptionForLibrary = Shown(shown, FTPUploadIds::kNameOption);
            Type(shown, FTPUploadIds::kTarget, "/uploads");
            nameOptionForDirectory = Shown(shown, FTPUploadIds::kNameOption);
            ClickDialogControl(shown, FTPUploadIds::kSaveList);
            ClickDialogControl(shown, IDOK);
        });
    ASSERT_EQ(result, IDOK) << MessageLine(dialog).GetString();
    EXPECT_EQ(m_fileDialogTitles, std::vector<CString>(3, "Select File(s) for Upload"));
    EXPECT_EQ(afterAdds, (std::vector<CString>{"2", "3", "3"})) << "one row a file, none from a network path on";
    ASSERT_EQ(refusals.size(), 5u);
    EXPECT_EQ(refusals[0], "No files have been added to the upload file list yet.");
    EXPECT_EQ(refusals[2], "This feature does not support UNC paths such as '\\\\server\\share\\x.txt'.  Map a "
                           "network drive to this location instead.");
    EXPECT_EQ(refusals[3], "This feature does not support UNC paths such as '//server/share/y.txt'.  Map a network "
                           "drive to this location instead.");
    EXPECT_EQ(refusals[4], "The target directory (or library) cannot be blank.");
    EXPECT_TRUE(nameOptionForLibrary);
    EXPECT_FALSE(nameOptionForDirectory);

    const std::vector<CString> files = {Local("one.txt"), Local("two.txt"), Local("three.bin")};
    EXPECT_EQ(dialog.m_files, files);
    EXPECT_EQ(dialog.m_strTargetDirectory, "/uploads");
    EXPECT_EQ(dialog.m_iMethod, 0);
    EXPECT_TRUE(dialog.m_bBinary);
    EXPECT_EQ(CVantrelPreferences::GetString("UploadPath", ""), "/uploads");
    EXPECT_EQ(CVantrelPreferences::GetInt("FTPUploadDlg_SaveList", 0), 1);
    EXPECT_EQ(CVantrelPreferences::GetInt("FTPUploadDlg_SaveListCount", 0), 3);
    EXPECT_EQ(CVantrelPreferences::GetString("FTPUploadDlg_SaveList2", ""), Local("three.bin"));

    // The caller's puts of the result, one queued command a file, run as the queue runs them.
    CFTPTransfer& transfer = *m_window->GetConnectionInfo(kSystem)->m_pTransferSession;
    for (const CString& file : dialog.m_files)
    {
        const CString name = file.Mid(file.ReverseFind('/') + 1);
        CommandInfo info;
        info.m_strSystem = kSystem;
        info.m_strStatus = "Running";
        info.m_strLocalPath = file;
        info.m_strRemotePath = dialog.m_strTargetDirectory + "/" + name;
        info.m_strCommand = "put " + info.m_strLocalPath + " " + info.m_strRemotePath;
        info.m_bBinary = 1;
        EXPECT_EQ(transfer.RunCommand(&info), 0) << info.m_strStatus.GetString();
        QFile landed(s_host->IfsDirectory() + "/uploads/" + name.Q());
        ASSERT_TRUE(landed.open(QIODevice::ReadOnly)) << name.GetString();
        EXPECT_EQ(landed.readAll(), "data of " + name.Q().toUtf8() + "\n");
    }

    // The saved list comes back in the next dialog.
    CFTPUploadDlg again(nullptr, kSystem, "/uploads", TRUE);
    std::vector<CString> restored;
    RunModalWithStep<CFTPUploadDlg>(again, [&](CFTPUploadDlg& shown) { restored = Rows(shown); });
    EXPECT_EQ(restored, files);
}

// A partition target has no name option and says "directory"; the SSH methods upload in
// binary without the check; a WinINet system whose FTP server refuses the sign-on keeps
// the dialog and writes no preference.
TEST_F(FTPUploadDialogHostTest, TheTargetAndMethodShapeTheDialogAndAFailedConnectionKeepsIt)
{
    UseMethod("SSH (pscp)", TRUE);
    CFTPUploadDlg partition(nullptr, kSystem, "/home/me", FALSE);
    CString label;
    bool nameOption = true;
    bool binaryShown = true;
    CString blank;
    RunModalWithStep<CFTPUploadDlg>(partition,
                                    [&](CFTPUploadDlg& shown)
                                    {
                                        shown.GetDlgItemText(FTPUploadIds::kTargetLabel, label);
                                        nameOption = Shown(shown, FTPUploadIds::kNameOption);
                                        binaryShown = Shown(shown, FTPUploadIds::kBinary);
                                    });
    EXPECT_EQ(label, "Target directory:");
    EXPECT_FALSE(nameOption);
    EXPECT_FALSE(binaryShown);
    EXPECT_TRUE(partition.m_bBinary);

    UseMethod("WININET (unsecure)");
    m_window->GetConnectionInfo(kSystem)->m_pTransferSession = nullptr;
    auto* appWnd = static_cast<EngineTestAppWnd*>(m_window.get());
    AnswerFileDialogs({{Local("one.txt")}});
    CString refusal;
    int tests = 0;
    CFTPUploadDlg refused(nullptr, kSystem, "/uploads", TRUE);
    const int before = appWnd->m_iTransferTests;
    const INT_PTR result = RunModalWithStep<CFTPUploadDlg>(refused,
                                                           [&](CFTPUploadDlg& shown)
                                                           {
                                                               ClickDialogControl(shown, FTPUploadIds::kAdd);
                                                               s_host->Control("disable " + s_host->User());
                                                               ClickDialogControl(shown, IDOK);
                                                               s_host->Control("enable " + s_host->User());
                                                               refusal = MessageLine(shown);
                                                               tests = appWnd->m_iTransferTests - before;
                                                           });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(refusal.Find("Unable to establish an FTP connection to " + CString(kSystem) + ".  Check your settings."),
              0)
        << refusal.GetString();
    EXPECT_EQ(CVantrelPreferences::GetString("UploadPath", ""), "/before") << "no preference before the checks pass";
}
