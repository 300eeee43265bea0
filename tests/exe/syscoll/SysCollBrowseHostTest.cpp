// The collection search's browse dialog: the statement each browse kind fills, the values it
// lists on the demo host and the row OK returns; the collection's find-job and the job-pair
// graphs its job operations ask for.
#include "SysCollHostSuite.h"

#include "CSSearchBrowseDlg.h"
#include "FolderLinks.h"
#include "FolderZYVCol.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kBrowseTemplate =
    "SELECT * FROM X WHERE T <<TYPESEARCH>> AND <<JOBSEARCH>> AND <<SBSSEARCH>> AND <<USERSEARCH>>";

TEST(SysCollBrowseStatement, EachKindFillsItsOwnTokensOnly)
{
    struct Case
    {
        const char* name;
        int kind, tasks, secondaries, startsWith;
        const char* text;
        const char* holds;
        const char* untouched; // a token the kind leaves
    } cases[] = {
        {"job contains A_B, tasks", 0, 1, 0, 0, "A_B", "T  IN ('P', 'T') AND OBJNAME LIKE '%A\\_B%' ESCAPE '\\'",
         "<<SBSSEARCH>>"},
        {"thread, secondaries, starts with", 6, 0, 1, 1, "QZ", "T  IN ('P', 'S') AND OBJNAME LIKE 'QZ%' ESCAPE '\\'",
         "<<USERSEARCH>>"},
        {"job without a text", 11, 1, 1, 0, "", "T  IN ('P', 'T', 'S') AND 1=1", "<<SBSSEARCH>>"},
        {"generic job", 12, 0, 0, 0, "Q", "T  IN ('P') AND OBJNAME LIKE '%Q%'", "<<USERSEARCH>>"},
        {"subsystem", 1, 1, 0, 1, "QBATCH", "JOBSBS LIKE 'QBATCH%' ESCAPE '\\'", "<<TYPESEARCH>>"},
        {"user without a text", 3, 1, 0, 0, "", "AND 1=1", "<<JOBSEARCH>>"},
        {"apostrophe stays one literal", 3, 1, 0, 0, "O'B", "JBCUSR LIKE '%O''B%' ESCAPE '\\'", "<<TYPESEARCH>>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CString sql = CCSSearchBrowseDlg::FillBrowseStatement(kBrowseTemplate, c.kind, c.tasks, c.secondaries,
                                                                    c.startsWith, c.text);
        EXPECT_NE(sql.Find(c.holds), -1) << sql.ToStdString();
        EXPECT_NE(sql.Find(c.untouched), -1) << sql.ToStdString();
    }
    for (int kind : {2, 4, 5, 7})
        EXPECT_EQ(CCSSearchBrowseDlg::FillBrowseStatement(kBrowseTemplate, kind, 1, 1, 1, "X"), kBrowseTemplate);
    EXPECT_EQ(CFolderZYVCol::FindJobKey("QZDASOINITQUSER     123456"), "QZDASOINIT      QUSER     123456");
    EXPECT_EQ(CFolderZYVCol::FindJobKey("QPADEV    QSECOFR   000123"), "QPADEV          QSECOFR   000123");
}

class SysCollBrowseHostTest : public SysCollHostSuite
{
protected:
    static void SetUpTestSuite() { StartDemoHost(QString()); }
    void SetUp() override
    {
        SysCollHostSuite::SetUp();
        for (const auto& row : DemoCollections())
            if (row.library == "QPFRDATA" && !row.running)
            {
                m_row = row;
                break;
            }
    }
    void TearDown() override
    {
        JobPairLinks() = CJobPairLinks();
        SysCollHostSuite::TearDown();
    }
    // "V7R5M0" as the catalogue's three digits.
    CString Release() const { return m_row.release.Mid(1, 1) + m_row.release.Mid(3, 1) + m_row.release.Mid(5, 1); }
    CString Entry() const { return m_row.library + "/" + m_row.name + "(" + Release() + ")"; }
    CString JobFile() const { return "QPFRDATA/QAPMJOBMI (" + m_row.name + ")"; }
    // The dialog's list once its statement has ended.
    static bool Loaded(CCSSearchBrowseDlg& dialog)
    {
        return dialog.GetListDataManager() && !dialog.GetListDataManager()->IsRunning() &&
               dialog.m_list.GetItemCount() == dialog.GetListDataManager()->GetRecordCount();
    }
    static CString Message(CCSSearchBrowseDlg& dialog)
    {
        CString text;
        if (dialog.m_pMessageBar)
            dialog.m_pMessageBar->GetWindowText(text);
        return text;
    }
    DemoCollectionRow m_row;
};

TEST_F(SysCollBrowseHostTest, EachKindListsTheCollectionsValuesAndOKReturnsTheChosenRow)
{
    ASSERT_FALSE(m_row.name.IsEmpty());
    struct Case
    {
        int kind;
        const char* text;
        CString expected; // the host's count of the values listed
    } cases[] = {
        {0, "", "SELECT COUNT(*) AS N FROM (SELECT DISTINCT JBNAME, JBUSER, JBNBR, JBTHID, JBTDE FROM " + JobFile() +
                    " WHERE JBTDE = JBPTDE OR JBTYPE = 'V') X"},
        {1, "", "SELECT COUNT(DISTINCT TRIM(JBSSYS)) AS N FROM " + JobFile() + " WHERE JBTYPE <> 'V' AND TRIM(JBSSYS) <> ''"},
        {2, "", "SELECT COUNT(DISTINCT CAST(JBPOOL AS INTEGER)) AS N FROM " + JobFile()},
        {3, "Q", "SELECT COUNT(DISTINCT TRIM(JBCUSR)) AS N FROM " + JobFile() +
                     " WHERE JBTYPE <> 'V' AND JBCUSR LIKE '%Q%'"},
        {4, "", "SELECT COUNT(*) AS N FROM QPFRDATA/QAPMJOBWTD (" + m_row.name + ")"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const LookupRows count = Query(c.expected);
        ASSERT_EQ(count.rows.size(), 1u);
        const int expected = TextToInt(CString(count.Value(0, "N")).Trim());
        ASSERT_GT(expected, 0);
        CCSSearchBrowseDlg dialog(nullptr, kSystem, m_row.library, {Entry()}, Release(), c.kind, 1, 0, 0,
                                  c.text);
        CString first;
        CString noneSelected;
        CString twoSelected;
        const INT_PTR result = RunModalWithStep<CCSSearchBrowseDlg>(
            dialog,
            [&](CCSSearchBrowseDlg& shown)
            {
                EXPECT_EQ(shown.m_list.GetItemCount(), expected);
                first = GetListCellText(&shown.m_list, 0, 0).Trim();
                ClickDialogControl(shown, IDOK);
                noneSelected = Message(shown);
                if (shown.m_list.GetItemCount() > 1)
                {
                    shown.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                    shown.m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
                    ClickDialogControl(shown, IDOK);
                    twoSelected = Message(shown);
                    shown.m_list.SetItemState(1, 0, LVIS_SELECTED);
                }
                shown.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                ClickDialogControl(shown, IDOK);
            },
            &Loaded);
        EXPECT_EQ(result, IDOK) << Logged().right(2000).toStdString();
        EXPECT_EQ(noneSelected, CCSSearchBrowseDlg::kSelectOne);
        if (expected > 1)
        {
            EXPECT_EQ(twoSelected, CCSSearchBrowseDlg::kSelectOne);
        }
        EXPECT_FALSE(first.IsEmpty());
        EXPECT_EQ(dialog.m_strValue, first);
        EXPECT_FALSE(dialog.m_strText.IsEmpty()) << "every browse statement has a second column";
    }
}

TEST_F(SysCollBrowseHostTest, WithoutBrowseEntriesItSaysSoAndAOneColumnStatementGivesEmptySecondAndThirdResults)
{
    ASSERT_FALSE(m_row.name.IsEmpty());
    HideCatalogueCategory("JFB");
    {
        CCSSearchBrowseDlg dialog(nullptr, kSystem, m_row.library, {Entry()}, Release(), 0, 1, 0, 0, CString());
        CString message;
        int rows = -1;
        RunModalWithStep<CCSSearchBrowseDlg>(dialog,
                                             [&](CCSSearchBrowseDlg& shown)
                                             {
                                                 message = Message(shown);
                                                 rows = shown.m_list.GetItemCount();
                                             });
        EXPECT_EQ(message, CCSSearchBrowseDlg::kNoBrowseQuery);
        EXPECT_EQ(rows, 0);
        EXPECT_EQ(dialog.GetListDataManager(), nullptr);
    }

    // The pools' entry made to list the pool numbers alone.
    const CString pools =
        "SELECT DISTINCT CAST(JBPOOL AS INTEGER) AS POOL FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> ORDER BY 1";
    AnswerCatalogue(
        [pools](bool graphs, const CReportCatalogFilter& filter)
        {
            if (!graphs || filter.m_strCategory != "JFB")
                return CReportCatalogListPtr();
            auto list = std::make_shared<CReportCatalogList>();
            for (const auto& entry : *CReportCatalog::GetGraphCatalog(filter))
            {
                list->push_back(std::make_unique<CReportCatalogEntry>(*entry));
                if (CString(entry->m_strReportSubType).Trim() == "2")
                    list->back()->m_strSQL = pools;
            }
            return CReportCatalogListPtr(list);
        });
    const LookupRows count = Query("SELECT COUNT(DISTINCT CAST(JBPOOL AS INTEGER)) AS N FROM " + JobFile());
    ASSERT_EQ(count.rows.size(), 1u);
    CCSSearchBrowseDlg dialog(nullptr, kSystem, m_row.library, {Entry()}, Release(), 2, 1, 0, 0, CString());
    int rows = -1;
    CString first;
    const INT_PTR result = RunModalWithStep<CCSSearchBrowseDlg>(
        dialog,
        [&](CCSSearchBrowseDlg& shown)
        {
            rows = shown.m_list.GetItemCount();
            first = GetListCellText(&shown.m_list, 0, 0).Trim();
            shown.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            ClickDialogControl(shown, IDOK);
        },
        &Loaded);
    EXPECT_EQ(result, IDOK) << Logged().right(2000).toStdString();
    EXPECT_EQ(rows, TextToInt(CString(count.Value(0, "N")).Trim()));
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_EQ(dialog.m_strValue, first);
    EXPECT_TRUE(dialog.m_strText.IsEmpty());
    EXPECT_TRUE(dialog.m_strKey.IsEmpty());
}

TEST_F(SysCollBrowseHostTest, ADoubleClickOnAListedValueChoosesIt)
{
    ASSERT_FALSE(m_row.name.IsEmpty());
    // The subsystems: the last one listed, so that the row clicked is not the first.
    CCSSearchBrowseDlg dialog(nullptr, kSystem, m_row.library, {Entry()}, Release(), 1, 1, 0, 0, CString());
    CString clicked;
    const INT_PTR result = RunModalWithStep<CCSSearchBrowseDlg>(
        dialog,
        [&](CCSSearchBrowseDlg& shown)
        {
            const int last = shown.m_list.GetItemCount() - 1;
            ASSERT_GE(last, 0);
            clicked = GetListCellText(&shown.m_list, last, 0).Trim();
            ListRowMouse::ClickRow(shown.m_list, last);
            QTest::mouseDClick(ListRowMouse::Table(shown.m_list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                               ListRowMouse::RowCenter(shown.m_list, last));
        },
        &Loaded);
    EXPECT_EQ(result, IDOK) << Logged().right(2000).toStdString();
    EXPECT_FALSE(clicked.IsEmpty());
    EXPECT_EQ(dialog.m_strValue, clicked);
}

TEST_F(SysCollBrowseHostTest, FindJobFillsTheJobListsFromItsRowsAndAnEndedJobIsNotFound)
{
    ASSERT_FALSE(m_row.name.IsEmpty());
    const LookupRows jobs = Query("SELECT JBNAME, JBUSER, JBNBR, COUNT(*) AS N, MAX(INTNUM) AS LAST FROM " + JobFile() +
                                  " WHERE JBTYPE <> 'V' GROUP BY JBNAME, JBUSER, JBNBR ORDER BY 4 DESC");
    ASSERT_FALSE(jobs.rows.empty());
    auto pad = [](CString text, int width)
    {
        text.Trim();
        while (text.GetLength() < width)
            text += ' ';
        return text;
    };
    const CString job = pad(jobs.Value(0, "JBNAME"), 10) + pad(jobs.Value(0, "JBUSER"), 10) +
                        CString(jobs.Value(0, "JBNBR")).Trim();
    auto folder = Folder(m_row);
    ASSERT_TRUE(folder->FindJob(job)) << Logged().right(2000).toStdString();
    EXPECT_EQ(static_cast<int>(folder->GetExtras().m_vecJobPairList1.size()),
              TextToInt(CString(jobs.Value(0, "N")).Trim()));
    ASSERT_EQ(folder->GetExtras().m_vecJobPairList2.size(), folder->GetExtras().m_vecJobPairList1.size());
    EXPECT_EQ(
        folder->GetExtras().m_vecJobPairList2.front().Left(CString(jobs.Value(0, "JBNAME")).Trim().GetLength() + 1),
        CString(jobs.Value(0, "JBNAME")).Trim() + "/");
    EXPECT_EQ(folder->m_strSelectedInterval, CString(jobs.Value(0, "LAST")).Trim());
    EXPECT_FALSE(folder->FindJob(CString()));

    // The three graph operations hand the job-pair dialog their category and graph.
    std::vector<CString> asked;
    JobPairLinks().runDialog = [&](CFolderCollection*, const std::vector<CString>*, IVantrelWindow*,
                                   const CString& category, const CString& graph)
    {
        asked.push_back(category + "," + graph);
        return TRUE;
    };
    EXPECT_TRUE(folder->GraphFoundJob(job));
    EXPECT_TRUE(folder->GraphJobIntervals(job));
    EXPECT_TRUE(folder->GraphTopJobs());
    EXPECT_EQ(asked, (std::vector<CString>{"ODG,1", "SUM,120", "SUM,122"}));

    const CString ended = "NOSUCHJOB QUSER     999999";
    bool found = true;
    const size_t before = m_window->GetMessageBarTexts().size();
    AnswerDialogs(IDOK, [&] { found = folder->GraphFoundJob(ended); });
    EXPECT_FALSE(found);
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    ASSERT_EQ(texts.size(), before + 1);
    EXPECT_NE(texts.back().Find("No data found for job NOSUCHJOB       QUSER     999999 in CS collection QPFRDATA/" +
                                m_row.name + ".  \r\n\r\nThis likely means the job selected has already ended."),
              -1)
        << texts.back().ToStdString();
    EXPECT_TRUE(folder->GetExtras().m_vecJobPairList1.empty());
    EXPECT_EQ(asked.size(), 3u) << "a job not found opens no dialog";
}
} // namespace
