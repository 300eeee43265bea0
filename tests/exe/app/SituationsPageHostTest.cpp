// The situations page of a system collection, opened from the main window by the
// collection's properties link on the demo host: totals from the collection's analysis
// table, an edit saved through the editor, Delete on a selection, the reset question and
// the document link, all through real clicks and keys.
#include "AppHostSuite.h"

#include "AppWndTestSupport.h"
#include "CollectionPropertiesSheet.h"
#include "CoreMessages.h"
#include "DocumentOpener.h"
#include "ListHostWindow.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "SituationCatalog.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSituationsEditorDlg.h"
#include "UiIds.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>

namespace
{
using Page = CVantrelPageSituations;

class SituationsPageHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 5;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CCollectionPropertiesSheet::Install();
        ProgramTestApp().m_pMainWnd = m_window.get();
        m_folder = CString(QDir::tempPath()) + "/situations-page-" + CString::Formatted("%lld", QCoreApplication::applicationPid()) + "/";
        QDir().mkpath(m_folder.Q());
        QFile::remove((m_folder + "Situations.mdb").Q());
        CVantrelPreferences::SetString("SituationPath", m_folder, TRUE);
        CVantrelDBConnectionMap::DisconnectAll(kUserSituations);
        ClearSituations();
        SetDocumentOpener(
            [this](const CString& target)
            {
                m_opened.push_back(target);
                return DWORD(0);
            });
    }
    void TearDown() override
    {
        SetDocumentOpener(nullptr);
        if (m_window)
            for (const auto& [handle, sheet] : SheetMap(m_window->GetOpenSheets()))
                if (IsWindow(handle))
                    sheet->DestroyWindow();
        QCoreApplication::processEvents();
        ProgramTestApp().m_pMainWnd = nullptr;
        CVantrelDBConnectionMap::DisconnectAll(kUserSituations);
        QDir(m_folder.Q()).removeRecursively();
        AppHostSuite::TearDown();
    }

    // Rows of a host statement as "first second" texts.
    std::vector<std::pair<CString, CString>> HostRows(const CString& sql, const char* first, const char* second)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(sql);
        CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        std::vector<std::pair<CString, CString>> rows;
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
            return rows;
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString a, b;
            manager.GetFieldValue(first, a);
            manager.GetFieldValue(second, b);
            rows.emplace_back(a.Trim(), b.Trim());
        }
        return rows;
    }
    // The user situations database's rows of a statement, first column only.
    std::vector<CString> UserColumn(const char* sql)
    {
        CVantrelDBConnectionMap::DisconnectAll(kUserSituations);
        std::vector<CString> values;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((m_folder + "Situations.mdb").ToStdString().c_str(), &db, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK)
            return values;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            values.push_back(CString(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return values;
    }
    void UserExec(const char* sql)
    {
        CVantrelDBConnectionMap::DisconnectAll(kUserSituations);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((m_folder + "Situations.mdb").ToStdString().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // Opens the collection's properties as its link does and waits for the page's list.
    Page* OpenPage(const CString& library, const CString& member)
    {
        const CString link =
            "vantrel:///viewinfo1[type=CZYVPropertiesSheet,sys=" + CString(kSystem) + ",lib=" + library +
            ",col=" + member + ",vrm=750]";
        EXPECT_TRUE(ProgramTestApp().OpenBookmarkLink(link, "Collection properties"));
        auto* sheet = dynamic_cast<CZYVPropertiesSheet*>(m_window->FindOpenSheet("CZYVPropertiesSheet"));
        if (!sheet)
            return nullptr;
        Page* page = &sheet->m_pageSituations;
        if (!PumpUntil([&] { return page->m_bInitDone && page->m_list.GetItemCount() > 0; }, 20000))
            return nullptr;
        return page;
    }
    static int RowOf(Page& page, const CString& id)
    {
        for (int row = 0; row < page.m_list.GetItemCount(); ++row)
            if (page.m_list.GetItemText(row, Page::kID) == id)
                return row;
        return -1;
    }
    static void ClickRow(Page& page, int row, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        auto* view = dynamic_cast<ListCtrlView*>(page.m_list.GetWidget());
        ASSERT_NE(view, nullptr);
        view->scrollTo(view->model()->index(row, 0));
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, cell.center());
    }
    static void Click(Page& page, int id)
    {
        CWnd* control = page.GetDlgItem(id);
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control->GetWidget(), Qt::LeftButton, {}, control->GetWidget()->rect().center());
    }
    // Clicks the button of the page's inline question once it shows; the question's text.
    static CString AnswerInline(Page& page, int button, const std::function<void()>& ask)
    {
        CString question;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             CWnd* answer = page.GetDlgItem(button);
                             if (!answer || !answer->IsWindowVisible())
                                 return;
                             timer.stop();
                             page.GetMessageBarWnd()->GetWindowText(question);
                             QTest::mouseClick(answer->GetWidget(), Qt::LeftButton);
                         });
        timer.start();
        ask();
        return question;
    }

    CString m_folder;
    std::vector<CString> m_opened;
};
} // namespace

TEST_F(SituationsPageHostTest, PageFromTheMainWindowCountsEditsDeletesResetsAndLinks)
{
    const auto tables = HostRows("SELECT TABLE_SCHEMA, TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_NAME LIKE "
                                 "'QAZKMCSANL_%' ORDER BY TABLE_SCHEMA, TABLE_NAME",
                                 "TABLE_SCHEMA", "TABLE_NAME");
    ASSERT_FALSE(tables.empty()) << "the demo host plants system collection situations";
    // The collection the situations were planted in; a summarised one's analysis found none.
    CString library;
    CString member;
    std::map<int, CString> expected;
    for (const auto& [schema, table] : tables)
    {
        if (!expected.empty())
            break;
        library = schema;
        member = table.Mid(11);
        for (const auto& [id, total] : HostRows("SELECT ID, COUNT(*) AS TOTAL FROM " + library + "/QAZKMCSANL_" +
                                                    member + " GROUP BY ID",
                                                "ID", "TOTAL"))
            expected[std::atoi(id.GetString())] = total;
    }
    ASSERT_FALSE(expected.empty());

    Page* page = OpenPage(library, member);
    ASSERT_NE(page, nullptr);
    CListCtrl& list = page->m_list;

    // Every situation of the catalogue, its total the analysis table's count, "Total" descending.
    CSituationCatalog catalog(5, "750");
    ASSERT_TRUE(catalog.Load(m_window.get()));
    ASSERT_EQ(list.GetItemCount(), static_cast<int>(catalog.m_mapSituations.size()));
    int previous = INT_MAX;
    for (int row = 0; row < list.GetItemCount(); ++row)
    {
        const int id = std::atoi(list.GetItemText(row, Page::kID).GetString());
        const CString total = list.GetItemText(row, Page::kTotal);
        EXPECT_EQ(total, expected.count(id) ? expected[id] : CString("0")) << id;
        EXPECT_LE(std::atoi(total.GetString()), previous);
        previous = std::atoi(total.GetString());
        EXPECT_EQ(list.GetItemText(row, Page::kChanged), "");
    }
    EXPECT_FALSE(page->GetDlgItem(2402)->IsWindowVisible()) << "nothing changed yet";
    EXPECT_FALSE(page->GetDlgItem(2391)->IsWindowVisible());

    // Edit through the editor: the saved name shows with "Changed" and brings the reset button.
    const CString editedId = list.GetItemText(0, Page::kID);
    ClickRow(*page, 0);
    const bool answered = AnswerModalDuring<CVantrelSituationsEditorDlg>(
        [](CVantrelSituationsEditorDlg& editor)
        {
            editor.GetDlgItem(4073)->SetWindowText("Analyst's name");
            ClickDialogControl(editor, IDOK);
            CString shown;
            if (editor.GetSafeHwnd() && editor.IsWindowVisible())
                editor.GetDlgItem(ID_MESSAGE_BAR)->GetWindowText(shown);
            EXPECT_TRUE(shown.IsEmpty()) << "the editor refused: " << shown.ToStdString();
        },
        [&] { Click(*page, 1092); });
    ASSERT_TRUE(answered);
    int edited = RowOf(*page, editedId);
    ASSERT_GE(edited, 0);
    EXPECT_EQ(list.GetItemText(edited, Page::kName), "Analyst's name");
    EXPECT_EQ(list.GetItemText(edited, Page::kChanged), "Yes");
    EXPECT_TRUE(page->GetDlgItem(2402)->IsWindowVisible());
    EXPECT_TRUE(page->GetDlgItem(2391)->IsWindowVisible());

    // Delete on three selected rows, one changed: only its user row goes, unasked.
    const CString otherId = list.GetItemText(list.GetItemCount() - 1, Page::kID);
    UserExec(("INSERT INTO SITUATIONS(ID, COMPID, NAME) VALUES (" + otherId + ", 'CS', 'kept')").ToStdString().c_str());
    page->LoadSituations();
    edited = RowOf(*page, editedId);
    ASSERT_GE(edited, 0);
    int first = edited == 0 ? 1 : 0;
    int third = first + 1 == edited ? first + 2 : first + 1;
    ASSERT_NE(RowOf(*page, otherId), first);
    ASSERT_NE(RowOf(*page, otherId), third);
    ClickRow(*page, first);
    ClickRow(*page, edited, Qt::ControlModifier);
    ClickRow(*page, third, Qt::ControlModifier);
    ASSERT_EQ(list.GetSelectedCount(), 3u);
    QTest::keyClick(list.GetWidget(), Qt::Key_Delete);
    EXPECT_TRUE(UserColumn(("SELECT ID FROM SITUATIONS WHERE ID = " + editedId).ToStdString().c_str()).empty());
    EXPECT_EQ(UserColumn("SELECT NAME FROM SITUATIONS WHERE COMPID = 'CS'"), std::vector<CString>{"kept"});
    edited = RowOf(*page, editedId);
    ASSERT_GE(edited, 0);
    EXPECT_EQ(list.GetItemText(edited, Page::kChanged), "") << "the list was loaded again";

    // The reset asks: No keeps the user row and the folder, Yes ends both.
    EXPECT_EQ(AnswerInline(*page, ID_MESSAGE_BAR_NO, [&] { Click(*page, 2402); }),
              "All changes will be lost and reset to the KVD defaults.  Continue?");
    EXPECT_EQ(UserColumn("SELECT NAME FROM SITUATIONS WHERE COMPID = 'CS'"), std::vector<CString>{"kept"});
    EXPECT_EQ(CVantrelPreferences::GetString("SituationPath", ""), m_folder);
    AnswerInline(*page, ID_MESSAGE_BAR_YES, [&] { Click(*page, 2402); });
    EXPECT_EQ(CVantrelPreferences::GetString("SituationPath", ""), Page::DefaultSituationPath());
    EXPECT_EQ(UserColumn("SELECT NAME FROM SITUATIONS WHERE COMPID = 'CS'"), std::vector<CString>{"kept"})
        << "the reset addresses the database of the application data folder";

    // A folder of blanks typed and Enter: refused, the folder stays.
    QWidget* path = page->GetDlgItem(4248)->GetWidget();
    path->setFocus();
    QTest::keyClick(path, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(path, "   ");
    QTest::keyClick(path, Qt::Key_Return);
    CString refusal;
    page->GetMessageBarWnd()->GetWindowText(refusal);
    EXPECT_EQ(refusal, "The DB path cannot be blank.");
    EXPECT_EQ(CVantrelPreferences::GetString("SituationPath", ""), Page::DefaultSituationPath());

    // The document of the selected situation.
    const int row = RowOf(*page, otherId);
    ASSERT_GE(row, 0);
    ClickRow(*page, row);
    Click(*page, 1131);
    EXPECT_EQ(m_opened, std::vector<CString>{"file:///" + GetExeDir() + "/CS/" + otherId + ".PDF"});
}

TEST(SituationsPageTextTest, CountStatementAndDocumentLinkFollowTheCollection)
{
    EXPECT_EQ(Page::CountStatement("PERF", "Q001", TRUE),
              "SELECT ID, COUNT(*) AS TOTAL FROM PERF/QAZKMCSANL_Q001 GROUP BY ID HAVING COUNT(*) > 0 ORDER BY TOTAL "
              "DESC, ID ASC");
    EXPECT_EQ(Page::CountStatement("PERF", "Q001", FALSE).Find("FROM PERF/QAZKMVKANL_DTL_Q001 "), 29);
    const struct
    {
        const char* id;
        const char* link;
    } cases[] = {{"12", "file:///P/CS/12.PDF"}, {"0", ""}, {"x", ""}, {"-3", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Page::DocumentLink("P", "CS", c.id), c.link) << c.id;
}
