// The search over every system collection of the demo host: OK makes the output library,
// creates the search routine and queues its call; once the SQL queue has run it, the
// results table holds the rows of every collection the filter matches.
#include "AppHostSuite.h"

#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "ServerRoutineMgr.h"
#include "UiIds.h"
#include "VantrelCommandStatusView.h"
#include "VantrelDBCommandView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSearchCollectionsDlg.h"
#include "ViewerDialogSteps.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace
{
constexpr int kSystemCollections = 5;
constexpr int kFilter = 4177;
constexpr int kSql = 7173;
constexpr int kOutput = 4176;
constexpr int kDescription = 4073;

class SearchCollectionsHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CServerRoutineMgr::Install();
        CRemoteDBCommand::Clear();
    }
    void TearDown() override
    {
        if (HANDLE thread = CRemoteDBCommand::GetThreadHandle())
            WaitForSingleObject(thread, 60000);
        CRemoteDBCommand::Clear();
        AppHostSuite::TearDown();
    }
    std::vector<std::vector<CString>> Rows(const CString& sql, const std::vector<const char*>& columns)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(sql);
        CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        std::vector<std::vector<CString>> rows;
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
            return rows;
        for (manager.MoveFirstRow(); !manager.IsEOF() && rows.size() < 10000; manager.MoveNextRow())
        {
            std::vector<CString> row;
            for (const char* column : columns)
            {
                CString value;
                manager.GetFieldValue(column, value);
                row.push_back(value.Trim());
            }
            rows.push_back(row);
        }
        return rows;
    }
    // The examples come from the catalogue while the dialog initialises.
    static bool ExamplesRead(CVantrelSearchCollectionsDlg& dialog) { return !dialog.m_vecExampleSQL.empty(); }
    CVantrelDBCommandView* StatusView()
    {
        auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_window->GetDBCommandViewFrame()));
        return frame ? dynamic_cast<CVantrelDBCommandView*>(frame->GetActiveView()) : nullptr;
    }
};
} // namespace

TEST(SearchCollectionsParameters, ValuesAreLiteralsAndTheDescriptionIsCut)
{
    const CString description = "It's " + CString('x', 55);
    EXPECT_EQ(CVantrelSearchCollectionsDlg::BuildParameters("SELECT 'A' FROM <<LIBNAME>>/F (<<MBRNAME>>)", "OUT", "Q*",
                                                            "QAPMCONF", description),
              "'SELECT ''A'' FROM <<LIBNAME>>/F (<<MBRNAME>>)', 'OUT', 'Q*', 'QAPMCONF', 'Its " + CString('x', 45) +
                  "'");
    for (const auto& [code, file] : {std::pair<const char*, const char*>{"VK", "QAPYVKRUNI"},
                                     {"QX", "QAPYQXRUNI"},
                                     {"GV", "QAYPERUNI"},
                                     {"CS", "QAPMCONF"},
                                     {"DM", "QAPMCONF"}})
        EXPECT_EQ(CVantrelSearchCollectionsDlg::CollectionFileOf(code), file) << code;
}

TEST_F(SearchCollectionsHostTest, TheQueuedSearchGathersEveryMatchingCollection)
{
    ASSERT_FALSE(LibraryExists(Session(), "SRCHOUT"));
    std::set<std::pair<CString, CString>> expected;
    for (const auto& row : Rows("SELECT TABLE_SCHEMA, TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = "
                                "'QAPMCONF' AND TABLE_SCHEMA LIKE 'Q%'",
                                {"TABLE_SCHEMA", "TABLE_PARTITION"}))
        expected.insert({row[0], row[1]});
    ASSERT_FALSE(expected.empty()) << "the demo host has system collections in QPFRDATA";
    ASSERT_FALSE(Rows("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = 'QAPMCONF' AND "
                      "TABLE_SCHEMA = 'CSHIST'",
                      {"TABLE_PARTITION"})
                     .empty())
        << "and in a library the filter leaves out";

    INT_PTR result = 0;
    {
        CVantrelSearchCollectionsDlg dialog(kSystem, kSystemCollections, "", m_window.get());
        result = RunModalWithStep<CVantrelSearchCollectionsDlg>(
            dialog,
            [&](CVantrelSearchCollectionsDlg& shown)
            {
                EXPECT_GE(shown.m_cbExamples.GetCount(), 1);
                EXPECT_EQ(ControlText(shown, kSql), shown.m_vecExampleSQL.front()) << "the first example is applied";
                EXPECT_EQ(ControlText(shown, kDescription), "Collections on the system");
                EXPECT_EQ(ControlText(shown, kOutput), "QZKMDATA");
                TypeInto(shown, kFilter, "q*");
                TypeInto(shown, kOutput, "srchout");
                TypeInto(shown, kDescription, "The analyst's search");
                ClickDialogControl(shown, IDOK);
                EXPECT_FALSE(shown.IsWindowVisible()) << DialogMessage(shown).ToStdString();
            },
            ExamplesRead);
    }
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(LibraryExists(Session(), "SRCHOUT")) << "made before the call was queued";

    // The queue's own worker runs the call; its status view shows the completion text.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CVantrelDBCommandView* view = StatusView();
            return !CRemoteDBCommand::m_bRunning && view && view->GetListCtrl().GetItemCount() == 1 &&
                   view->GetListCtrl().GetItemText(0, CVantrelCommandStatusView::kStatus) != "Waiting";
        },
        60000));
    CVantrelDBCommandView* view = StatusView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetListCtrl()
                  .GetItemText(0, CVantrelCommandStatusView::kStatus)
                  .Find(CVantrelSearchCollectionsDlg::kCompletionText),
              0)
        << view->GetListCtrl().GetItemText(0, CVantrelCommandStatusView::kStatus).ToStdString();
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand.Find("CALL QZKMGUI/QZKMSEARCH ('SELECT CAST(''"), 0);

    std::set<std::pair<CString, CString>> found;
    for (const auto& row : Rows("SELECT LIBRARY, COLLECTION FROM SRCHOUT/QZKMSR0001", {"LIBRARY", "COLLECTION"}))
        found.insert({row[0], row[1]});
    EXPECT_EQ(found, expected);
    const auto label = Rows("SELECT TABLE_TEXT FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SRCHOUT' AND TABLE_NAME = "
                            "'QZKMSR0001'",
                            {"TABLE_TEXT"});
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0][0], "The analysts search");
    EXPECT_EQ(CVantrelPreferences::GetString(CVantrelSearchCollectionsDlg::OutputLibraryKey(kSystemCollections), ""),
              "SRCHOUT")
        << "offered again next time";
}

TEST_F(SearchCollectionsHostTest, BadValuesAreRefusedAndNothingIsQueued)
{
    CVantrelPreferences::SetString(CVantrelSearchCollectionsDlg::OutputLibraryKey(kSystemCollections), "QGPL", TRUE);
    {
        CVantrelSearchCollectionsDlg dialog(kSystem, kSystemCollections, "QPFR*", m_window.get());
        RunModalWithStep<CVantrelSearchCollectionsDlg>(
            dialog,
            [&](CVantrelSearchCollectionsDlg& shown)
            {
                EXPECT_EQ(ControlText(shown, kFilter), "QPFR*") << "the caller's filter";
                const CString good = ControlText(shown, kSql);
                const struct
                {
                    CString sql, output, filter, message;
                } cases[] = {
                    {"SELECT '<<LIBNAME>>' AS L FROM <<LIBNAME>>/QAPMCONF", "QGPL", "Q*",
                     "The SQL statement must contain <<LIBNAME>> and <<MBRNAME>> parameter markers (please use an "
                     "example as a guide)."},
                    {good, "A'B", "Q*", "Library A'B is not a valid name."},
                    {good, "QGPL", "Q' OR '1",
                     "Library filter Q' OR '1 is not a valid library or generic library name."},
                    {good, "LONGLIBRARY", "Q*", "Library LONGLIBRARY is not a valid name."},
                };
                for (const auto& c : cases)
                {
                    TypeInto(shown, kSql, c.sql);
                    TypeInto(shown, kOutput, c.output);
                    TypeInto(shown, kFilter, c.filter);
                    ClickDialogControl(shown, IDOK);
                    EXPECT_TRUE(shown.IsWindowVisible()) << c.output.ToStdString();
                    EXPECT_EQ(DialogMessage(shown), c.message);
                }
                TypeInto(shown, kOutput, "TYPEDONLY");
            },
            ExamplesRead);
    }
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    EXPECT_FALSE(LibraryExists(Session(), "LONGLIBRAR"));
    EXPECT_EQ(CVantrelPreferences::GetString(CVantrelSearchCollectionsDlg::OutputLibraryKey(kSystemCollections), ""),
              "QGPL")
        << "a refused or only typed library is not stored";
}
