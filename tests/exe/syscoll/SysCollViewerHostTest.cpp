// A system-collection report opened from its report folder in the real main window's data
// viewer over the demo host: its definition is the system-collection one and its table
// runs through the system-collection data manager.
#include "ReportWindowHostSuite.h"

#include "FolderLinks.h"
#include "FolderZYVCol.h"
#include "FolderZYVVantrelReport.h"
#include "ReportCatalog.h"
#include "ReportWindowClasses.h"
#include "SysColl.h"
#include "SystemCache.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelSQLChildWnd.h"
#include "ZYVDataDefinition.h"
#include "ZYVDataManager.h"

#include <QtCore/QAbstractItemModel>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class SysCollViewerHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        // As the program's start installs them.
        InstallFolderReportLinks();
        InstallSysColl();
    }
    void TearDown() override
    {
        FolderReportLinks() = CFolderReportLinks();
        ReportWindowHostSuite::TearDown();
    }

    // The catalogue entry of the system-collection summary report of that id.
    CReportCatalogEntry Entry(const CString& reportId)
    {
        CVantrelQueryDefinition probe(kSystem, "", "", "");
        probe.m_iComponentType = CZYVDataDefinition::kComponentType;
        probe.SetReportOSVRM(CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
        CReportCatalogFilter filter = probe.GetReportCatalogFilter();
        filter.m_strCategory = "SUM";
        filter.m_strReportID = reportId;
        const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
        EXPECT_FALSE(entries->empty());
        return entries->empty() ? CReportCatalogEntry() : *entries->front();
    }
};
} // namespace

TEST_F(SysCollViewerHostTest, AReportOfTheRunningCollectionOpensThroughTheSystemCollectionManager)
{
    const CString member = RunningCollection();
    ASSERT_FALSE(member.IsEmpty());
    CFolderZYVCol collection(nullptr, "QPFRDATA", member, kSystem, true);
    collection.SetOwnerWindow(m_window.get());
    collection.SetConnection(kSystem, 0, kSystem);
    const CString status = collection.GetStatusText(CString(), CString(), FALSE, CString());
    EXPECT_EQ(status.Left(9), "Active - ") << status.ToStdString();

    CReportCatalogEntry entry = Entry("3");
    CFolderZYVVantrelReport report(&collection, &entry);
    std::unique_ptr<CVantrelQueryDefinition> made(report.CreateDefinition());
    auto* definition = dynamic_cast<CZYVDataDefinition*>(made.get());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->m_iComponentType, 5);
    EXPECT_EQ(definition->m_iReportType, collection.GetSummaryLevel());
    EXPECT_EQ(definition->m_strCPC, collection.GetCollectionInfo().m_strAssignedCores);
    EXPECT_EQ(definition->IsRealTime(), 1);
    definition->m_strSystemName = kSystem;

    CMainFrameLink* frame = m_window->GetDataViewerForReport(kSystem, 0, CString(), "QPFRDATA", member, 1);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(PostOpenReportWindow(frame->GetWindowHandle(), m_window->GetSafeHwnd(), made.get()));
    made.release();
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(frame);
    ASSERT_NE(viewer, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*viewer);
    ASSERT_NE(window, nullptr) << viewer->m_strNotice.ToStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* manager = dynamic_cast<CZYVDataManager*>(view->GetManager());
    ASSERT_NE(manager, nullptr) << "the report's rows come through the system-collection manager";
    EXPECT_EQ(manager->m_strLibraryName, "QPFRDATA");
    EXPECT_EQ(manager->m_strMemberName, member);
    EXPECT_EQ(manager->m_strFileName, view->GetDefinition()->m_strFileName);
    EXPECT_EQ(manager->m_strSystemName, kSystem);
    EXPECT_NE(dynamic_cast<CZYVDataDefinition*>(view->GetDefinition()), nullptr);
    EXPECT_GT(Model(*view)->rowCount(), 0);

    // A merged window's copy of the shown report keeps its class.
    std::unique_ptr<CVantrelQueryDefinition> copy(CopyReportDefinition(view->GetDefinition(), true));
    EXPECT_NE(dynamic_cast<CZYVDataDefinition*>(copy.get()), nullptr);
}
