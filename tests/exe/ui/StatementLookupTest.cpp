// The statement box of the job-wait interval SQL page against the simulated host: a
// double-click replaces the shortened statement by its pieces from the QTEMP table of
// the collection, read through the page's data manager.
#include "HostSimFixture.h"
#include "IntervalStatementLookup.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "SqlMessages.h"
#include "SqlHostTest.h"
#include "UiIds.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelEditCtrl.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelWindow.h"

#include "CStatic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// The interval SQL page as the statement box sees it: a page window with its note that
// the statement is shortened.
class FakeSqlPage : public CWnd, public IVantrelWindow, public ISWIntervalReportPageSQL
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::PropertyPage; }
    IVantrelWindow* GetPageWindow() override { return this; }
    CString GetSystemName() const override { return m_strSystem; }
    CString GetCollectionName() const override { return m_strCollection; }
    CString GetLibraryName() const override { return m_strLibrary; }
    CString GetTaskCount() const override { return m_strTaskCount; }
    CString GetInterval() const override { return m_strInterval; }
    int GetStatementLength() const override { return m_nLength; }
    void ShowStatement(const CString& statement) override { m_vecShown.push_back(statement.ToStdString()); }
    // A failed statement reports where it failed, as to any owner; the page takes the record.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_VANTREL_SQL_ERROR_POSITION)
            return CWnd::WindowProc(message, wParam, lParam);
        std::unique_ptr<CSQLErrorRecord> record(reinterpret_cast<CSQLErrorRecord*>(lParam));
        ++m_nErrorPositions;
        return 0;
    }

    CString m_strSystem;
    CString m_strCollection = "COLL1";
    CString m_strLibrary = "VKLIB";
    CString m_strTaskCount = "7";
    CString m_strInterval = "3";
    int m_nLength = 0;
    std::vector<std::string> m_vecShown;
    int m_nErrorPositions = 0;
};

class StatementLookupTest : public SqlHostTest
{
protected:
    void SetUp() override
    {
        SqlHostTest::SetUp();
        // The interval sheet's alias: a table of the host job, as the page's connection sees it.
        Run("CREATE TABLE QTEMP/QAPYVKSQL_VKLIB_COLL1 (TASKCOUNT INTEGER, INTERVAL INTEGER, MORE INTEGER, "
            "SQLSTMT VARCHAR(2000))");
        Run("INSERT INTO QTEMP/QAPYVKSQL_VKLIB_COLL1 VALUES(7, 3, 2, 'WHERE STATUS = ''ACTIVE''')");
        Run("INSERT INTO QTEMP/QAPYVKSQL_VKLIB_COLL1 VALUES(7, 3, 1, 'SELECT * FROM QSYS2/JOBS')");
        Run("INSERT INTO QTEMP/QAPYVKSQL_VKLIB_COLL1 VALUES(7, 4, 1, 'another interval')");
        Run("INSERT INTO QTEMP/QAPYVKSQL_VKLIB_COLL1 VALUES(8, 3, 1, 'another task')");

        m_page.m_strSystem = System();
        ASSERT_TRUE(
            m_page.CreateEx(0, nullptr, "page", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
        ASSERT_TRUE(m_note.Create(nullptr, "The statement is shortened", WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 20),
                                  &m_page, IDC_STATEMENT_SHORTENED));
        ASSERT_TRUE(m_box.Create(nullptr, "SELECT * FROM", WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 30, 390, 190),
                                 &m_page, 1500));
        m_box.m_bStatementShortened = true;
    }
    void TearDown() override
    {
        Run("DROP TABLE QTEMP/QAPYVKSQL_VKLIB_COLL1");
        SqlHostTest::TearDown();
    }

    void Run(const CString& statement)
    {
        auto definition = std::make_unique<CVantrelQueryDefinition>(System(), "", "", "");
        definition->SetSQL(statement);
        CODBCDataManager manager(definition.get(), &m_owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 FALSE);
        ASSERT_TRUE(manager.RunSQL()) << manager.GetMessageLog().ToStdString();
    }
    void DoubleClick() { m_box.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10)); }
    bool NoteShown() { return m_note.IsWindowVisible() != FALSE; }

    SqlOwnerWindow m_owner;
    FakeSqlPage m_page;
    CStatic m_note;
    CVantrelEditCtrl m_box{1, &m_page};
};

} // namespace

TEST_F(StatementLookupTest, DoubleClickShowsTheWholeStatementInPieceOrder)
{
    DoubleClick();
    EXPECT_THAT(m_page.m_vecShown, ::testing::ElementsAre("SELECT * FROM QSYS2/JOBS\r\nWHERE STATUS = 'ACTIVE'\r\n"));
    EXPECT_FALSE(NoteShown()) << "the note that the statement is shortened goes";
}

TEST_F(StatementLookupTest, CompleteStatementsAndOtherBoxesStayAsTheyAre)
{
    m_box.m_bStatementShortened = false;
    DoubleClick();
    EXPECT_TRUE(m_page.m_vecShown.empty()) << "the statement shown is the whole one";

    CVantrelEditCtrl other(0, &m_page);
    ASSERT_TRUE(other.Create(nullptr, "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 30, 100, 60), &m_page, 1501));
    other.m_bStatementShortened = true;
    other.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(m_page.m_vecShown.empty()) << "only the statement box looks up";
    EXPECT_TRUE(NoteShown());
}

TEST_F(StatementLookupTest, LookupFindsNothingWithoutRowsOrForeignNames)
{
    struct Case
    {
        const char* name;
        const char* library;
        const char* taskCount;
    };
    const Case cases[] = {
        {"no rows for the thread", "VKLIB", "9"},
        {"the task count is a value, not SQL", "VKLIB", "7 OR 1=1"},
        {"the library is no object name", "VKLIB_COLL1 --", "7"},
    };
    for (const Case& c : cases)
    {
        m_page.m_strLibrary = c.library;
        m_page.m_strTaskCount = c.taskCount;
        EXPECT_EQ(LoadFullIntervalStatement(m_page), "") << c.name;
    }
    m_page.m_strLibrary = "VKLIB";
    m_page.m_strTaskCount = "8";
    EXPECT_EQ(LoadFullIntervalStatement(m_page), "another task\r\n");
    m_page.m_strCollection = "NOSUCH";
    EXPECT_EQ(LoadFullIntervalStatement(m_page), "") << "no table: the lookup fails quietly";
    EXPECT_TRUE(PumpUntil([&] { return m_page.m_nErrorPositions == 1; })) << "the page hears of the failed statement";
}
