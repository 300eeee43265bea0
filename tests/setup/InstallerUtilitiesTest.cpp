// The installer's utility object and its folder helpers.
#include "InstallerTestFiles.h"
#include "VantrelUtilities.h"

#include "CWnd.h"
#include "InstallerLinks.h"
#include "ODBCDataManager.h"
#include "Shell.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "WindowStyles.h"
#include "globals.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

class InstallerUtilitiesTest : public ::testing::Test
{
protected:
    struct Line
    {
        CString text;
        UINT type;
        CString caption;
    };
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("util.log"))));
        ASSERT_TRUE(m_window.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 240, 120),
                                      nullptr, 0));
        installer_links::SetMessageLineRunner(
            [this](CWnd* target, const CString& text, UINT type, const CString& caption, int, int, int, int& answer)
            {
                if (target != &m_window)
                    return false;
                m_lines.push_back({text, type, caption});
                answer = IDYES;
                return true;
            });
    }
    void TearDown() override
    {
        installer_links::SetMessageLineRunner(nullptr);
        platform::SetDesktopOpener(nullptr);
        if (m_window.GetSafeHwnd())
            m_window.DestroyWindow();
        g_strLogFilePath.Set(CString());
    }

    QTemporaryDir m_dir;
    CWnd m_window;
    std::vector<Line> m_lines;
};

TEST_F(InstallerUtilitiesTest, MessagesGoToTheOwnersMessageLineWhileItLives)
{
    CUtil none;
    EXPECT_EQ(none.GetOwner(), nullptr);
    EXPECT_EQ(none.ShowMessage(nullptr, "nobody"), 2);
    EXPECT_FALSE(OpenURLOrFile(nullptr, "https://example.org/"));

    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    CUtil util("SYSA", 1, &m_window);
    EXPECT_EQ(util.GetComponentType(), 1);
    EXPECT_EQ(util.ShowMessage(nullptr, "Install now?", MB_YESNO, "Question"), IDYES);
    EXPECT_EQ(util.ShowMessage(&other, "no message line there"), 2);
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_EQ(m_lines[0].text, CString("Install now?"));
    EXPECT_EQ(m_lines[0].type, static_cast<UINT>(MB_YESNO));
    other.DestroyWindow();

    const HWND handle = m_window.GetSafeHwnd();
    EXPECT_EQ(GetValidWnd(nullptr, handle, FALSE), &m_window);
    CWnd* fromWorker = nullptr;
    CWnd* refused = &other;
    std::thread worker(
        [&]
        {
            fromWorker = GetValidWnd(&m_window, handle, TRUE);
            refused = GetValidWnd(&m_window, handle, FALSE);
        });
    worker.join();
    EXPECT_EQ(fromWorker, &m_window);
    EXPECT_EQ(refused, nullptr);

    EXPECT_EQ(CUtil().GetOwnerHandle(), nullptr);
    m_window.DestroyWindow();
    EXPECT_EQ(util.GetOwner(), nullptr);
    EXPECT_EQ(GetValidWnd(&m_window, handle, TRUE), nullptr);
    EXPECT_EQ(util.ShowMessage(nullptr, "after the window went"), 2);
    EXPECT_EQ(m_lines.size(), 1u);

    EXPECT_TRUE(util.SetError(nullptr, "the transfer failed"));
    EXPECT_TRUE(ReadDebugLog().contains(" ERROR the transfer failed\r\n"));
}

TEST_F(InstallerUtilitiesTest, AHalvosHostsHelperMakesOneDataManagerOverItsDefinition)
{
    CVantrelPreferences::SetString(
        "Type", "Linux", TRUE, HKEY_CURRENT_USER,
        "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Connections\\UTILLNX");
    struct Case
    {
        const char* system;
        bool made;
    };
    for (const Case& each : {Case{"", false}, Case{"UTILLNX", false}, Case{"UTILHOST", true}})
    {
        CUtil util(each.system, 1, &m_window);
        CODBCDataManager* manager = util.GetODBCDataManager();
        EXPECT_EQ(manager != nullptr, each.made) << each.system;
        if (!manager)
            continue;
        EXPECT_NE(manager->GetDefinition(), nullptr);
        EXPECT_EQ(util.GetODBCDataManager(), manager) << "kept for the helper's life";
    }
}

TEST_F(InstallerUtilitiesTest, OpensThroughTheDesktopAndShowsWhyNot)
{
    std::vector<std::string> opened;
    DWORD answer = 0;
    platform::SetDesktopOpener(
        [&](const std::string& target)
        {
            opened.push_back(target);
            return answer;
        });
    EXPECT_TRUE(OpenURLOrFile(&m_window, "https://example.org/guide"));
    answer = ERROR_NO_ASSOCIATION;
    EXPECT_FALSE(OpenURLOrFile(&m_window, "https://example.org/other"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/guide", "https://example.org/other"}));
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_EQ(m_lines[0].text,
              CString("Unable to open the URL or local file specified.  The URL or file to open was "
                      "'https://example.org/other'.\r\n\r\nNo application is associated with the specified file for "
                      "this operation.\r\n"));
    EXPECT_EQ(m_lines[0].type, 48u);
    EXPECT_EQ(m_lines[0].caption, CString("Unable to open URL or local file"));
}

TEST_F(InstallerUtilitiesTest, CopiesTheWindowToTheClipboardOrAFile)
{
    CUtil util(&m_window);
    ASSERT_TRUE(util.CopyScreen(m_window.GetSafeHwnd(), FALSE, CString()));
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    const QString file = m_dir.filePath(QStringLiteral("window.bmp"));
    ASSERT_TRUE(util.CopyScreen(m_window.GetSafeHwnd(), TRUE, CString(file)));
    const QImage written(file, "BMP");
    EXPECT_EQ(written.size(), copied.size());
    EXPECT_TRUE(ReadDebugLog().contains(" DEBUG CopyScreen - " + file.toUtf8() + "\r\n"));

    // A window that closes while the pending messages are pumped.
    CWnd closing;
    ASSERT_TRUE(
        closing.CreateEx(0, nullptr, "closing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
    const HWND closingHandle = closing.GetSafeHwnd();
    ASSERT_TRUE(::PostMessage(closingHandle, WM_CLOSE, 0, 0));
    EXPECT_FALSE(util.CopyScreen(closingHandle, TRUE, CString(file)));
    EXPECT_TRUE(ReadDebugLog().contains(" ERROR CopyScreen failed after PeekAndPump() - Hwnd invalid\r\n"));

    const HWND gone = m_window.GetSafeHwnd();
    m_window.DestroyWindow();
    EXPECT_FALSE(util.CopyScreen(gone, TRUE, CString(file)));
    EXPECT_TRUE(ReadDebugLog().contains(" ERROR CopyScreen failed - Hwnd invalid\r\n"));
}

TEST_F(InstallerUtilitiesTest, InstallFoldersAndFiles)
{
    const QString home = QDir::homePath();
    struct Case
    {
        QString path;
        bool protectedPath;
    };
    const Case cases[] = {{"/", true},
                          {"//", true},
                          {"/usr/", true},
                          {"/libexec", true},
                          {home + "/", true},
                          {home, true},
                          {" /etc ", true},
                          {"/var/tmp/x", true},
                          {home + "/Vantrel", false},
                          {"/home/u/Vantrel", false},
                          {"", false},
                          {"C:\\Vantrel", false},
                          {"/opt/vantrel", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsProtectedInstallPath(CString(c.path)), c.protectedPath) << c.path.toStdString();

    CString message;
    EXPECT_FALSE(CheckInstallPath("/usr/", message));
    EXPECT_EQ(message, CString("The install path /usr/ is protected and cannot be used"));
    const QString fresh = m_dir.filePath(QStringLiteral("client"));
    EXPECT_TRUE(CheckInstallPath(CString(fresh), message));
    EXPECT_TRUE(QFileInfo(fresh).isDir());
    EXPECT_FALSE(QFile::exists(fresh + QStringLiteral("/write_test.tmp")));
    EXPECT_FALSE(CheckInstallPath(CString(m_dir.filePath(QStringLiteral("a/b/c"))), message));
    EXPECT_EQ(message, CString("The path specified does not exist and could not be created."));
    if (::geteuid() != 0)
    {
        const QString locked = m_dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkdir(locked));
        ::chmod(locked.toUtf8().constData(), 0500);
        EXPECT_FALSE(CheckInstallPath(CString(locked), message));
        EXPECT_EQ(message, CString("Unable to write to '") + CString(locked) + "'.  Access is denied.\r\n");
        ::chmod(locked.toUtf8().constData(), 0700);
    }

    // The last install folder: the default made, or what the install stored.
    EXPECT_EQ(GetLastInstallDirectory(), CString("C:\\Vantrel\\"));
    EXPECT_TRUE(QFileInfo(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/KVD/Vantrel")).isDir());
    CVantrelPreferences::SetString("InstallDirectoryLast", "D:\\Tools\\Vantrel\\", TRUE, HKEY_LOCAL_MACHINE,
                                   "SOFTWARE\\Classes\\KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX");
    EXPECT_EQ(GetLastInstallDirectory(), CString("D:\\Tools\\Vantrel\\"));

    const QString image = m_dir.filePath(QStringLiteral("740BA240305.savf"));
    {
        QFile file(image);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(23, 30)), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(GetFileDateYYMMDD(CString(image)), CString("240305"));
    EXPECT_EQ(GetFileDateYYMMDD(CString(m_dir.filePath(QStringLiteral("missing")))), CString());

    CUtil util;
    const QString folder = m_dir.path();
    EXPECT_TRUE(util.WriteFileText(CString(folder + QStringLiteral("/setup?log*.txt")), "a\r\nb\r\r\nc\rd"));
    EXPECT_EQ(ReadFileBytes(folder + QStringLiteral("/setup_log_.txt")), QByteArray("a\nb\nc\rd"));
    EXPECT_EQ(ReadLocalTextFile(CString(folder + QStringLiteral("/setup_log_.txt"))), CString("a\nb\nc\rd"));
    EXPECT_EQ(ReadLocalTextFile(CString(folder + QStringLiteral("/none.txt"))), CString());
    EXPECT_FALSE(util.WriteFileText(CString(folder + QStringLiteral("/no/such/folder.txt")), "x"));
    EXPECT_FALSE(util.GetFileError().IsEmpty());
    EXPECT_EQ(SanitizeFileName("a\"b|c/d*e?f<g>h"), CString("a_b_c_d_e_f_g_h"));
    EXPECT_TRUE(GetTempDir().Q().endsWith(QStringLiteral("/KVD/Vantrel")));
    EXPECT_TRUE(QFileInfo(GetTempDir().Q()).isDir());
}
} // namespace
