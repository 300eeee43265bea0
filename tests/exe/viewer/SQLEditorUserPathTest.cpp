// The SQL editor of a report window on the real main window and the demo host, by real
// events: its context menu converts the text between system and SQL naming, copies it, opens
// the server job's log and makes a host table of the query with its rows; a text with a
// semicolon is refused.
#include "JobWaitReportUserPath.h"

#include "ActiveJobSheet.h"
#include "AppLog.h"
#include "AppPropertySheet.h"
#include "DocumentOpener.h"
#include "Globals.h"
#include "ListCommandIds.h"
#include "LiveWork.h"
#include "SheetUserEvents.h"
#include "SheetViewIds.h"

#include "MainFrm.h"
#include "MenuBarClick.h"
#include "NextModalDialog.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "RemoteDBCommand.h"
#include "RightClick.h"
#include "SingleValueQuery.h"
#include "SqlMessages.h"
#include "UiIds.h"
#include "VantrelCreateTableDlg.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSQLView.h"
#include "ViewerCommandIds.h"
#include "ViewerDialogSteps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrintDialog>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
constexpr int kTableBox = 2663;
constexpr int kLibraryBox = 4178;
constexpr int kKeepStatementBox = 7196;

class SQLEditorUserPathTest : public JobWaitReportUserPath
{
protected:
    // The thread intervals report by clicks and its editor by View > SQL (null when the
    // way failed).
    CVantrelSQLView* OpenEditor()
    {
        m_report = OpenReport(FirstMember(), "Thread intervals");
        m_viewer = m_report ? dynamic_cast<CMainFrame*>(m_report->GetChildMainFrame()) : nullptr;
        if (!m_viewer)
            return nullptr;
        auto* editor = dynamic_cast<CVantrelSQLView*>(m_report->GetSQLView());
        if (!editor || !editor->GetEditor().GetWidget())
            return nullptr;
        if (!editor->GetEditor().GetWidget()->isVisible())
        {
            EXPECT_TRUE(ClickMenuBarCommand(*m_viewer, "&View", ID_DATAVIEW_VIEW_SQL));
        }
        if (!PumpUntil([&] { return editor->GetEditor().GetWidget()->isVisible(); }, 10000))
            return nullptr;
        return editor;
    }
    // The editor's text typed over by key events.
    static void TypeText(CVantrelSQLView& editor, const CString& text)
    {
        QWidget* widget = editor.GetEditor().GetWidget();
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text.Q());
    }
    // The command chosen from the editor's context menu after a right click.
    static void ChooseFromMenu(CVantrelSQLView& editor, UINT command)
    {
        ChooseFromNextPopup(command);
        QWidget* widget = editor.GetEditor().GetWidget();
        RightClickThroughWindow(widget, QPoint(20, 10));
    }

    // A job text of 25 characters: the command from the context menu gives the message
    // instead; the job text is put back.
    void ExpectUnknownJobRefused(CVantrelSQLView& editor, CODBCDataManager& manager, UINT command)
    {
        const CString job = manager.m_strJobName;
        manager.m_strJobName = job.Left(25);
        const size_t messages = m_window->GetMessageBarTexts().size();
        ChooseFromMenu(editor, command);
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                // Among the texts shown since: a pulse or a connection may show one after it.
                const std::vector<CString> texts = m_window->GetMessageBarTexts();
                return std::find(texts.begin() + static_cast<std::ptrdiff_t>(std::min(messages, texts.size())),
                                 texts.end(), CString("Unable to determine active job information")) != texts.end();
            },
            30000))
            << command;
        manager.m_strJobName = job;
    }

    CVantrelSQLChildWnd* m_report = nullptr;
    CMainFrame* m_viewer = nullptr;
};

// A text typed into the editor goes to SQL naming and back: the report's library typed in
// lower case and a collector file turn, QSYS2 stays.
TEST_F(SQLEditorUserPathTest, TheContextMenuConvertsBetweenSystemAndSQLNaming)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    CString library = editor->GetDefinition()->GetLibraryName();
    ASSERT_FALSE(library.IsEmpty());
    library.MakeLower();
    const CString system = "SELECT * FROM " + library + "/qapmjobmi, QSYS2/SYSTABLES";
    const CString sql = "SELECT * FROM " + library + ".qapmjobmi, QSYS2/SYSTABLES";
    TypeText(*editor, system);
    ASSERT_EQ(editor->GetSQLText(), system);
    ChooseFromMenu(*editor, ID_SQL_CONVERT_TO_SQL_NAMING);
    EXPECT_TRUE(PumpUntil([&] { return editor->GetSQLText() == sql; }, 10000)) << editor->GetSQLText().GetString();
    ChooseFromMenu(*editor, ID_SQL_CONVERT_TO_SYSTEM_NAMING);
    EXPECT_TRUE(PumpUntil([&] { return editor->GetSQLText() == system; }, 10000)) << editor->GetSQLText().GetString();
}

// Copy window from the context menu: the editor's text without its outer blanks, as plain
// text and as HTML.
TEST_F(SQLEditorUserPathTest, CopyWindowPutsTheTrimmedTextOnTheClipboardAsTextAndHTML)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    TypeText(*editor, "  SELECT JBNAME FROM QPFRDATA/QAPMJOBMI  ");
    QGuiApplication::clipboard()->clear();
    ChooseFromMenu(*editor, ID_COPY_AS_HTML);
    ASSERT_TRUE(PumpUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }, 10000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "SELECT JBNAME FROM QPFRDATA/QAPMJOBMI");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains("SELECT JBNAME FROM QPFRDATA/QAPMJOBMI")) << data->html().toStdString();
}

// Display job log from the context menu: the job log of the host job that ran the report's
// statement opens as a report of that job; a job text that is not 26 characters long gives
// the message instead.
TEST_F(SQLEditorUserPathTest, DisplayJobLogOpensTheServerJobsLog)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    CODBCDataManager* manager = m_report->GetDataView()->GetManager();
    ASSERT_NE(manager, nullptr);
    const CString job = manager->m_strJobName;
    ASSERT_EQ(job.GetLength(), 26) << job.GetString();
    const auto windows = [&]
    {
        std::vector<CVantrelSQLChildWnd*> all;
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            for (CVantrelSQLChildWnd* window : SQLWindows(*viewer))
                all.push_back(window);
        return all;
    };
    ExpectUnknownJobRefused(*editor, *manager, ID_SQL_DISPLAY_JOB_LOG);
    const size_t before = windows().size();
    ChooseFromMenu(*editor, ID_SQL_DISPLAY_JOB_LOG);
    CVantrelSQLChildWnd* log = nullptr;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const auto all = windows();
            if (all.size() > before)
                for (CVantrelSQLChildWnd* window : all)
                    if (window != m_report && window->GetDefinition() &&
                        window->GetDefinition()->m_strSQL.Find(job.Right(6)) >= 0)
                        log = window;
            return log != nullptr;
        },
        30000))
        << Logged().right(2000).toStdString();
}

// The job-log reports of the context menu: each opens its catalogue report over the
// connection's server job, the job's number in its statement.
TEST_F(SQLEditorUserPathTest, TheJobReportsOpenOverTheServerJob)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    const CString job = m_report->GetDataView()->GetManager()->m_strJobName;
    ASSERT_EQ(job.GetLength(), 26) << job.GetString();
    const struct
    {
        UINT command;
        const char* title;
    } reports[] = {{ID_LIST_JOB_ACTION_1, "Job log of "},
                   {ID_LIST_JOB_ACTION_3, "Job log requests of "},
                   {ID_LIST_JOB_ACTION_4, "Job log errors of "}};
    std::set<CVantrelSQLChildWnd*> seen{m_report};
    for (const auto& report : reports)
    {
        m_viewer->MDIActivate(m_report);
        ASSERT_TRUE(PumpUntil([&] { return editor->GetEditor().GetWidget()->isVisible(); }, 10000));
        ChooseFromMenu(*editor, report.command);
        CVantrelSQLChildWnd* opened = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                    for (CVantrelSQLChildWnd* window : SQLWindows(*viewer))
                        if (!seen.count(window) && window->GetDefinition())
                            opened = window;
                return opened != nullptr;
            },
            30000))
            << report.title;
        if (!opened)
            continue;
        seen.insert(opened);
        EXPECT_GE(opened->GetDefinition()->m_strSQL.Find(job.Right(6)), 0)
            << opened->GetDefinition()->m_strSQL.GetString();
        const CString active = CString(job.Left(10)).Trim() + "/" + CString(job.Mid(10, 10)).Trim() + "/" + job.Right(6);
        EXPECT_GE(opened->GetDefinition()->m_strDescription.Find(report.title + active), 0)
            << opened->GetDefinition()->m_strDescription.GetString();
    }
}

// Create table from a typed query: the host gets a table with the query's rows and,
// with the statement not kept, the editor shows the query again. A semicolon is refused
// before any dialog.
TEST_F(SQLEditorUserPathTest, CreateTableMakesAHostTableOfTheQueryAndGivesTheQueryBack)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    const CString query = "SELECT JBNAME, JBCPU FROM QPFRDATA/QAPMJOBMI WHERE JBCPU > 0";
    TypeText(*editor, query);
    CString expected;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT COUNT(*) AS N FROM QPFRDATA/QAPMJOBMI WHERE JBCPU > 0", 1, "N", expected));
    ASSERT_GT(expected.Trim(), "0");

    // A name of its own: the demo host keeps the tables of earlier runs.
    const CString table = CString::Formatted("FP%06d", static_cast<int>(QDateTime::currentMSecsSinceEpoch() % 1000000));
    bool offered = false;
    OnNextModal<CVantrelCreateTableDlg>([](CVantrelCreateTableDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                        [&](CVantrelCreateTableDlg& dialog)
                                        {
                                            offered = true;
                                            TypeInto(dialog, kTableBox, table);
                                            TypeInto(dialog, kLibraryBox, "QGPL");
                                            if (dialog.IsDlgButtonChecked(kKeepStatementBox))
                                                ClickDialogControl(dialog, kKeepStatementBox);
                                            ClickDialogControl(dialog, IDOK);
                                        });
    ChooseFromMenu(*editor, ID_SQL_CREATE_TABLE);
    ASSERT_TRUE(PumpUntil([&] { return offered; }, 10000));
    CString rows;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            rows.Empty();
            return RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), "SELECT COUNT(*) AS N FROM QGPL/" + table,
                                      1, "N", rows) &&
                   !rows.IsEmpty();
        },
        30000))
        << m_report->GetDataView()->GetManager()->GetMessageLog().ToStdString();
    EXPECT_EQ(rows.Trim(), expected.Trim());
    EXPECT_EQ(editor->GetSQLText(), query) << "the query comes back with the statement not kept";

    // A semicolon: the message, and no dialog.
    TypeText(*editor, "SELECT 1 FROM SYSIBM/SYSDUMMY1;");
    const size_t before = m_window->GetMessageBarTexts().size();
    bool dialogShown = false;
    OnNextModal<CVantrelCreateTableDlg>([](CVantrelCreateTableDlg&) { return true; },
                                        [&](CVantrelCreateTableDlg& dialog)
                                        {
                                            dialogShown = true;
                                            ClickDialogControl(dialog, IDCANCEL);
                                        });
    ChooseFromMenu(*editor, ID_SQL_CREATE_TABLE);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const std::vector<CString> texts = m_window->GetMessageBarTexts();
            return std::find(texts.begin() + static_cast<std::ptrdiff_t>(std::min(before, texts.size())), texts.end(),
                             CString("This option is not supported with multiple SQL statements.  No semicolons can "
                                     "exist in the SQL editor when using this option.")) != texts.end();
        },
        10000));
    EXPECT_FALSE(dialogShown);
    CancelPendingModalSteps();
}
// A statement the host refuses, run by F5 in the editor: the editor selects the column
// the host names (SQL0206) wherever the lines, blank runs and comments put it, and the
// token at the position the host reports for a syntax error (SQL0104), mapped back past a
// comment and blank runs that quote the same token.
TEST_F(SQLEditorUserPathTest, TheRefusedTokenIsSelectedInTheEditorAfterTheRun)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    QWidget* widget = editor->GetEditor().GetWidget();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == m_viewer->GetWidget(); }));
    const struct
    {
        std::vector<const char*> lines;
        const char* selected;
        // The selection is the text's last occurrence of it, else its first.
        bool last;
    } cases[] = {
        {{"SELECT JBNAME, JBCPUX FROM QPFRDATA/QAPMJOBMI"}, "JBCPUX", false},
        {{"-- the jobs", "SELECT   JBNAME,", "      jbcpux  FROM QPFRDATA/QAPMJOBMI"}, "jbcpux", false},
        {{"SELECT JBNAME FROM QPFRDATA/QAPMJOBMI", "  WHERE   JBCPUX > 0   -- none", "  ORDER BY 1"}, "JBCPUX", false},
        {{"-- order 1 first", "SELECT   JBNAME", "   FROM QPFRDATA/QAPMJOBMI    ORDER 1"}, "1", true},
    };
    for (const auto& one : cases)
    {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        for (size_t line = 0; line < one.lines.size(); ++line)
        {
            if (line > 0)
                QTest::keyClick(widget, Qt::Key_Return);
            QTest::keyClicks(widget, one.lines[line]);
        }
        const CString text = editor->GetSQLText();
        const int expected = static_cast<int>(one.last ? text.Q().lastIndexOf(QString(one.selected))
                                                       : text.Q().indexOf(QString(one.selected)));
        const auto start = [&]
        {
            int from = 0;
            int to = 0;
            editor->GetEditor().GetSel(from, to);
            return from;
        };
        QTest::keyClick(widget, Qt::Key_F5);
        EXPECT_TRUE(PumpUntil(
            [&] { return editor->GetEditor().GetSelText() == CString(one.selected) && start() == expected; }, 20000))
            << one.lines.back() << ": selected \"" << editor->GetEditor().GetSelText().GetString() << "\" at "
            << start() << ", " << m_report->GetDefinition()->m_strSQLErrorText.Left(60).GetString() << " at "
            << m_report->GetDefinition()->m_iSQLErrorPosition;
        if (one.last)
        {
            EXPECT_GT(m_report->GetDefinition()->m_iSQLErrorPosition, 0) << "the host gave the token's position";
        }
    }
}

// The editor's marking by itself: position 0 is the first character; a position on
// another word moves to the token the message quotes; a message without a known id keeps
// the word at the position; no position and no token select nothing.
TEST_F(SQLEditorUserPathTest, AnErrorMarksTheWordAtItsPositionOrTheQuotedToken)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    TypeText(*editor, "SELECT A, BADCOL FROM T");
    const struct
    {
        int position;
        const char* message;
        const char* selected;
    } cases[] = {
        {0, "SQL0104 - Token S was not valid.", "S"},
        {1, "SQL0206 - Column or global variable BADCOL not found.", "BADCOL"},
        {8, "SQL0104 - Token , was not valid.", ","},
        {12, "SQL9999 - Unknown.", "BADCOL"},
        {-1, "SQL0206 - Column or global variable BADCOL not found.", "BADCOL"},
    };
    for (const auto& one : cases)
    {
        editor->GetEditor().SetSel(0, 0);
        editor->MarkErrorToken(one.position, one.message);
        EXPECT_EQ(editor->GetEditor().GetSelText(), CString(one.selected)) << one.position << " " << one.message;
    }
    editor->GetEditor().SetSel(0, 0);
    EXPECT_EQ(editor->OnSQLErrorPosition(0, 0), 0);
    EXPECT_EQ(editor->OnSQLErrorPosition(0, reinterpret_cast<LPARAM>(new CSQLErrorRecord{-1, "SQL9999 - Unknown."})),
              0);
    EXPECT_EQ(editor->GetEditor().GetSelText(), CString());
}
// Execute selected from the editor's context menu: with two statements on two lines and
// the caret in the second, the table runs the second alone; with the caret at the start
// nothing runs. Batch execute queues the two statements of a text with an empty one
// between, and the worker runs both.
TEST_F(SQLEditorUserPathTest, ExecuteSelectedRunsTheStatementAtTheCaretAndABatchQueuesEachStatement)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    CVantrelDataView* table = m_report->GetDataView();
    QWidget* widget = editor->GetEditor().GetWidget();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, "SELECT JBNAME FROM QPFRDATA/QAPMJOBMI;");
    QTest::keyClick(widget, Qt::Key_Return);
    QTest::keyClicks(widget, "SELECT CURCOL_LIB, CURCOL");
    QTest::keyClick(widget, Qt::Key_Return);
    QTest::keyClicks(widget, "  FROM QSYS2/COLLECTION_SERVICES_INFO");
    // The caret on the second statement's first line.
    QTest::keyClick(widget, Qt::Key_Up);
    ChooseFromMenu(*editor, ID_SQL_EXECUTE_SELECTED);
    const CString second = "SELECT CURCOL_LIB, CURCOL\r\n  FROM QSYS2/COLLECTION_SERVICES_INFO";
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return m_report->GetDefinition()->m_strSQL == second && !table->IsListBusy() &&
                   table->GetManager()->FindColumn("CURCOL") >= 0 && table->GetListCtrl().GetItemCount() == 1;
        },
        20000))
        << m_report->GetDefinition()->m_strSQL.GetString();
    EXPECT_EQ(editor->GetSQLText().Find("SELECT JBNAME"), 0) << "the editor keeps the whole text";

    QTest::keyClick(widget, Qt::Key_Home, Qt::ControlModifier);
    ChooseFromMenu(*editor, ID_SQL_EXECUTE_SELECTED);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_report->GetDefinition()->m_strSQL, second) << "nothing runs from the start";

    TypeText(*editor, "VALUES 1;  ;  VALUES 2;   ");
    const int before = CRemoteDBCommand::GetCommandCount();
    ChooseFromMenu(*editor, ID_SQL_BATCH_EXECUTE);
    ASSERT_TRUE(PumpUntil([&] { return CRemoteDBCommand::GetCommandCount() == before + 2; }, 10000))
        << CRemoteDBCommand::GetCommandCount() - before;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (int i = before; i < before + 2; ++i)
                if (!CRemoteDBCommand::GetCommandInfoAt(i).m_bSucceeded)
                    return false;
            return true;
        },
        20000))
        << CRemoteDBCommand::GetCommandInfoAt(before).m_strStatus.GetString();
    for (int i = 0; i < 2; ++i)
    {
        const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(before + i);
        EXPECT_EQ(info.m_strCommand, CString::Formatted("VALUES %d", i + 1));
        EXPECT_EQ(info.m_strStatus.Find("Statement executed successfully"), 0) << info.m_strStatus.GetString();
    }
}
// Live job properties from the editor's context menu: the live-job sheet of the host job
// that runs the editor's statements opens as a window; a job text that is not 26 characters
// gives the message instead.
TEST_F(SQLEditorUserPathTest, LiveJobPropertiesOpenTheSheetOfTheServerJob)
{
    InstallLiveWork();
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    CODBCDataManager* manager = m_report->GetDataView()->GetManager();
    const CString job = manager->m_strJobName;
    ASSERT_EQ(job.GetLength(), 26) << job.GetString();
    ExpectUnknownJobRefused(*editor, *manager, ID_LIST_JOB_CALL_STACK);
    ChooseFromMenu(*editor, ID_LIST_JOB_CALL_STACK);
    auto* sheet = dynamic_cast<CActiveJobSheet*>(ShownSheet());
    ASSERT_NE(sheet, nullptr) << "the live-job sheet opened";
    EXPECT_EQ(CString(sheet->GetRecord().m_strJobNumber).Trim(), job.Right(6).Trim());
    EXPECT_EQ(CString(sheet->GetRecord().m_strJobName).Trim(), job.Left(10).Trim());
    sheet->DestroyWindow();
}
// The server job runs no JVM, yet a sheet opened from a result row offers the JVM pages: they
// stay empty without a message, though the user printed a JVM job's report today.
TEST_F(SQLEditorUserPathTest, TheJvmPagesOfAJobWithoutAJvmStayEmpty)
{
    InstallLiveWork();
    CString jvmJob;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT JOB_NAME AS J FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X WHERE JOB_NAME LIKE "
                                   "'%/QJVACMDSRV'",
                                   1, "J", jvmJob));
    ASSERT_EQ(Run("QSYS/PRTJVMJOB JOB(" + jvmJob.Trim() + ") OPTION(*CRTOPT)"), 0);
    CString printed;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT COUNT(*) AS N FROM TABLE(QSYS2.SPOOLED_FILE_INFO(USER_NAME => '*CURRENT')) "
                                   "X WHERE SPOOLED_FILE_NAME = 'QPJVAWRKVM'",
                                   1, "N", printed));
    ASSERT_NE(printed.Trim(), "0");

    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ChooseFromMenu(*editor, ID_LIST_JOB_CALL_STACK);
    auto* sheet = dynamic_cast<CActiveJobSheet*>(ShownSheet());
    ASSERT_NE(sheet, nullptr);
    for (CActiveJobPage* page :
         std::initializer_list<CActiveJobPage*>{&sheet->m_pageJvmArgs, &sheet->m_pageJvmLocks, &sheet->m_pageJvmProps})
    {
        ASSERT_GE(sheet->GetPageIndex(page), 0);
        ClickSheetTab(*sheet, *page);
        ASSERT_TRUE(PumpUntil([&] { return page->m_bInitDone && !page->IsBusy(); }, 30000));
        EXPECT_EQ(page->m_strLastMessage, "") << page->GetCaption().GetString();
    }
    EXPECT_EQ(sheet->m_pageJvmArgs.m_list.GetItemCount(), 0);
    EXPECT_EQ(sheet->m_pageJvmProps.m_list.GetItemCount(), 0);
    EXPECT_EQ(sheet->m_pageJvmLocks.m_strReportText, "");
    sheet->DestroyWindow();
}
// F4 in the editor runs what it holds: a statement with a WHERE typed by key events fills
// the table with the rows a direct query of the same statement counts.
TEST_F(SQLEditorUserPathTest, FFourRunsTheTypedStatementInTheTable)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    CVantrelDataView* table = m_report->GetDataView();
    const CString where = " WHERE JBCPU > 0";
    CString expected;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT COUNT(*) AS N FROM QPFRDATA/QAPMJOBMI" + where, 1, "N", expected));
    ASSERT_GT(expected.Trim(), "0");
    TypeText(*editor, "SELECT JBNAME, JBCPU FROM QPFRDATA/QAPMJOBMI");
    QWidget* widget = editor->GetEditor().GetWidget();
    QTest::keyClicks(widget, where.Q());
    QTest::keyClick(widget, Qt::Key_F4);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return m_report->GetDefinition()->m_strSQL.Find(where) >= 0 && !table->IsListBusy() &&
                   table->GetManager()->FindColumn("JBCPU") >= 0 &&
                   CString::Formatted("%ld", table->GetManager()->GetRecordCount()) == expected.Trim();
        },
        20000))
        << m_report->GetDefinition()->m_strSQL.GetString() << " rows " << table->GetManager()->GetRecordCount();
}

// A click into the editor makes it the window's active view, the focus staying in its text;
// the viewer's Report > Next page then reaches the table through the editor, and a click
// into the table gives the table the window again.
TEST_F(SQLEditorUserPathTest, AClickIntoTheEditorSendsTheTablesMenuCommandsOnToTheTable)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    CVantrelDataView* table = m_report->GetDataView();
    ASSERT_TRUE(PumpUntil([&] { return !table->IsListBusy() && table->GetManager()->GetRecordCount() > 2; }, 20000));
    m_viewer->GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_viewer->GetWidget(), 10000));
    QTest::mouseClick(table->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(m_report->GetActiveView(), table);

    auto* text = qobject_cast<QAbstractScrollArea*>(editor->GetEditor().GetWidget());
    ASSERT_NE(text, nullptr);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(m_report->GetActiveView(), editor);
    EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == text; }, 5000)) << "the text keeps the focus";

    CODBCDataManager* manager = table->GetManager();
    manager->MoveFirst();
    const long first = static_cast<long>(manager->m_lCurrentRow);
    ASSERT_TRUE(ClickMenuBarCommand(*m_viewer, "&Report", ID_DATAVIEW_NEXT_PAGE)) << "offered through the editor";
    EXPECT_TRUE(PumpUntil([&] { return static_cast<long>(manager->m_lCurrentRow) > first; }, 10000))
        << manager->m_lCurrentRow;
    EXPECT_EQ(m_report->GetActiveView(), editor) << "the command leaves the editor active";

    QTest::mouseClick(table->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(m_report->GetActiveView(), table);
}
} // namespace

namespace
{
// The log written to a file of the test's own while it lives; the lines read back.
class LogToFile
{
public:
    LogToFile() : m_previous(g_strLogFilePath)
    {
        CVantrelLog::Close();
        g_strLogFilePath = CString(m_folder.filePath(QStringLiteral("editor.log")));
    }
    ~LogToFile()
    {
        CVantrelLog::Close();
        g_strLogFilePath = m_previous;
    }
    LogToFile(const LogToFile&) = delete;
    LogToFile& operator=(const LogToFile&) = delete;
    QString Text()
    {
        CVantrelLog::Close();
        QFile file(m_folder.filePath(QStringLiteral("editor.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_folder;
    CString m_previous;
};
// A visible sheet now, without waiting for one.
CAppPropertySheet* ShownSheetNow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = dynamic_cast<CAppPropertySheet*>(CWnd::FromWidget(widget)); found && found->IsWindowVisible())
            return found;
    return nullptr;
}
} // namespace

// A close while the editor's statement runs on the host cancels it there and the window
// stays; once the statement has ended, the next close closes it. Both say so in the log.
TEST_F(SQLEditorUserPathTest, ACloseWhileTheStatementRunsCancelsItAndTheNextCloseCloses)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    CODBCDataManager* manager = m_report->GetDataView()->GetManager();
    ASSERT_TRUE(PumpUntil([&] { return !manager->IsRunning() && !manager->IsBusy(); }, 20000));
    LogToFile log;
    // The host holds this statement only.
    TypeText(*editor, "SELECT JBNAME FROM QPFRDATA/QAPMJOBMI WHERE JBNAME <> 'HELDSTMT'");
    ASSERT_EQ(Control("delay 30000 HELDSTMT"), "ok");
    QWidget* typed = editor->GetEditor().GetWidget();
    QTest::keyClick(typed, Qt::Key_F4);
    ASSERT_TRUE(PumpUntil([&] { return manager->IsRunning(); }, 15000));
    const HWND handle = m_report->GetSafeHwnd();
    m_report->GetWidget()->close();
    EXPECT_TRUE(IsWindow(handle)) << "the window stays while its statement runs";
    ASSERT_TRUE(PumpUntil([&] { return !manager->IsRunning(); }, 10000)) << "the host's statement was cancelled";
    EXPECT_TRUE(manager->IsCanceled());
    EXPECT_TRUE(IsWindow(handle));
    m_report->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 10000));
    m_report = nullptr;
    const QString text = log.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("CVantrelSQLChildWnd::OnClose() - PostMessage  WM_CANCELSQL")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CVantrelSQLChildWnd::OnClose() end"))) << text.toStdString();
}

// While a command of the editor runs, another is refused by name on the viewer's message
// line; its menu follows the text: no selection no Cut or Copy, no text no Clear or Select
// all; a paste of rich text puts its plain text in.
TEST_F(SQLEditorUserPathTest, TheContextMenuFollowsTheTextABusyEditorRefusesAndPasteIsPlainText)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    TypeText(*editor, "");
    PopupItemStates empty;
    ChooseFromNextPopup(0, &empty);
    RightClickThroughWindow(editor->GetEditor().GetWidget(), QPoint(20, 10));
    ASSERT_FALSE(empty.enabled.empty());
    for (UINT id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR_ALL, ID_EDIT_SELECT_ALL})
        EXPECT_FALSE(empty.enabled[id]) << id;
    EXPECT_TRUE(empty.enabled[ID_SQL_EXECUTE_SELECTED]);

    // Rich text on the clipboard: its plain text goes in.
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<b>SELECT</b> <i>JBNAME</i> FROM QPFRDATA/QAPMJOBMI"));
    data->setText(QStringLiteral("SELECT JBNAME FROM QPFRDATA/QAPMJOBMI"));
    QGuiApplication::clipboard()->setMimeData(data);
    PopupItemStates pasting;
    ChooseFromNextPopup(ID_EDIT_PASTE, &pasting);
    RightClickThroughWindow(editor->GetEditor().GetWidget(), QPoint(20, 10));
    EXPECT_TRUE(pasting.enabled[ID_EDIT_PASTE]) << pasting.enabled.size();
    ASSERT_TRUE(PumpUntil([&] { return editor->GetSQLText() == "SELECT JBNAME FROM QPFRDATA/QAPMJOBMI"; }, 5000))
        << editor->GetSQLText().GetString() << " busy " << editor->IsBusy() << " "
        << m_viewer->m_strLastError.GetString();
    auto* shown = qobject_cast<QTextEdit*>(editor->GetEditor().GetWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->toHtml().contains(QStringLiteral("font-weight:700"))) << "no formatting came in";
    EXPECT_FALSE(shown->toHtml().contains(QStringLiteral("italic"))) << "no formatting came in";

    PopupItemStates filled;
    ChooseFromNextPopup(0, &filled);
    RightClickThroughWindow(editor->GetEditor().GetWidget(), QPoint(20, 10));
    EXPECT_TRUE(filled.enabled[ID_EDIT_SELECT_ALL]);
    EXPECT_TRUE(filled.enabled[ID_EDIT_CLEAR_ALL]);

    // Busy (as while a modal step of another command is up): the next is refused by name.
    editor->SetBusy(TRUE, FALSE);
    ChooseFromMenu(*editor, ID_SQL_EXECUTE_SELECTED);
    EXPECT_TRUE(PumpUntil(
        [&] { return m_viewer->m_strLastError == "Interface already in use.CVantrelSQLView::OnExecuteSelected"; },
        5000))
        << m_viewer->m_strLastError.GetString();
    QTest::keyClick(editor->GetEditor().GetWidget(), Qt::Key_F4);
    EXPECT_TRUE(PumpUntil(
        [&] { return m_viewer->m_strLastError == "Interface already in use.CVantrelSQLView::OnViewRefresh"; }, 5000))
        << m_viewer->m_strLastError.GetString();
    editor->SetBusy(FALSE, FALSE);
}

// The live-job sheet of the server job opens at the page each command names.
TEST_F(SQLEditorUserPathTest, TheLiveJobSheetOpensAtThePageOfItsCommand)
{
    InstallLiveWork();
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(m_report->GetDataView()->GetManager()->m_strJobName.GetLength(), 26);
    const struct
    {
        UINT command;
        int page;
    } cases[] = {{ID_LIST_JOB_DETAILS, 1}, {ID_LIST_JOB_LOCKS, 3}, {ID_LIST_JOB_OPEN_FILES, 5}, {ID_LIST_JOB_SQL, 8}};
    for (const auto& item : cases)
    {
        // The editor in front again (the sheet's window gone), pressed, then the command
        // from its menu.
        QWidget* typed = editor->GetEditor().GetWidget();
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                QWidget* top = typed->window();
                QWidget* under = top->childAt(typed->mapTo(top, QPoint(20, 10)));
                return under && (under == typed || typed->isAncestorOf(under));
            },
            10000))
            << item.command;
        QTest::mouseClick(typed, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        ChooseFromMenu(*editor, item.command);
        auto* sheet = dynamic_cast<CActiveJobSheet*>(ShownSheet());
        ASSERT_NE(sheet, nullptr) << item.command;
        EXPECT_TRUE(PumpUntil([&] { return sheet->GetActiveIndex() == item.page; }, 10000))
            << item.command << ": page " << sheet->GetActiveIndex() << " of " << sheet->GetPageCount();
        // The sheet's window closed as a user closes it: again while its page still loads
        // (a close then only stops the loading).
        const HWND shown = sheet->GetSafeHwnd();
        CWnd* host = sheet->GetParentFrame();
        const HWND hostHandle = host && host != m_viewer ? host->GetSafeHwnd() : nullptr;
        if (!hostHandle)
            sheet->DestroyWindow();
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                if (hostHandle && IsWindow(hostHandle))
                    CWnd::FromHandle(hostHandle)->GetWidget()->close();
                return !IsWindow(shown) && ShownSheetNow() == nullptr;
            },
            20000));
    }
}

// A data viewer's HTML report of its active window holds the editor's text in its own
// capture block, lines joined by <BR>.
TEST_F(SQLEditorUserPathTest, TheViewersHtmlReportHoldsTheEditorsText)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    TypeText(*editor, "SELECT JBNAME");
    QTest::keyClick(editor->GetEditor().GetWidget(), Qt::Key_Return);
    QTest::keyClicks(editor->GetEditor().GetWidget(), QStringLiteral("FROM QPFRDATA/QAPMJOBMI"));
    ListRowMouse::ClickRow(m_report->GetDataView()->GetListCtrl(), 0);
    const CString opened = ActiveWindowHtmlReport(*m_viewer);
    ASSERT_FALSE(opened.IsEmpty());
    QFile report(opened.Q());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << opened.ToStdString();
    const QString html = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<div class = \"capture\" style=\"zoom:65%\">\r\nSELECT JBNAME<BR>FROM QPFRDATA/QAPMJOBMI</div><BR>")))
        << html.toStdString();
}

// A sound link offers no reconnect in the editor's menu. Once the server job has ended while
// no new one could sign on, the menu offers it, and it connects anew and runs the text.
TEST_F(SQLEditorUserPathTest, ReconnectIsOfferedOnceTheLinkIsLostAndRunsTheTextAgain)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    CVantrelDataView* view = m_report->GetDataView();
    CODBCDataManager* manager = view->GetManager();
    ASSERT_TRUE(PumpUntil([&] { return !manager->IsRunning() && !view->IsListBusy(); }, 20000));
    PopupItemStates sound;
    ChooseFromNextPopup(0, &sound);
    RightClickThroughWindow(editor->GetEditor().GetWidget(), QPoint(20, 10));
    ASSERT_EQ(sound.enabled.count(ID_LIST_RECONNECT), 1u);
    EXPECT_FALSE(sound.enabled[ID_LIST_RECONNECT]);

    const CString job = manager->m_strJobName;
    ASSERT_EQ(job.GetLength(), 26);
    ASSERT_EQ(Control("disable TESTUSER"), "ok");
    const std::shared_ptr<void> enable(nullptr, [this](void*) { Control("enable TESTUSER"); });
    ASSERT_EQ(Control("endjob " + job.ToStdString()), "ok");
    QTest::keyClick(editor->GetEditor().GetWidget(), Qt::Key_F4);
    ASSERT_TRUE(PumpUntil([&] { return !view->IsListBusy() && !manager->IsRunning() && !manager->HasConnection(); },
                          60000))
        << manager->GetMessageLog().ToStdString();

    ASSERT_EQ(Control("enable TESTUSER"), "ok");
    PopupItemStates lost;
    ChooseFromNextPopup(ID_LIST_RECONNECT, &lost);
    RightClickThroughWindow(editor->GetEditor().GetWidget(), QPoint(20, 10));
    EXPECT_TRUE(lost.enabled[ID_LIST_RECONNECT]) << "a lost link offers reconnect";
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return !view->IsListBusy() && !manager->IsRunning() && manager->HasConnection() &&
                   view->GetListCtrl().GetItemCount() > 0;
        },
        60000))
        << manager->GetMessageLog().ToStdString();
    EXPECT_NE(manager->m_strJobName, job);
}

// Answers the next print dialog through its own controls, as a user does: the PDF printer,
// the file name typed, landscape chosen in its properties when asked, then Return. Its
// timer goes with it.
class PrintDialogAnswer
{
public:
    PrintDialogAnswer(const QString& file, bool landscape) : m_file(file), m_landscape(landscape)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Step(); });
        m_timer.start();
    }
    bool Answered() const { return m_step == Step::Done; }

private:
    enum class Step
    {
        File,
        Properties,
        Accept,
        Done
    };
    void Step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal))
        {
            if (m_step == Step::File)
            {
                auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                if (!printers || !name)
                    return;
                const int pdf = printers->findText(QStringLiteral("Print to File (PDF)"));
                printers->setFocus();
                for (int key = 0; key < printers->count() && pdf >= 0 && printers->currentIndex() != pdf; ++key)
                    QTest::keyClick(printers, printers->currentIndex() < pdf ? Qt::Key_Down : Qt::Key_Up);
                name->setFocus();
                QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(name, m_file);
                m_step = m_landscape ? Step::Properties : Step::Accept;
                // The properties dialog runs inside the click, which therefore comes from a
                // timer of its own: this one goes on answering meanwhile.
                if (m_landscape)
                    QTimer::singleShot(0, &m_timer,
                                       [button = QPointer<QPushButton>(
                                            dialog->findChild<QPushButton*>(QStringLiteral("properties")))]
                                       {
                                           if (button)
                                               QTest::mouseClick(button, Qt::LeftButton);
                                       });
                return;
            }
            if (m_step == Step::Accept)
            {
                m_step = Step::Done;
                m_timer.stop();
                QTest::keyClick(dialog, Qt::Key_Return);
            }
            return;
        }
        if (m_step == Step::Properties && QString(modal->metaObject()->className()) == "QPrintPropertiesDialog")
        {
            auto* landscape = modal->findChild<QRadioButton*>(QStringLiteral("landscape"));
            auto* buttons = modal->findChild<QDialogButtonBox*>();
            if (!landscape || !buttons)
                return;
            landscape->setFocus();
            QTest::keyClick(landscape, Qt::Key_Space);
            m_step = Step::Accept;
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }
    }

    QString m_file;
    bool m_landscape;
    enum Step m_step = Step::File;
    QTimer m_timer;
};

// File > Print... of the SQL window prints the editor's text through the print dialog, here
// to a PDF file; a printer set to landscape is refused with the program's text and nothing
// is printed.
TEST_F(SQLEditorUserPathTest, FilePrintPutsTheEditorsTextOnPortraitPagesAndRefusesLandscape)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    CString text = "SELECT JBNAME, JBCPU";
    for (int line = 0; line < 120; ++line)
        text += CString::Formatted("\r\n-- line %d of a script long enough for two pages", line);
    editor->GetEditor().SetWindowText(text);
    QWidget* typed = editor->GetEditor().GetWidget();
    QTest::mouseClick(typed, Qt::LeftButton, {}, QPoint(20, 10));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        bool landscape;
        const char* file;
    };
    for (const Case& c : {Case{true, "landscape.pdf"}, Case{false, "portrait.pdf"}})
    {
        SCOPED_TRACE(c.file);
        const QString pdf = folder.filePath(QString::fromLatin1(c.file));
        const size_t messages = m_window->GetMessageBarTexts().size();
        PrintDialogAnswer answer(pdf, c.landscape);
        ASSERT_TRUE(ClickMenuBarCommand(*m_viewer, "&File", ID_FILE_PRINT));
        ASSERT_TRUE(PumpUntil([&] { return answer.Answered(); }, 20000));
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        const bool refused =
            std::find(texts.begin() + static_cast<std::ptrdiff_t>(std::min(messages, texts.size())), texts.end(),
                      CString("Print functionality not supported for landscape mode.")) != texts.end();
        EXPECT_EQ(refused, c.landscape);
        QFile printed(pdf);
        if (c.landscape)
        {
            EXPECT_FALSE(printed.exists());
            continue;
        }
        ASSERT_TRUE(PumpUntil([&] { return printed.exists() && printed.size() > 0; }, 10000));
        ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
        const QByteArray bytes = printed.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // 121 lines do not fit on one page; a line is never cut between two.
        EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2) << bytes.left(2000).toStdString();
    }
}

// A read-only editor (it never should be) is told so when the mouse moves over it, and is
// editable again.
TEST_F(SQLEditorUserPathTest, AReadOnlyEditorIsMadeEditableAgainOnTheNextMouseMove)
{
    CVantrelSQLView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->GetEditor().SetReadOnly(TRUE);
    const size_t messages = m_window->GetMessageBarTexts().size();
    auto* typed = qobject_cast<QTextEdit*>(editor->GetEditor().GetWidget());
    ASSERT_NE(typed, nullptr);
    // Through the top window, as the pointer moves.
    QWidget* top = typed->window();
    QTest::mouseMove(top->windowHandle(), typed->viewport()->mapTo(top, QPoint(30, 12)));
    QTest::mouseMove(top->windowHandle(), typed->viewport()->mapTo(top, QPoint(40, 14)));
    EXPECT_TRUE(PumpUntil([&] { return !(editor->GetEditor().GetStyle() & ES_READONLY); }, 10000));
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    bool told = false;
    for (size_t i = std::min(messages, texts.size()); i < texts.size(); ++i)
        told = told || texts[i].Find("Read only status detected (shouldn't happen)") == 0;
    EXPECT_TRUE(told);
}
