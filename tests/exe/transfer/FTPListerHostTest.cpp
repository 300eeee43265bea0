// The FTP lister against the simulated host's own FTP server, plain over WinINet and over
// TLS through the secure helper: one table of listings for both, the refused directory,
// a failed listing after a good one, line breaks, and the helper's key beside the kept
// helper of the connection check.
#include "EngineTestAppWnd.h"
#include "FTPLister.h"
#include "FTPTransferEngine.h"
#include "HelperProcesses.h"
#include "RemoteFileFolders.h"
#include "SecureFtpHelper.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"
#include "WinInet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <memory>

namespace
{
class ListedParent : public CFolder
{
public:
    ListedParent() : CFolder(nullptr, "SIMHOST") {}
    BOOL BuildList() override { return TRUE; }
};

struct Listing
{
    BOOL result = FALSE;
    std::vector<std::unique_ptr<CFolder>> folders;

    // "name:type:size:link" per folder.
    std::string Text() const
    {
        std::string text;
        for (const auto& folder : folders)
        {
            auto* entry = dynamic_cast<CFolderRemoteEntry*>(folder.get());
            if (!entry)
                return "not an entry";
            text += (text.empty() ? "" : "|") + std::string(entry->GetValue(0).GetString()) + ":" +
                    std::to_string(entry->GetFolderType()) + ":" + entry->GetRowValue("DATA_SIZE").GetString() + ":" +
                    entry->GetRowValue("SYMBOLIC_LINK").GetString();
        }
        return text;
    }
};
} // namespace

class FTPListerHostTest : public HostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.ftpServer = true;
        options.ftpTls = true;
        StartHost(options);
        WriteIfs("/lister/a.txt", QByteArray(2048, 'a'));
        WriteIfs("/lister/half.txt", QByteArray(512, 'h'));
        WriteIfs("/lister/b.TXT", QByteArray());
        WriteIfs("/lister/My  Dir/inner.txt", "inner\n");
        QFile::link(Ifs("/lister/a.txt"), Ifs("/lister/lnk"));
        // 10^12 bytes, sparse.
        QFile huge(Ifs("/lister/huge.dat"));
        if (huge.open(QIODevice::WriteOnly))
            huge.resize(1000000000000LL);
    }
    static void TearDownTestSuite()
    {
        SecureFtpHelper::EndAllFTPHelpers();
        HostSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        m_window = std::make_unique<EngineTestAppWnd>(*s_host);
        // A helper slowed by a loaded machine is waited for.
        m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
        CFTPTransferEngine::Install();
        SetSetting("FTPPort", CString::Formatted("%u", static_cast<unsigned>(s_host->FtpPort())));
        SetSetting("SSLTrustedCertificates", CString(s_host->FtpCertificateFile()));
        SetSetting("IP Address", "127.0.0.1");
        SetSetting("SSLProtocol", "Tls12");
        const ConnectionInfoPtr record = m_window->GetConnectionInfo(kSystem);
        record->m_strUserID = CString(s_host->User().c_str());
        record->m_strPassword = CString(s_host->Password().c_str());
    }
    void TearDown() override
    {
        platform::inet::SetReadFailureAfterBytes(-1);
        SecureFtpHelper::EndFTPHelpersOfSystem(kSystem);
        CFTPTransferEngine::Uninstall();
        HostSuite::TearDown();
    }
    static void SetSetting(const char* name, const CString& value)
    {
        CVantrelPreferences::SetConnectionString(kSystem, name, value, FALSE);
    }
    // The method, and the system's transfer object made anew that reads it.
    void UseMethod(const CString& method)
    {
        SetSetting("FTPMethod", method);
        m_window->GetConnectionInfo(kSystem)->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, FALSE);
    }
    static QString Ifs(const QString& path) { return s_host->IfsDirectory() + path; }
    static void WriteIfs(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(Ifs(path)).absolutePath());
        QFile file(Ifs(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    Listing List(CFTPLister& lister, const char* path, const char* filter = "")
    {
        Listing listing;
        std::vector<CFolder*> folders;
        listing.result = lister.ListDirectory(path, &m_parent, &folders, filter);
        for (CFolder* folder : folders)
            listing.folders.emplace_back(folder);
        return listing;
    }

    ListedParent m_parent;
};

// The same directory by both methods: a name with two blanks as it is (and entered so),
// the link with its host path, sizes in kilobytes; the filter over WinINet from the
// path's last part.
TEST_F(FTPListerHostTest, BothMethodsListTheHostsDirectoryAlike)
{
    const std::string all =
        "a.txt:465:2:|b.TXT:465:0:|half.txt:465:.50:|huge.dat:465:976562500:|lnk:464::/lister/a.txt|My  Dir:463::";
    const struct
    {
        const char* method;
        const char* path;
        const char* filter;
        const char* listed;
        const char* directory; // the lister's current directory afterwards
    } cases[] = {
        {"WININET (unsecure)", "/lister/", "", all.c_str(), "/lister"},
        {"WININET (unsecure)", "/lister/*.txt", "", "a.txt:465:2:|half.txt:465:.50:", "/lister"},
        {"WININET (unsecure)", "/lister/h?lf.txt", "", "half.txt:465:.50:", "/lister"},
        {"WININET (unsecure)", "/lister/My  Dir/", "", "inner.txt:465:.01:", "/lister/My  Dir"},
        {"SSL (passive)", "/lister/", "", all.c_str(), "/lister/"},
        {"SSL (passive)", "/lister/", "*.txt", "a.txt:465:2:|half.txt:465:.50:", "/lister/"},
        {"SSL (passive)", "/lister/My  Dir", "", "inner.txt:465:.01:", "/lister/My  Dir"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.filter);
        UseMethod(c.method);
        CFTPLister lister;
        ASSERT_TRUE(lister.Open(kSystem, FALSE));
        const Listing listing = List(lister, c.path, c.filter);
        EXPECT_TRUE(listing.result) << lister.GetErrorText().GetString();
        EXPECT_EQ(listing.Text(), c.listed) << lister.GetErrorText().GetString();
        EXPECT_EQ(lister.GetCurrentDirectory(), c.directory);
        EXPECT_EQ(lister.GetErrorText(), "");
    }
}

// Over WinINet: the conversation's commands and replies, a directory the host refuses,
// a listing whose data connection fails after a good one, and a path with a line break.
TEST_F(FTPListerHostTest, WinInetRefusalsLeaveNoEntries)
{
    UseMethod("WININET (unsecure)");
    CFTPLister lister;
    ASSERT_TRUE(lister.Open(kSystem, FALSE));
    EXPECT_EQ(lister.GetSystemType(), "UNIX Type: L8");
    ASSERT_EQ(lister.GetCommandsSent(), (std::vector<CString>{"syst", "site namefmt 1", "site listfmt 1"}));
    EXPECT_EQ(lister.GetReplies().back(), "250 Now using list format \"1\".");

    Listing listing = List(lister, "/nothere/");
    EXPECT_FALSE(listing.result);
    EXPECT_TRUE(listing.folders.empty());
    EXPECT_TRUE(lister.GetErrorText().Q().startsWith("FTP - CWD FAILED 550-")) << lister.GetErrorText().GetString();
    EXPECT_EQ(lister.GetCurrentDirectory(), "/");

    ASSERT_EQ(List(lister, "/lister/").folders.size(), 6u);
    platform::inet::SetReadFailureAfterBytes(0);
    listing = List(lister, "/lister/");
    platform::inet::SetReadFailureAfterBytes(-1);
    EXPECT_TRUE(listing.result);
    EXPECT_TRUE(listing.folders.empty()) << listing.Text();
    EXPECT_EQ(lister.GetLastData(), "");

    // The listed name goes to CWD whole or not at all: no second command reaches the host.
    listing = List(lister, "/lister/x\r\nDELE a.txt\r\n/");
    EXPECT_FALSE(listing.result);
    EXPECT_TRUE(QFileInfo::exists(Ifs("/lister/a.txt")));
    EXPECT_EQ(lister.GetCurrentDirectory(), "/");
    EXPECT_EQ(List(lister, "/lister/").folders.size(), 6u) << "the conversation goes on";
}

// Through the helper: its helper is kept under the system's "_1" beside the check's kept
// helper under "_0", which goes on running; a listing that fails after a good one gives
// none and says why without the password; ending the system's helpers ends both.
TEST_F(FTPListerHostTest, TheHelperListsUnderItsOwnKeyAndAFailedListingGivesNone)
{
    UseMethod("SSL (passive)");
    WriteIfs("/gone/file.txt", "x");
    CFTPLister lister;
    ASSERT_TRUE(lister.Open(kSystem, FALSE));
    EXPECT_EQ(lister.GetSystemType(), "UNIX Type: L8");
    ASSERT_TRUE(IsHelperProcessRunning(SecureFtpHelper::HelperKey(kSystem)));
    ASSERT_EQ(List(lister, "/gone/").Text(), "file.txt:465:0:");
    DWORD exitCode = 0;
    EXPECT_TRUE(GetHelperProcessExitCode("SIMHOST_1", &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(IsHelperProcessRunning(SecureFtpHelper::HelperKey(kSystem))) << "the check's helper runs on";

    ASSERT_TRUE(QDir(Ifs("/gone")).removeRecursively());
    const Listing listing = List(lister, "/gone/");
    EXPECT_TRUE(listing.result);
    EXPECT_TRUE(listing.folders.empty()) << listing.Text();
    EXPECT_TRUE(lister.GetErrorText().Q().startsWith("Unable to run FTP command using the command VantrelFTPHelper"))
        << lister.GetErrorText().GetString();
    EXPECT_TRUE(lister.GetErrorText().Q().contains("Exception: listing of /gone/ failed"));
    EXPECT_FALSE(lister.GetErrorText().Q().contains(QString::fromStdString(s_host->Password())));

    SecureFtpHelper::EndFTPHelpersOfSystem(kSystem);
    EXPECT_FALSE(IsHelperProcessRunning(SecureFtpHelper::HelperKey(kSystem)));
    EXPECT_FALSE(GetHelperProcessExitCode("SIMHOST_1", &exitCode));
}

// The SSH methods connect but cannot list; a disabled system does not connect.
TEST_F(FTPListerHostTest, OtherMethodsCannotList)
{
    UseMethod("SSH (pscp)");
    CFTPLister lister;
    ASSERT_TRUE(lister.Open(kSystem, FALSE));
    const Listing listing = List(lister, "/lister/");
    EXPECT_TRUE(listing.result);
    EXPECT_TRUE(listing.folders.empty());
    UseMethod("DISABLED");
    CFTPLister disabled;
    EXPECT_FALSE(disabled.Open(kSystem, FALSE));
    EXPECT_FALSE(List(disabled, "/lister/").result);
    EXPECT_EQ(disabled.GetErrorText(), "");
}
