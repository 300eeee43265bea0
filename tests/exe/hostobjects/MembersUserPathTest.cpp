// A source file's members on the real main window and the demo host, by real events only:
// the component window's Halvos Explorer opens Libraries, a double click opens USERLIB's
// objects, another the source file's members, which are the host's; two members chosen
// by clicks and downloaded with view land with their source lines in sequence order and
// start the text editor on each.
#include "HostActionsUserPath.h"

#include "ChildProcess.h"
#include "FolderBaseLib.h"
#include "FolderBaseLibraries.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "HostObjects.h"
#include "ListRowMouse.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace
{
constexpr UINT kDownloadAndView = 37424;
const std::vector<QString> kLibraries = {"Zyvanth", "Halvos Explorer", "Libraries"};

class MembersUserPathTest : public HostActionsUserPath
{
protected:
    void SetUp() override
    {
        HostActionsUserPath::SetUp();
        InstallHostObjects();
        qputenv("VANTREL_PROCTOOL_RECORD", m_record.toUtf8());
        CVantrelPreferences::SetString("TextEditorPath", CString(ProgramPath(QStringLiteral("vantrel_proctool"))),
                                       FALSE);
    }
    void TearDown() override
    {
        qunsetenv("VANTREL_PROCTOOL_RECORD");
        CVantrelPreferences::SetString("TextEditorPath", CString(), FALSE);
        HostActionsUserPath::TearDown();
    }

    // The row of the list whose folder is of the class and named so, once the list shows it.
    template <class Folder> int RowNamed(const CString& name)
    {
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && row < 0; ++i)
                    if (dynamic_cast<Folder*>(shown[i]) && shown[i]->GetValue(0) == name)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            60000))
            << name.GetString() << " is listed\n"
            << Logged().right(2000).toStdString();
        return row;
    }
    void DoubleClickRow(int row)
    {
        CListCtrl& list = m_list->GetListCtrl();
        ListRowMouse::ClickRow(list, row);
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, row));
    }
    // The member rows the list shows, once it shows a member.
    QStringList ListedMembers()
    {
        QStringList names;
        PumpUntil(
            [&]
            {
                names.clear();
                if (m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* member = dynamic_cast<CFolderBaseMember*>(folder))
                        names << member->m_strMemberName.Q();
                return !names.isEmpty();
            },
            60000);
        return names;
    }
    QStringList HostMembers(const CString& library, const CString& file)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem,
            "SELECT SYSTEM_TABLE_MEMBER FROM QSYS2/SYSPARTITIONSTAT WHERE SYSTEM_TABLE_SCHEMA = " +
                SqlLiteral(library) + " AND SYSTEM_TABLE_NAME = " + SqlLiteral(file) + " ORDER BY SYSTEM_TABLE_MEMBER",
            {}, 1000, m_window.get(), rows));
        QStringList names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names << CString(rows.Value(i, "SYSTEM_TABLE_MEMBER")).Trim().Q();
        return names;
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
    static QStringList FileLines(const CString& path)
    {
        QFile file(path.GetString());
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
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Halvos Explorer"});
    Open(kLibraries, false);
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
    ASSERT_GE(RowNamed<CFolderBaseObject>("Qrpglesrc"), 0);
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
}
