// The plan-cache snapshot search on the demo host (seed 1): every kind's catalogue report
// finds exactly the rows its condition names, the dialog's histories and refusals by real
// clicks and keys, the browse of a snapshot's values, and the snapshot's properties page.
#include "PlanCacheHostSuite.h"

#include "CComboBox.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "PCColPropertiesSheet.h"
#include "PCSearchBrowseDlg.h"
#include "PCSearchCollectionDlg.h"
#include "PlanCacheDataDefinition.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace
{
class PCSearchHostTest : public PlanCacheHostSuite
{
protected:
    int Count(const CString& sql) { return TextToInt(Value(sql, "N")); }

    // The rows the kind's search report returns over the demo snapshot for the condition.
    int SearchRows(int kind, CString condition)
    {
        CReportCatalogFilter filter;
        filter.m_strComponentCode = "PC";
        filter.m_strCategory = "JFD";
        filter.m_strVersionCondition = " AND (SQRYVER IS NULL OR SQRYVER = 1)";
        const CReportCatalogListPtr entries = GetGraphCatalog(filter);
        EXPECT_TRUE(entries && !entries->empty());
        if (!entries)
            return -1;
        for (const auto& entry : *entries)
        {
            if (TextToInt(entry->m_strReportSubType) != kind || entry->m_strReportSubType.Trim().IsEmpty())
                continue;
            if (kind != CPCSearchCollectionDlg::kStatementTextKind)
                condition.MakeUpper();
            CString sql = entry->m_strSQL;
            sql.Replace("<<SEARCHVALUE>>", condition);
            CPlanCacheDataDefinition definition(kSystem, "SQLPERF", "PCSNAP1", "PCSNAP1");
            definition.m_bSnapshotCollection = true;
            definition.SetOwnerWnd(m_window.get());
            definition.SetSQL(sql);
            definition.PrepareDefinition();
            CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr,
                                     TRUE);
            EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1))
                << manager.GetLastErrorText().GetString() << "\n" << sql.GetString();
            return manager.GetRecordCount();
        }
        ADD_FAILURE() << "no search report of kind " << kind;
        return -1;
    }
    static void TypeValue(CPCSearchCollectionDlg& dialog, const QString& text)
    {
        auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(IDC_PCF_VALUE)->GetWidget());
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(combo->lineEdit(), nullptr);
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(combo->lineEdit(), text);
    }
    // A real click on a radio button's indicator: only the indicator and its text take one.
    static void ClickKind(CPCSearchCollectionDlg& dialog, UINT id)
    {
        QWidget* radio = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    static std::vector<CString> History(CPCSearchCollectionDlg& dialog)
    {
        std::vector<CString> entries;
        for (int i = 0; i < dialog.m_cbValue.GetCount(); ++i)
        {
            CString entry;
            dialog.m_cbValue.GetLBText(i, entry);
            entries.push_back(entry);
        }
        return entries;
    }
    // The real catalogue without the entries of one category of the plan-cache component.
    static void HideCatalogueCategory(const CString& category)
    {
        ReportCatalogGetters getters = CatalogueGetters();
        getters.reports = [category](CReportCatalogFilter filter)
        {
            if (filter.m_strComponentCode == "PC" && filter.m_strCategory == category)
                return std::make_shared<const CReportCatalogList>();
            return CReportCatalog::GetReportCatalog(filter);
        };
        SetReportCatalogGetters(getters);
    }
    static ReportCatalogGetters CatalogueGetters()
    {
        ReportCatalogGetters getters;
        getters.graphs = &CReportCatalog::GetGraphCatalog;
        getters.reports = &CReportCatalog::GetReportCatalog;
        getters.developerMode = &CReportCatalog::GetDeveloperMode;
        getters.entries = &CReportCatalog::GetCatalogEntries;
        return getters;
    }
    void TearDown() override
    {
        SetReportCatalogGetters(CatalogueGetters());
        PlanCacheHostSuite::TearDown();
    }
    INT_PTR Search(const std::function<void(CPCSearchCollectionDlg&)>& step)
    {
        CPCSearchCollectionDlg dialog(kSystem, "simhost", "Demo plan cache", "SQLPERF", "PCSNAP1", "", "",
                                      m_window.get(), FALSE);
        return RunModalWithStep<CPCSearchCollectionDlg>(dialog, step);
    }
};
} // namespace

TEST_F(PCSearchHostTest, EveryKindsReportFindsTheRowsItsConditionNames)
{
    const CString job = Value("SELECT QQJOB, QQUSER, QQJNUM FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 AND QQJOB = "
                              "'NIGHTLY' FETCH FIRST 1 ROWS ONLY",
                              "QQJNUM");
    ASSERT_FALSE(job.IsEmpty()) << "the demo's nightly job ran statements";
    const int nightly = Count("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 AND QQJOB = 'NIGHTLY'");
    const CString hash = Value("SELECT TRIM(QQC83) AS H FROM SQLPERF/PCSNAP1 WHERE QQRID = 3014 FETCH FIRST 1 ROWS ONLY",
                               "H");
    const CString program =
        Value("SELECT TRIM(QQC103) AS P FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 FETCH FIRST 1 ROWS ONLY", "P");
    const CString statement =
        Value("SELECT QQJNUM, QQUCNT FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 FETCH FIRST 1 ROWS ONLY", "QQJNUM") + "-" +
        Value("SELECT QQJNUM, QQUCNT FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 FETCH FIRST 1 ROWS ONLY", "QQUCNT");
    const CString advised = Value("SELECT TRIM(QQPTLN) CONCAT '/' CONCAT TRIM(QVPTBL) CONCAT ' (' CONCAT TRIM(QQPTMN) "
                                  "CONCAT ')' AS T FROM SQLPERF/PCSNAP1 WHERE QQRID = 3020 FETCH FIRST 1 ROWS ONLY",
                                  "T");
    struct Case
    {
        int kind;
        CString value;
        bool caseSensitive;
        int expected;
    } cases[] = {
        {0, "NIGHTLY / QPGMR / " + job, false, nightly},
        {2, "nightly, NOSUCHJOB", false, nightly},
        {3, job, false, nightly},
        {1, hash, false, Count("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 3014 AND TRIM(QQC83) = '" + hash + "'")},
        {4, "analyst", false, Count("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 AND QVC102 = 'ANALYST'")},
        {5, statement, false, 1},
        {8, "orders", false,
         Count("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 AND UPPER(QQ1000L) LIKE '%ORDERS%'")},
        {8, "orders", true, Count("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 AND QQ1000L LIKE '%orders%'")},
        {9, program, false, Count("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 AND TRIM(QQC103) = '" +
                                  program + "'")},
        {6, advised, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString::Formatted("kind %d value ", c.kind) + c.value);
        EXPECT_GT(c.expected, 0) << "the demo holds rows for the case";
        EXPECT_EQ(SearchRows(c.kind, CPCSearchCollectionDlg::BuildCondition(c.kind, c.value, c.caseSensitive, "V7R5M0")),
                  c.expected);
    }
}

TEST_F(PCSearchHostTest, TheDialogRefusesAnEmptyValueAndKeepsAHistoryPerKind)
{
    CVantrelPreferences::SetInt("CPCSearchCollectionDlg_m_iRadioType", 3, TRUE);
    // Only asterisks and blanks: refused, the dialog stays.
    EXPECT_EQ(Search(
                  [](CPCSearchCollectionDlg& shown)
                  {
                      EXPECT_EQ(shown.m_iRadioType, 3) << "the last kind searched";
                      TypeValue(shown, "** *  ");
                      ClickDialogControl(shown, IDOK);
                      EXPECT_TRUE(shown.IsWindowVisible());
                      EXPECT_EQ(shown.m_strLastError, CPCSearchCollectionDlg::kNoValue);
                      // Cancel keeps what the box holds in the history: it is emptied first.
                      TypeValue(shown, "");
                  }),
              IDCANCEL);
    // Two searches of kind 3 and one of kind 2 fill their own histories.
    for (const char* value : {"300452", "104221, 104222", "300452"})
        EXPECT_EQ(Search(
                      [&](CPCSearchCollectionDlg& shown)
                      {
                          TypeValue(shown, value);
                          ClickDialogControl(shown, IDOK);
                      }),
                  IDOK);
    EXPECT_EQ(CVantrelPreferences::GetString(CPCSearchCollectionDlg::HistoryKey(3), CString()),
              "300452;104221, 104222;");
    CString condition;
    EXPECT_EQ(Search(
                  [&](CPCSearchCollectionDlg& shown)
                  {
                      EXPECT_EQ(History(shown), (std::vector<CString>{"300452", "104221, 104222"}));
                      TypeValue(shown, "NIGHTLY");
                      // Another kind: the typed value stays, the list is that kind's.
                      ClickKind(shown, IDC_PCF_KIND2);
                      EXPECT_EQ(shown.m_iRadioType, 2);
                      EXPECT_TRUE(History(shown).empty());
                      EXPECT_EQ(shown.GetDlgItem(IDC_PCF_VALUE)->GetWidget()->findChild<QLineEdit*>()->text(),
                                "NIGHTLY");
                      EXPECT_EQ(shown.m_strValueLabel, "Names or generic names:");
                      EXPECT_FALSE(shown.GetDlgItem(IDC_PCF_CASE)->IsWindowVisible());
                      ClickKind(shown, IDC_PCF_KIND8);
                      EXPECT_TRUE(shown.GetDlgItem(IDC_PCF_CASE)->IsWindowVisible());
                      EXPECT_EQ(shown.m_strHint, "");
                      ClickKind(shown, IDC_PCF_KIND2);
                      ClickDialogControl(shown, IDOK);
                      condition = shown.m_strCondition;
                  }),
              IDOK);
    EXPECT_EQ(condition, "(TRIM(C.QQJOB)  = 'NIGHTLY' ) ");
    EXPECT_EQ(CVantrelPreferences::GetInt("CPCSearchCollectionDlg_m_iRadioType", 0), 2);
    EXPECT_EQ(CVantrelPreferences::GetString(CPCSearchCollectionDlg::HistoryKey(2), CString()), "NIGHTLY;");

    // Clear drops the chosen entry, reset the whole history of the kind; others keep theirs.
    Search(
        [&](CPCSearchCollectionDlg& shown)
        {
            ClickKind(shown, IDC_PCF_KIND3);
            shown.m_cbValue.SetCurSel(1);
            ClickDialogControl(shown, IDC_PCF_CLEAR);
            EXPECT_EQ(shown.m_strLastError, "Search value cleared");
            EXPECT_EQ(History(shown), std::vector<CString>{"300452"});
            EXPECT_EQ(CVantrelPreferences::GetString(CPCSearchCollectionDlg::HistoryKey(3), CString()), "300452;");
            ClickDialogControl(shown, IDC_PCF_RESET);
            EXPECT_EQ(shown.m_strLastError, "Search history reset");
            EXPECT_TRUE(History(shown).empty());
        });
    EXPECT_EQ(CVantrelPreferences::GetString(CPCSearchCollectionDlg::HistoryKey(3), CString()), "");
    EXPECT_EQ(CVantrelPreferences::GetString(CPCSearchCollectionDlg::HistoryKey(2), CString()), "NIGHTLY;");
}

TEST_F(PCSearchHostTest, BrowseReturnsTheSelectedValuesQuotedAndOneStatementText)
{
    const auto filled = [](CPCSearchBrowseDlg& dialog)
    {
        static QElapsedTimer started;
        if (!started.isValid())
            started.start();
        return dialog.m_list.GetItemCount() > 0 || started.elapsed() > 30000;
    };
    CPCSearchBrowseDlg users(kSystem, "SQLPERF", "", "Demo plan cache", "PCSNAP1", 4, "*", m_window.get(), FALSE);
    std::vector<CString> listed;
    EXPECT_EQ(RunModalWithStep<CPCSearchBrowseDlg>(
                  users,
                  [&](CPCSearchBrowseDlg& shown)
                  {
                      for (int row = 0; row < shown.m_list.GetItemCount(); ++row)
                          listed.push_back(GetListCellText(&shown.m_list, row, 0));
                      ASSERT_GE(listed.size(), 2u);
                      ClickDialogControl(shown, IDOK);
                      EXPECT_EQ(shown.m_strLastError, CPCSearchBrowseDlg::kNothingSelected);
                      ListRowMouse::ClickRow(shown.m_list, 0);
                      ListRowMouse::ClickRow(shown.m_list, 1, Qt::ControlModifier);
                      ClickDialogControl(shown, IDOK);
                  },
                  filled),
              IDOK);
    ASSERT_GE(listed.size(), 2u);
    EXPECT_EQ(users.m_strResult, "'" + listed[0] + "', '" + listed[1] + "'");
    const int distinct =
        Count("SELECT COUNT(DISTINCT QVC102) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000");
    EXPECT_EQ(static_cast<int>(listed.size()), distinct);

    CPCSearchBrowseDlg texts(kSystem, "SQLPERF", "", "Demo plan cache", "PCSNAP1", 8, "ORDERS", m_window.get(),
                             FALSE);
    EXPECT_EQ(RunModalWithStep<CPCSearchBrowseDlg>(
                  texts,
                  [&](CPCSearchBrowseDlg& shown)
                  {
                      ASSERT_GT(shown.m_list.GetItemCount(), 0);
                      ListRowMouse::ClickRow(shown.m_list, 0);
                      if (shown.m_list.GetItemCount() > 1)
                          ListRowMouse::ClickRow(shown.m_list, 1, Qt::ControlModifier);
                      EXPECT_EQ(shown.m_list.GetSelectedCount(), 1u) << "one statement text at a time";
                      ClickDialogControl(shown, IDOK);
                  },
                  filled),
              IDOK);
    EXPECT_NE(texts.m_strResult.Find("ORDERS"), -1);
    EXPECT_EQ(texts.m_strResult.Left(1) == "'", false);
}

TEST_F(PCSearchHostTest, ADoubleClickOnAValueTakesItAlone)
{
    CPCSearchBrowseDlg users(kSystem, "SQLPERF", "", "Demo plan cache", "PCSNAP1", 4, "*", m_window.get(), FALSE);
    CString clicked;
    EXPECT_EQ(RunModalWithStep<CPCSearchBrowseDlg>(
                  users,
                  [&](CPCSearchBrowseDlg& shown)
                  {
                      ASSERT_GE(shown.m_list.GetItemCount(), 2);
                      clicked = GetListCellText(&shown.m_list, 1, 0);
                      ListRowMouse::ClickRow(shown.m_list, 1);
                      QTest::mouseDClick(ListRowMouse::Table(shown.m_list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                                         ListRowMouse::RowCenter(shown.m_list, 1));
                  },
                  [](CPCSearchBrowseDlg& dialog) { return dialog.m_list.GetItemCount() > 0; }),
              IDOK);
    EXPECT_FALSE(clicked.IsEmpty());
    EXPECT_EQ(users.m_strResult, "'" + clicked + "'");
}

TEST_F(PCSearchHostTest, TheGeneralPageListsTheSnapshotsFactsWithTheLibraryCapitalised)
{
    CPCColPropertiesSheet sheet(m_window.get(), kSystem, "Demo plan cache", "SQLPERF", "PCSNAP1", "Demo snapshot");
    EXPECT_EQ(sheet.m_pageGeneral.m_strLibraryTable, "SQLPERF/PCSNAP1");
    std::map<CString, CString> facts;
    const auto filled = [](CPCColPropertiesSheet& shown)
    {
        static QElapsedTimer started;
        if (!started.isValid())
            started.start();
        return (shown.m_pageGeneral.m_list.GetSafeHwnd() && shown.m_pageGeneral.m_list.GetItemCount() > 0) ||
               started.elapsed() > 30000;
    };
    RunModalWithStep<CPCColPropertiesSheet>(
        sheet,
        [&](CPCColPropertiesSheet& shown)
        {
            CVirtualListCtrl& list = shown.m_pageGeneral.m_list;
            for (int row = 0; row < list.GetItemCount(); ++row)
                facts[GetListCellText(&list, row, 0).Trim()] = GetListCellText(&list, row, 1).Trim();
            ASSERT_NE(shown.m_pageGeneral.GetReportDefinition(), nullptr);
            EXPECT_EQ(shown.m_pageGeneral.GetReportDefinition()->GetLibraryName(), "Sqlperf");
        },
        filled);
    ASSERT_FALSE(facts.empty()) << sheet.m_pageGeneral.m_strLastError.GetString();
    EXPECT_EQ(TextToInt(facts["Statements run"]),
              Count("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000"));
    EXPECT_EQ(TextToInt(facts["Plans"]),
              Count("SELECT COUNT(DISTINCT QQC83) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 3014"));
    EXPECT_EQ(TextToInt(facts["Advised indexes"]),
              Count("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 3020"));
}

// Without the catalogue's entries neither window runs a statement: each says so on its error line.
TEST_F(PCSearchHostTest, WithoutItsCatalogueEntriesTheBrowseAndTheGeneralPageSaySo)
{
    HideCatalogueCategory("JFB");
    CPCSearchBrowseDlg browse(kSystem, "SQLPERF", "", "Demo plan cache", "PCSNAP1", 4, "*", m_window.get(), FALSE);
    EXPECT_EQ(RunModalWithStep<CPCSearchBrowseDlg>(
                  browse,
                  [&](CPCSearchBrowseDlg& shown)
                  {
                      EXPECT_EQ(shown.m_strLastError, CPCSearchBrowseDlg::kNoQuery);
                      EXPECT_EQ(shown.m_list.GetItemCount(), 0);
                      ClickDialogControl(shown, IDOK);
                      EXPECT_EQ(shown.m_strLastError, CPCSearchBrowseDlg::kNothingSelected);
                  }),
              IDCANCEL);
    EXPECT_TRUE(browse.m_strResult.IsEmpty());

    HideCatalogueCategory("COL");
    CPCColPropertiesSheet sheet(m_window.get(), kSystem, "Demo plan cache", "SQLPERF", "PCSNAP1", "Demo snapshot");
    RunModalWithStep<CPCColPropertiesSheet>(
        sheet,
        [&](CPCColPropertiesSheet& shown)
        {
            EXPECT_EQ(shown.m_pageGeneral.m_strLastError, CPCColPageGen::kNoStatement);
            EXPECT_EQ(shown.m_pageGeneral.GetReportDefinition(), nullptr);
            EXPECT_EQ(shown.m_pageGeneral.m_list.GetItemCount(), 0);
        },
        [](CPCColPropertiesSheet& shown)
        {
            static QElapsedTimer started;
            if (!started.isValid())
                started.start();
            return !shown.m_pageGeneral.m_strLastError.IsEmpty() || started.elapsed() > 30000;
        });
}
