#pragma once
// Graph data managers over tables made on a demo host, with the test view host, its
// legend and the recording display factory.
#include "GraphTestDoubles.h"
#include "HostTestSupport.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"

#include <functional>
#include <memory>
#include <vector>

class GraphHostSuite : public HostSqlSuite
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    struct Graph
    {
        std::unique_ptr<CVantrelQueryDefinition> report;
        std::unique_ptr<CVantrelGraphDefinition> graph;
        std::unique_ptr<CVantrelGraphNewDataManager> manager;
        std::unique_ptr<TestGraphViewHost> view;
        ~Graph();
    };
    // The report runs and its bars are counted; fields are comma-separated names. A number of
    // rows above 0 is the count the report is given in advance.
    std::unique_ptr<Graph> Open(const CString& sql, const CString& type, const CString& x, const CString& y1,
                                const CString& y2 = CString(), int barsPerPage = -1,
                                std::function<void(CVantrelGraphDefinition&)> shape = nullptr, int numberOfRows = 0);
    struct CatalogueGraph
    {
        CString sql, x, y1, type;
    };
    // The statement of a summary report of the component's catalogue and the fields of its graph.
    static CatalogueGraph Catalogue(const CString& code, int report, int graph);
    // Runs a statement that returns no rows.
    bool Exec(const CString& sql);
    // Every row of a query as its cells' texts.
    std::vector<std::vector<CString>> Rows(const CString& sql);
    // Tables of the suite: QGPL/GDIGITS (0..9) and the ones the tests make once.
    bool EnsureTable(const CString& name, const std::vector<CString>& statements);

    RecordingDisplayFactory m_factory;
    // The component type of the reports Open makes (5, system collections), and the class
    // it makes them in when set.
    int m_iComponentType = 5;
    std::function<std::unique_ptr<CVantrelQueryDefinition>()> m_makeReport;
};
