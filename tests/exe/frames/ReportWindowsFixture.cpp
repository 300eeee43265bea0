// The run-time classes of the report window tests' windows and views.
#include "ReportWindowsFixture.h"

namespace reportwindows
{
bool s_bReportTestRefuseWindows = false;

IMPLEMENT_DYNCREATE(ReportTestListView, CVirtualListView)
IMPLEMENT_DYNAMIC(ReportTestQuexilDefinition, CVantrelQueryDefinition)
IMPLEMENT_DYNAMIC(ReportTestTmpStgDefinition, CVantrelQueryDefinition)
IMPLEMENT_DYNCREATE(ReportTestEditorView, CView)
IMPLEMENT_DYNCREATE(ReportTestTableView, CView)
IMPLEMENT_DYNCREATE(ReportTestGraphView, CView)
IMPLEMENT_DYNCREATE(ReportTestLegendView, CView)
IMPLEMENT_DYNCREATE(ReportTestGraphDataView, CView)
} // namespace reportwindows
