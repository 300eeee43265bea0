// The catalogue's graphs that mark more than values, over the demo's collections: the
// situations the analysis planted behind the bars, the wait buckets as dynamic F-columns,
// and the breaks between collections graphed one after another.
#include "GraphHostSuite.h"

#include "CodeLookups.h"
#include "GraphPalettes.h"
#include "ReportCatalog.h"
#include "ReportDefinitionServices.h"
#include "SituationCatalog.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace
{
class GraphCatalogueGraphsHostTest : public GraphHostSuite
{
protected:
    // An alias in QGPL of one collector file's member, short enough for a host name.
    static CString Alias(const CString& member, const CString& file)
    {
        const size_t hash = std::hash<std::string>{}((member + "/" + file).ToStdString()) % 1000000000u;
        return "QGPL/X" + PadLeftZeros(IntToString(static_cast<int>(hash)), 9);
    }
    // The statement over aliases of the collection's members in QGPL, as the report's QTEMP
    // aliases are, and over the collection's analysis table.
    CString OverCollection(CString sql, const CString& library, const CString& member,
                           const std::vector<CString>& files)
    {
        for (const CString& file : files)
        {
            const CString alias = Alias(member, file);
            EXPECT_TRUE(EnsureTable(alias, {"CREATE ALIAS " + alias + " FOR " + library + "/" + file + "(" + member +
                                            ")"}));
            sql.Replace("QTEMP/" + file + "_<<LIBNAME>>_<<MBRNAME>>", alias);
        }
        sql.Replace("<<LIBNAME>>/", library + "/");
        sql.Replace("<<MBRNAME>>", member);
        return sql;
    }
    // The collection of the library that the demo planted situations into.
    CString AnalysedMember(const CString& library, const CString& prefix)
    {
        for (const auto& row : Rows("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = '" + library +
                                    "' AND TABLE_NAME LIKE '" + prefix + "%' ORDER BY 1"))
        {
            const auto count = Rows("SELECT COUNT(*) FROM " + library + "/" + row[0]);
            if (count.size() == 1 && TextToInt(count[0][0]) > 0)
                return row[0].Mid(prefix.GetLength());
        }
        return CString();
    }
};
} // namespace

TEST_F(GraphCatalogueGraphsHostTest, SituationGraphsMapThePlantedSituationsAtTheirIntervalEnds)
{
    ASSERT_FALSE(LoadSituations().empty());
    struct Case
    {
        const char* code;
        int componentType, report, graph;
        const char* library;
        const char* analysis;
        std::vector<CString> files;
        // The planted intervals' ends and situations, over the aliases.
        const char* planted;
    };
    for (const Case& c :
         {Case{"VK", 1, 67, 9, "VKDATA1", "QAZKMVKANL_DTL_", {"QAPYVKINTI", "QAPYVKSTS"},
               "SELECT DISTINCT I.INTEND, D.ID FROM <<ANALYSIS>> D JOIN <<INTI>> I ON I.INTERVAL = D.INTERVAL"},
          Case{"CS", 5, 50, 28, "QPFRDATA", "QAZKMCSANL_", {"QAPMSYSTEM"},
               "SELECT DISTINCT '20' CONCAT SUBSTR(A.DTETIM, 1, 2) CONCAT '-' CONCAT SUBSTR(A.DTETIM, 3, 2) CONCAT '-' "
               "CONCAT SUBSTR(A.DTETIM, 5, 2) CONCAT '-' CONCAT SUBSTR(A.DTETIM, 7, 2) CONCAT '.' CONCAT "
               "SUBSTR(A.DTETIM, 9, 2) CONCAT '.' CONCAT SUBSTR(A.DTETIM, 11, 2) CONCAT '.000000', D.ID FROM "
               "<<ANALYSIS>> D JOIN <<STEM>> A ON A.INTNUM = D.INTERVAL"}})
    {
        SCOPED_TRACE(c.code);
        const CatalogueGraph catalogue = Catalogue(c.code, c.report, c.graph);
        ASSERT_FALSE(catalogue.sql.IsEmpty());
        const CString member = AnalysedMember(c.library, c.analysis);
        ASSERT_FALSE(member.IsEmpty()) << "the demo analysed a collection of " << c.library;
        const CString sql = OverCollection(catalogue.sql, c.library, member, c.files);

        // The situations the analysis planted, by interval end.
        CString planted = c.planted;
        planted.Replace("<<ANALYSIS>>", CString(c.library) + "/" + c.analysis + member);
        planted.Replace("<<INTI>>", Alias(member, "QAPYVKINTI"));
        planted.Replace("<<STEM>>", Alias(member, "QAPMSYSTEM"));
        std::map<CString, std::set<CString>> expected;
        for (const auto& row : Rows(planted))
            expected[row[0]].insert(row[1]);
        ASSERT_GE(expected.size(), 2u);
        LookupRows catalogued;
        ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_" + CString(c.code),
                                                    "SELECT ID, NAME, COLOR FROM SITUATIONS", 100, catalogued));
        std::map<CString, std::pair<CString, CString>> names;
        for (size_t row = 0; row < catalogued.rows.size(); ++row)
            names[catalogued.Value(row, "ID").Trim()] = {catalogued.Value(row, "NAME"),
                                                         catalogued.Value(row, "COLOR")};

        m_iComponentType = c.componentType;
        auto g = Open(sql, catalogue.type, catalogue.x, catalogue.y1, "", 10000);
        ASSERT_GT(g->manager->GetBarCount(), 20) << g->manager->GetMessageLog().ToStdString();
        ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1)) << g->manager->m_strBuildError.ToStdString();
        size_t found = 0;
        for (int bar = 1; bar <= g->manager->GetPageBarCount(); ++bar)
        {
            const CString end = g->manager->GetFieldText(bar, "INTENDSTR").Trim();
            CSituationRecord record;
            const auto want = expected.find(end);
            if (want == expected.end())
            {
                EXPECT_FALSE(g->manager->GetSituation(end, record)) << end.ToStdString();
                continue;
            }
            ++found;
            ASSERT_TRUE(g->manager->GetSituation(end, record)) << end.ToStdString();
            if (want->second.size() == 1)
            {
                const CString id = *want->second.begin();
                EXPECT_EQ(record.m_strID, c.code + id);
                EXPECT_EQ(record.m_strName, names[id].first);
                EXPECT_EQ(record.m_strColor, names[id].second);
            }
            else
            {
                // An interval in several situations: red, with each of them flagged.
                EXPECT_EQ(record.m_strID, CString(c.code) + "X");
                EXPECT_EQ(record.m_strColor, "255,0,0");
                EXPECT_EQ(std::set<CString>(record.m_vecFlaggedIDs.begin(), record.m_vecFlaggedIDs.end()),
                          want->second);
            }
        }
        EXPECT_EQ(found, expected.size()) << "every planted interval is a bar of the page";
    }
    m_iComponentType = 5;
}

TEST_F(GraphCatalogueGraphsHostTest, TheWaitBucketGraphKeepsTheWaitColumnsInTheHugePalettesColours)
{
    const CatalogueGraph catalogue = Catalogue("VK", 68, 10);
    ASSERT_EQ(catalogue.y1, "<<FNNN_wait>>");
    const CString member = AnalysedMember("VKDATA1", "QAZKMVKANL_DTL_");
    ASSERT_FALSE(member.IsEmpty());
    const CString sql = OverCollection(catalogue.sql, "VKDATA1", member, {"QAPYVKSTS"});
    m_iComponentType = 1;
    auto g = Open(sql, catalogue.type, catalogue.x, catalogue.y1, "", 10000);
    m_iComponentType = 5;
    ResetPaletteRotation();
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1)) << g->manager->m_strBuildError.ToStdString();
    const std::vector<CGraphField>& fields = g->graph->m_vecY1Fields;
    // F2 is the dispatched processor time, no wait; F3 to F8 are waits.
    ASSERT_EQ(fields.size(), 6u);
    ResetPaletteRotation();
    for (size_t i = 0; i < fields.size(); ++i)
    {
        EXPECT_EQ(fields[i].m_strName, "F" + IntToString(static_cast<int>(i) + 3));
        EXPECT_GE(fields[i].m_strDesc.Find("wait"), 0) << fields[i].m_strDesc.ToStdString();
        CString color;
        ASSERT_TRUE(NextPaletteColor("HUGE", color));
        EXPECT_EQ(fields[i].m_strColor, color) << i;
    }
    // Bar 2 is the first interval: its queuing wait is the interval's sum in seconds.
    const CString waits = Alias(member, "QAPYVKSTS");
    const auto first = Rows("SELECT SUM(QTIME02) FROM " + waits + " WHERE INTERVAL = (SELECT MIN(INTERVAL) FROM " +
                            waits + ")");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(g->manager->GetY1Value(0, 2), TextToDouble(first[0][0]) / 1e6, 1e-9);
    EXPECT_EQ(g->manager->GetY1Value(0, 1), 0.0) << "the row of names reads as no value";
}

TEST_F(GraphCatalogueGraphsHostTest, CollectionsInARowBreakWhereTheNextCollectionStarts)
{
    InstallReportDefinitions();
    const CatalogueGraph catalogue = Catalogue("CS", 51, 29);
    ASSERT_FALSE(catalogue.sql.IsEmpty());
    const auto members =
        Rows("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QPFRDATA' AND TABLE_NAME = "
             "'QAPMSYSTEM' ORDER BY 1 FETCH FIRST 2 ROWS ONLY");
    ASSERT_EQ(members.size(), 2u);
    // The report's blocks expanded once per chosen collection, as the report runs them.
    CVantrelQueryDefinition d(kSystem, "QPFRDATA", "", members[0][0]);
    d.m_iComponentType = 5;
    d.m_strLibraryName = d.m_strCollectionLib = "QPFRDATA";
    d.m_strMemberName = d.m_strCollectionName = members[0][0];
    const std::vector<CString> collections = {"QPFRDATA/" + members[0][0], "QPFRDATA/" + members[1][0]};
    d.SetCollectionList(&collections);
    d.SetSQL(catalogue.sql);
    ASSERT_TRUE(d.PrepareDefinition());
    CString sql = d.m_strSQL;
    for (const auto& member : members)
    {
        const CString alias = Alias(member[0], "QAPMSYSTEM");
        ASSERT_TRUE(EnsureTable(alias, {"CREATE ALIAS " + alias + " FOR QPFRDATA/QAPMSYSTEM(" + member[0] + ")"}));
        ASSERT_GE(sql.Replace("QTEMP/QAPMSYSTEM_QPFRDATA_" + member[0], alias), 1) << sql.ToStdString();
    }
    const auto firstCount = Rows("SELECT COUNT(*) FROM " + Alias(members[0][0], "QAPMSYSTEM"));
    ASSERT_EQ(firstCount.size(), 1u);
    const int first = TextToInt(firstCount[0][0]);

    auto g = Open(sql, catalogue.type, catalogue.x, catalogue.y1, "", 10000);
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1)) << g->manager->m_strBuildError.ToStdString();
    ASSERT_GT(g->manager->GetPageBarCount(), first);
    std::vector<int> marked;
    for (int bar = 1; bar <= g->manager->GetPageBarCount(); ++bar)
        if (g->manager->IsXValueMarked(bar))
            marked.push_back(bar);
    EXPECT_EQ(marked, std::vector<int>{first + 1}) << "one break, at the second collection's first interval";
    EXPECT_EQ(g->manager->GetFieldText(first + 1, "MBRNAME").Trim(), members[1][0]);

    // Drawn: one line over both collections, the second's first interval at its own value.
    g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
    CGraphDisplayBase* display = g->view->m_pPrimary;
    ASSERT_NE(display, nullptr);
    const int bars = g->manager->GetPageBarCount();
    EXPECT_DOUBLE_EQ(g->view->m_graph.GetValue(first, 0), g->manager->GetY1Value(0, first + 1));
    EXPECT_DOUBLE_EQ(g->view->m_graph.GetValue(bars - 1, 0), g->manager->GetY1Value(0, bars));
    const QImage image = g->view->Draw();
    const CRect plot = display->GetPlotRect();
    ASSERT_GT(plot.Width(), 200);
    SRGraphStyle* style = g->view->m_graph.GetGroupStyle(0);
    ASSERT_NE(style, nullptr);
    const COLORREF line = style->GetFrameColor();
    const QRgb colour = qRgb(GetRValue(line), GetGValue(line), GetBValue(line));
    // The share of the plot's columns between two x positions that hold the line's colour.
    auto covered = [&](int from, int to)
    {
        int columns = 0;
        for (int x = from; x < to; ++x)
            for (int y = plot.top + 1; y < plot.bottom; ++y)
                if (image.pixel(x, y) == colour)
                {
                    ++columns;
                    break;
                }
        return columns / static_cast<double>(std::max(1, to - from));
    };
    const int split = plot.left + plot.Width() * first / bars;
    EXPECT_GT(covered(plot.left + 2, split - 2), 0.5) << "the first collection's intervals";
    EXPECT_GT(covered(split + 2, plot.right - 2), 0.5) << "the second collection's intervals";
}
