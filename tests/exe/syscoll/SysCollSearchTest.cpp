// The system collections' search: the statement the search fills from its catalogue entry,
// the dialog's collections text and value history, and the search run on the demo host.
#include "SysCollHostSuite.h"

#include "AppWndTestSupport.h"
#include "CComboBox.h"
#include "CSSearchCollectionDlg.h"
#include "ModalDialogRun.h"
#include "FolderZYVCol.h"
#include "GraphDefinitions.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "WaitBuckets.h"
#include "ZYVDataDefinition.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <set>

namespace
{
using Request = CFolderZYVCol::SearchRequest;

constexpr const char* kTemplate =
    "SELECT * FROM X QMI WHERE QMI.T <<TYPESEARCH>> <<TIMESEARCH>> AND <<JOBSEARCH>> <<SBSSEARCH>> "
    "<<POOLSEARCH>> <<USERSEARCH>> <<ENUMSEARCH>> <<TDESEARCH>>";

TEST(SysCollSearchStatement, EachTypeFillsItsConditionTitleAndTypeList)
{
    struct Case
    {
        const char* name;
        Request request;
        const char* condition; // the text the statement must hold
        const char* title;
    } cases[] = {
        {"contains AB_C", {0, false, true, false, false, "AB_C", "", ""},
         " UPPER(OBJNAME) LIKE UPPER('%AB\\_C%') ESCAPE '\\'",
         "Job or task name contains AB_C  Tasks included  Secondary threads excluded"},
        {"case sensitive start", {0, true, true, false, true, "Ab", "", ""}, " OBJNAME LIKE 'Ab%' ESCAPE '\\'",
         "Job or task name starts with Ab  Tasks included  Secondary threads excluded  Case sensitive search"},
        {"apostrophe", {0, false, true, false, false, "O'BRIEN", "", ""}, "UPPER('%O''BRIEN%')", nullptr},
        // Only the underscore is escaped: a percent sign stays a wildcard and a star a character.
        {"percent and star", {3, true, true, false, false, "Q%S*", "", ""}, " LIKE 'Q%S*%' ESCAPE '\\'", nullptr},
        {"subsystem", {1, true, true, false, false, "QBATCH", "", ""}, " LIKE 'QBATCH%' ESCAPE '\\'",
         "Subsystem name starts with QBATCH  Tasks included  Secondary threads excluded"},
        {"pool", {2, false, true, false, false, "2", "", ""}, " = 2", "Pool = 2  Tasks included  Secondary threads excluded"},
        {"user", {3, false, false, true, false, "QSYS", "", ""}, "QMI.T  IN ('P', 'S')",
         "Current user profile contains QSYS  Tasks excluded  Secondary threads included"},
        {"task count", {5, false, true, true, false, "00A1", "", ""}, " AND CHAR(HEX(QMI.JBTDE)) = '00A1'",
         "Taskcount = 00A1"},
        {"time range", {0, false, true, false, false, "X", "2026-12-27-10.00.00.000000", "2026-12-27-11.00.00.999999"},
         ">= timestamp('2026-12-27-10.00.00.000000') AND ", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CString sql = kTemplate;
        CString title;
        CString error;
        ASSERT_TRUE(CFolderZYVCol::FillSearchStatement(c.request, sql, title, error));
        EXPECT_NE(sql.Find(c.condition), -1) << sql.ToStdString();
        if (c.title)
        {
            EXPECT_EQ(title, c.title);
        }
        EXPECT_EQ(sql.Find("<<TYPESEARCH>>"), -1);
        EXPECT_EQ(sql.Find("<<TIMESEARCH>>"), -1);
        EXPECT_EQ(sql.Find("timestamp(") >= 0, !c.request.from.IsEmpty());
    }
    CString sql = kTemplate;
    CString title;
    CString error;
    CFolderZYVCol::FillSearchStatement({0, false, true, false, false, "A", "", ""}, sql, title, error);
    EXPECT_NE(sql.Find("QMI.T  IN ('P', 'T')  AND"), -1) << sql.ToStdString();
}

TEST(SysCollSearchStatement, APoolOrEnumValueThatIsNoWholeNumberIsRefused)
{
    for (const char* value : {"1.5", "abc", "", "2 OR 1=1"})
        for (int type : {2, 4})
        {
            SCOPED_TRACE(value);
            CString sql = kTemplate;
            CString title;
            CString error;
            Request request;
            request.type = type;
            request.value = value;
            EXPECT_FALSE(CFolderZYVCol::FillSearchStatement(request, sql, title, error));
            EXPECT_EQ(error, CFolderZYVCol::kNotWholeNumber);
            EXPECT_NE(sql.Find("<<POOLSEARCH>>"), -1);
        }
}

TEST(SysCollSearchDialog, CollectionsTextKeepsSixAndHistoryKeepsTheNewestEntries)
{
    std::vector<CString> seven;
    for (int i = 1; i <= 7; ++i)
        seven.push_back("LIB/Q00" + IntToString(i) + "(750)");
    for (size_t count : {size_t{5}, size_t{6}, size_t{7}})
    {
        SCOPED_TRACE(count);
        std::vector<CString> kept;
        const CString text =
            CCSSearchCollectionDlg::CollectionsText(std::vector<CString>(seven.begin(), seven.begin() + count), &kept);
        EXPECT_EQ(kept.size(), std::min<size_t>(count, 6));
        EXPECT_EQ(text.Right(5) == ", ...", count >= 6) << text.ToStdString();
        EXPECT_EQ(text.Find("Q007"), -1);
    }
    // Stored oldest first, each after ";"; shown newest first, at most the limit.
    CString stored;
    for (int i = 1; i <= 31; ++i)
        stored += ";V" + IntToString(i);
    const std::vector<CString> shown = CCSSearchCollectionDlg::ParseHistory(stored, 30);
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), "V31");
    EXPECT_EQ(shown.back(), "V2");
    EXPECT_EQ(CCSSearchCollectionDlg::StoreHistory(shown).Left(4), ";V2;");
    EXPECT_EQ(CCSSearchCollectionDlg::ParseHistory("A;B;", 30), (std::vector<CString>{"B", "A"}));
    EXPECT_TRUE(CCSSearchCollectionDlg::ParseHistory("", 30).empty());
    EXPECT_EQ(CCSSearchCollectionDlg::SearchLabel(0, true), "Job starts with:");
    EXPECT_EQ(CCSSearchCollectionDlg::SearchLabel(5, false), "Taskcount (hex):");
}

class SysCollSearchHostTest : public SysCollHostSuite
{
protected:
    static void SetUpTestSuite() { StartDemoHost(QString()); }
    DemoCollectionRow Newest()
    {
        for (const auto& row : DemoCollections())
            if (row.library == "QPFRDATA" && !row.running)
                return row;
        return {};
    }
    // The folder's first search entry of the type, as the search takes it.
    static bool SearchEntry(CFolderZYVCol& folder, int type, CReportCatalogEntry& found)
    {
        CReportCatalogFilter filter;
        folder.GetReportCatalogFilter(filter, FALSE);
        filter.m_strCategory = "JFD";
        const CReportCatalogListPtr entries = GetGraphCatalog(filter);
        if (entries)
            for (const auto& entry : *entries)
                if (entry->m_strReportSubType == IntToString(type))
                {
                    found = *entry;
                    return true;
                }
        ADD_FAILURE() << "no search of type " << type;
        return false;
    }
    // The values of one column of the rows the search's report of the request gives on the host.
    std::set<CString> SearchColumn(const DemoCollectionRow& row, const Request& request, const char* column)
    {
        auto folder = Folder(row);
        folder->RefreshFlags(row.flags);
        CReportCatalogEntry entry;
        if (!SearchEntry(*folder, request.type, entry))
            return {};
        CString title;
        CString error;
        EXPECT_TRUE(CFolderZYVCol::FillSearchStatement(request, entry.m_strSQL, title, error)) << error.ToStdString();
        std::unique_ptr<CVantrelQueryDefinition> definition(folder->CreateDefinition());
        EXPECT_TRUE(folder->PrepareJobSignatureReport(&entry, definition.get(), CString()));
        EXPECT_FALSE(definition->m_bGraphMode);
        definition->PrepareDefinition();
        CODBCDataManager manager(definition.get(), m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
            << manager.GetLastErrorText().ToStdString() << "\n" << definition->m_strSQL.ToStdString();
        std::set<CString> values;
        for (long index = 0; index < manager.GetRecordCount(); ++index)
        {
            CString value;
            manager.GetFieldValue(column, value, index);
            values.insert(value.Trim());
        }
        return values;
    }
};

TEST_F(SysCollSearchHostTest, AJobSearchOnADemoCollectionReturnsTheJobsWhoseNamesHoldTheValue)
{
    const DemoCollectionRow newest = Newest();
    ASSERT_FALSE(newest.name.IsEmpty());
    const LookupRows names = Query("SELECT DISTINCT JBNAME FROM QPFRDATA/QAPMJOBMI (" + newest.name + ")");
    ASSERT_FALSE(names.rows.empty());
    const CString value = CString(names.Value(0, "JBNAME")).Trim().Left(3);
    std::set<CString> expected;
    for (size_t i = 0; i < names.rows.size(); ++i)
        if (CString name = CString(names.Value(i, "JBNAME")).Trim(); name.Find(value) >= 0)
            expected.insert(name);

    Request request;
    request.value = value;
    std::set<CString> found;
    for (const CString& name : SearchColumn(newest, request, "OBJNAME"))
    {
        EXPECT_NE(name.Find(value), -1) << name.ToStdString();
        found.insert(name.Left(name.Find('/')));
    }
    EXPECT_EQ(found, expected);
}

TEST_F(SysCollSearchHostTest, AnEnumSearchReturnsTheThreadsWhoseCurrentWaitWasThatEnum)
{
    const DemoCollectionRow newest = Newest();
    ASSERT_FALSE(newest.name.IsEmpty());
    const LookupRows waits = Query("SELECT DISTINCT CHAR(HEX(JWTDE)) AS TDE FROM QPFRDATA/QAPMJOBWT (" + newest.name +
                                   ") WHERE JWCURE = 303");
    std::set<CString> expected;
    for (size_t i = 0; i < waits.rows.size(); ++i)
        expected.insert(CString(waits.Value(i, "TDE")).Trim());
    ASSERT_FALSE(expected.empty());

    Request request;
    request.type = 4;
    request.includeSecondaries = true;
    request.value = "303";
    EXPECT_EQ(SearchColumn(newest, request, "OBJVALUE"), expected);
    request.value = "9999";
    EXPECT_TRUE(SearchColumn(newest, request, "OBJVALUE").empty());
}

TEST_F(SysCollSearchHostTest, WithoutSearchEntriesTheUserIsToldAndNothingOpens)
{
    DemoCollectionRow row;
    for (const auto& candidate : DemoCollections())
        if (candidate.library == "QPFRDATA" && !candidate.running)
        {
            row = candidate;
            break;
        }
    ASSERT_FALSE(row.name.IsEmpty());
    HideCatalogueCategory("JFD");
    auto folder = Folder(row);
    folder->RefreshFlags(row.flags);
    Request request;
    request.value = "Q";
    bool opened = true;
    const size_t before = m_window->GetMessageBarTexts().size();
    AnswerDialogs(IDOK, [&] { opened = folder->OpenSearchReport(request, {}, CString()); });
    EXPECT_FALSE(opened);
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    ASSERT_EQ(texts.size(), before + 1);
    EXPECT_NE(texts.back().Find(CFolderZYVCol::kNoSearchQuery), -1) << texts.back().ToStdString();
}

// A job signature graph readied from its entry: the graph's parameters, and its title by the
// bucket it ranks by; a code beyond the release's buckets keeps the entry's title.
TEST_F(SysCollSearchHostTest, ASignatureGraphRankedByABucketIsTitledByItAndOneBeyondTheTableKeepsItsTitle)
{
    InstallGraphDefinitions();
    const DemoCollectionRow newest = Newest();
    ASSERT_FALSE(newest.name.IsEmpty());
    auto folder = Folder(newest);
    folder->RefreshFlags(newest.flags);
    CReportCatalogFilter filter;
    folder->GetReportCatalogFilter(filter, FALSE);
    filter.m_strCategory = "SUM";
    const CReportCatalogListPtr graphs = GetGraphCatalog(filter);
    const CReportCatalogEntry* graph = nullptr;
    for (const auto& entry : *graphs)
        if (!graph && TextToInt(entry->m_strGraphID) > 0 && !entry->m_strSQL.IsEmpty())
            graph = entry.get();
    ASSERT_NE(graph, nullptr);
    const CWaitBucketList* buckets = folder->GetWaitBuckets();
    ASSERT_NE(buckets, nullptr);
    ASSERT_NE(buckets->Bucket(5), nullptr);
    struct Case
    {
        CString code;
        CString title;
    } cases[] = {
        {"", graph->m_strTitle},
        {"05", CFolderZYVCol::kRankedTitle + buckets->Bucket(5)->m_strDescription},
        {IntToString(static_cast<int>(buckets->size())), graph->m_strTitle},
        {"99", graph->m_strTitle},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code.ToStdString());
        CReportCatalogEntry entry = *graph;
        std::unique_ptr<CVantrelQueryDefinition> definition(folder->CreateDefinition());
        definition->SetWaitBucketTable(buckets);
        definition->SetOwnerWnd(m_window.get());
        ASSERT_TRUE(folder->PrepareJobSignatureReport(&entry, definition.get(), c.code))
            << Logged().right(1500).toStdString();
        EXPECT_TRUE(definition->m_bGraphMode);
        EXPECT_EQ(definition->m_strDescription, c.title);
        EXPECT_EQ(definition->GetParameterValue("<<INTERVAL>>"), " > 0");
        EXPECT_EQ(definition->GetParameterValue("<<BASELIB>>"), "QZKMGUI");
        EXPECT_EQ(definition->GetParameterValue("<<INTDUR>>"),
                  IntToString(TextToInt(definition->m_strDuration) * 60000));
        if (TextToInt(c.code) > 0)
        {
            EXPECT_EQ(definition->GetBucketID(), c.code);
        }
    }
}

// The task-count search is a graph of its one thread: the statement reaches the host with the
// collection's interval, its processor capacity and the server library in place, and each
// point is the thread's processor share of that interval.
TEST_F(SysCollSearchHostTest, ATaskCountSearchGraphsItsThreadWithTheCollectionsIntervalAndCapacity)
{
    InstallGraphDefinitions();
    const DemoCollectionRow newest = Newest();
    ASSERT_FALSE(newest.name.IsEmpty());
    const CString jobs = "QPFRDATA/QAPMJOBMI (" + newest.name + ")";
    // A job whose current wait the server library names in some interval.
    const LookupRows busiest = Query(
        "SELECT CHAR(HEX(JBTDE)) AS TDE, COUNT(*) AS N FROM " + jobs +
        " WHERE JBTYPE <> 'V' AND JBTDE = JBPTDE AND JBTDE IN (SELECT W.JWTDE FROM QPFRDATA/QAPMJOBWT (" + newest.name +
        ") W JOIN QZKMGUI/QAZKMVKENM E ON E.ENUM = W.JWCURE) GROUP BY JBTDE ORDER BY 2 DESC FETCH FIRST 1 ROWS ONLY");
    ASSERT_EQ(busiest.rows.size(), 1u);
    const CString tde = CString(busiest.Value(0, "TDE")).Trim();
    const int seconds =
        TextToInt(CString(Query("SELECT MAX(INTSEC) AS S FROM QPFRDATA/QAPMSYSTEM (" + newest.name + ")").Value(0, "S")));
    ASSERT_GT(seconds, 0);
    auto folder = Folder(newest);
    // Without the collecting system's name the record is read from the host, processor capacity and all.
    folder->SetCollectionRow(CFolderZYVCol::kListed, "", newest.flags, newest.release, "38", IntToString(seconds / 60),
                             CString(), CString(), CString(), "P10", true, CString());
    folder->RefreshFlags(newest.flags);
    const CString cores = folder->GetCollectionInfo().m_strAssignedCores;
    ASSERT_FALSE(cores.IsEmpty());

    CReportCatalogEntry entry;
    ASSERT_TRUE(SearchEntry(*folder, 5, entry));
    Request request;
    request.type = 5;
    request.includeTasks = true;
    request.includeSecondaries = true;
    request.value = tde;
    CString title;
    CString error;
    ASSERT_TRUE(CFolderZYVCol::FillSearchStatement(request, entry.m_strSQL, title, error)) << error.ToStdString();
    std::unique_ptr<CVantrelQueryDefinition> definition(folder->CreateDefinition());
    definition->SetOwnerWnd(m_window.get());
    // As the search gives it the collection's interval.
    definition->m_strDuration = folder->m_strDuration;
    ASSERT_TRUE(folder->PrepareJobSignatureReport(&entry, definition.get(), CString()))
        << Logged().right(1500).toStdString();
    EXPECT_TRUE(definition->m_bGraphMode);
    definition->PrepareDefinition();
    ResetHostStatements();
    CODBCDataManager manager(definition.get(), m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                             TRUE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
        << manager.GetLastErrorText().ToStdString() << "\n" << definition->m_strSQL.ToStdString();
    const CString capacity = "NULLIF(" + IntToString(seconds * 60000) + " * " + cores + ", 0)";
    bool sent = false;
    for (const CString& statement : HostStatements())
        sent = sent || (statement.Find(capacity) >= 0 && statement.Find("QZKMGUI/QAZKMVKENM") >= 0 &&
                        statement.Find("<<") < 0);
    EXPECT_TRUE(sent) << definition->m_strSQL.ToStdString();

    // One point per interval of the thread, its share and current wait as the host has them.
    const LookupRows expected = Query(
        "SELECT M.INTNUM, ROUND(M.JBCPU * 100.0 / (" + IntToString(seconds) + " * 1000 * " + cores +
        "), 2) AS PCT, COALESCE(E.ENUMDESC, '') AS WAITING FROM " + jobs + " M LEFT JOIN QPFRDATA/QAPMJOBWT (" +
        newest.name + ") W ON W.INTNUM = M.INTNUM AND W.JWTDE = M.JBTDE LEFT JOIN QZKMGUI/QAZKMVKENM E ON E.ENUM = "
        "W.JWCURE WHERE CHAR(HEX(M.JBTDE)) = '" + tde + "' ORDER BY M.INTNUM");
    ASSERT_EQ(manager.GetRecordCount(), static_cast<long>(expected.rows.size()));
    ASSERT_EQ(expected.rows.size(), static_cast<size_t>(TextToInt(CString(busiest.Value(0, "N")).Trim())));
    bool anyWait = false;
    for (long row = 0; row < manager.GetRecordCount(); ++row)
    {
        SCOPED_TRACE(row);
        CString interval;
        CString share;
        CString waiting;
        manager.GetFieldValue("INTNUM", interval, row);
        manager.GetFieldValue("CPUPCT", share, row);
        manager.GetFieldValue("ENUMDESC", waiting, row);
        EXPECT_EQ(interval.Trim(), CString(expected.Value(row, "INTNUM")).Trim());
        EXPECT_DOUBLE_EQ(TextToDouble(share), TextToDouble(CString(expected.Value(row, "PCT"))));
        EXPECT_EQ(waiting.Trim(), CString(expected.Value(row, "WAITING")).Trim());
        anyWait = anyWait || !waiting.Trim().IsEmpty();
    }
    EXPECT_TRUE(anyWait) << "the enumeration names come from the server library";
}

// What the dialog refuses on OK, typed by keys: it stays up and says why.
TEST_F(SysCollSearchHostTest, TheDialogRefusesAPoolOrEnumThatIsNoWholeNumberAndAnEmptyValue)
{
    const DemoCollectionRow newest = Newest();
    ASSERT_FALSE(newest.name.IsEmpty());
    struct Case
    {
        int kind;
        QString typed;
        CString refusal;
    } cases[] = {
        {2, "1.5", CFolderZYVCol::kNotWholeNumber},
        {2, "abc", CFolderZYVCol::kNotWholeNumber},
        {4, "3O3", CFolderZYVCol::kNotWholeNumber},
        {0, "**", CCSSearchCollectionDlg::kNoValue},
        {3, "", CCSSearchCollectionDlg::kNoValue},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed.toStdString());
        CCSSearchCollectionDlg dialog(m_window.get(), kSystem, {"QPFRDATA/" + newest.name + "(" + newest.release + ")"},
                                      newest.release, CString());
        CString refusal;
        bool stayedUp = false;
        const INT_PTR result = RunModalWithStep<CCSSearchCollectionDlg>(
            dialog,
            [&](CCSSearchCollectionDlg& open)
            {
                QWidget* radio = open.GetDlgItem(IDC_CSS_KIND_FIRST + c.kind)->GetWidget();
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
                auto* combo = qobject_cast<QComboBox*>(open.m_cbSearch.GetWidget());
                QWidget* edit = combo && combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit())
                                                           : open.m_cbSearch.GetWidget();
                QTest::mouseClick(edit, Qt::LeftButton);
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, c.typed);
                QWidget* ok = open.GetDlgItem(IDOK)->GetWidget();
                QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
                refusal = open.m_strLastError;
                stayedUp = open.IsWindowVisible() != FALSE;
            },
            [](CCSSearchCollectionDlg& open) { return open.m_cbDataViewer.GetCount() > 0; });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(stayedUp);
        EXPECT_EQ(refusal, c.refusal);
    }
}

// The dialog over two collections of the demo host: its summary against the host's own
// SELECT, and what OK returns for the values and times typed into it.
TEST_F(SysCollSearchHostTest, TheDialogSumsUpTwoCollectionsAndOKReturnsWhatWasTyped)
{
    std::vector<DemoCollectionRow> two;
    for (const auto& row : DemoCollections())
        if (row.library == "QPFRDATA" && two.size() < 2)
            two.push_back(row);
    ASSERT_EQ(two.size(), 2u);
    const LookupRows summary = Query("SELECT COUNT(*) AS TOTAL, MIN(INTNUM) AS MININT, MAX(INTNUM) AS MAXINT, "
                                     "MIN(DTETIM) AS FIRST, MAX(DTETIM) AS LAST FROM (SELECT INTNUM, DTETIM FROM "
                                     "QPFRDATA/QAPMSYSTEM (" + two[0].name + ") UNION ALL SELECT INTNUM, DTETIM FROM "
                                     "QPFRDATA/QAPMSYSTEM (" + two[1].name + ")) X");
    ASSERT_EQ(summary.rows.size(), 1u);
    auto value = [&](const char* column) { return CString(summary.Value(0, column)).Trim(); };
    auto timestamp = [](const CString& d)
    {
        return "20" + d.Mid(0, 2) + "-" + d.Mid(2, 2) + "-" + d.Mid(4, 2) + "-" + d.Mid(6, 2) + "." + d.Mid(8, 2) +
               "." + d.Mid(10, 2) + ".000000";
    };
    const CString start = timestamp(value("FIRST"));
    const CString end = timestamp(value("LAST"));
    ASSERT_GT(TextToInt(value("TOTAL")), 0);

    struct Case
    {
        const char* name;
        int kind;
        bool caseSensitive;
        QString typed;
        QString from; // empty: left as shown
        const char* target;
        CString text;
        bool timeFilter;
        int dataViewer;
    } cases[] = {
        {"subsystem in capitals", 1, false, "*qbatch*", "", "Use Preferences", "QBATCH", false, -1},
        {"case-sensitive job", 0, true, "*qz*", "", "New Data Viewer", "qz", false, -2},
        {"only the fraction changed", 3, false, "qsys", (start.Left(20) + "123456").Q(), "Use Preferences", "QSYS",
         false, -1},
        {"a later start", 2, false, "2", end.Q(), "Use Preferences", "2", true, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<CString> entries;
        for (const auto& row : two)
            entries.push_back("QPFRDATA/" + row.name + "(" + row.release + ")");
        // An entry without a library names no file: the summary leaves it out.
        entries.push_back("Q999999999(" + two[0].release + ")");
        CCSSearchCollectionDlg dialog(m_window.get(), kSystem, entries, two[0].release, CString());
        CString shownIntervals, shownFirst, shownLast, shownStart, shownEnd;
        const INT_PTR result = RunModalWithStep<CCSSearchCollectionDlg>(
            dialog,
            [&](CCSSearchCollectionDlg& open)
            {
                shownIntervals = open.m_strIntervals;
                shownFirst = open.m_strFirstInterval;
                shownLast = open.m_strLastInterval;
                shownStart = open.m_strStartTime;
                shownEnd = open.m_strEndTime;
                // A radio button takes clicks on its mark and caption only.
                auto clickKind = [&](int kind)
                {
                    QWidget* radio = open.GetDlgItem(IDC_CSS_KIND_FIRST + kind)->GetWidget();
                    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
                };
                // The case box shows for jobs only: set there, then the case's kind.
                clickKind(0);
                if (auto* box = qobject_cast<QAbstractButton*>(open.GetDlgItem(IDC_CSS_CASE_SENSITIVE)->GetWidget());
                    box && box->isChecked() != c.caseSensitive)
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                clickKind(c.kind);
                auto* combo = qobject_cast<QComboBox*>(open.m_cbSearch.GetWidget());
                QWidget* edit = combo && combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit())
                                                           : open.m_cbSearch.GetWidget();
                QTest::mouseClick(edit, Qt::LeftButton);
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, c.typed);
                if (!c.from.isEmpty())
                {
                    QWidget* from = open.GetDlgItem(IDC_CSS_FROM_TIME)->GetWidget();
                    QTest::mouseClick(from, Qt::LeftButton);
                    QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(from, c.from);
                }
                if (auto* targets = qobject_cast<QComboBox*>(open.m_cbDataViewer.GetWidget()))
                {
                    targets->setFocus();
                    QTest::keyClick(targets, Qt::Key_Home);
                    for (int i = 0; i < targets->count() && targets->currentText() != c.target; ++i)
                        QTest::keyClick(targets, Qt::Key_Down);
                }
                QWidget* ok = open.GetDlgItem(IDOK)->GetWidget();
                QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
            },
            // The targets are filled once the summary has been read.
            [](CCSSearchCollectionDlg& open) { return open.m_cbDataViewer.GetCount() > 0; });
        // A refused OK leaves the dialog up: the run cancels it.
        ASSERT_EQ(result, IDOK) << dialog.m_strLastError.ToStdString();
        EXPECT_EQ(shownIntervals, value("TOTAL"));
        EXPECT_EQ(shownFirst, value("MININT"));
        EXPECT_EQ(shownLast, value("MAXINT"));
        EXPECT_EQ(shownStart, start);
        EXPECT_EQ(shownEnd, end);
        EXPECT_EQ(dialog.m_iSearchKind, c.kind);
        EXPECT_EQ(dialog.m_strSearchText, c.text);
        EXPECT_EQ(dialog.m_bCaseSensitive != FALSE, c.caseSensitive);
        EXPECT_EQ(dialog.GetDataViewerTarget(), c.dataViewer);
        // The value joins its own kind's history, newest last.
        const CString history = CVantrelPreferences::GetString("CSSearchCollectionDlg_" + IntToString(c.kind), CString());
        EXPECT_EQ(history.Right(c.text.GetLength() + 1), ";" + c.text) << history.ToStdString();
        if (c.timeFilter)
        {
            EXPECT_EQ(dialog.m_strChosenFrom, CString(c.from));
            CString to = end;
            to.Replace(".000000", ".999999");
            EXPECT_EQ(dialog.m_strChosenTo, to);
        }
        else
        {
            EXPECT_TRUE(dialog.m_strChosenFrom.IsEmpty()) << dialog.m_strChosenFrom.ToStdString();
            EXPECT_TRUE(dialog.m_strChosenTo.IsEmpty());
        }
    }
}
} // namespace
