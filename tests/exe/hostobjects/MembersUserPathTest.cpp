// The explorer's libraries on the real main window and the demo host, by real events: the
// component window's Halvos Explorer opens Libraries, which are the host's, and a double
// click opens USERLIB's objects, which are the host's too, and another the source file's
// members with their source types, as the host has them.
#include "HostActionsUserPath.h"

#include "FolderBaseLib.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "HostObjects.h"
#include "ListRowMouse.h"
#include "Quoting.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

namespace
{
const std::vector<QString> kLibraries = {"Zyvanth", "Halvos Explorer", "Libraries"};

class MembersUserPathTest : public HostActionsUserPath
{
protected:
    void SetUp() override
    {
        HostActionsUserPath::SetUp();
        InstallHostObjects();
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
    QStringList members;
    ASSERT_TRUE(PumpUntil(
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
    EXPECT_EQ(members, HostMembers("USERLIB", "QRPGLESRC"));
    EXPECT_TRUE(members.contains("ORDERS RPGLE")) << members.join(" | ").toStdString();
}
