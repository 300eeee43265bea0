// Displaying a library's objects on the real main window and the demo host, by real events:
// each kind of object opens a report whose rows are its contents on the host, a save file
// the save-file contents dialog, a program its properties; a physical file of one member
// opens its data and of two its properties; a host before 7.3 refuses the newer services and
// describes a library by its older description.
#include "HostObjectsUserPath.h"

#include "AppPropertySheet.h"
#include "FolderBaseObject.h"
#include "FolderLinks.h"
#include "ListHostWindow.h"
#include "VantrelLibPropertiesSheet.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

namespace
{
class ObjectViewersUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        m_savedProperties = ObjectPropertiesSheetLink().Get();
        m_savedSaveFile = SaveFileContentsDialogLink().Get();
        ObjectPropertiesSheetLink().Set([this](CFolder&, const CString& library, const CString& object,
                                               const CString& type, const CString&, const CString&, int)
                                        { m_opened.push_back("properties " + library + "/" + object + " " + type); });
        SaveFileContentsDialogLink().Set(
            [this](const CString& system, const CString& library, const CString& name, const CString& command,
                   IVantrelWindow* owner)
            {
                m_opened.push_back("save file " + CString(system).MakeLower() + " " + library + "/" + name + " [" +
                                   command + "]" + (owner ? "" : " without owner"));
            });
    }
    void TearDown() override
    {
        ObjectPropertiesSheetLink().Set(m_savedProperties);
        SaveFileContentsDialogLink().Set(m_savedSaveFile);
        CloseDataViewers();
        HostObjectsUserPath::TearDown();
    }
    // The cells of the column headed by that name, row by row; empty when there is none.
    static QStringList Column(CVantrelDataView& view, const QString& name)
    {
        QAbstractItemModel& model = *Model(view);
        for (int column = 0; column < model.columnCount(); ++column)
        {
            // A heading's last line names the column, in brackets under its label.
            const QString heading = model.headerData(column, Qt::Horizontal).toString().split('\n').last();
            if (heading != name && heading != "(" + name + ")")
                continue;
            QStringList cells;
            for (int row = 0; row < model.rowCount(); ++row)
                cells << model.data(model.index(row, column), Qt::DisplayRole).toString().trimmed();
            return cells;
        }
        return {};
    }
    // The object's row of the library's list opened by a double click, or by Display from
    // its menu, and the report window that came, once loaded.
    CVantrelDataView* Displayed(const CString& object, bool fromMenu)
    {
        const int row = ListedRow(object);
        if (row < 0)
            return nullptr;
        if (fromMenu)
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
            ChooseFromRowMenu(row, ID_FOLDER_DISPLAY);
        }
        else
            DoubleClickRow(row);
        return LoadedDataView(LoadedReportWindow());
    }
    // The row of the object (of the type, when given) among the rows the list has fetched; -1
    // when it has none.
    int ListedRow(const CString& object, const CString& type = CString())
    {
        const auto& rows = m_list->GetFolderArray();
        for (size_t i = 0; i < rows.size(); ++i)
        {
            auto* row = CFolder::IsValidFolder(rows[i]) ? dynamic_cast<CFolderBaseObject*>(rows[i]) : nullptr;
            if (row && row->GetValue(0).CompareNoCase(object) == 0 && (type.IsEmpty() || row->m_strObjectType == type))
                return static_cast<int>(i);
        }
        return -1;
    }
    // The list paged down by clicks on its scroll bar, as a user loads the rest of a long
    // list, until the object's row is there.
    void ScrollUntilListed(const CString& object)
    {
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                for (CFolder* row : m_list->GetFolderArray())
                    if (CFolder::IsValidFolder(row) && row->GetValue(0).CompareNoCase(object) == 0)
                        return true;
                ClickListPageDown(*ListRowMouse::Table(m_list->GetListCtrl()));
                return false;
            },
            60000))
            << object.GetString();
    }
    CFolderBaseObject* RowFolder(const CString& object)
    {
        const int row = RowNamed<CFolderBaseObject>(object);
        return row < 0 ? nullptr : dynamic_cast<CFolderBaseObject*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
    }
    std::function<ObjectPropertiesSheetOpener> m_savedProperties;
    std::function<SaveFileContentsDialog> m_savedSaveFile;
    std::vector<CString> m_opened;
};

// A host of release 7.2, before the object services of 7.3.
class ObjectViewersOldReleaseUserPathTest : public ObjectViewersUserPathTest
{
protected:
    static void SetUpTestSuite() { StartDemoHostOfRelease("V7R2M0"); }
};
} // namespace

TEST_F(ObjectViewersUserPathTest, EachKindOfObjectShowsItsContentsOnTheHost)
{
    struct Case
    {
        const char* library;
        const char* object;
        bool fromMenu;
        const char* title;
        const char* column;
        QStringList cells;
    };
    const Case cases[] = {
        {"Userlib",
         "Ordmsgf",
         false,
         "Message file contents for USERLIB/ORDMSGF",
         "MESSAGE_ID",
         {"ORD0001", "ORD0002"}},
        {"Userlib",
         "Orderq",
         true,
         "Data queue entries for ORDERQ",
         "MESSAGE_DATA",
         {"ORDER 000101 CUST 4711", "ORDER 000102 CUST 0815", "ORDER 000103 CUST 4711"}},
        {"Userlib",
         "Ordspace",
         false,
         "User space contents for USERLIB/ORDSPACE",
         "DATA",
         {"ORDER ENTRY WORK AREA 2026"}},
        // The index's entries in the order of their keys.
        {"Userlib",
         "Custidx",
         false,
         "User index contents for USERLIB/CUSTIDX",
         "ENTRY",
         {"0815 SCHMIDT", "1234 BAUER", "4711 MEYER"}},
        {"Userlib", "Ordjrn0001", false, "Journal receiver info for ORDJRN0001", "JOURNAL_NAME", {"ORDJRN"}},
        {"Userlib", "Ordjrn0002", false, "Journal receiver info for ORDJRN0002", "STATUS", {"ATTACHED"}},
        {"Userlib", "Viewarea", true, "Data area info for VIEWAREA", "DATA_AREA_VALUE", {"ABC"}},
        {"Qsys",
         "Ordautl",
         false,
         "Authorization list info for ORDAUTL",
         "AUTHORIZATION_NAME",
         {"QSECOFR", "TESTUSER"}},
    };
    // A data area made for this run.
    ASSERT_EQ(Run("QSYS/CRTDTAARA DTAARA(USERLIB/VIEWAREA) TYPE(*CHAR) LEN(3) VALUE('ABC')"), 0);
    CString opened;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.object);
        if (opened != c.library)
        {
            OpenLibraryObjects(c.library);
            ASSERT_FALSE(HasFatalFailure());
            opened = c.library;
        }
        ScrollUntilListed(c.object);
        CVantrelDataView* view = Displayed(c.object, c.fromMenu);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetDefinition()->m_strReportDesc, c.title);
        QStringList cells = Column(*view, c.column);
        cells.sort();
        QStringList headings;
        for (int column = 0; column < Model(*view)->columnCount(); ++column)
            headings << Model(*view)->headerData(column, Qt::Horizontal).toString();
        EXPECT_EQ(cells, c.cells) << view->GetDefinition()->m_strSQL.GetString() << "\n"
                                  << headings.join('|').toStdString() << " rows " << Model(*view)->rowCount();
        CloseDataViewers();
    }
    Run("QSYS/DLTDTAARA DTAARA(USERLIB/VIEWAREA)");
}

// A physical file of one member opens its data, of two its properties (the list's Display,
// which the file's own menu leaves to Explore, asked of the row's folder); a save file opens
// the save-file contents dialog on a double click though its attribute is no data view's, and
// a program its properties.
TEST_F(ObjectViewersUserPathTest, FilesSaveFilesAndProgramsOpenTheirOwnViewers)
{
    for (const char* command : {"QSYS/CRTPF FILE(USERLIB/VIEWONE) RCDLEN(20)",
                                "QZKMGUI/QRUNSQL SQL('INSERT INTO USERLIB/VIEWONE VALUES(''one'')')",
                                "QSYS/CRTPF FILE(USERLIB/VIEWTWO) RCDLEN(20) MAXMBRS(*NOMAX)",
                                "QSYS/ADDPFM FILE(USERLIB/VIEWTWO) MBR(SECOND)", "QSYS/CRTSAVF FILE(USERLIB/VIEWSAV)"})
        ASSERT_EQ(Run(command), 0) << command;
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());

    CFolderBaseObject* one = RowFolder("Viewone");
    ASSERT_NE(one, nullptr);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), RowNamed<CFolderBaseObject>("Viewone"));
    ASSERT_EQ(one->m_strAttribute, "PF");
    ASSERT_EQ(one->m_strMemberCount.Trim(), "1");
    EXPECT_EQ(one->Display(), 0);
    CVantrelDataView* view = LoadedDataView(LoadedReportWindow());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strSQL, "SELECT * FROM USERLIB/VIEWONE");
    ExpectHostRows(*view, "USERLIB/VIEWONE");
    EXPECT_TRUE(m_opened.empty());
    CloseDataViewers();

    CFolderBaseObject* two = RowFolder("Viewtwo");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Display(), 0);
    EXPECT_EQ(m_opened, std::vector<CString>({"properties USERLIB/VIEWTWO *FILE"}));

    m_opened.clear();
    DoubleClickRow(RowNamed<CFolderBaseObject>("Viewsav"));
    EXPECT_TRUE(PumpUntil([&] { return !m_opened.empty(); }, 30000));
    EXPECT_EQ(m_opened, std::vector<CString>({CString("save file ") + kSystem + " USERLIB/VIEWSAV []"}));

    m_opened.clear();
    // The program, not the file of the same name.
    const int program = ListedRow("Mypgm", "*PGM");
    ASSERT_GE(program, 0);
    DoubleClickRow(program);
    EXPECT_TRUE(PumpUntil([&] { return !m_opened.empty(); }, 30000));
    EXPECT_EQ(m_opened, std::vector<CString>({"properties USERLIB/MYPGM *PGM"}));
    for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
        EXPECT_TRUE(SQLWindows(*viewer).empty()) << "a program opens no report";

    for (const char* file : {"VIEWONE", "VIEWTWO", "VIEWSAV"})
        Run(CString("QSYS/DLTF FILE(USERLIB/") + file + ")");
}

// Before 7.3 a data queue and a user space are refused with the release in the message line
// and open no report; the host itself has neither service.
TEST_F(ObjectViewersOldReleaseUserPathTest, TheNewerServicesAreRefusedBeforeTheirRelease)
{
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    for (const char* object : {"Orderq", "Ordspace"})
    {
        SCOPED_TRACE(object);
        m_window->ClearMessageBarTexts();
        DoubleClickRow(RowNamed<CFolderBaseObject>(object));
        const auto refused = [&]
        {
            for (const CString& text : m_window->GetMessageBarTexts())
                if (text.Find("This function is not available at release 720") >= 0)
                    return true;
            return m_window->GetErrorText().Find("This function is not available at release 720") >= 0;
        };
        EXPECT_TRUE(PumpUntil(refused, 30000)) << m_window->GetErrorText().GetString();
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            EXPECT_TRUE(SQLWindows(*viewer).empty());
    }
    LookupRows rows;
    EXPECT_FALSE(RunLookupQueryOnDataManager(
        kSystem,
        "SELECT * FROM TABLE(QSYS2/DATA_QUEUE_ENTRIES(DATA_QUEUE => 'ORDERQ', DATA_QUEUE_LIBRARY => 'USERLIB')) X", {},
        10, m_window.get(), rows));
}

// The newer kinds are deleted from their menu with their type's command, and the host then
// lists them no more; a journal's attached receiver is refused and stays.
TEST_F(ObjectViewersOldReleaseUserPathTest, ObjectsOfTheNewerKindsAreDeletedFromTheirMenu)
{
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    struct Case
    {
        const char* object;
        const char* command;
        bool deleted;
    };
    const Case cases[] = {
        {"ORDERQ", "QSYS/DLTDTAQ USERLIB/ORDERQ", true},
        {"CUSTIDX", "QSYS/DLTUSRIDX USERLIB/CUSTIDX", true},
        {"ORDMSGF", "QSYS/DLTMSGF USERLIB/ORDMSGF", true},
        {"ORDJRN0002", "QSYS/DLTJRNRCV USERLIB/ORDJRN0002", false},
        {"ORDJRN0001", "QSYS/DLTJRNRCV USERLIB/ORDJRN0001", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.object);
        CString command;
        CString answer;
        EXPECT_EQ(DeleteRowFromMenu(RowNamed<CFolderBaseObject>(c.object), command, answer), c.deleted)
            << answer.GetString();
        EXPECT_EQ(command, c.command);
        EXPECT_EQ(HostObjects({"USERLIB"}, c.object).isEmpty(), c.deleted);
        if (!c.deleted)
        {
            EXPECT_GE(answer.Find("CPF2114"), 0) << answer.GetString();
        }
    }
    // The deleted message file's messages are gone with it.
    LookupRows messages;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT COUNT(*) AS N FROM QSYS2/MESSAGE_FILE_DATA WHERE MESSAGE_FILE = 'ORDMSGF'", {}, 10,
        m_window.get(), messages));
    EXPECT_EQ(CString(messages.Value(0, "N")).Trim(), "0");
}

// Before 7.3 a library's General page ends after its creator, with no system or release of
// its creation and none of the groups the later description brings.
TEST_F(ObjectViewersOldReleaseUserPathTest, ALibrarysGeneralPageEndsAfterItsCreator)
{
    int row = -1;
    CString library;
    OpenLibraries(row, library);
    ASSERT_FALSE(HasFatalFailure());
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelLibPropertiesSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CVantrelLibPropertiesSheet*>(open); found && found->GetSafeHwnd())
                    sheet = found;
            return sheet && sheet->m_pageGeneral.m_bInitDone && sheet->m_pageGeneral.m_list.GetItemCount() > 0;
        },
        30000))
        << Logged().right(2000).toStdString();
    CListCtrl& rows = sheet->m_pageGeneral.m_list;
    std::vector<CString> labels;
    for (int i = 0; i < rows.GetItemCount(); ++i)
        labels.push_back(rows.GetItemText(i, 0));
    EXPECT_EQ(labels, std::vector<CString>({"Type", "Owner", "------Creation/Change Information------", "Created on",
                                            "Created by"}));
    const CString creator = rows.GetItemText(rows.GetItemCount() - 1, 1);
    EXPECT_FALSE(creator.IsEmpty());
    EXPECT_EQ(creator.Find(" on system "), -1) << creator.GetString();
    sheet->DestroyWindow();
}
