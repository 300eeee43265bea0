// The extract of a smaller snapshot on the demo host (seed 1): the extract dialog driven by
// real clicks (its pre-fill, its refusals before any host command, the replaced target),
// and the split's statements queued in order and run, read back from the host.
#include "PlanCacheHostSuite.h"

#include "CodeLookups.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "PCExtractFields.h"
#include "PlanCacheDataDefinition.h"
#include "PlanCacheTestRows.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "ReportDefinitionServices.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "SqlPerf.h"
#include "SqlPerfResourceIds.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelPCExtractDlg.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct Queued
{
    CString statement;
    CString status;
    bool operator==(const Queued&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Queued& queued)
{
    return out << queued.statement.ToStdString() << " [" << queued.status.ToStdString() << "]";
}

class PlanCacheSplitHostTest : public PlanCacheHostSuite
{
protected:
    void SetUp() override
    {
        PlanCacheHostSuite::SetUp();
        CRemoteDBCommand::Clear();
        m_definition = std::make_unique<CPlanCacheDataDefinition>(kSystem, "SQLPERF", "PCSNAP1", "");
        m_definition->SetSnapshotName("Demo plan cache");
        m_definition->SetOwnerWnd(m_window.get());
    }
    void TearDown() override
    {
        ASSERT_TRUE(PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000));
        CRemoteDBCommand::Clear();
        m_definition.reset();
        AppHostSuite::TearDown();
    }

    static std::vector<Queued> SqlQueue()
    {
        std::vector<Queued> queued;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
            queued.push_back({CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand,
                              CRemoteDBCommand::GetCommandInfoAt(i).m_strExpectedResult});
        return queued;
    }
    // Waits for the queue's last record; the statements that failed.
    static std::vector<CString> FailedAfterRun()
    {
        EXPECT_TRUE(PumpUntil(
            []
            {
                const int count = CRemoteDBCommand::GetCommandCount();
                return !CRemoteDBCommand::m_bRunning && count > 0 &&
                       !CRemoteDBCommand::GetCommandInfoAt(count - 1).m_strCompleted.IsEmpty();
            },
            60000));
        std::vector<CString> failed;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
            if (CRemoteDBCommand::GetCommandInfoAt(i).m_bSucceeded != 1)
                failed.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
        return failed;
    }
    CPlanCacheDataDefinition::SplitChoice Choice(const CString& table, const CString& name)
    {
        CPCExtractFields fields;
        fields.m_strSourceLibrary = "SQLPERF";
        fields.m_strSourceFile = "PCSNAP1";
        fields.m_strLibrary = "SQLPERF";
        fields.m_strTable = table;
        fields.m_strVRM = "750";
        fields.m_iFilterKind = CPCExtractFields::kQROHashes;
        fields.m_strQROHashes = "3C2B9E41";
        CPlanCacheDataDefinition::SplitChoice choice;
        choice.targetLibrary = "SQLPERF";
        choice.targetTable = table;
        choice.newName = name;
        choice.filter = fields.BuildExtractSQL();
        return choice;
    }
    CString RoutineCall(const CPlanCacheDataDefinition::SplitChoice& choice, const CString& quotedName)
    {
        CString filter = choice.filter;
        filter.Replace("'", "''");
        return RoutineCallStatement("/", "QZKMPCSPT3",
                                    "'SQLPERF/PCSNAP1', 'SQLPERF', '" + choice.targetTable + "', '" + quotedName +
                                        "', '" + filter + "', 0");
    }

    // How often the main window's message bar has shown the text.
    size_t ShownCount(const CString& text) const
    {
        size_t count = 0;
        for (const CString& shown : m_window->GetMessageBarTexts())
            count += !text.IsEmpty() && shown.Find(text) >= 0 ? 1 : 0;
        return count;
    }

    std::unique_ptr<CPlanCacheDataDefinition> m_definition;
};
} // namespace

TEST_F(PlanCacheSplitHostTest, TheSplitQueuesItsStepsInOrderAndTheHostHoldsTheLinkedSnapshot)
{
    CPlanCacheDataDefinition::SplitChoice choice = Choice("PCX1", "Stock's split");
    choice.jobWaitLibrary = "VKDATA1";
    choice.jobWaitCollection = "Q001";
    choice.hashes = "3C2B9E41, 5A17C0DE";
    ASSERT_TRUE(m_definition->QueueSplit(nullptr, choice, "PCSNAP1", "750"));
    const CString filterText = [&] { CString text = choice.filter; text.Replace("'", ""); return text; }();
    EXPECT_EQ(SqlQueue(),
              (std::vector<Queued>{
                  {RoutineCall(choice, "Stock''s split"), "'Stock's split' created successfully"},
                  {"COMMENT ON TABLE SQLPERF/PCX1 IS 'VK: VKDATA1/Q001'", "Snapshot file changed"},
                  {"UPDATE SQLPERF/PCX1 SET QQ1000L = 'PLAN CACHE: " + filterText + "' where QQRID = 3018",
                   "Data file updated to set filter information"},
                  {"DROP TABLE VKDATA1/QAZKMVKPC_Q001", "Table removed"},
                  {"CREATE TABLE VKDATA1/QAZKMVKPC_Q001 (TBL CHAR(30) CCSID 65535, SNAPSHOT CHAR(30) CCSID 65535, "
                   "QROHASH VARCHAR(2500) CCSID 65535)",
                   "Table created"},
                  {"INSERT INTO VKDATA1/QAZKMVKPC_Q001 VALUES('SQLPERF/PCX1', 'Demo plan cache', '3C2B9E41, "
                   "5A17C0DE') ",
                   "Table updated"},
              }));
    // Only the drop of a link table that was not there yet fails.
    EXPECT_EQ(FailedAfterRun(), std::vector<CString>{"DROP TABLE VKDATA1/QAZKMVKPC_Q001"});

    const LookupRows directory =
        Query("SELECT \"Saved Data Files\" AS F, \"Save Library\" AS L, \"Free Storage Method\" AS M, DATA_00001 AS S "
              "FROM QUSRSYS/QAUGDBPMD2 WHERE \"Name\" = 'Stock''s split'");
    ASSERT_EQ(directory.rows.size(), 1u);
    EXPECT_EQ(CString(directory.Value(0, "F")).Trim(), "PCX1");
    EXPECT_EQ(CString(directory.Value(0, "L")).Trim(), "SQLPERF");
    EXPECT_EQ(CString(directory.Value(0, "M")).Trim(), "PLAN");
    EXPECT_EQ(CString(directory.Value(0, "S")).Trim().CompareNoCase(kSystem), 0);
    EXPECT_EQ(Value("SELECT LONG_COMMENT AS C FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND TABLE_NAME = "
                    "'PCX1'",
                    "C"),
              "VK: VKDATA1/Q001");
    // The lookup's fields are cut at its width; the start tells the filter text.
    EXPECT_EQ(Value("SELECT QQ1000L AS T FROM SQLPERF/PCX1 WHERE QQRID = 3018", "T").Left(200),
              CString("PLAN CACHE: " + filterText).Left(200));
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM SQLPERF/PCX1", "N"),
              Value("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 A WHERE A.QQRID = 3018 OR EXISTS (SELECT 1 FROM "
                    "SQLPERF/PCSNAP1 C WHERE C.QQUCNT = A.QQUCNT AND C.QQJNUM = A.QQJNUM AND C.QQRID = 3014 AND "
                    "C.QQC83 = '3C2B9E41')",
                    "N"));
    const LookupRows linked = Query("SELECT TBL, SNAPSHOT, QROHASH FROM VKDATA1/QAZKMVKPC_Q001");
    ASSERT_EQ(linked.rows.size(), 1u);
    EXPECT_EQ(CString(linked.Value(0, "TBL")).Trim(), "SQLPERF/PCX1");
    EXPECT_EQ(CString(linked.Value(0, "SNAPSHOT")).Trim(), "Demo plan cache");
    EXPECT_EQ(CString(linked.Value(0, "QROHASH")).Trim(), "3C2B9E41, 5A17C0DE");
}

TEST_F(PlanCacheSplitHostTest, ASplitIntoAnExistingNameReplacesItOrKeepsItsData)
{
    ASSERT_TRUE(m_definition->QueueSplit(nullptr, Choice("PCX2", "Replaced"), "PCSNAP1", "750"));
    ASSERT_TRUE(FailedAfterRun().empty());
    CRemoteDBCommand::Clear();

    ASSERT_TRUE(m_definition->QueueSplit(nullptr, Choice("PCX3", "Replaced"), "PCSNAP1", "750"));
    std::vector<Queued> queued = SqlQueue();
    ASSERT_GE(queued.size(), 3u);
    EXPECT_EQ(queued[0], (Queued{"DROP TABLE SQLPERF/PCX2", "Removed existing table successfully"}));
    EXPECT_EQ(queued[1], (Queued{"DELETE FROM QUSRSYS/QAUGDBPMD2 WHERE \"Name\" = 'Replaced'",
                                 "Removed existing data record successfully"}));
    ASSERT_TRUE(FailedAfterRun().empty());
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND TABLE_NAME = 'PCX2'",
                    "N"),
              "0");
    CRemoteDBCommand::Clear();

    CPlanCacheDataDefinition::SplitChoice keep = Choice("PCX4", "Replaced");
    keep.keepExistingData = true;
    ASSERT_TRUE(m_definition->QueueSplit(nullptr, keep, "PCSNAP1", "750"));
    queued = SqlQueue();
    ASSERT_GE(queued.size(), 2u);
    EXPECT_EQ(queued[0].status, "Removed existing data record successfully");
    EXPECT_EQ(queued[1].statement.Left(26), "CALL QZKMGUI/QZKMPCSPT3 ('");
    ASSERT_TRUE(FailedAfterRun().empty());
    // The old table stays; the directory names only the newest.
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND TABLE_NAME = 'PCX3'",
                    "N"),
              "1");
    EXPECT_EQ(Value("SELECT \"Saved Data Files\" AS F FROM QUSRSYS/QAUGDBPMD2 WHERE \"Name\" = 'Replaced'", "F"),
              "PCX4");
}

TEST_F(PlanCacheSplitHostTest, LongFiltersAndHashListsAreRefusedBeforeAnyStatement)
{
    struct Case
    {
        const char* name;
        int filterLength;
        int hashLength;
        bool queued;
        const char* message;
    } cases[] = {
        {"a filter of 5000", 5000, 0, true, ""},
        {"a filter of 5001", 5001, 0, false,
         "The filter parameter exceeds 5000 bytes and this request cannot be processed.  Reduce the amount of data "
         "being filtered in order to proceed."},
        {"a hash list of 2500", 100, 2500, true, ""},
        {"a hash list of 2501", 100, 2501, false, "The QRO hash list exceeds 2500 characters."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRemoteDBCommand::Clear();
        CPlanCacheDataDefinition::SplitChoice choice = Choice("PCX9", "Too long");
        choice.filter = "CREATE TABLE SQLPERF/PCX9 AS (" + CString(' ', c.filterLength - 30);
        if (c.hashLength > 0)
        {
            choice.jobWaitLibrary = "VKDATA1";
            choice.jobWaitCollection = "Q009";
            choice.hashes = CString('A', c.hashLength);
        }
        const size_t before = ShownCount(c.message);
        const BOOL result = m_definition->QueueSplit(nullptr, choice, "PCSNAP1", "750");
        EXPECT_EQ(result != FALSE, c.queued);
        EXPECT_EQ(CRemoteDBCommand::GetCommandCount() > 0, c.queued);
        if (!c.queued)
        {
            EXPECT_EQ(ShownCount(c.message), before + 1);
        }
        else
        {
            // Accepted: the routine refuses the made-up statement on the host.
            EXPECT_FALSE(FailedAfterRun().empty());
        }
    }
    // The refused link left the snapshot table's comment as it was.
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'VKDATA1' AND TABLE_NAME = "
                    "'QAZKMVKPC_Q009' AND LONG_COMMENT IS NOT NULL",
                    "N"),
              "0");
}

TEST_F(PlanCacheSplitHostTest, TheExtractDialogStartsFromTheSelectedRows)
{
    struct Case
    {
        const char* name;
        std::vector<PlanCacheTestRows::Row> rows;
        int kind;
        const char* hashes;
        const char* planIDs;
        const char* indexTables;
    } cases[] = {
        {"two hashes and a plan id",
         {{{"PLANHASH", "5A17C0DE"}}, {{"PLANID", "104221 1"}, {"PLANHASH", "3C2B9E41"}}, {{"PLANHASH", "7D44E1A9"}}},
         CPCExtractFields::kPlanIDs, "5A17C0DE, 7D44E1A9", "104221 1", ""},
        {"an advised index wins",
         {{{"PLANID", "104221 1"}}, {{"PCTBLIA", "APPLIB/ORDERS (ORDERS)"}}, {{"PCTBLSA", "APPLIB/X"}}},
         CPCExtractFields::kIndexAdviceTables, "", "104221 1", "APPLIB/ORDERS (ORDERS)"},
        {"no rows", {}, CPCExtractFields::kQROHashes, "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlanCacheTestRows rows(m_definition.get(), c.rows);
        std::vector<int> selected;
        for (size_t i = 0; i < c.rows.size(); ++i)
            selected.push_back(static_cast<int>(i));
        CVantrelPCExtractDlg dialog(m_window.get(), kSystem, "", "Demo plan cache", "SQLPERF", "PCSNAP1", "", "",
                                    c.rows.empty() ? nullptr : &selected, &rows, FALSE);
        bool checked = false;
        RunModalWithStep<CVantrelPCExtractDlg>(
            dialog,
            [&](CVantrelPCExtractDlg& shown)
            {
                checked = true;
                EXPECT_EQ(shown.m_iFilterKind, c.kind);
                EXPECT_EQ(shown.m_strQROHashes, c.hashes);
                EXPECT_EQ(shown.m_strPlanIDs, c.planIDs);
                EXPECT_EQ(shown.m_strIndexAdviceTables, c.indexTables);
                EXPECT_EQ(shown.IsDlgButtonChecked(static_cast<int>(IDC_PCX_KIND_FIRST) + c.kind), 1u);
                EXPECT_TRUE(shown.GetDlgItem(IDC_PCX_QRO_HASHES + 0)->IsWindowVisible() ==
                            (c.kind == CPCExtractFields::kQROHashes));
                // Without a creating system there is nothing to link.
                EXPECT_FALSE(shown.GetDlgItem(IDC_PCX_LINK)->IsWindowVisible());
                CString title;
                shown.GetWindowText(title);
                EXPECT_EQ(title.Left(30), "Split Snapshot for SQLPERF/PCS");
                EXPECT_EQ(shown.m_strTable.Left(1), "I");
                // A time-based name: its digits are not padded, so its length varies with the time.
                EXPECT_GT(shown.m_strTable.GetLength(), 1);
                EXPECT_LE(shown.m_strTable.GetLength(), 10);
            });
        EXPECT_TRUE(checked);
    }
}

TEST_F(PlanCacheSplitHostTest, TheDialogRefusesItsInputBeforeAnyHostCommand)
{
    struct Case
    {
        const char* name;
        UINT kindRadio;
        const char* library;
        const char* table;
        const char* snapshotName;
        const char* values;
        const char* refusal;
    } cases[] = {
        {"no statistics tables", IDC_PCX_KIND_FIRST + 6, "SQLPERF", "PCX7", "X", "",
         "An stats advice table filter value must be provided in order to continue."},
        {"a library that is no name", IDC_PCX_KIND_FIRST, "SQL PERF", "PCX7", "X", "AB12",
         "The library name specified is invalid."},
        {"a table that is no name", IDC_PCX_KIND_FIRST, "SQLPERF", "1PCX", "X", "AB12",
         "The table name specified is invalid."},
        {"no name", IDC_PCX_KIND_FIRST, "NEWPCLIB", "PCX7", "  ", "AB12", "A snapshot name must be provided."},
        {"the source itself", IDC_PCX_KIND_FIRST, "sqlperf", "pcsnap1", "X", "AB12",
         "The target table must differ from the source table."},
    };
    Control("counter reset");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVantrelPCExtractDlg dialog(m_window.get(), kSystem, "", "Demo plan cache", "SQLPERF", "PCSNAP1", "", "",
                                    nullptr, nullptr, FALSE);
        CString shownError;
        bool stayed = false;
        RunModalWithStep<CVantrelPCExtractDlg>(
            dialog,
            [&](CVantrelPCExtractDlg& shown)
            {
                ClickDialogControl(shown, c.kindRadio);
                shown.SetDlgItemText(IDC_PCX_LIBRARY, c.library);
                shown.SetDlgItemText(IDC_PCX_TABLE, c.table);
                shown.SetDlgItemText(IDC_PCX_NAME, c.snapshotName);
                const UINT edit = c.kindRadio == IDC_PCX_KIND_FIRST ? IDC_PCX_QRO_HASHES : IDC_PCX_STATS_ADVICE;
                shown.SetDlgItemText(static_cast<int>(edit), c.values);
                ClickDialogControl(shown, IDOK);
                shownError = shown.m_strLastError;
                stayed = shown.GetSafeHwnd() && shown.IsWindowVisible();
            });
        EXPECT_EQ(shownError, c.refusal);
        EXPECT_TRUE(stayed);
    }
    // None of them created the library or removed a table.
    EXPECT_EQ(Control("counter command CRTLIB"), "CRTLIB 0");
    EXPECT_EQ(Control("counter command DLTF"), "DLTF 0");
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1", "N").IsEmpty(), false);
}

TEST_F(PlanCacheSplitHostTest, OKReplacesAnExistingTargetWithoutAQuestion)
{
    ASSERT_TRUE(Execute("CREATE TABLE SQLPERF/PCX8 (A INTEGER)"));
    CVantrelPCExtractDlg dialog(m_window.get(), kSystem, "", "Demo plan cache", "SQLPERF", "PCSNAP1", "", "",
                                nullptr, nullptr, FALSE);
    const INT_PTR result = RunModalWithStep<CVantrelPCExtractDlg>(
        dialog,
        [&](CVantrelPCExtractDlg& shown)
        {
            shown.SetDlgItemText(IDC_PCX_TABLE, "pcx8");
            shown.SetDlgItemText(IDC_PCX_NAME, " Small one ");
            shown.SetDlgItemText(IDC_PCX_QRO_HASHES, "3c2b9e41  ");
            ClickDialogControl(shown, IDOK);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(m_window->m_questions.empty());
    EXPECT_EQ(dialog.m_strTable, "PCX8");
    EXPECT_EQ(dialog.m_strName, "Small one");
    EXPECT_EQ(dialog.m_strQROHashes, "3C2B9E41");
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND TABLE_NAME = 'PCX8'",
                    "N"),
              "0");
}
