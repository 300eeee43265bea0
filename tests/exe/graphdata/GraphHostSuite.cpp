#include "GraphHostSuite.h"

#include "GraphDefinitions.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <set>

namespace
{
std::set<CString>& MadeTables()
{
    static std::set<CString> tables;
    return tables;
}

std::vector<CGraphField> Fields(const CString& names)
{
    std::vector<CGraphField> fields;
    CString rest = names;
    while (!rest.IsEmpty())
    {
        const int comma = rest.Find(",");
        CString name = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        name.Trim();
        CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, "Desc " + name);
        field.m_strColor = "200,100,50";
        fields.push_back(field);
    }
    return fields;
}
} // namespace

GraphHostSuite::Graph::~Graph()
{
    manager.reset();
    if (report)
        report->m_pGraphDefinition = nullptr;
}

void GraphHostSuite::SetUpTestSuite()
{
    HostSimFixture::Options options;
    options.demoSeed = 1;
    StartHost(options);
}

void GraphHostSuite::SetUp()
{
    HostSqlSuite::SetUp();
    SetGraphDisplayFactory(&m_factory);
    EnsureTable("GDIGITS", {"CREATE TABLE QGPL/GDIGITS (D INTEGER)",
                            "INSERT INTO QGPL/GDIGITS VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)"});
}

void GraphHostSuite::TearDown()
{
    SetGraphDisplayFactory(nullptr);
    HostSqlSuite::TearDown();
}

GraphHostSuite::CatalogueGraph GraphHostSuite::Catalogue(const CString& code, int report, int graph)
{
    CSqlDataManagerFactory::Install();
    LookupRows sql;
    LookupRows fields;
    CatalogueGraph out;
    const CString source = "LOCAL_VANTREL_" + code;
    if (!CReportCatalog::RunCatalogQuery(
            source, "SELECT SQLSTMT FROM QAZKMSQL WHERE SREFNO = " + IntToString(report) + " AND SIDCOMP = '" + code + "' AND SQRYCAT = 'SUM'",
            10, sql) ||
        !CReportCatalog::RunCatalogQuery(source,
                                         "SELECT XFIELDS, Y1FIELDS, GRAPHTYPE FROM QAZKMGPH WHERE GRAPHID = " +
                                             IntToString(graph) + " AND SIDCOMP = '" + code + "' AND SQRYCAT = 'SUM'",
                                         10, fields) ||
        sql.rows.size() != 1 || fields.rows.size() != 1)
        return out;
    out.sql = sql.Value(0, "SQLSTMT");
    out.x = fields.Value(0, "XFIELDS");
    out.y1 = fields.Value(0, "Y1FIELDS");
    out.type = fields.Value(0, "GRAPHTYPE");
    return out;
}

bool GraphHostSuite::Exec(const CString& sql)
{
    CVantrelQueryDefinition definition(kSystem, "", "", "");
    definition.SetSQL(sql);
    CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    const BOOL ran = manager.ExecuteSQLStatement(sql, TRUE);
    EXPECT_TRUE(ran) << sql.ToStdString() << ": " << manager.GetMessageLog().ToStdString();
    return ran != FALSE;
}

std::vector<std::vector<CString>> GraphHostSuite::Rows(const CString& sql)
{
    CVantrelQueryDefinition definition(kSystem, "", "", "");
    definition.SetSQL(sql);
    CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
    std::vector<std::vector<CString>> rows;
    if (!manager.RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1))
    {
        ADD_FAILURE() << sql.ToStdString() << ": " << manager.GetMessageLog().ToStdString();
        return rows;
    }
    for (long row = 0; row < manager.GetRecordCount(); ++row)
    {
        std::vector<CString>& cells = rows.emplace_back();
        for (int column = 0; column < manager.m_iColumnCount; ++column)
            cells.push_back(manager.GetCachedValue(row, column).Trim());
    }
    return rows;
}

bool GraphHostSuite::EnsureTable(const CString& name, const std::vector<CString>& statements)
{
    if (MadeTables().count(name))
        return true;
    for (const CString& statement : statements)
        if (!Exec(statement))
            return false;
    MadeTables().insert(name);
    return true;
}

std::unique_ptr<GraphHostSuite::Graph> GraphHostSuite::Open(const CString& sql, const CString& type, const CString& x,
                                                            const CString& y1, const CString& y2, int barsPerPage,
                                                            std::function<void(CVantrelGraphDefinition&)> shape,
                                                            int numberOfRows)
{
    auto g = std::make_unique<Graph>();
    g->report = m_makeReport ? m_makeReport() : std::make_unique<CVantrelQueryDefinition>(kSystem, "", "", "");
    g->report->SetSQL(sql);
    if (numberOfRows > 0)
        g->report->SetNumberOfRows(numberOfRows);
    g->report->m_iComponentType = m_iComponentType;
    g->graph = std::make_unique<CVantrelGraphDefinition>();
    CVantrelGraphDefinition& graph = *g->graph;
    graph.m_strGraphType = type;
    graph.m_iGraphType = CVantrelGraphDefinition::GraphTypeIndex(type);
    graph.m_vecXFields = Fields(x);
    graph.m_strXFieldName = x;
    graph.m_vecY1Fields = Fields(y1);
    graph.m_vecY2Fields = Fields(y2);
    graph.m_iBarsPerPage = barsPerPage;
    if (shape)
        shape(graph);
    g->report->SetGraphDefinition(g->graph.get());
    g->manager = std::make_unique<CVantrelGraphNewDataManager>(g->report.get(), m_window.get(), 0, CString(), FALSE,
                                                               FALSE, nullptr, nullptr, TRUE, 0);
    g->view = std::make_unique<TestGraphViewHost>(g->report.get(), m_window.get());
    g->manager->Initialize();
    if (!graph.m_bFlattened)
        g->manager->CalculateFlattenedPositions();
    return g;
}
