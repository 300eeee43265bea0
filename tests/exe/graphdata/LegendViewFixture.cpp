#include "LegendViewFixture.h"

#include "CRuntimeClass.h"
#include "ResourceLibrary.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

LegendGraph::~LegendGraph()
{
    if (view && view->GetSafeHwnd())
        view->DestroyWindow();
    if (report)
        report->m_pGraphDefinition = nullptr;
}

void LegendViewFixture::SetUpTestSuite()
{
    QString error;
    ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
        << error.toStdString();
}

void LegendViewFixture::TearDownTestSuite()
{
    resources::UnloadResourceLibrary();
}

void LegendViewFixture::SetUp()
{
    ASSERT_TRUE(m_window.Create(nullptr, "graph", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
}

void LegendViewFixture::ClearWindow()
{
    for (CWnd* legend : m_window.m_legends)
    {
        legend->DestroyWindow();
        delete legend;
    }
    m_window.m_legends.clear();
    m_window.m_views.clear();
}

void LegendViewFixture::TearDown()
{
    ClearWindow();
    m_graphs.clear();
    m_window.DestroyWindow();
}

namespace
{
CGraphField Field(const CString& name, const CString& description, const CString& colour)
{
    CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, description);
    field.m_strColor = colour;
    field.m_bHasData = 1;
    return field;
}
} // namespace

std::unique_ptr<LegendGraph> LegendViewFixture::MakeGraph(const CString& type)
{
    auto g = std::make_unique<LegendGraph>();
    g->report = std::make_unique<CVantrelQueryDefinition>("SYS1", "", "", "");
    g->report->SetSQL("SELECT INTNUM, DTETIM, SYSPTU, SYSIFUS, JOBCNT FROM QGPL/QAPMSYS ORDER BY INTNUM");
    g->report->m_iComponentType = 5;
    for (const auto& [name, caption] : std::vector<std::pair<const char*, const char*>>{
             {"INTNUM", "Interval number"},
             {"DTETIM", "Interval end"},
             {"SYSPTU", "CPU utilisation"},
             {"SYSIFUS", "Interactive CPU"},
             {"JOBCNT", "Jobs"}})
        g->report->AddFieldDef(CFieldDefCriteria(name, caption));
    CFieldDefCriteria hidden("SECRET", "Hidden column");
    hidden.m_bHidden = 1;
    g->report->AddFieldDef(hidden);

    g->graph = std::make_unique<CVantrelGraphDefinition>();
    CVantrelGraphDefinition& graph = *g->graph;
    graph.m_lGraphID = 1;
    graph.m_strGraphDesc = "CPU by interval";
    graph.m_strGraphType = type;
    graph.m_iGraphType = CVantrelGraphDefinition::GraphTypeIndex(type);
    graph.m_vecXFields = {Field("DTETIM", "Interval end", "")};
    graph.m_vecY1Fields = {Field("SYSPTU", "CPU utilisation", "0,128,0"), Field("SYSIFUS", "Interactive CPU", "0,0,255")};
    graph.m_vecFlyoverFields = {Field("INTNUM", "Interval number", "")};
    g->report->SetGraphDefinition(g->graph.get());
    return g;
}

void LegendViewFixture::AddFilter(CVantrelQueryDefinition& report, const CString& column, const CString& op,
                                  const CString& value)
{
    CFilterCriteria filter;
    filter.m_strFieldName = column;
    filter.m_strOperator = op;
    filter.m_strValue = value;
    report.AddFilter(filter);
}

LegendTestGraphView* LegendViewFixture::AddView(LegendGraph& graph)
{
    graph.view = std::make_unique<LegendTestGraphView>(graph.report.get());
    const int index = static_cast<int>(m_window.m_views.size());
    EXPECT_TRUE(graph.view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_window, 100 + index));
    m_window.m_views.push_back(graph.view.get());
    return graph.view.get();
}

CVantrelLegendView* LegendViewFixture::AddLegend()
{
    auto* legend = dynamic_cast<CVantrelLegendView*>(CRuntimeClass::CreateObject("CVantrelLegendView"));
    EXPECT_NE(legend, nullptr);
    if (!legend)
        return nullptr;
    const int index = static_cast<int>(m_window.m_legends.size());
    m_window.m_legends.push_back(legend);
    EXPECT_TRUE(legend->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(400, 0, 800, 640), &m_window, 200 + index));
    legend->OnInitialUpdate();
    // Without a main frame the legend starts on "None" and rebuilds its graphs once; the
    // cases count from here.
    for (const auto& graph : m_graphs)
        if (graph->view)
            graph->view->m_iRebuilds = graph->view->m_iRedraws = 0;
    return legend;
}

QImage LegendViewFixture::Paint(CVantrelLegendView* legend)
{
    const QImage image = legend->GetWidget()->grab().toImage();
    // The scroll sizes follow the paint.
    QCoreApplication::processEvents();
    return image;
}

int LegendViewFixture::LineTop(CVantrelLegendView* legend, const CString& text)
{
    for (int i = 0; i < legend->GetRowTextCount(); ++i)
        if (legend->GetRowText(i) == text)
            return i * legend->m_cyRow;
    ADD_FAILURE() << "no line " << text.ToStdString();
    return -1;
}
