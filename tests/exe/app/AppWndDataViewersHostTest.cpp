// Reports of a Data Viewer frame take the connection of that frame's place in the main
// window's list: 10 for the first, 20 for the second, on a simulated host.
#include "AppWndTestSupport.h"
#include "CoreTestSupport.h"
#include "HostSimFixture.h"

#include "ClientAccessInstall.h"
#include "ConfirmPrompt.h"
#include "Globals.h"
#include "HostLayer.h"
#include "NumberReleaseText.h"
#include "ODBCConnection.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "Registry.h"
#include "ShutdownEvent.h"
#include "SystemCache.h"
#include "VantrelApp.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr const char* kViewerSystem = "simhost";

class AppWndDataViewersHostTest : public CoreTest
{
protected:
    void SetUp() override
    {
        m_host = std::make_unique<HostSimFixture>();
        QString error;
        ASSERT_TRUE(m_host->Start(&error)) << error.toStdString();
        CoreTest::SetUp();
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
        ResetShutdown();
        ProgramTestApp();
        InstallHostLayer();
        ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
        const std::string key = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, kViewerSystem) + "\\Communication";
        WriteRegText(key.c_str(), "IP Address", "127.0.0.1");
        WriteRegDword(key.c_str(), "Database Server Port", m_host->Port());
        CVantrelPreferences::SetConnectionDWORD(kViewerSystem, "Signon Mode", 1, FALSE);
        CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
        LoadClientJobOptions();
        CVantrelPreferences::SetConnectionString(kViewerSystem, "User ID", CString(m_host->User()), FALSE);
        CSystemCache::Cleanup();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        SetConfirmPrompt([](const ConfirmRequest&) { return IDOK; });
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
        m_window->StoreSignon(kViewerSystem, CString(m_host->User()), CString(m_host->Password()));
        ASSERT_TRUE(m_window->CheckConnection(kViewerSystem));
    }
    void TearDown() override
    {
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
        {
            ProgramTestApp().RemoveDataViewerEntry(handle);
            delete frame;
        }
        m_window.reset();
        CVantrelDBConnectionMap::DisconnectAll(kViewerSystem);
        SetConfirmPrompt(nullptr);
        CVantrelAppWnd::RemoveAllConnectionInfo();
        m_host.reset();
        g_bMainWndClosing = false;
        ResetShutdown();
        CoreTest::TearDown();
    }

    std::unique_ptr<HostSimFixture> m_host;
    std::unique_ptr<CVantrelAppWnd> m_window;
};
} // namespace

TEST_F(AppWndDataViewersHostTest, AReportInTheSecondDataViewerRunsOnConnectionTwenty)
{
    auto* first =
        dynamic_cast<CVantrelDataViewerFrm*>(m_window->CreateNewDataViewer(kViewerSystem, "Ctx", "", "", 1, 1));
    auto* second =
        dynamic_cast<CVantrelDataViewerFrm*>(m_window->CreateNewDataViewer(kViewerSystem, "Ctx", "", "", 1, 1));
    ASSERT_TRUE(first && second);
    const struct
    {
        IVantrelWindow* owner;
        int index;
    } cases[] = {{second, 20}, {first, 10}, {m_window.get(), 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        CVantrelQueryDefinition definition(kViewerSystem, "", "", "");
        definition.SetSQL("SELECT REQD FROM SYSKVD/SYSDUMMY1");
        CODBCDataManager manager(&definition, c.owner, FALSE, 0, CString(), TRUE, FALSE, nullptr, nullptr, FALSE);
        ASSERT_TRUE(manager.HasConnection()) << manager.GetMessageLog().ToStdString();
        EXPECT_EQ(manager.m_iConnectionIndex, c.index);
        CODBCConnection* record = CVantrelDBConnectionMap::GetConnection(kViewerSystem, c.index);
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->IsConnected());
        EXPECT_EQ(manager.GetConnection(), record);
        // The host ran it as a job of its own.
        EXPECT_EQ(record->m_strJobName.GetLength(), 26);
    }
}
