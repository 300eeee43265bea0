// The explorer's libraries on the real main window and the demo host, by real events: the
// component window's Halvos Explorer opens Libraries, which are the host's, and a double
// click opens USERLIB's objects, which are the host's too, and another the source file's
// members with their source types, as the host has them; two members chosen by clicks and
// downloaded with view land with their source lines in sequence order and start the text
// editor on each; a member's menu opens the report of the programs named like it.
#include "HostObjectsUserPath.h"

#include "ChildProcess.h"
#include "CodeLookups.h"
#include "FolderBaseLib.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "FolderBaseSection.h"
#include "FolderBaseUserReport.h"
#include "FolderSection.h"
#include "FolderUserDefinedReport.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelDataView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"

#include <gtest/gtest.h>

#include <map>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace
{
constexpr UINT kDownloadAndView = 37424;
constexpr UINT kProgramsNamedLikeMember = 37688;
constexpr UINT kOpenAsTable = 33836;
constexpr UINT kCurrentIndexes = 38238;

class MembersUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        qputenv("VANTREL_PROCTOOL_RECORD", m_record.toUtf8());
        CVantrelPreferences::SetString("TextEditorPath", CString(ProgramPath(QStringLiteral("vantrel_proctool"))),
                                       FALSE);
    }
    void TearDown() override
    {
        qunsetenv("VANTREL_PROCTOOL_RECORD");
        CVantrelPreferences::SetString("TextEditorPath", CString(), FALSE);
        HostObjectsUserPath::TearDown();
    }

    QStringList HostMembers(const CString& library, const CString& file)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem,
            "SELECT SYSTEM_TABLE_MEMBER, SOURCE_TYPE FROM QSYS2/SYSPARTITIONSTAT WHERE SYSTEM_TABLE_SCHEMA = " +
                SqlLiteral(library) + " AND SYSTEM_TABLE_NAME = " + SqlLiteral(file) + " ORDER BY SYSTEM_TABLE_MEMBER",
            {}, 1000, m_window.get(), rows));
        QStringList names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names << CString(rows.Value(i, "SYSTEM_TABLE_MEMBER")).Trim().Q() + " " +
                         CString(rows.Value(i, "SOURCE_TYPE")).Trim().Q();
        return names;
    }
    // Zyvanth → Halvos Explorer → Libraries → Userlib → the file by real double clicks.
    void OpenMembersOf(const CString& file) { OpenObject("Userlib", file); }
    void OpenSourceMembers()
    {
        OpenMembersOf("Qrpglesrc");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(ListedMembers().isEmpty());
    }
    // The member rows ("NAME TYPE") the list shows once it shows a member.
    QStringList ListedMembers()
    {
        QStringList members;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                members.clear();
                if (m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* member = dynamic_cast<CFolderBaseMember*>(folder))
                    {
                        members << member->m_strMemberName.Q() + " " + member->m_strSourceType.Q();
                        EXPECT_EQ(member->m_strFileName, "QRPGLESRC");
                    }
                return !members.isEmpty();
            },
            60000));
        return members;
    }
    // The row's cells as the list shows them, by column heading.
    std::map<QString, QString> ShownCells(int row)
    {
        CListCtrl& list = m_list->GetListCtrl();
        QAbstractItemModel* model = ListRowMouse::Table(list)->model();
        std::map<QString, QString> cells;
        for (int column = 0; column < list.GetColumnCount(); ++column)
        {
            CString heading = list.GetColumnHeading(column);
            heading.Replace("\n", " ");
            cells[heading.Q()] = model->data(model->index(row, column), Qt::DisplayRole).toString().trimmed();
        }
        return cells;
    }
    // The member's source lines as the host answers them, in sequence order.
    QStringList HostLines(const CString& library, const CString& file, const CString& member)
    {
        const CString alias = "QGPL/MBRTEST";
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE OR REPLACE ALIAS " + alias + " FOR " + library + "/" + file + "(" + member + ")",
            nullptr));
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT SRCDTA FROM " + alias + " ORDER BY SRCSEQ", {}, 1000,
                                                m_window.get(), rows));
        EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr));
        QStringList lines;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            lines << CString(rows.Value(i, "SRCDTA")).Trim().Q();
        return lines;
    }
    static QStringList FileLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        for (QString& line : lines)
            line = line.trimmed();
        return lines;
    }
    QStringList EditorRuns()
    {
        QStringList paths;
        for (const QStringList& run : ProcToolRuns(m_record))
            paths << run.mid(1);
        paths.sort();
        return paths;
    }

    QTemporaryDir m_folder;
    QString m_record = m_folder.filePath(QStringLiteral("runs.txt"));
};
} // namespace

TEST_F(MembersUserPathTest, TheLibrariesAndALibrarysObjectsAreTheHosts)
{
    OpenLibrariesFolder();
    ASSERT_FALSE(HasFatalFailure());
    const int library = RowNamed<CFolderBaseLib>("Userlib");
    ASSERT_GE(library, 0);
    QStringList libraries;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* row = dynamic_cast<CFolderBaseLib*>(folder))
            libraries << row->GetLibraryName().Q();
    LookupRows hostLibraries;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('QSYS', '*LIB')) X", {},
                                            1000, m_window.get(), hostLibraries));
    QStringList onHost;
    for (size_t i = 0; i < hostLibraries.rows.size(); ++i)
        onHost << CString(hostLibraries.Value(i, "OBJNAME")).Trim().Q();
    for (const QString& name : libraries)
        EXPECT_TRUE(onHost.contains(name)) << name.toStdString();

    DoubleClickRow(library);
    const int file = RowNamed<CFolderBaseObject>("Qrpglesrc");
    ASSERT_GE(file, 0);
    QStringList objects;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* object = dynamic_cast<CFolderBaseObject*>(folder))
            objects << object->m_strObjectName.Q() + " " + object->m_strObjectType.Q();
    objects.sort();
    LookupRows hostObjects;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT OBJNAME, OBJTYPE FROM TABLE(QSYS2.OBJECT_STATISTICS('USERLIB', '*ALL')) X", {}, 1000,
        m_window.get(), hostObjects));
    QStringList expected;
    for (size_t i = 0; i < hostObjects.rows.size(); ++i)
        expected << CString(hostObjects.Value(i, "OBJNAME")).Trim().Q() + " " +
                        CString(hostObjects.Value(i, "OBJTYPE")).Trim().Q();
    expected.sort();
    EXPECT_EQ(objects, expected);

    // A double click on the source file lists its members, the host's, with their source types.
    DoubleClickRow(file);
    const QStringList members = ListedMembers();
    EXPECT_EQ(members, HostMembers("USERLIB", "QRPGLESRC"));
    EXPECT_TRUE(members.contains("ORDERS RPGLE")) << members.join(" | ").toStdString();

    // The member row shows the host's statistics under the default columns, the data size in
    // megabytes.
    const int orders = RowNamed<CFolderBaseMember>("ORDERS");
    ASSERT_GE(orders, 0);
    LookupRows statistics;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem,
        "SELECT PARTITION_NUMBER, SOURCE_TYPE, PARTITION_TEXT, NUMBER_ROWS, DATA_SIZE, CREATE_TIMESTAMP, "
        "LAST_CHANGE_TIMESTAMP FROM QSYS2/SYSPARTITIONSTAT WHERE SYSTEM_TABLE_SCHEMA = 'USERLIB' AND "
        "SYSTEM_TABLE_NAME = 'QRPGLESRC' AND SYSTEM_TABLE_MEMBER = 'ORDERS'",
        {}, 10, m_window.get(), statistics));
    ASSERT_EQ(statistics.rows.size(), 1u);
    auto host = [&](const char* column) { return CString(statistics.Value(0, column)).Trim().Q(); };
    const std::map<QString, QString> expectedCells = {
        {"Member", "ORDERS"},
        {"Partition number", host("PARTITION_NUMBER")},
        {"Source type", "RPGLE"},
        {"Description", host("PARTITION_TEXT")},
        {"Rows", host("NUMBER_ROWS")},
        // In the program's number text ("0.01" reads ".01").
        {"Data space size (MBs)", FormatDouble(host("DATA_SIZE").toDouble() / 1048576.0, 2).Q()},
        {"Creation date", host("CREATE_TIMESTAMP")},
        {"Change date", host("LAST_CHANGE_TIMESTAMP")},
    };
    EXPECT_EQ(ShownCells(orders), expectedCells);
    EXPECT_FALSE(host("CREATE_TIMESTAMP").isEmpty());
    EXPECT_NE(host("NUMBER_ROWS"), "0");
}

TEST_F(MembersUserPathTest, TwoMembersDownloadedWithViewHoldTheirSourceInSequenceOrderAndOpenInTheEditor)
{
    OpenSourceMembers();
    ASSERT_FALSE(HasFatalFailure());
    const int orders = RowNamed<CFolderBaseMember>("ORDERS");
    const int utility = RowNamed<CFolderBaseMember>("CUSTUTIL");
    ASSERT_GE(orders, 0);
    ASSERT_GE(utility, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), orders);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), utility, Qt::ControlModifier);
    ChooseFromRowMenu(utility, kDownloadAndView);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return EditorRuns().size() == 2; }, 60000)) << Logged().right(2000).toStdString();
    const QStringList opened = EditorRuns();
    for (const QString& member : {QStringLiteral("CUSTUTIL"), QStringLiteral("ORDERS")})
    {
        const auto path =
            std::find_if(opened.begin(), opened.end(), [&](const QString& run) { return run.contains(member); });
        ASSERT_NE(path, opened.end()) << member.toStdString() << " in " << opened.join(" | ").toStdString();
        const QStringList lines = HostLines("USERLIB", "QRPGLESRC", CString(member));
        EXPECT_FALSE(lines.isEmpty()) << member.toStdString();
        EXPECT_EQ(FileLines(*path), lines) << path->toStdString();
    }
}

TEST_F(MembersUserPathTest, TheProgramsNamedLikeAMemberFromItsMenuOpenInAReportOfBothLibraries)
{
    OpenSourceMembers();
    ASSERT_FALSE(HasFatalFailure());
    const int member = RowNamed<CFolderBaseMember>("ORDENTRY");
    ASSERT_GE(member, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), member);
    ChooseFromRowMenu(member, kProgramsNamedLikeMember);
    ASSERT_FALSE(HasFatalFailure());
    // The report opens as a window of the main window.
    CVantrelSQLChildWnd* report = LoadedWindow(*m_window);
    ASSERT_NE(report, nullptr) << m_window->GetErrorText().GetString() << "\n" << Logged().right(4000).toStdString();
    CVantrelDataView* view = report->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Object type: *PGM, name: ORDENTRY");
    const int library = view->GetManager()->FindColumn("LIB");
    const int type = view->GetManager()->FindColumn("OBJTYPE");
    ASSERT_GE(library, 0);
    ASSERT_GE(type, 0);
    QAbstractItemModel& model = *Model(*view);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.data(model.index(row, library), Qt::DisplayRole).toString().trimmed() + " " +
                     model.data(model.index(row, type), Qt::DisplayRole).toString().trimmed();
    shown.sort();
    EXPECT_EQ(shown, QStringList({"APPQSYS *PGM", "USERLIB *PGM"}));
}

TEST_F(MembersUserPathTest, ATableOfALibraryOpenedAsATableShowsTheHostsRows)
{
    const int table = ClickObjectRow("Userlib", "Orders");
    ASSERT_GE(table, 0);
    ChooseFromRowMenu(table, kOpenAsTable);
    ASSERT_FALSE(HasFatalFailure());
    // A new data viewer takes the table.
    CVantrelDataView* view = LoadedDataView(OtherLoadedWindow(nullptr));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strSQL, "SELECT * FROM USERLIB/ORDERS");
    ExpectHostRows(*view, "USERLIB/ORDERS");
}

TEST_F(MembersUserPathTest, APanelGroupSelectedAfterATableIsRefusedAsATableViewOnceTheTableOpens)
{
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    const int table = RowNamed<CFolderBaseObject>("Orders");
    const int panels = RowNamed<CFolderBaseObject>("Ordhelp");
    ASSERT_GE(table, 0);
    ASSERT_GT(panels, table) << "the table's row comes first, so its menu is the one shown";
    auto* shownPanels = dynamic_cast<CFolderBaseObject*>(m_list->GetFolderArray()[static_cast<size_t>(panels)]);
    ASSERT_EQ(shownPanels->m_strObjectType, "*PNLGRP");
    const CString refusal =
        "Unable to open object USERLIB/ORDHELP *PNLGRP " + shownPanels->m_strAttribute + " as a table view";
    // Both rows selected by clicks; the table's menu opens each selected row as a table.
    ListRowMouse::ClickRow(m_list->GetListCtrl(), table);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), panels, Qt::ControlModifier);
    ASSERT_EQ(m_list->GetListCtrl().GetSelectedCount(), 2u);
    // The new data viewer's own messages follow the refusal in the message line: the line's
    // history keeps every text it showed.
    m_window->ClearMessageBarTexts();
    const auto shown = [&]
    {
        QStringList texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts << text.Q();
        return texts;
    };
    ChooseFromRowMenu(table, kOpenAsTable);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelSQLChildWnd* report = OtherLoadedWindow(nullptr);
    ASSERT_NE(report, nullptr) << m_window->GetErrorText().GetString();
    ASSERT_NE(report->GetDataView(), nullptr);
    EXPECT_EQ(report->GetDataView()->GetDefinition()->m_strSQL, "SELECT * FROM USERLIB/ORDERS");
    EXPECT_TRUE(PumpUntil([&] { return shown().contains(refusal.Q()); }, 15000))
        << refusal.GetString() << " / " << shown().join(" | ").toStdString();
}

TEST_F(MembersUserPathTest, ATablesCurrentIndexesFromItsTableInformationMenuAreTheHosts)
{
    const int table = ClickObjectRow("Userlib", "Orders");
    ASSERT_GE(table, 0);
    ChooseFromRowMenu(table, kCurrentIndexes);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelDataView* view = LoadedDataView(OtherLoadedWindow(nullptr));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Current indexes for table USERLIB/ORDERS");

    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT SYSTEM_INDEX_NAME FROM QSYS2/SYSPARTITIONINDEXES WHERE "
                                            "TABLE_SCHEMA = 'USERLIB' AND TABLE_NAME = 'ORDERS'",
                                            {}, 100, m_window.get(), rows));
    QStringList hostIndexes;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        hostIndexes << CString(rows.Value(i, "SYSTEM_INDEX_NAME")).Trim().Q();
    EXPECT_TRUE(hostIndexes.contains(QStringLiteral("ORDERSIX"))) << hostIndexes.join(' ').toStdString();
    QAbstractItemModel* model = Model(*view);
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->data(model->index(row, 0), Qt::DisplayRole).toString().trimmed();
    hostIndexes.sort();
    shown.sort();
    EXPECT_EQ(shown, hostIndexes) << "the report's first column is the system index name";
}

TEST_F(MembersUserPathTest, AMemberOfASourceFileOpenedAsATableShowsItsOwnLines)
{
    OpenSourceMembers();
    ASSERT_FALSE(HasFatalFailure());
    const int member = RowNamed<CFolderBaseMember>("ORDERS");
    ASSERT_GE(member, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), member);
    ChooseFromRowMenu(member, kOpenAsTable);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelDataView* view = LoadedDataView(OtherLoadedWindow(nullptr));
    ASSERT_NE(view, nullptr);
    // Of the file's several members this one reads its own alias.
    EXPECT_EQ(view->GetDefinition()->m_strSQL, "SELECT * FROM QTEMP/QRPGLESRC_USERLIB_ORDERS");
    const int text = view->GetManager()->FindColumn("SRCDTA");
    ASSERT_GE(text, 0);
    QAbstractItemModel& model = *Model(*view);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.data(model.index(row, text), Qt::DisplayRole).toString().trimmed();
    EXPECT_EQ(shown, HostLines("USERLIB", "QRPGLESRC", "ORDERS"));
}

// A member's menu, right-clicked in the list, has opening it as a table as its default item.
TEST_F(MembersUserPathTest, AMembersMenuOpensItAsATableByDefault)
{
    OpenSourceMembers();
    ASSERT_FALSE(HasFatalFailure());
    const int member = RowNamed<CFolderBaseMember>("ORDERS");
    ASSERT_GE(member, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), member);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kOpenAsTable, &states);
    RightClickRow(member);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kOpenAsTable) > 0; }, 30000));
    EXPECT_EQ(states.defaultItem, kOpenAsTable);
    EXPECT_NE(LoadedDataView(OtherLoadedWindow(nullptr)), nullptr);
}

// A logical file lists its members through the host's member list; its only member reads the
// file itself and opens as a table with the host's rows.
TEST_F(MembersUserPathTest, ALogicalFilesOnlyMemberComesFromTheHostsMemberListAndOpensAsTheFile)
{
    OpenMembersOf("Ordersl");
    ASSERT_FALSE(HasFatalFailure());
    const int member = RowNamed<CFolderBaseMember>("ORDERSL");
    ASSERT_GE(member, 0);
    QStringList members;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* row = dynamic_cast<CFolderBaseMember*>(folder))
            members << row->m_strFileName.Q() + "(" + row->m_strMemberName.Q() + ") " + row->m_strMemberSQL.Q();
    EXPECT_EQ(members, QStringList({"ORDERSL(ORDERSL) SELECT * FROM USERLIB/ORDERSL"}));
    EXPECT_EQ(m_list->GetFolderArray().size(), 1u) << "a logical file has no user-defined reports folder";
    // A logical file's member shows its text and creation time from the member list.
    std::vector<QString> headings;
    for (const auto& [heading, text] : ShownCells(member))
        headings.push_back(heading);
    EXPECT_EQ(headings, (std::vector<QString>{"Creation date", "Description", "Member"}));

    ListRowMouse::ClickRow(m_list->GetListCtrl(), member);
    ChooseFromRowMenu(member, kOpenAsTable);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelDataView* view = LoadedDataView(OtherLoadedWindow(nullptr));
    ASSERT_NE(view, nullptr);
    ExpectHostRows(*view, "USERLIB/ORDERSL");
}

// A logical file with a member over each member of its physical file lists both through the
// host's member list, each with the alias statement and the select over it; one opened as a
// table shows the rows of its own physical member only.
TEST_F(MembersUserPathTest, AFilesUserDefinedReportsFollowItsMembersAndListOnlyThatFilesTables)
{
    const char* const kInserts[] = {
        "INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, MINVRM, MAXVRM, SQLSTMT, SDESC, SQRYCATSUB, MODIFIEDON) "
        "VALUES('BA', 'DTL', 901, 710, 0, 'SELECT * FROM USERLIB/ORDERS', 'Orders by day', 'ORDERS', '2026-01-02')",
        "INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, MINVRM, MAXVRM, SQLSTMT, SDESC, SQRYCATSUB, MODIFIEDON) "
        "VALUES('BA', 'DTL', 902, 710, 0, 'SELECT * FROM USERLIB/CUSTOMER', 'Customer rows', 'CUSTOMER', "
        "'2026-01-03')"};
    for (const char* sql : kInserts)
        ASSERT_TRUE(RunStatementOnDataManager("LOCAL_VANTREL_USER", sql, nullptr)) << sql;
    struct Cleanup
    {
        ~Cleanup()
        {
            RunStatementOnDataManager("LOCAL_VANTREL_USER", "DELETE FROM QAZKMSQL WHERE SREFNO IN (901, 902)", nullptr);
        }
    } cleanup;

    OpenMembersOf("Orders");
    ASSERT_FALSE(HasFatalFailure());
    const int reports = RowNamed<CFolderUserDefinedReports>("User defined reports");
    ASSERT_GE(reports, 1);
    const auto& shown = m_list->GetFolderArray();
    EXPECT_EQ(reports, static_cast<int>(shown.size()) - 1) << "after the file's members";
    EXPECT_NE(dynamic_cast<CFolderBaseMember*>(shown.front()), nullptr);

    DoubleClickRow(reports);
    const int tables = RowNamed<CFolderSection>("Tables");
    ASSERT_GE(tables, 0);
    EXPECT_NE(dynamic_cast<CFolderBaseSection*>(m_list->GetFolderArray()[static_cast<size_t>(tables)]), nullptr)
        << "the explorer's own section";
    DoubleClickRow(tables);
    QStringList titles;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            titles.clear();
            if (m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (dynamic_cast<CFolderUserDefinedReport*>(folder))
                    titles << folder->GetValue(0).Q();
            return !titles.isEmpty();
        },
        30000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(titles, QStringList{QStringLiteral("Orders by day")}) << "only the reports over this file";
    // Its row is an explorer user report, whose definition runs the catalogue's statement on the host.
    CFolderBaseUserReport* report = nullptr;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* row = dynamic_cast<CFolderBaseUserReport*>(folder))
            report = row;
    ASSERT_NE(report, nullptr);
    std::unique_ptr<CVantrelQueryDefinition> definition(report->CreateDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->m_strSQL, "SELECT * FROM USERLIB/ORDERS");
    EXPECT_EQ(definition->m_strSystemName.CompareNoCase(kSystem), 0) << definition->m_strSystemName.GetString();
    EXPECT_EQ(definition->m_strReportDesc, "Orders by day");
}

TEST_F(MembersUserPathTest, ALogicalFilesSeveralMembersEachOpenTheirOwnRows)
{
    OpenMembersOf("Ordhistl");
    ASSERT_FALSE(HasFatalFailure());
    const int member = RowNamed<CFolderBaseMember>("ORD2026");
    ASSERT_GE(member, 0);
    QStringList members;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* row = dynamic_cast<CFolderBaseMember*>(folder))
        {
            members << row->m_strMemberName.Q() + " " + row->m_strMemberSQL.Q();
            EXPECT_TRUE(row->m_bIsLogicalFile);
        }
    EXPECT_EQ(members, QStringList({"ORD2025 CREATE OR REPLACE ALIAS QTEMP/ORDHISTL_USERLIB_ORD2025 FOR "
                                    "USERLIB/ORDHISTL(ORD2025); \r\nSELECT * FROM  QTEMP/ORDHISTL_USERLIB_ORD2025",
                                    "ORD2026 CREATE OR REPLACE ALIAS QTEMP/ORDHISTL_USERLIB_ORD2026 FOR "
                                    "USERLIB/ORDHISTL(ORD2026); \r\nSELECT * FROM  QTEMP/ORDHISTL_USERLIB_ORD2026"}));
    EXPECT_EQ(ShownCells(member)["Description"], "Orders of 2026");

    ListRowMouse::ClickRow(m_list->GetListCtrl(), member);
    ChooseFromRowMenu(member, kOpenAsTable);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelDataView* view = LoadedDataView(OtherLoadedWindow(nullptr));
    ASSERT_NE(view, nullptr);
    const int number = view->GetManager()->FindColumn("ORDNO");
    ASSERT_GE(number, 0) << Logged().right(4000).toStdString();
    QAbstractItemModel& model = *Model(*view);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.data(model.index(row, number), Qt::DisplayRole).toString().trimmed();
    shown.sort();

    // The physical file's member of that year, read through an alias of its own.
    const CString alias = "QGPL/HISTTEST";
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE OR REPLACE ALIAS " + alias + " FOR USERLIB/ORDHIST(ORD2026)",
                                          nullptr));
    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT ORDNO FROM " + alias, {}, 100, m_window.get(), rows));
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr));
    QStringList expected;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        expected << CString(rows.Value(i, "ORDNO")).Trim().Q();
    expected.sort();
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(expected.isEmpty());
}
