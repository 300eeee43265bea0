// The system collections' search: the statement the search fills from its catalogue entry,
// the dialog's collections text and value history, and the search run on the demo host.
#include "SysCollHostSuite.h"

#include "AppWndTestSupport.h"
#include "CSSearchCollectionDlg.h"
#include "FolderZYVCol.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "ZYVDataDefinition.h"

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
};

TEST_F(SysCollSearchHostTest, AJobSearchOnADemoCollectionReturnsTheJobsWhoseNamesHoldTheValue)
{
    DemoCollectionRow newest;
    for (const auto& row : DemoCollections())
        if (row.library == "QPFRDATA" && !row.running)
        {
            newest = row;
            break;
        }
    ASSERT_FALSE(newest.name.IsEmpty());
    const LookupRows names = Query("SELECT DISTINCT JBNAME FROM QPFRDATA/QAPMJOBMI (" + newest.name + ")");
    ASSERT_FALSE(names.rows.empty());
    const CString value = CString(names.Value(0, "JBNAME")).Trim().Left(3);
    std::set<CString> expected;
    for (size_t i = 0; i < names.rows.size(); ++i)
        if (CString name = CString(names.Value(i, "JBNAME")).Trim(); name.Find(value) >= 0)
            expected.insert(name);

    auto folder = Folder(newest);
    folder->RefreshFlags(newest.flags);
    CReportCatalogFilter filter;
    folder->GetReportCatalogFilter(filter, FALSE);
    filter.m_strCategory = "JFD";
    const CReportCatalogListPtr entries = GetGraphCatalog(filter);
    ASSERT_TRUE(entries && !entries->empty());
    const CReportCatalogEntry* job = nullptr;
    for (const auto& entry : *entries)
        if (entry->m_strReportSubType == "0")
            job = entry.get();
    ASSERT_NE(job, nullptr);
    CReportCatalogEntry entry = *job;
    Request request;
    request.value = value;
    CString title;
    CString error;
    ASSERT_TRUE(CFolderZYVCol::FillSearchStatement(request, entry.m_strSQL, title, error));
    std::unique_ptr<CVantrelQueryDefinition> definition(folder->CreateDefinition());
    ASSERT_TRUE(folder->PrepareJobSignatureReport(&entry, definition.get(), CString()));
    EXPECT_FALSE(definition->m_bGraphMode);
    definition->PrepareDefinition();
    CODBCDataManager manager(definition.get(), m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                             TRUE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
        << manager.GetLastErrorText().ToStdString() << "\n" << definition->m_strSQL.ToStdString();
    std::set<CString> found;
    for (long row = 0; row < manager.GetRecordCount(); ++row)
    {
        CString name;
        manager.GetFieldValue("OBJNAME", name, row);
        EXPECT_NE(name.Find(value), -1) << name.ToStdString();
        found.insert(name.Left(name.Find('/')));
    }
    EXPECT_EQ(found, expected);
}
} // namespace
