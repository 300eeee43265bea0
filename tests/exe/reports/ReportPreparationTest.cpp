// Preparing report statements: parameters, the checks on outside values, the filter and
// sort wrappers, the clause analysis, retargeting and the saved text form.
#include "ASPSelection.h"
#include "AppLog.h"
#include "Globals.h"
#include "GraphField.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "ReportDefinitionLink.h"
#include "ReportDefinitionServices.h"
#include "ReportTitles.h"
#include "ReportTokens.h"
#include "SortCriteria.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

namespace
{
class ReportPreparationTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallReportDefinitions(); }
    void TearDown() override { SetReportDefinitionLink(nullptr); }

    // A system-collection definition of one collection with the template.
    static std::unique_ptr<CVantrelQueryDefinition> Definition(const CString& sql)
    {
        auto d = std::make_unique<CVantrelQueryDefinition>();
        d->m_iComponentType = 5;
        d->m_strLibraryName = d->m_strCollectionLib = "PERFLIB";
        d->m_strCollectionName = d->m_strMemberName = "Q123";
        d->m_strCollectionStart = "2024-03-05-00.00.00.000000";
        d->m_strCollectionEnd = "2024-03-05-23.45.00.000000";
        d->m_strDuration = "900";
        d->SetSQL(sql);
        return d;
    }
};

struct GoldenCase
{
    const char* name;
    CString sql;
    std::function<void(CVantrelQueryDefinition&)> state;
    CString expected;
    std::map<CString, CString> remembered; // a subset of the remembered values
};

TEST_F(ReportPreparationTest, TemplatesAndStatesGiveTheGoldenStatements)
{
    const std::vector<GoldenCase> cases = {
        {"one collection",
         "SELECT * FROM <<LIBNAME>>/QAPMCONF WHERE X = '<<MBRNAME>>'",
         [](CVantrelQueryDefinition&) {},
         "SELECT * FROM PERFLIB/QAPMCONF WHERE X = 'Q123'",
         {{"<<LIBNAME>>", "PERFLIB"}, {"<<MBRNAME>>", "Q123"}}},
        {"three collections with releases, one without library",
         "SELECT A FROM (<<UNIONSTART>>SELECT A FROM <<LIBNAME>>/QAPMJOBL WHERE M = '<<MBRNAME>>'<<UNIONEND>>) X",
         [](CVantrelQueryDefinition& d) {
             d.m_vecOfCollections = {"L1/C1(730)", "L2/C2", "C3"};
         },
         "SELECT A FROM (SELECT A FROM L1/QAPMJOBL WHERE M = 'C1' UNION ALL SELECT A FROM L2/QAPMJOBL WHERE M = 'C2' "
         "UNION ALL SELECT A FROM PERFLIB/QAPMJOBL WHERE M = 'C3') X",
         {}},
        {"ranking report without a range",
         "SELECT * FROM <<LIBNAME>>/QAPMSYSTEM WHERE INTENDSTR >= '<<MINDTETIM>>' AND INTENDSTR <= '<<MAXDTETIM>>' "
         "ORDER BY 1",
         [](CVantrelQueryDefinition& d)
         {
             d.m_ReportRecord.m_strReportRankings = "1";
             d.m_strCollectionStart.Empty();
         },
         "SELECT * FROM PERFLIB/QAPMSYSTEM WHERE 1=1  ORDER BY 1",
         {{"<<MINDTETIM>>", ""}}},
        {"remembered range wins",
         "SELECT * FROM T WHERE I >= '<<MINDTETIM>>' AND I <= '<<MAXDTETIM>>'",
         [](CVantrelQueryDefinition& d)
         { d.m_mapParameterizedSQLValues["<<MINDTETIM>>"] = "2024-03-05-10.00.00.000000"; },
         "SELECT * FROM T WHERE I >= '2024-03-05-10.00.00.000000' AND I <= '2024-03-05-23.45.00.000000'",
         {{"<<MINDTETIM>>", "2024-03-05-10.00.00.000000"}, {"<<MAXDTETIM>>", "2024-03-05-23.45.00.000000"}}},
        {"grouping 12 before AS JOBGRPTYPE",
         "SELECT 12 AS JOBGRPTYPE, <<GENJOBLEN>> AS L FROM T",
         [](CVantrelQueryDefinition& d) { d.m_iJobGroupType = 3; },
         "SELECT 12 AS JOBGRPTYPE, 6 AS L FROM T",
         {{"<<GENJOBLEN>>", "6"}, {"<<GENJOBSTART>>", "1"}}},
        {"grouping 3 with generic-job preferences changed",
         "SELECT <<GENJOBLEN>>, <<GENJOBSTART>> FROM T",
         [](CVantrelQueryDefinition& d)
         {
             d.m_iJobGroupType = 3;
             d.m_mapParameterizedSQLValues["<<GENJOBPARMSCHANGED>>"] = "1";
             d.m_mapParameterizedSQLValues["<<GENJOBLEN>>"] = "4";
             d.m_mapParameterizedSQLValues["<<GENJOBSTART>>"] = "2";
         },
         "SELECT 4, 2 FROM T",
         {{"<<GENJOBLEN>>", "4"}}},
        {"disk anchor",
         "SELECT <<DSKGRPTYPE>> AS DSKGRPTYPE, D FROM <<LIBNAME>>/QAPMDISK",
         nullptr,
         "SELECT -1 AS DSKGRPTYPE, D FROM PERFLIB/QAPMDISK",
         {}},
        {"alternate field list",
         "SELECT <<ALTFIELDLIST>> FROM T",
         [](CVantrelQueryDefinition& d)
         {
             d.m_ReportRecord.m_strAltFields = "7,8";
             d.m_ReportRecord.m_vecAltSQL = {{"8", "B", "X, Y, ", ""}, {"7", "A", "A, B, ", ""}};
         },
         "SELECT A, B FROM T",
         {{"<<ALTFIELDLIST>>", "A, B"}}},
        {"a graph's columns without a graph",
         "SELECT <<GRAPHFIELDS>> FROM (SELECT A, B FROM T) X",
         nullptr,
         "SELECT * FROM (SELECT A, B FROM T) X",
         {}},
        {"unfilled selection",
         "SELECT * FROM T WHERE <<JOB_SELECTION>> AND <<USR_SELECTIONN>>",
         nullptr,
         "SELECT * FROM T WHERE 1=1 AND 1=1",
         {}},
        {"remembered token no step fills",
         "SELECT * FROM T WHERE U = '<<JBUSER>>'",
         [](CVantrelQueryDefinition& d) { d.m_mapParameterizedSQLValues["<<JBUSER>>"] = "NIGHT'S"; },
         "SELECT * FROM T WHERE U = 'NIGHT''S'",
         {}},
    };
    for (const GoldenCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto d = Definition(c.sql);
        if (c.state)
            c.state(*d);
        EXPECT_TRUE(d->PrepareDefinition());
        EXPECT_EQ(d->m_strSQL, c.expected);
        for (const auto& [token, value] : c.remembered)
            EXPECT_EQ(d->GetParameterValue(token), value) << token.ToStdString();
        const CString once = d->m_strSQL;
        d->PrepareDefinition();
        EXPECT_EQ(d->m_strSQL, once) << "a second preparation changes nothing";
    }
}

TEST_F(ReportPreparationTest, GroupTypeWrittenBeforeTheAnchorBecomesTheCurrentOne)
{
    auto d = Definition("SELECT A, 12 AS JOBGRPTYPE FROM <<LIBNAME>>/T");
    d->m_iJobGroupType = 3;
    d->PrepareDefinition();
    EXPECT_EQ(d->m_iJobGroupType, 12);
    EXPECT_EQ(d->m_iDiskGroupType, 12);
    EXPECT_EQ(d->m_iParentJobGroupType, 3);

    auto dialog = Definition("SELECT A, 12 AS JOBGRPTYPE FROM <<LIBNAME>>/T");
    dialog->m_iJobGroupType = 3;
    dialog->m_iParentJobGroupType = 7;
    dialog->m_bChangingParameters = true;
    dialog->PrepareDefinition();
    EXPECT_EQ(dialog->m_iParentJobGroupType, 7) << "not while the change-parameters dialog is at work";
}

TEST_F(ReportPreparationTest, AGroupingTypeWithoutAnExpressionTakesTheDefaultAndIsLogged)
{
    const QString log = QString::fromLocal8Bit(std::getenv("VANTREL_TEST_ROOT")) + "/grouping.log";
    CVantrelLog::Close();
    g_strLogFilePath = CString(log);
    struct Case
    {
        int component; // 5 system collections, 1 job-wait collections
        int type;
        int expected;
        bool logged;
    };
    const Case cases[] = {
        {5, 9999, 0, true},   {5, std::numeric_limits<int>::max(), 0, true},
        {5, -1, 0, true},     {5, 0, 0, false},
        {5, 73, 73, false},   {5, 8, 0, true},
        {1, 8, 0, true},      {1, 5, 5, false},
        {5, 118, 118, false},
    };
    for (const Case& c : cases)
    {
        QFile::remove(log);
        auto d = Definition(
            "SELECT <<OBJNAME>> AS GRPNAME, COUNT(*) AS JOBROWS FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> "
            "QMI GROUP BY <<OBJNAME>> ORDER BY 2 DESC");
        d->m_iComponentType = c.component;
        d->m_iJobGroupType = c.type;
        d->PrepareDefinition();
        const std::string name = std::to_string(c.component) + "/" + std::to_string(c.type);
        EXPECT_EQ(d->m_iJobGroupType, c.expected) << name;
        EXPECT_EQ(d->m_strSQL.Find("SELECT  AS"), -1) << name << ": " << d->m_strSQL.ToStdString();
        EXPECT_EQ(d->m_strSQL.Find("GROUP BY  "), -1) << name;
        CVantrelLog::Close();
        QFile file(log);
        const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        EXPECT_EQ(text.contains(QString("Grouping type %1 has no expression").arg(c.type)), c.logged)
            << name << ": " << text.toStdString();
    }
    g_strLogFilePath.Empty();
}

TEST_F(ReportPreparationTest, SwitchToDiskGroupingClearsTheGroup)
{
    auto d = Definition("SELECT <<SELECTION>> FROM <<LIBNAME>>/QAPMDISK");
    d->m_strGroupName = "Pool";
    d->m_strGroupValue = "B, A";
    d->m_iLastGroupKind = 0;
    d->PrepareDefinition();
    EXPECT_EQ(d->m_strSQL, "SELECT '' FROM PERFLIB/QAPMDISK");
    EXPECT_EQ(d->m_iLastGroupKind, 1);

    auto job = Definition("SELECT <<SELECTION>> FROM T");
    job->m_strGroupValue = "B, A";
    job->PrepareDefinition();
    EXPECT_EQ(job->m_strSQL, "SELECT 'B, A' FROM T");
}

TEST_F(ReportPreparationTest, TimeRangeGroupingIsRaisedAndCapped)
{
    struct Case
    {
        const char* duration;
        int grouping;
        int expected;
    };
    for (const Case& c : {Case{"86400", 0, 17}, Case{"900", 0, 0}, Case{"900", 3, 11}, Case{"900", 25, 19}})
    {
        auto d = Definition("SELECT <<TIMERANGEX>> FROM T");
        d->m_strDuration = c.duration;
        d->m_iTimeRangeID = c.grouping;
        d->PrepareDefinition();
        EXPECT_EQ(d->m_iTimeRangeID, c.expected) << c.duration << " " << c.grouping;
    }
}

TEST_F(ReportPreparationTest, OutsideValuesAreCheckedByKindAndPlace)
{
    struct Case
    {
        const char* token;
        CString sql;
        CString value;
        CString expected; // "" when refused
    };
    const std::vector<Case> cases = {
        {"<<JBUSER>>", "SELECT * FROM T WHERE U = '<<JBUSER>>'", "NIGHT'S", "SELECT * FROM T WHERE U = 'NIGHT''S'"},
        {"<<JBUSER>>", "SELECT * FROM T WHERE U LIKE '%<<JBUSER>>%'", "O'NEIL",
         "SELECT * FROM T WHERE U LIKE '%O''NEIL%'"},
        {"<<LIBNAME>>", "SELECT * FROM <<LIBNAME>>/T", "Q1) OR (1=1", ""},
        {"<<LIBNAME>>", "SELECT * FROM <<LIBNAME>>/T", "PERF'LIB", ""},
        {"<<LIBNAME>>", "SELECT * FROM T WHERE L = '<<LIBNAME>>'", "PERF'LIB", "SELECT * FROM T WHERE L = 'PERF''LIB'"},
        {"<<MINDTETIM>>", "SELECT * FROM T WHERE I >= <<MINDTETIM>>", "1 OR 1=1", ""},
        {"<<RUN#>>", "SELECT <<RUN#>> FROM T", "12", "SELECT 12 FROM T"},
        {"<<RUN#>>", "SELECT <<RUN#>> FROM T", "12; DROP TABLE T", ""},
        {"<<OBJVALUEVALUE>>", "SELECT * FROM T WHERE J IN (<<OBJVALUEVALUE>>)", "1, 2",
         "SELECT * FROM T WHERE J IN (1, 2)"},
        {"<<OBJVALUEVALUE>>", "SELECT * FROM T WHERE J IN (<<OBJVALUEVALUE>>)", "1) OR (1=1", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value.ToStdString());
        auto d = Definition(c.sql);
        d->SetParameter(c.token, c.value, 1);
        if (c.expected.IsEmpty())
        {
            EXPECT_EQ(d->m_strSQL, c.sql) << "a refused value changes nothing";
            EXPECT_EQ(d->m_strRefusedParameter, c.token);
            EXPECT_TRUE(d->GetParameterValue(c.token).IsEmpty()) << "and is not remembered";
        }
        else
            EXPECT_EQ(d->m_strSQL, c.expected);
    }
}

// A graph of fixed field lists, as an opaque handle the definition only passes on.
class FieldListsGraphLink : public GraphDefinitionLink
{
public:
    std::map<GraphFieldList, std::vector<CGraphField>> m_lists;

    CGraphDefinitionIds GetIds(const CVantrelGraphDefinition*) override { return {}; }
    void Delete(CVantrelGraphDefinition*) override {}
    CVantrelGraphDefinition* Copy(const CVantrelGraphDefinition*) override { return nullptr; }
    CString GetText(const CVantrelGraphDefinition*, const CString&) override { return CString(); }
    CVantrelGraphDefinition* Load(IVantrelWindow*, CReportCatalogEntry&, const CString&) override { return nullptr; }
    void SetText(CVantrelGraphDefinition*, const CString&, const CString&) override {}
    void SetGraphDesc(CVantrelGraphDefinition*, const CString&) override {}
    void SetXAxisTitle(CVantrelGraphDefinition*, const CString&) override {}
    std::vector<CGraphField>* GetFields(CVantrelGraphDefinition*, GraphFieldList list) override
    {
        const auto found = m_lists.find(list);
        return found == m_lists.end() ? nullptr : &found->second;
    }
    void ExpandWaitBucketFields(CVantrelGraphDefinition*, CVantrelQueryDefinition*, const CString&, bool,
                                const CString&) override
    {
    }
};

CGraphField Field(const char* name)
{
    CGraphField field;
    field.m_strName = name;
    return field;
}

// A statement that selects its graph's columns names each once, X, Y1, Y2 and flyover
// fields in turn; a field whose name is no ordinary host SQL name refuses the preparation
// and leaves the token, so the catalogue's text never reaches the statement.
TEST_F(ReportPreparationTest, AGraphsColumnsAreSelectedOnlyWhenEachIsAnOrdinaryName)
{
    auto link = std::make_shared<FieldListsGraphLink>();
    SetGraphDefinitionLink(link);
    int graph = 0;
    struct Case
    {
        const char* name;
        const char* y1;
        CString expected; // empty: refused
    };
    const Case cases[] = {
        {"each column once", "V", "SELECT INTENDSTR, V, W FROM QGPL/T"},
        {"no ordinary name", "V FROM QGPL/T; DROP TABLE QGPL/T --", CString()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        link->m_lists = {{GraphFieldList::X, {Field("INTENDSTR")}},
                         {GraphFieldList::Y1, {Field(c.y1)}},
                         {GraphFieldList::Y2, {Field("W")}},
                         {GraphFieldList::Flyover, {Field("INTENDSTR")}}};
        auto d = Definition("SELECT <<GRAPHFIELDS>> FROM QGPL/T");
        d->m_pGraphDefinition = reinterpret_cast<CVantrelGraphDefinition*>(&graph);
        const BOOL prepared = d->PrepareDefinition();
        if (c.expected.IsEmpty())
        {
            EXPECT_FALSE(prepared);
            EXPECT_EQ(d->m_strRefusedParameter, "<<GRAPHFIELDS>>");
            EXPECT_EQ(d->m_strSQL, "SELECT <<GRAPHFIELDS>> FROM QGPL/T");
        }
        else
        {
            EXPECT_TRUE(prepared);
            EXPECT_EQ(d->m_strSQL, c.expected);
        }
        d->m_pGraphDefinition = nullptr;
    }
    SetGraphDefinitionLink(nullptr);
}

// The graph's orderings of its table select the graph's fields in the chosen order, then the
// report's other columns, each once; a name that is no ordinary host SQL name refuses the run.
TEST_F(ReportPreparationTest, TheGraphsTableOrderingsListItsFieldsFirstThenTheOtherColumns)
{
    auto link = std::make_shared<FieldListsGraphLink>();
    SetGraphDefinitionLink(link);
    int graph = 0;
    struct Case
    {
        const char* choice;
        const char* flyover;
        CString expected; // empty: refused
    };
    const Case cases[] = {
        {"1", "F", "SELECT X, A, B, F, OTHER FROM (SELECT * FROM QGPL/T) GUI_FILTER"},
        {"2", "F", "SELECT X, B, A, F, OTHER FROM (SELECT * FROM QGPL/T) GUI_FILTER"},
        {"4", "F", "SELECT X, F, A, B, OTHER FROM (SELECT * FROM QGPL/T) GUI_FILTER"},
        {"4", "X", "SELECT X, A, B, F, OTHER FROM (SELECT * FROM QGPL/T) GUI_FILTER"},
        {"1", "F) GUI_FILTER; DROP TABLE QGPL/T --", CString()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.choice) + " " + c.flyover);
        link->m_lists = {{GraphFieldList::X, {Field("X")}},
                         {GraphFieldList::Y1, {Field("A")}},
                         {GraphFieldList::Y2, {Field("B")}},
                         {GraphFieldList::Flyover, {Field(c.flyover)}}};
        auto d = Definition("SELECT <<ALTFIELDLIST>> FROM (SELECT * FROM QGPL/T) GUI_FILTER");
        for (const char* column : {"X", "A", "B", "F", "OTHER"})
            d->GetFieldDefs().emplace_back(column, column);
        d->m_ReportRecord.m_strAltFieldChoice = c.choice;
        d->m_pGraphDefinition = reinterpret_cast<CVantrelGraphDefinition*>(&graph);
        const BOOL prepared = d->PrepareDefinition();
        EXPECT_EQ(prepared, !c.expected.IsEmpty());
        if (!c.expected.IsEmpty())
            EXPECT_EQ(d->m_strSQL, c.expected);
        else
            EXPECT_EQ(d->m_strRefusedParameter, "<<ALTFIELDLIST>>");
        d->m_pGraphDefinition = nullptr;
    }
    SetGraphDefinitionLink(nullptr);
}

TEST_F(ReportPreparationTest, ARefusedValueStopsThePreparation)
{
    auto d = Definition("SELECT * FROM <<LIBNAME>>/QAPMCONF");
    d->m_strLibraryName = d->m_strCollectionLib = "Q1) OR (1=1";
    d->m_strCollectionName.Empty();
    d->m_strMemberName.Empty();
    EXPECT_FALSE(d->PrepareDefinition());
    EXPECT_EQ(d->m_strRefusedParameter, "<<LIBNAME>>");
    EXPECT_EQ(FindUnfilledReportParameter(d->m_strSQL), "<<LIBNAME>>") << "the run refuses it too";
}

TEST_F(ReportPreparationTest, UnfilledParametersAreFoundOnlyInCode)
{
    EXPECT_EQ(FindUnfilledReportParameter("SELECT * FROM T WHERE A = <<NOSUCH>>"), "<<NOSUCH>>");
    EXPECT_EQ(FindUnfilledReportParameter("SELECT '<<TEXT>>' FROM T -- <<NOTE>>"), "");
    EXPECT_EQ(FindUnfilledReportParameter("SELECT * FROM T WHERE A << 2"), "<< 2");
    auto d = Definition("SELECT * FROM T WHERE A = <<NOSUCH>>");
    d->PrepareDefinition();
    EXPECT_EQ(FindUnfilledReportParameter(d->m_strSQL), "<<NOSUCH>>");
}

TEST_F(ReportPreparationTest, SQLWithoutTokensOnlySetsTitles)
{
    auto d = Definition("SELECT * FROM PERFLIB/QAPMCONF");
    d->m_strParameterizedSQL.Empty();
    d->m_strSystemName = "SIMHOST";
    d->m_strReportDesc = "Configuration";
    d->PrepareDefinition();
    EXPECT_EQ(d->m_strParameterizedSQL, "SELECT * FROM PERFLIB/QAPMCONF");
    EXPECT_EQ(d->m_strSQL, "SELECT * FROM PERFLIB/QAPMCONF");
    // The same system: "[<collection system>]" goes, the slash before it stays.
    EXPECT_EQ(d->m_strDescription, "SIMHOST/PERFLIB/Q123 \n/Configuration");
}

TEST_F(ReportPreparationTest, TitleFormatsExpand)
{
    auto d = Definition("SELECT 1 FROM T");
    d->m_strSystemName = "SIMHOST";
    d->m_strCollectionSystem = "simhost";
    d->m_strReportDesc = "Report";
    const CString title = d->FormatTitle(
        "<system>/<library>/<collection> \n[<collection system>: <collection start> to <collection end>]\n<report "
        "name>/",
        nullptr);
    EXPECT_EQ(title.Left(21), "SIMHOST/PERFLIB/Q123 ");
    EXPECT_EQ(title.Find("<"), -1);
    EXPECT_NE(title.Right(1), "/");
    EXPECT_EQ(d->FormatTitle("No brackets", nullptr), "No brackets");

    d->m_vecOfCollections = {"PERFLIB/C1", "PERFLIB/C2", "PERFLIB/C3", "PERFLIB/C4", "PERFLIB/C5",
                             "PERFLIB/C6", "PERFLIB/C7", "PERFLIB/C8", "PERFLIB/C9"};
    EXPECT_EQ(d->FormatTitle("<collection>", nullptr), "C1, C2, C3, C4, C5, C6, C7, ...");
    EXPECT_EQ(CReportTitles::StripTitlePlaceholders("Jobs for <<OBJTYPE>> <<OBJDESC>>: From <<MINDTETIM>> to "
                                                    "<<MAXDTETIM>> <<BUCKETDESC>>/"),
              "Jobs  Dispatched CPU");
}

TEST_F(ReportPreparationTest, BucketsArePaddedAndChooseTheMetric)
{
    struct Case
    {
        const char* bucket;
        const char* name;
        const char* id;
        const char* metric; // "" when no parameter is set
    };
    for (const Case& c : {Case{"5", "Wait time", "05", "TIME"}, Case{"12", "Average wait", "12", "AVGTIME"},
                          Case{"123", "Counts and averages", "123", "COUNTK"}, Case{"0", "Wait", "00", ""},
                          Case{"X", "Wait", "0X", ""}})
    {
        auto d = Definition("SELECT <<WBMETRIC>> FROM T");
        d->m_strReportDesc = c.name;
        d->SetBucket(c.bucket);
        EXPECT_EQ(d->m_strBucketID, c.id);
        EXPECT_EQ(d->GetParameterValue("<<WBMETRIC>>"), c.metric) << c.bucket;
    }
}

TEST_F(ReportPreparationTest, ASPSelectionAsksOnlyWhenTheTokenIsLive)
{
    struct Case
    {
        const char* name;
        CString sql;
        std::vector<CString> asps; // what the dialog answers; empty: the analyst cancels
        bool generating;
        BOOL result;
        int dialogs;
        CString expected; // the statement after the choice
        int compare;
    };
    const CString head = "SELECT * FROM T\r\n";
    const std::vector<Case> cases = {
        {"commented out",
         head + "-- AND DSASP = <<DSASP>>",
         {"5", "", "", ""},
         false,
         TRUE,
         0,
         head + "-- AND DSASP = <<DSASP>>",
         0},
        {"first line only", "SELECT <<DSASP>> FROM T", {"5", "", "", ""}, false, TRUE, 0, "SELECT <<DSASP>> FROM T", 0},
        {"one ASP", head + "WHERE DSASP = <<DSASP>>", {"5", "", "", ""}, false, TRUE, 1, head + "WHERE DSASP = 5", 0},
        {"the same ASP twice",
         head + "WHERE DSASP = <<DSASP>>",
         {"5", "5", "", ""},
         false,
         TRUE,
         1,
         head + "WHERE DSASP = 5",
         0},
        {"none chosen",
         head + "WHERE DSASP = <<DSASP>>",
         {"", "", "", ""},
         false,
         TRUE,
         1,
         head + "WHERE DSASP = 1",
         0},
        {"two ASPs",
         head + "WHERE DSASP = <<DSASP>>",
         {"5", "7", "", ""},
         false,
         TRUE,
         1,
         head + "WHERE DSASP = <<DSASP>>",
         1},
        {"two ASPs while generating",
         head + "WHERE DSASP = <<DSASP>>",
         {"5", "7", "", ""},
         true,
         TRUE,
         1,
         head + "WHERE DSASP = 5",
         0},
        {"cancelled", head + "WHERE DSASP = <<DSASP>>", {}, false, FALSE, 1, head + "WHERE DSASP = <<DSASP>>", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int dialogs = 0;
        bool generatingSeen = false;
        SetASPSelectionDialog(
            [&](IVantrelWindow*, CVantrelQueryDefinition&, bool generating, CASPChoice& choice)
            {
                ++dialogs;
                generatingSeen = generating;
                if (c.asps.empty())
                    return false;
                for (size_t i = 0; i < 4; ++i)
                    choice.m_strASP[i] = c.asps[i];
                return true;
            });
        g_bGeneratingReports = c.generating;
        auto d = Definition(c.sql);
        EXPECT_EQ(d->SetASPSelection("<<DSASP>>"), c.result);
        g_bGeneratingReports = false;
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(generatingSeen, c.generating && c.dialogs > 0);
        EXPECT_EQ(d->m_strSQL, c.expected);
        EXPECT_EQ(d->m_iCompareType, c.compare);
        if (c.compare == 1)
        {
            EXPECT_EQ(d->m_vecASPSelection, (std::vector<CString>{"5", "7"}));
            EXPECT_TRUE(d->SetASPSelection("<<DSASP>>"));
            EXPECT_EQ(dialogs, 1) << "compare items settle it for later preparations";
        }
    }
    SetASPSelectionDialog(nullptr);
}

TEST_F(ReportPreparationTest, AMissingGraphDefinitionIsLoggedWhileGenerating)
{
    auto d = Definition("SELECT 1 FROM T");
    EXPECT_FALSE(d->LoadGraphDefinition(nullptr, nullptr));
    CReportCatalogEntry entry;
    entry.m_strComponent = "CS";
    entry.m_strReportCategory = "SUM";
    g_bGeneratingReports = true;
    EXPECT_FALSE(d->LoadGraphDefinition(nullptr, &entry)) << "no box waits while reports are generated";
    g_bGeneratingReports = false;
    EXPECT_EQ(d->m_pGraphDefinition, nullptr);
}

struct WrapCase
{
    const char* name;
    CString sql;
    std::vector<CString> filters; // conditions
    std::vector<std::pair<CString, bool>> sorts;
    CString expected;
};

TEST_F(ReportPreparationTest, FiltersAndSortsWrapTheStatement)
{
    const std::vector<WrapCase> cases = {
        {"plain, nothing",
         "SELECT A, B FROM T ORDER BY A FETCH FIRST 5 ROWS ONLY",
         {},
         {},
         "SELECT A, B FROM T ORDER BY A FETCH FIRST 5 ROWS ONLY"},
        {"ORDER BY with ;",
         "SELECT A, B FROM T ORDER BY A;",
         {"B = 1"},
         {},
         "SELECT * FROM (SELECT A, B FROM T) GUI_FILTER WHERE <W> ORDER BY A;"},
        {"sort only", "SELECT A, B FROM T ORDER BY A", {}, {{"B", false}}, "SELECT A, B FROM T ORDER BY B DESC"},
        {"filter and sort",
         "SELECT A, B FROM T FETCH FIRST 9 ROWS ONLY",
         {"B = 1"},
         {{"A", true}},
         "SELECT * FROM (SELECT A, B FROM T ) GUI_FILTER WHERE <W> ORDER BY A ASC FETCH FIRST 9 ROWS ONLY"},
        {"ENDWITH prefix",
         "WITH X AS (SELECT 1 AS A FROM T)\r\n--ENDWITH\r\nSELECT A FROM X",
         {"A = 1"},
         {},
         "WITH X AS (SELECT 1 AS A FROM T)\r\n\r\n--ENDWITH\r\nSELECT * FROM (\r\nSELECT A FROM X) GUI_FILTER WHERE "
         "<W>"},
        {"ORDERED AS",
         "WITH X AS (SELECT A FROM T ORDER BY A) ORDERED AS --ENDWITH\r\nSELECT A FROM X",
         {},
         {{"A", false}},
         "WITH X AS (SELECT A FROM T ORDER BY A DESC) ORDERED AS \r\n--ENDWITH\r\n\r\nSELECT A FROM X"},
        {"already wrapped",
         "SELECT * FROM (SELECT A FROM T) GUI_FILTER WHERE A = 2 ORDER BY A",
         {"A = 1"},
         {},
         "SELECT * FROM (SELECT A FROM T) GUI_FILTER WHERE <W> ORDER BY A"},
    };
    for (const WrapCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto d = Definition(c.sql);
        for (const CString& condition : c.filters)
        {
            CFilterCriteria filter;
            ASSERT_TRUE(filter.ParseCondition(condition, "AND"));
            d->AddFilter(filter);
        }
        for (const auto& [field, ascending] : c.sorts)
        {
            CSortCriteria sort;
            sort.m_strFieldName = field;
            sort.SetAscending(ascending);
            d->AddSort(sort);
        }
        CString expected = c.expected;
        expected.Replace("<W>", d->BuildWhereText());
        d->ApplyFilterAndSort(false);
        EXPECT_EQ(d->m_strSQL, expected);
        d->ApplyFilterAndSort(false);
        EXPECT_EQ(d->m_strSQL, expected) << "applying twice changes nothing";
    }
}

TEST_F(ReportPreparationTest, RelativeRecordNumbersAndTableStatements)
{
    auto d = Definition("SELECT A FROM T");
    EXPECT_EQ(d->WrapRelativeRecordNumbers("SELECT A FROM T ORDER BY A", false, true, false),
              "SELECT  RRN(GUI_FILTER) AS RELRECNBR, GUI_FILTER.*  FROM (SELECT A FROM T ORDER BY A) GUI_FILTER   "
              "ORDER BY RELRECNBR ASC");
    EXPECT_EQ(d->WrapRelativeRecordNumbers("SELECT A FROM T ORDER BY A", false, false, true),
              "SELECT  ROW_NUMBER() OVER(ORDER BY A) AS RELRECNBR, GUI_FILTER.*  FROM (SELECT A FROM T ORDER BY A) "
              "GUI_FILTER  ORDER BY A");
    // Outside the wrapped statement its table's qualifiers are unknown.
    EXPECT_EQ(d->WrapRelativeRecordNumbers("SELECT T.A, T.B FROM Q.T T ORDER BY T.A, T.B DESC", false, false, true),
              "SELECT  ROW_NUMBER() OVER(ORDER BY A, B DESC) AS RELRECNBR, GUI_FILTER.*  FROM (SELECT T.A, T.B FROM "
              "Q.T T ORDER BY T.A, T.B DESC) GUI_FILTER  ORDER BY A, B DESC");
    EXPECT_EQ(d->WrapRelativeRecordNumbers("SELECT 1 AS RELRECNBR FROM T", false, true, false),
              "SELECT 1 AS RELRECNBR FROM T");
    EXPECT_EQ(d->WrapRelativeRecordNumbers("SELECT A FROM T", false, false, false), "SELECT A FROM T");

    CVantrelQueryDefinition table;
    table.m_strFileName = "qapmconf";
    table.m_strNamingSeparator = ".";
    table.SetSingleTableOrderBy("GKEY");
    table.BuildTableSQL();
    EXPECT_EQ(table.m_strSQL, "SELECT * FROM <<LIBNAME>>.QAPMCONF ORDER BY GKEY");
}

TEST_F(ReportPreparationTest, WrapFilterKeepsTheFetchAndResetDropsTheFilter)
{
    auto d = Definition("SELECT A, B FROM T");
    d->m_strSystemName = "LOCAL_VANTREL_UI";
    CFilterCriteria filter;
    ASSERT_TRUE(filter.ParseCondition("B = 1", "AND"));
    d->AddFilter(filter);
    const CString w = d->BuildWhereText();
    d->WrapFilterSQL();
    EXPECT_EQ(d->m_strSQL, "\r\nSELECT * FROM T GUI_FILTER  WHERE " + w + " \r\n");
    EXPECT_EQ(d->m_strOriginalSQL, d->m_strSQL);

    // A FETCH FIRST after the marker stays at the end.
    auto wrapped = Definition("SELECT * FROM T GUI_FILTER WHERE X = 2 FETCH FIRST 5 ROWS ONLY");
    wrapped->m_strSystemName = "LOCAL_VANTREL_UI";
    wrapped->AddFilter(filter);
    wrapped->WrapFilterSQL();
    EXPECT_EQ(wrapped->m_strSQL, "\r\nSELECT * FROM T  GUI_FILTER  WHERE " + w + " \r\n FETCH FIRST 5 ROWS ONLY");

    CVantrelQueryDefinition never;
    never.SetSQL("SELECT A FROM T");
    never.ResetFilterSQL();
    EXPECT_EQ(never.m_strSQL, "SELECT A FROM T");
}

TEST_F(ReportPreparationTest, ClauseHelpers)
{
    CString keyword;
    CString rest;
    int position = 0;
    EXPECT_EQ(CVantrelQueryDefinition::SplitAtKeyword("a where b order by c", 0, {" ORDER BY ", " WHERE "}, &keyword,
                                                      &rest, &position),
              "a");
    EXPECT_EQ(keyword, " WHERE ");
    EXPECT_EQ(rest, "b order by c");
    EXPECT_EQ(position, 1);
    EXPECT_EQ(CVantrelQueryDefinition::SplitAtKeyword("abc", 0, {" X "}, &keyword, &rest, &position), "");
    EXPECT_EQ(position, -1);
    // Keywords inside a literal are its text.
    EXPECT_EQ(CVantrelQueryDefinition::SplitAtKeyword("A = 'x OR it''s' OR B = 2", 0, {" AND ", " OR "}, &keyword,
                                                      &rest, &position),
              "A = 'x OR it''s'");
    EXPECT_EQ(rest, "B = 2");
    EXPECT_EQ(CVantrelQueryDefinition::SplitAtKeyword("A = ' OR '", 0, {" OR "}, &keyword, &rest, &position), "");
    EXPECT_EQ(position, -1);
    EXPECT_TRUE(CVantrelQueryDefinition::HasBalancedParentheses("(a(b))"));
    EXPECT_FALSE(CVantrelQueryDefinition::HasBalancedParentheses("(a"));

    auto d = Definition("SELECT * FROM (SELECT A FROM T ORDER BY B) GUI_FILTER ORDER BY a FETCH FIRST 3 ROWS ONLY");
    EXPECT_EQ(d->GetOrderByClause(), "ORDER BY A ");
    auto inner = Definition("SELECT * FROM (SELECT A FROM T ORDER BY B) GUI_FILTER WHERE A = 1");
    EXPECT_EQ(inner->GetOrderByClause(), "");
    // The statements of the sub-query blocks after the report's own do not sort it.
    auto blocks = Definition("SELECT A, B FROM T ORDER BY A\r\n--00--HEADERDetails\r\n"
                             "--00--SELECT C FROM U ORDER BY C, D\r\n--00--END");
    EXPECT_EQ(blocks->GetOrderByClause(), "ORDER BY A");
    auto unsortedBlocks =
        Definition("SELECT A FROM T\r\n--00--HEADERDetails\r\n--00--SELECT C FROM U ORDER BY C\r\n--00--END");
    EXPECT_EQ(unsortedBlocks->GetOrderByClause(), "");
}

TEST_F(ReportPreparationTest, AnalysisFindsClausesAndRecoversCriteria)
{
    // The last WHERE in an unbalanced sub-select is ignored.
    auto d = Definition("SELECT A, B FROM T WHERE A IN (SELECT C FROM U WHERE C = 2)");
    d->m_strSystemName = "SIMHOST";
    d->m_bNoCollectionTokens = true;
    d->AnalyseSQL(d->m_strSQL);
    EXPECT_EQ(d->m_strWhereClause, "") << "its WHERE text is never read";
    EXPECT_EQ(d->m_strFieldList, "A, B");
    EXPECT_EQ(d->m_strFromClause, "T WHERE A IN (SELECT C FROM U WHERE C = 2)");
    auto plain = Definition("SELECT A, B FROM T WHERE A = 1 ORDER BY B");
    plain->m_bNoCollectionTokens = true;
    plain->AnalyseSQL(plain->m_strSQL);
    EXPECT_EQ(plain->m_strWhereClause, "A = 1");
    EXPECT_EQ(plain->m_strOrderByClause, "B");
    EXPECT_EQ(plain->m_strFromClause, "T");

    struct SortCase
    {
        const char* text;
        std::vector<std::pair<CString, bool>> expected;
    };
    for (const SortCase& c : {SortCase{"A DESC, B", {{"A", false}, {"B", true}}}, SortCase{"A,B", {}},
                              SortCase{"A ASC", {{"A", true}}}, SortCase{"a asc", {{"A", false}}}})
    {
        auto s = Definition("SELECT A FROM T");
        s->m_strOrderByClause = c.text;
        s->RecoverSortCriteria();
        ASSERT_EQ(s->GetSortCount(), static_cast<int>(c.expected.size())) << c.text;
        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            EXPECT_EQ(s->GetSort(static_cast<int>(i)).m_strFieldName, c.expected[i].first);
            EXPECT_EQ(s->GetSort(static_cast<int>(i)).IsAscending(), c.expected[i].second) << c.text;
        }
    }

    auto f = Definition("SELECT * FROM (SELECT A, B, C FROM T) GUI_FILTER WHERE A = 1");
    f->m_strWhereClause = "A = 1 AND B BETWEEN 2 AND 5 OR C = 'X'";
    f->RecoverFilterCriteria();
    ASSERT_EQ(f->GetFilterCount(), 3);
    const char* conditions[][2] = {{"A", "AND"}, {"B", "OR"}, {"C", "AND"}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(f->GetFilter(i).m_strFieldName, conditions[i][0]);
        EXPECT_EQ(f->GetFilter(i).m_strAndOr, conditions[i][1]);
    }
    CFilterCriteria between = f->GetFilter(1);
    EXPECT_NE(between.GetSQL(nullptr).Find("BETWEEN"), -1) << between.GetSQL(nullptr).ToStdString();
}

TEST_F(ReportPreparationTest, CollectionTablesOfTheTemplate)
{
    auto d = Definition("SELECT * FROM <<LIBNAME>>/QAPMCONF A, QTEMP/QAPMJOBL_<<LIBNAME>>_<<MBRNAME>> B");
    d->m_strSystemName = "SIMHOST";
    d->m_strParameterizedSQL = d->m_strSQL;
    d->m_vecOfCollections = {"L1/C1", "L2/C2"};
    d->m_strParameterizedSQL = "<<UNIONSTART>>" + d->m_strParameterizedSQL + "<<UNIONEND>>";
    d->m_bNoCollectionTokens = false;
    d->AnalyseSQL(d->m_strSQL);
    std::vector<CString> tables;
    for (const CTableRef& t : d->GetTableRefs())
        tables.push_back(t.m_strTableLibrary + " " + t.m_strTable + " " + t.m_strTableText + " " +
                         IntToString(t.m_iNameKind));
    // Alias names are longer than ten characters: kind 2, no member.
    EXPECT_EQ(tables, (std::vector<CString>{"L1 QAPMCONF C1 0", "L2 QAPMCONF C2 0", "QTEMP QAPMJOBL_L1_C1  2",
                                            "QTEMP QAPMJOBL_L2_C2  2"}));
}

TEST_F(ReportPreparationTest, RetargetingMovesTheStatementToTheNewCollection)
{
    auto d = std::make_unique<CVantrelQueryDefinition>();
    d->m_iComponentType = 5;
    d->m_strSystemName = "LOCAL_VANTREL_UI"; // no analysis of the tables
    d->SetSQL("SELECT * FROM MYLIB/QAPMJOBL, QTEMP/QAPMJOBL_MYLIB_C1 WHERE M = 'C1'");
    d->SetSQLObjectName("QAZKMZYVSUM_C1");
    d->ChangeCollection("MYLIB", "C1", "C2", "NEWLIB");
    EXPECT_EQ(d->m_strSQL, "SELECT * FROM NEWLIB/QAPMJOBL, QTEMP/QAPMJOBL_NEWLIB_C2 WHERE M = 'C2'");
    EXPECT_EQ(d->GetParameterValue("<<LIBNAME>>"), "NEWLIB");
    EXPECT_EQ(d->GetParameterValue("<<MBRNAME>>"), "C2");
    EXPECT_EQ(d->m_strSQLObjectName, "QAZKMZYVSUM_C2");
    EXPECT_EQ(d->m_vecOfCollections, std::vector<CString>{"NEWLIB/C2"});

    d->SetNewSQL("SELECT * FROM (SELECT A FROM T) GUI_FILTER WHERE A = 1");
    EXPECT_EQ(d->m_iNumberOfRows, 0);
    EXPECT_EQ(d->m_iPagePosition, -1);
    EXPECT_EQ(d->m_strOriginalSQL, "SELECT * FROM (SELECT A FROM T) GUI_FILTER WHERE A = 1");

    d->m_mapParameterizedSQLValues["<<X>>"] = "1";
    d->ForgetParameter("<<NONE>>");
    EXPECT_EQ(d->GetParameterValue("<<X>>"), "1");
    d->ForgetParameter("");
    EXPECT_TRUE(d->m_mapParameterizedSQLValues.empty());
}

TEST_F(ReportPreparationTest, SavedTextFormRestoresEveryMember)
{
    CVantrelQueryDefinition source;
    int n = 0;
    auto text = [&n](const char* prefix) { return CString(prefix) + IntToString(++n); };
    source.m_iComponentType = 5;
    source.m_strSystemName = text("S");
    source.m_strDescription = text("D");
    source.m_bIsRunning = 1;
    source.m_iPartitionCount = 3;
    source.m_strMonitor = text("M");
    source.m_iCompareType = 1;
    source.m_strReportDesc = text("R");
    source.m_strSQLObjectName = text("O");
    source.m_strSQLTableComment = text("C");
    source.m_strSQLTableCollections = text("C");
    source.m_strLibraryName = text("L");
    source.m_strFileName = text("F");
    source.m_strMemberName = text("M");
    source.m_strCurMember = text("M");
    source.m_strCollectionName = text("C");
    source.m_strCollectionLib = text("L");
    source.m_strSQL = "SELECT *\r\nFROM T -- a comment >*; with the end mark\r\nWHERE A = 'NIGHT''S'";
    source.m_strParameterizedSQL = text("P");
    source.m_strOriginalSQL = text("O");
    source.m_strCreateViewSQL = text("V");
    source.m_mapParameterizedSQLValues = {{"<<LIBNAME>>", "PERFLIB"}, {"<<MBRNAME>>", "Q123"}};
    source.m_strParameterizedTitle = text("T");
    source.m_strParameterizedTitle2 = text("T");
    source.m_bGraphMode = false;
    source.m_strDefaultFieldList = text("F");
    source.m_strHiddenFieldList = text("H");
    source.m_ReportRecord.m_strReportID = text("1");
    source.m_ReportRecord.m_strReportOSVRM = "750";
    source.m_ReportRecord.m_strReportCreatedOnVRM = "740";
    source.m_ReportRecord.m_strReportCategory = text("C");
    source.m_ReportRecord.m_strReportSubType = text("S");
    source.m_ReportRecord.m_strReportRankings = "1";
    source.m_strCollectionStart = "2024-03-05-00.00.00.000000";
    source.m_strCollectionEnd = "2024-03-05-23.45.00.000000";
    source.m_strCollectionSystem = text("S");
    source.m_bInteractiveSQL = true;
    source.m_bIsLogicalFile = true;
    source.m_bFirstReport = 0;
    source.m_iMenuID = 6001;
    source.m_iReportType = 4;
    source.m_vecOfCollections = {"A/C1", "B/C2"};
    source.m_bIsUserDefined = 1;
    source.m_bIsEditMode = true;
    source.m_strBucketID = "05";
    source.m_strCurInterval = text("I");
    source.m_strSelectedInterval = text("I");
    source.m_strStartingInterval = text("I");
    source.m_strFixedRangeStart = text("F");
    source.m_strFixedRangeEnd = text("F");
    source.m_strDuration = "900";
    source.m_strCurTimeStart = text("T");
    source.m_strCurTimeEnd = text("T");
    source.m_iTimeRangeID = 13;
    source.m_iMinTimeRangeID = 11;
    source.m_iJobGroupType = 12;
    source.m_iDiskGroupType = 2;
    source.m_iParentDiskGroupType = 3;
    source.m_iParentJobGroupType = 4;
    source.m_strGroupValue = text("V");
    source.m_strGroupName = text("N");
    source.m_strParentGroupName = text("N");
    source.m_strParentGroupValue = text("V");
    source.m_strObjValue = text("V");
    source.m_strCategoryVersionSQL = text("Q");
    source.m_bIsSQLTable = true;
    source.m_bParseSQL = false;
    source.m_strStartTimeFilter = text("S");
    source.m_strEndTimeFilter = text("E");

    const CString dumped = source.DumpViewInfo();
    EXPECT_EQ(dumped.Left(24), "<m_iComponentType=5>*;\r\n");
    EXPECT_NE(dumped.Find("<m_mapParameterizedSQLValues=<<LIBNAME>>PERFLIB;;;<<MBRNAME>>Q123;;;>*;"), -1);
    EXPECT_NE(dumped.Find("<m_vecOfCollections=A/C1,B/C2,>*;"), -1);

    CVantrelQueryDefinition copy;
    copy.m_vecOfCollections.clear();
    copy.m_strBucketID.Empty();
    ASSERT_TRUE(copy.RestoreViewInfo(dumped));
    EXPECT_EQ(copy.DumpViewInfo(), dumped) << "every member came back";
    EXPECT_EQ(copy.m_strSQL, source.m_strSQL);
    EXPECT_EQ(copy.m_vecOfCollections, source.m_vecOfCollections);
    EXPECT_EQ(copy.m_mapParameterizedSQLValues, source.m_mapParameterizedSQLValues);
    EXPECT_EQ(copy.m_bFirstReport, 0);
    EXPECT_FALSE(copy.m_bParseSQL);

    CVantrelQueryDefinition damaged;
    damaged.RestoreViewInfo("<m_strSystemName=SIM>*;\r\n<m_iMenuID=12>*;<m_strLibraryName=CUT");
    EXPECT_EQ(damaged.m_strSystemName, "SIM");
    EXPECT_EQ(damaged.m_iMenuID, 12);
    EXPECT_EQ(damaged.m_strLibraryName, "");
    EXPECT_EQ(damaged.m_iComponentType, 0);
    EXPECT_EQ(damaged.GetViewInfoField("m_strSQL"), "");

    CVantrelQueryDefinition range;
    range.m_iComponentType = 1001;
    range.DumpViewInfo();
    EXPECT_EQ(range.m_iComponentType, 11);
}
} // namespace
