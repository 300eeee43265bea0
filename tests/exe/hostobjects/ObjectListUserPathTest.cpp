// The explorer's "Objects" on the real main window and the demo host, by real events: with
// the objects pane's defaults it lists QUSRSYS's QAZKM* files as the host holds them; other
// saved filters list what the host's directory and catalogue hold, one row per object with
// its SQL kind; a missing library or no filter at all runs nothing. An object row's
// Properties reaches the object properties sheet; a library's list shows the host's owner,
// creator, times and size in its shown columns.
#include "HostObjectsUserPath.h"

#include "FolderBaseLib.h"
#include "FolderBaseObject.h"
#include "FolderBaseObjects.h"
#include "FolderData.h"
#include "FolderLinks.h"
#include "FolderMakers.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
constexpr const char* kLibraryKey = "CVantrelWRKOBJ2Pane_m_strLibraryName";
constexpr const char* kNameKey = "CVantrelWRKOBJ2Pane_m_strObjectName";
constexpr const char* kTypeKey = "CVantrelWRKOBJ2Pane_m_strObjectType";
constexpr const char* kConditionKey = "CVantrelWRKOBJ2Pane_m_strSQLFilter";

class ObjectListUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        SetFilter("QUSRSYS", "QAZKM*", "*FILE", "");
    }
    void TearDown() override
    {
        SetFilter("QUSRSYS", "QAZKM*", "*FILE", "");
        ObjectPropertiesSheetLink().Set(nullptr);
        CFolderMakers::Register(FolderRole::FileSystemRoot, CString(), nullptr);
        HostObjectsUserPath::TearDown();
    }
    static void SetFilter(const CString& library, const CString& name, const CString& type, const CString& condition)
    {
        CVantrelPreferences::SetString(kLibraryKey, library, FALSE);
        CVantrelPreferences::SetString(kNameKey, name, FALSE);
        CVantrelPreferences::SetString(kTypeKey, type, FALSE);
        CVantrelPreferences::SetString(kConditionKey, condition, FALSE);
    }
    void OpenObjects() { OpenExplorerFolder("Objects"); }
    // "NAME ATTRIBUTE" of every object row, once the idle list shows as many as wanted
    // (refreshed by F5 while it does not).
    QStringList ListedObjects(qsizetype wanted)
    {
        QStringList rows;
        RefreshedUntil(
            [&]
            {
                if (!RowsSettled())
                    return false;
                rows.clear();
                for (CFolder* row : m_list->GetFolderArray())
                    if (auto* object = dynamic_cast<CFolderBaseObject*>(row))
                        rows << object->m_strObjectName.Q() + " " + object->m_strAttribute.Q();
                return rows.size() == wanted;
            });
        rows.sort();
        return rows;
    }
    // "NAME" of the host's objects of the library and type whose name begins so.
    QStringList HostNames(const CString& library, const CString& type, const CString& prefix)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS(" +
                                                    SqlLiteral(library) + ", " + SqlLiteral(type) +
                                                    ")) X WHERE OBJNAME LIKE " + SqlLiteral(prefix + "%"),
                                                {}, 1000, m_window.get(), rows));
        QStringList names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names << CString(rows.Value(i, "OBJNAME")).Trim().Q();
        names.sort();
        return names;
    }
};
} // namespace

// The pane's defaults: QUSRSYS's QAZKM* files, each with the host's owner and one member at
// least, named with a capital first letter.
TEST_F(ObjectListUserPathTest, TheObjectsFolderListsThePanesDefaultsAsTheHostHoldsThem)
{
    const QStringList host = HostNames("QUSRSYS", "*FILE", "QAZKM");
    ASSERT_FALSE(host.isEmpty());
    OpenObjects();
    ASSERT_FALSE(HasFatalFailure());
    QStringList listed = ListedObjects(host.size());
    for (QString& row : listed)
        row = row.section(' ', 0, 0);
    EXPECT_EQ(listed.join(", ").toStdString(), host.join(", ").toStdString());
    const int row = RowNamed<CFolderBaseObject>(host.front());
    ASSERT_GE(row, 0);
    CFolder* object = m_list->GetFolderArray()[static_cast<size_t>(row)];
    EXPECT_EQ(object->GetValue(0), CapitalizeFirst(host.front()));
    EXPECT_EQ(object->GetValueByName("LIB"), "QUSRSYS");
    EXPECT_EQ(object->GetValueByName("OBJTYPE"), "*FILE");
    EXPECT_EQ(object->GetValueByName("OBJOWNER"),
              CString(HostValue("SELECT OBJOWNER FROM TABLE(QSYS2.OBJECT_STATISTICS('QUSRSYS', '*FILE', " +
                                    SqlLiteral(CString(host.front())) + ")) X",
                                "OBJOWNER"))
                  .Trim());
    EXPECT_GE(TextToInt(object->GetValueByName("NUMBER_PARTITIONS")), 1);
}

// Tables, views, indexes and the programs of SQL routines show their kind, each object once:
// two procedures over one program, two functions in one service program, and a service
// program whose name begins another's keeps its own kind.
TEST_F(ObjectListUserPathTest, EachObjectIsListedOnceWithItsSqlKind)
{
    ASSERT_EQ(Run("QSYS/CRTDUPOBJ OBJ(CUSTUTIL) FROMLIB(USERLIB) OBJTYPE(*SRVPGM) TOLIB(USERLIB) NEWOBJ(CUSTUTILX)"),
              0);
    for (const char* statement :
         {"CREATE TABLE USERLIB/KTAB (A INTEGER)", "CREATE VIEW USERLIB/KVIEW AS SELECT A FROM USERLIB/KTAB",
          "CREATE INDEX USERLIB/KINDEX ON USERLIB/KTAB (A)",
          "CREATE PROCEDURE APPQSYS/KPROC1 () EXTERNAL NAME APPQSYS/INVCALC",
          "CREATE PROCEDURE APPQSYS/KPROC2 () EXTERNAL NAME APPQSYS/INVCALC",
          "CREATE FUNCTION USERLIB/KFUNC1 (X INTEGER) RETURNS INTEGER EXTERNAL NAME 'USERLIB/CUSTUTILX(F1)'",
          "CREATE FUNCTION USERLIB/KFUNC2 (X INTEGER) RETURNS INTEGER EXTERNAL NAME 'USERLIB/CUSTUTILX(F2)'"})
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, statement, nullptr)) << statement;
    // The demo's own service program keeps what its own functions make it.
    const bool utilityHasFunctions =
        TextToInt(
            HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSFUNCS WHERE EXTERNAL_NAME LIKE 'USERLIB/CUSTUTIL(%'", "N")
                .Trim()) > 0;

    // A library's objects with the pane's SQL condition over the list's own rows.
    SetFilter("USERLIB", "*ALL", "*ALL",
              "OBJNAME IN ('KTAB', 'KVIEW', 'KINDEX', 'CUSTUTIL', 'CUSTUTILX') AND OBJTYPE IN ('*FILE', '*SRVPGM')");
    OpenObjects();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList expected = {utilityHasFunctions ? "CUSTUTIL SQLFUNC" : "CUSTUTIL", "CUSTUTILX SQLFUNC",
                                  "KINDEX INDEX", "KTAB TABLE", "KVIEW VIEW"};
    QStringList listed = ListedObjects(5);
    for (QString& row : listed)
        row = row.trimmed();
    EXPECT_EQ(listed.join(", ").toStdString(), expected.join(", ").toStdString()) << Logged().right(2000).toStdString();

    // A program with two procedures, in any library of its name.
    SetFilter("*ALL", "INVCALC", "*PGM", "");
    EXPECT_EQ(ListedObjects(1).join(", ").toStdString(), "INVCALC SQLPROC");
}

// A generic library with a second "*" lists every library of its first part: with every type,
// the QA* objects of ABXC and ABYZ as the host holds them.
TEST_F(ObjectListUserPathTest, AGenericLibraryListsTheObjectsOfEveryLibraryItMatches)
{
    for (const char* command :
         {"QSYS/CRTLIB LIB(ABXC)", "QSYS/CRTLIB LIB(ABYZ)", "QSYS/CRTDTAARA DTAARA(ABXC/QAONE) TYPE(*CHAR) LEN(10)",
          "QSYS/CRTDTAARA DTAARA(ABXC/OTHER) TYPE(*CHAR) LEN(10)", "QSYS/CRTPF FILE(ABYZ/QATWO) RCDLEN(10)",
          "QSYS/CRTDTAARA DTAARA(ABYZ/QATHREE) TYPE(*DEC) LEN(5 0)"})
        ASSERT_EQ(Run(command), 0) << command;
    QStringList host;
    for (const char* library : {"ABXC", "ABYZ"})
        for (const QString& name : HostNames(library, "*ALL", "QA"))
            host << name;
    host.sort();
    ASSERT_EQ(host.join(", ").toStdString(), "QAONE, QATHREE, QATWO");

    SetFilter("AB*C*", "QA*", "*ALL", "");
    OpenObjects();
    ASSERT_FALSE(HasFatalFailure());
    QStringList listed = ListedObjects(host.size());
    for (QString& row : listed)
        row = row.section(' ', 0, 0);
    EXPECT_EQ(listed.join(", ").toStdString(), host.join(", ").toStdString());

    for (const char* library : {"ABXC", "ABYZ"})
        EXPECT_EQ(Run(CString("QSYS/DLTLIB LIB(") + library + ")"), 0) << library;
}

// A library the host lacks, or no filter at all, runs nothing: the message bar says why.
TEST_F(ObjectListUserPathTest, AMissingLibraryOrNoFilterListsNothing)
{
    SetFilter("NOSUCHLIB", "*ALL", "*FILE", "");
    OpenObjects();
    ASSERT_FALSE(HasFatalFailure());
    ExpectMissingLibraryListsNothing<CFolderBaseObject>("NOSUCHLIB");

    SetFilter("*ALL", "*ALL", "*ALL", "OBJOWNER = 'QSYS'");
    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return m_window->GetErrorText().Find(
                       "You must filter by object, library or object type in the Objects pane before using.") >= 0;
        },
        30000))
        << m_window->GetErrorText().GetString();
    PumpUntil([&] { return !m_list->IsListBusy(); }, 30000);
    for (CFolder* row : m_list->GetFolderArray())
        EXPECT_EQ(dynamic_cast<CFolderBaseObject*>(row), nullptr) << row->GetValue(0).GetString();
}

// An object row's Properties from its menu reaches the object properties sheet with the
// object's library, name, type and attribute, for a program and for a table.
TEST_F(ObjectListUserPathTest, AnObjectsPropertiesFromItsMenuOpenTheObjectPropertiesSheet)
{
    std::vector<CString> opened;
    ObjectPropertiesSheetLink().Set(
        [&opened](CFolder&, const CString& library, const CString& object, const CString& type,
                  const CString& attribute, const CString&, int page) {
            opened.push_back(library + "/" + object + " " + type + " " + attribute + " " +
                             CString::Formatted("%d", page));
        });
    SetFilter("USERLIB", "*ALL", "*ALL", "OBJNAME IN ('CUSTUTIL', 'ORDERS') AND OBJTYPE IN ('*SRVPGM', '*FILE')");
    OpenObjects();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList listed = ListedObjects(2);
    ASSERT_EQ(listed.size(), 2);
    for (const QString& shown : listed)
    {
        const CString name = shown.section(' ', 0, 0);
        const int row = RowNamed<CFolderBaseObject>(name);
        ASSERT_GE(row, 0);
        auto* object = dynamic_cast<CFolderBaseObject*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
        ASSERT_NE(object, nullptr);
        const CString expected =
            "USERLIB/" + name + " " + object->m_strObjectType + " " + object->m_strAttribute + " 0";
        opened.clear();
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(PumpUntil([&] { return !opened.empty(); }, 30000)) << name.GetString();
        EXPECT_EQ(opened, std::vector<CString>({expected}));
    }
}

// A library's list shows the shown columns with the host's facts of the object, and keeps the
// hidden ones for the field dialog.
TEST_F(ObjectListUserPathTest, ALibrarysListShowsTheHostsOwnerCreatorTimesAndSize)
{
    OpenLibraryObjects("Userlib");
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderBaseObject>("ORDERS");
    ASSERT_GE(row, 0);
    CListCtrl& list = m_list->GetListCtrl();
    QStringList headings;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        headings << QString(list.GetColumnHeading(column).Q()).replace('\n', ' ');
    EXPECT_EQ(headings.mid(0, 13).join(" | ").toStdString(),
              "Object | Library | Type | Attribute | Owner | Members | Description | Rows | Creator's user profile | "
              "Creation time | Change time | Size (KBs) | IASP");
    CFolder* orders = m_list->GetFolderArray()[static_cast<size_t>(row)];
    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT OBJOWNER, OBJDEFINER, OBJCREATED, CHANGE_TIMESTAMP, OBJSIZE FROM "
                                            "TABLE(QSYS2.OBJECT_STATISTICS('USERLIB', '*FILE', 'ORDERS')) X",
                                            {}, 10, m_window.get(), host));
    ASSERT_EQ(host.rows.size(), 1u);
    const auto hostValue = [&](const char* column) { return CString(host.Value(0, column)).Trim(); };
    EXPECT_EQ(orders->GetValueByName("OBJOWNER"), hostValue("OBJOWNER"));
    EXPECT_EQ(orders->GetValueByName("OBJDEFINER"), hostValue("OBJDEFINER"));
    EXPECT_EQ(orders->GetValueByName("OBJCREATED"), hostValue("OBJCREATED"));
    EXPECT_EQ(orders->GetValueByName("CHANGE_TIMESTAMP"), hostValue("CHANGE_TIMESTAMP"));
    EXPECT_EQ(TextToInt(orders->GetValueByName("KBSIZE")), (TextToInt(hostValue("OBJSIZE")) + 1023) / 1024);
    EXPECT_EQ(orders->GetValueByName("OBJTEXT"), orders->GetValueByName("OBJTEXT").Trim());
    EXPECT_EQ(orders->GetValueByName("LIB"), "USERLIB");
}

// With a maker of the integrated file system's root registered, the explorer shows it between
// the indexes and the libraries; "Objects" follows "Libraries".
TEST_F(ObjectListUserPathTest, TheExplorersChildrenTakeTheFileSystemRootAndObjectsInTheirPlaces)
{
    CFolderMakers::Register(FolderRole::FileSystemRoot, CString(),
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                auto* root = new CFolderData(args.parent, 0);
                                root->SetValue(0, "IFS double");
                                return root;
                            });
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Halvos Explorer"});
    QStringList names;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            names.clear();
            if (m_list->IsListBusy())
                return false;
            for (CFolder* row : m_list->GetFolderArray())
                names << row->GetValue(0).Q();
            return names.contains("Objects");
        },
        30000))
        << names.join(", ").toStdString();
    const qsizetype indexes = names.indexOf("Indexes");
    ASSERT_GE(indexes, 0) << names.join(", ").toStdString();
    EXPECT_EQ(names.mid(indexes, 5), QStringList({"Indexes", "Graphs", "IFS double", "Libraries", "Objects"}))
        << names.join(", ").toStdString();
}
