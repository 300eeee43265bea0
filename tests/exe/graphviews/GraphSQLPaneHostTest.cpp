// The SQL editor above a graph in the program's own graph window, on the demo host: a
// statement the host refuses shows it.
#include "ReportWindowHostSuite.h"

#include "AppWndTestSupport.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "GraphWindowViews.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ReportWindowClasses.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSRGraphView.h"

#include <gtest/gtest.h>

namespace
{
class GraphSQLPaneHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        // As the program's start installs them.
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
    }
    void TearDown() override
    {
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            frame->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
            {
                if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                    if (auto* view = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)))
                        PumpUntil([view] { return !view->IsSQLRunning(); }, 60000);
                child->DestroyWindow();
            }
        }
        ReportWindowHostSuite::TearDown();
    }
    static int EditorHeight(CVantrelGraphWnd& window)
    {
        int current = 0;
        int minimum = 0;
        window.m_wndMainSplitter.GetRowInfo(0, current, minimum);
        return current;
    }
};
} // namespace

TEST_F(GraphSQLPaneHostTest, ARefusedStatementShowsTheSQLEditorAboveTheGraph)
{
    CVantrelDataViewerFrm* frame = HandOver("2", 0,
                                            [this](CVantrelQueryDefinition& d)
                                            {
                                                CReportCatalogFilter filter = d.GetReportCatalogFilter();
                                                filter.m_strCategory = "SUM";
                                                const CReportCatalogListPtr list = CReportCatalog::GetGraphCatalog(filter);
                                                const CReportCatalogEntry* entry =
                                                    CReportCatalog::FindReportCatalogEntryByGraph("1", list.get(), "");
                                                ASSERT_NE(entry, nullptr);
                                                d.SetReportRecord(entry);
                                                d.m_bGraphMode = true;
                                                ASSERT_TRUE(d.LoadGraphDefinition(m_window.get(), &d.m_ReportRecord));
                                                d.SetSQL("SELECT NOSUCHCOLUMN FROM QGPL/NOSUCHFILE");
                                                d.SetParameterizedSQL(d.m_strSQL);
                                            });
    ASSERT_NE(frame, nullptr);
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            frame->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* found = dynamic_cast<CVantrelGraphWnd*>(child))
                    window = found;
            view = window ? dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)) : nullptr;
            // The editor is shown by the run's end message, which can come after the cancel.
            return view && view->GetDataManager() && !view->IsSQLRunning() && view->GetDataManager()->IsCanceled() &&
                   !window->IsSQLEditorHidden();
        },
        60000))
        << Logged().right(2000).toStdString();
    EXPECT_FALSE(window->IsSQLEditorHidden()) << "the refused statement is shown for mending";
    EXPECT_EQ(EditorHeight(*window), 100);
    EXPECT_TRUE(view->m_bShowSQLPane);
}
