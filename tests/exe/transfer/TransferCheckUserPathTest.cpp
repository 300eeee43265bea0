// The connection list's Check Transfer Methods on the real main window and the demo host,
// chosen from the row's context menu by real clicks: the first check signs on to the
// host's FTP server and keeps the session, the second tests the kept session through the
// transfer engine without signing on again.
#include "AppHostSuite.h"
#include "ConnectionRowSupport.h"
#include "ConnectionsIds.h"
#include "DestroyChildFrames.h"
#include "FTPTransferEngine.h"
#include "HelperProcesses.h"
#include "ListRowMouse.h"
#include "PumpUntil.h"
#include "SecureFtpHelper.h"
#include "ServerRoutineMgr.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTasksView.h"

#include <gtest/gtest.h>

namespace
{
class TransferCheckUserPathTest : public AppHostSuite
{
protected:
    static void StartDemoHost(bool tls)
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.ftpServer = true;
        options.ftpTls = tls;
        StartHost(options);
    }
    static void SetUpTestSuite() { StartDemoHost(false); }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        RegisterSplitterChildWindowClass();
        RegisterTasksWindowClass();
        CServerRoutineMgr::Install();
        CFTPTransferEngine::Install();
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%u", s_host->FtpPort()),
                                                 FALSE);
    }
    void TearDown() override
    {
        DestroyChildFrames(*m_window);
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        SecureFtpHelper::EndFTPHelpersOfSystem(kSystem);
        CFTPTransferEngine::Uninstall();
        AppHostSuite::TearDown();
    }
    std::string FtpSignOns() const { return Control("counter ftp"); }
    // Chooses the check on the host's row and waits for its task row to end; its result.
    CString CheckTransferMethods(CListCtrl* rows, int row)
    {
        const int before = static_cast<int>(TaskRows().size());
        ListRowMouse::ClickRow(*rows, row);
        ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_CHECK_TRANSFER);
        int task = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                const std::vector<int> found = TaskRows();
                if (static_cast<int>(found.size()) <= before)
                    return false;
                task = found.back();
                const CString status = View()->GetListCtrl().GetItemText(task, CVantrelTasksView::kStatus);
                return status == "Done" || status == "Failed";
            },
            60000));
        if (task < 0)
            return CString();
        CListCtrl& tasks = View()->GetListCtrl();
        EXPECT_EQ(tasks.GetItemText(task, CVantrelTasksView::kStatus), "Done");
        return tasks.GetItemText(task, CVantrelTasksView::kResult);
    }
    CVantrelTasksView* View() const
    {
        auto* frame = dynamic_cast<CFrameWnd*>(m_window->GetTasksFrame());
        return frame ? dynamic_cast<CVantrelTasksView*>(frame->GetActiveView()) : nullptr;
    }
    std::vector<int> TaskRows() const
    {
        std::vector<int> found;
        if (CVantrelTasksView* view = View())
            for (int i = 0; i < view->GetListCtrl().GetItemCount(); ++i)
                if (view->GetListCtrl().GetItemText(i, CVantrelTasksView::kTask) == "Check Transfer Methods")
                    found.push_back(i);
        return found;
    }
};

TEST_F(TransferCheckUserPathTest, ASecondCheckTestsTheKeptSessionWithoutSigningOnAgain)
{
    int row = -1;
    CListCtrl* rows = ConnectionListRow(*m_window, kSystem, row);
    ASSERT_NE(rows, nullptr);
    const std::string before = FtpSignOns();
    const CString first = CheckTransferMethods(rows, row);
    EXPECT_EQ(first.Find("WININET (unsecure) FTP Connection to Simhost: OK"), 0) << first.GetString();
    const std::string afterFirst = FtpSignOns();
    EXPECT_NE(afterFirst, before) << "the first check signs on";

    const CString second = CheckTransferMethods(rows, row);
    EXPECT_EQ(second.Find("WININET (unsecure) FTP Connection to Simhost: OK"), 0) << second.GetString();
    EXPECT_EQ(FtpSignOns(), afterFirst);
}
// The same check on a system of the secure passive method, the demo host's server speaking
// explicit TLS: it signs on through the helper program, which stays running for the system.
class SecureTransferCheckUserPathTest : public TransferCheckUserPathTest
{
protected:
    static void SetUpTestSuite() { StartDemoHost(true); }
    void SetUp() override
    {
        TransferCheckUserPathTest::SetUp();
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "SSL (passive)", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "SSLTrustedCertificates",
                                                 CString(s_host->FtpCertificateFile()), FALSE);
    }
};

TEST_F(SecureTransferCheckUserPathTest, TheCheckKeepsOneHelperSignedOnForTheSystem)
{
    int row = -1;
    CListCtrl* rows = ConnectionListRow(*m_window, kSystem, row);
    ASSERT_NE(rows, nullptr);
    const std::string before = FtpSignOns();
    const CString result = CheckTransferMethods(rows, row);
    EXPECT_EQ(result.Find("SSL (passive) FTP Connection to Simhost: OK"), 0) << result.GetString();
    EXPECT_NE(FtpSignOns(), before);
    EXPECT_TRUE(IsHelperProcessRunning(SecureFtpHelper::HelperKey(kSystem)));
}
} // namespace
