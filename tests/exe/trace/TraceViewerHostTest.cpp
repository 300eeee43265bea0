// A trace collection's catalogue report opened in the real main window's data viewer over
// the demo host: the collection folder from the host's list gives the trace definition,
// the table's rows come through the trace data manager, and the row menu, opened by a real
// right click, offers the trace definition's "Properties" entries.
#include "ReportWindowHostSuite.h"

#include "CodeLookups.h"
#include "FolderLinks.h"
#include "FolderVantrelReport.h"
#include "ListCtrlView.h"
#include "PexCollection.h"
#include "PexDataDefinition.h"
#include "PexDataManager.h"
#include "ReportCatalog.h"
#include "ReportWindowClasses.h"
#include "SystemCache.h"
#include "Trace.h"
#include "TraceResourceIds.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelSQLChildWnd.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QAction>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
class TraceViewerHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        // As the program's start installs them.
        InstallFolderReportLinks();
        InstallTrace();
    }
    void TearDown() override
    {
        FolderReportLinks() = CFolderReportLinks();
        ReportWindowHostSuite::TearDown();
    }
};
} // namespace

TEST_F(TraceViewerHostTest, ATraceReportOpensWithTheHostsRowsThroughTheTraceManager)
{
    LookupRows listed;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "CALL QZKMGUI/QZKMGVGRI9('PEXLAB', 100, 0, 'MBRNAME')", {}, 100,
                                            m_window.get(), listed));
    size_t row = listed.rows.size();
    for (size_t i = 0; i < listed.rows.size(); ++i)
        if (CString(listed.Value(i, "MBRNAME")).Trim() == "TRACE1")
            row = i;
    ASSERT_LT(row, listed.rows.size());
    CPexCollection collection(nullptr, "TRACE1", "PEXLAB", kSystem);
    collection.SetOwnerWindow(m_window.get());
    collection.SetConnection(kSystem, 0, kSystem);
    collection.LoadRunInfo([&listed, row](const char* column) { return listed.Value(row, column); });
    collection.RefreshStatusFlags(collection.m_strFlagsText);

    CReportCatalogFilter filter;
    filter.m_strComponentCode = "GV";
    filter.m_strCategory = "SUM";
    filter.m_strRelease = collection.GetRelease();
    filter.m_strReportID = "3";
    const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
    ASSERT_FALSE(entries->empty());
    CReportCatalogEntry entry = *entries->front();
    CFolderVantrelReport report(&collection, &entry);
    std::unique_ptr<CVantrelQueryDefinition> made(report.CreateDefinition());
    auto* definition = dynamic_cast<CPexDataDefinition*>(made.get());
    ASSERT_NE(definition, nullptr) << "a trace collection's report has the trace definition";
    EXPECT_EQ(definition->m_colData.m_strCollectionName, "TRACE1");
    EXPECT_EQ(definition->m_colData.m_strCollectionVRM, "750");
    definition->m_strSystemName = kSystem;

    CMainFrameLink* frame = m_window->GetDataViewerForReport(kSystem, 0, CString(), "PEXLAB", "TRACE1", 1);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(PostOpenReportWindow(frame->GetWindowHandle(), m_window->GetSafeHwnd(), made.get()));
    made.release();
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(frame);
    ASSERT_NE(viewer, nullptr);
    CVantrelSQLChildWnd* window = LoadedWindow(*viewer);
    ASSERT_NE(window, nullptr) << viewer->m_strNotice.ToStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* manager = dynamic_cast<CPexDataManager*>(view->GetManager());
    ASSERT_NE(manager, nullptr) << "the rows come through the trace data manager";
    EXPECT_EQ(manager->m_strLibraryName, "PEXLAB");
    EXPECT_EQ(manager->m_strMemberName, "TRACE1");
    // Four event types of three subtypes each, as the trace recorded them.
    QAbstractItemModel* model = Model(*view);
    ASSERT_EQ(model->rowCount(), 12);
    EXPECT_EQ(model->data(model->index(0, 0)).toString().trimmed(), "1");
    EXPECT_EQ(model->data(model->index(0, 2)).toString().trimmed(), "250");

    // The row menu, by a real right click, offers the trace definition's properties.
    std::vector<unsigned> ids;
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    ChooseFromRowMenu(*table, "Properties", [](QAction* action) { return action->text() == "Report SQL"; }, &ids);
    for (unsigned id : {ID_PEX_PROPERTIES_REPORT_SQL, ID_PEX_PROPERTIES_COLLECTION, ID_PEX_PROPERTIES_ODBC})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}
