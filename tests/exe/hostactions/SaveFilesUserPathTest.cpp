// The saved collections of the real main window on the demo host, by real events only: the
// component window's Halvos Explorer opens "Saved collections", which lists the save files
// the host's records name; a row's Display shows what the host's save file holds, its
// Properties the host's description of the file, whose OK changes its text there, and its
// Delete queues the host's DLTF.
#include "HostActionsUserPath.h"

#include "AppPropertySheet.h"
#include "FolderSaveFile.h"
#include "HostObjects.h"
#include "ListRowMouse.h"
#include "NumberText.h"
#include "ObjectPropertiesIds.h"
#include "Quoting.h"
#include "SaveFileDlg.h"
#include "SaveFileDlgIds.h"
#include "TextHelpers.h"
#include "VantrelObjectPropertiesSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace
{
constexpr UINT kDisplay = 32968;
constexpr UINT kProperties = 32778;
const std::vector<QString> kSavedCollections = {"Zyvanth", "Halvos Explorer", "Saved collections"};

class SaveFilesUserPathTest : public HostActionsUserPath
{
protected:
    void SetUp() override
    {
        HostActionsUserPath::SetUp();
        InstallHostObjects();
    }
    void TearDown() override
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (dynamic_cast<CVantrelObjectPropertiesSheet*>(sheet) && sheet->GetSafeHwnd())
                sheet->DestroyWindow();
        HostActionsUserPath::TearDown();
    }

    // The explorer root opened by clicks down to the saved collections, once the list shows
    // its save files.
    void OpenSavedCollections()
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        Open({"Zyvanth"});
        Open({"Zyvanth", "Halvos Explorer"});
        Open(kSavedCollections, false);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return !ListedNames().isEmpty(); }, 30000)) << Logged().right(2000).toStdString();
    }
    int RowOf(const QString& name)
    {
        const QStringList names = ListedNames();
        return static_cast<int>(names.indexOf(name));
    }
    // The host's save-file records whose file the host still has, by name.
    std::set<QString> RecordedFilesOnHost()
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT SAVFNAME, LIB FROM QUSRSYS/QAZKMSF1", {}, 100,
                                                m_window.get(), rows));
        std::set<QString> names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
        {
            const CString name = CString(rows.Value(i, "SAVFNAME")).Trim();
            const CString library = CString(rows.Value(i, "LIB")).Trim();
            if (QFile::exists(s_host->IfsDirectory() + "/QSYS.LIB/" + library.Q() + ".LIB/" + name.Q() + ".SAVF"))
                names.insert(CapitalizeFirst(name).Q());
        }
        return names;
    }
    static QStringList Column(CListCtrl& list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts << list.GetItemText(i, column).Q();
        return texts;
    }
};
} // namespace

TEST_F(SaveFilesUserPathTest, TheSavedCollectionsListTheRecordedFilesTheHostHas)
{
    OpenSavedCollections();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList listed = ListedNames();
    EXPECT_EQ(std::set<QString>(listed.begin(), listed.end()), RecordedFilesOnHost());
    EXPECT_EQ(listed.size(), 2) << listed.join(" | ").toStdString();
    for (CFolder* folder : m_list->GetFolderArray())
        EXPECT_NE(dynamic_cast<CFolderSaveFile*>(folder), nullptr);
    // The explorer's children under the component root, in their order.
    QTreeWidgetItem* explorer = Find({"Zyvanth", "Halvos Explorer"});
    ASSERT_NE(explorer, nullptr);
    QStringList children;
    for (int i = 0; i < explorer->childCount(); ++i)
        children << explorer->child(i)->text(0);
    EXPECT_EQ(children, QStringList({"System", "Tables", "Indexes", "Graphs", "Libraries", "Objects", "Work management",
                                     "Jovane for Halvos", "Find collections results", "Saved collections"}));
}

TEST_F(SaveFilesUserPathTest, DisplayShowsWhatTheHostsSaveFileHolds)
{
    // The demo's save file, filled by the host's own save of its library.
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CALL QSYS2/QCMDEXC('SAVLIB LIB(VKDATA1) DEV(*SAVF) SAVF(QGPL/SAVF001)')", nullptr));
    LookupRows tables;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('VKDATA1', '*FILE')) X "
                                            "WHERE OBJATTRIBUTE = 'PF'",
                                            {}, 1000, m_window.get(), tables));
    ASSERT_FALSE(tables.rows.empty());
    std::set<QString> hostFiles;
    for (size_t i = 0; i < tables.rows.size(); ++i)
        hostFiles.insert(CapitalizeFirst(CString(tables.Value(i, "OBJNAME")).Trim()).Q());
    // The members of each file of the library, as the host's catalogue has them.
    LookupRows partitions;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT SYSTEM_TABLE_NAME, SYSTEM_TABLE_MEMBER FROM QSYS2/SYSPARTITIONSTAT "
                                            "WHERE SYSTEM_TABLE_SCHEMA = 'VKDATA1'",
                                            {}, 5000, m_window.get(), partitions));
    std::map<QString, std::set<QString>> hostMembers;
    for (size_t i = 0; i < partitions.rows.size(); ++i)
        hostMembers[CapitalizeFirst(CString(partitions.Value(i, "SYSTEM_TABLE_NAME")).Trim()).Q()].insert(
            CString(partitions.Value(i, "SYSTEM_TABLE_MEMBER")).Trim().Q());
    OpenSavedCollections();
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowOf("Savf001");
    ASSERT_GE(row, 0);

    std::map<UINT, CString> header;
    std::set<QString> files;
    QString firstType;
    QString firstName;
    QStringList members;
    QString otherFile;
    QStringList otherMembers;
    QString title;
    const auto ran = OnNextDialog<CSaveFileDlg>(
        [&](CSaveFileDlg& dialog)
        {
            for (UINT id : {IDC_SAVF_NAME, IDC_SAVF_SAVED_LIBRARY, IDC_SAVF_COMMAND, IDC_SAVF_OBJECTS, IDC_SAVF_RELEASE,
                            IDC_SAVF_COMPRESSED, IDC_SAVF_SAVED_AT})
                header[id] = Text(dialog, id);
            CString caption;
            dialog.GetWindowText(caption);
            title = caption.Q();
            const QStringList types = Column(dialog.m_objectList, 2);
            const QStringList names = Column(dialog.m_objectList, 0);
            for (int i = 0; i < names.size(); ++i)
                if (types[i] == "*FILE")
                    files.insert(names[i]);
            firstType = types.value(0);
            firstName = names.value(0);
            // The first row is selected: its members are listed.
            members = Column(dialog.m_memberList, 0);
            // A click on another file's row lists that file's saved members: one whose members
            // differ from the first's where there is one.
            const std::set<QString> first(members.begin(), members.end());
            int other = -1;
            for (int i = 1; i < names.size(); ++i)
                if (types[i] == "*FILE" && hostMembers.count(names[i]) &&
                    (other < 0 || (hostMembers[names[i]] != first && hostMembers[names[other]] == first)))
                    other = i;
            if (other > 0)
            {
                otherFile = names[other];
                ListRowMouse::ClickRow(dialog.m_objectList, other);
                PumpUntil(
                    [&]
                    {
                        const QStringList shown = Column(dialog.m_memberList, 0);
                        return std::set<QString>(shown.begin(), shown.end()) == hostMembers[otherFile];
                    },
                    15000);
                otherMembers = Column(dialog.m_memberList, 0);
            }
            ClickDialogControl(dialog, IDOK);
        });
    ChooseFromRowMenu(row, kDisplay);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << Logged().right(2000).toStdString();
    ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_TRUE(title.startsWith("Display Save File for Qgpl/Savf001")) << title.toStdString();
    EXPECT_EQ(header[IDC_SAVF_NAME], "SAVF001");
    EXPECT_EQ(header[IDC_SAVF_SAVED_LIBRARY], "Vkdata1");
    EXPECT_EQ(header[IDC_SAVF_COMMAND], "SAVLIB");
    EXPECT_EQ(header[IDC_SAVF_RELEASE], "V7R5M0");
    EXPECT_EQ(header[IDC_SAVF_COMPRESSED], "*NO");
    EXPECT_FALSE(header[IDC_SAVF_SAVED_AT].IsEmpty());
    EXPECT_EQ(QStringList(files.begin(), files.end()).join(' ').toStdString(),
              QStringList(hostFiles.begin(), hostFiles.end()).join(' ').toStdString())
        << "every physical file of the library is saved";
    EXPECT_GE(TextToInt(header[IDC_SAVF_OBJECTS]), static_cast<int>(hostFiles.size()));
    EXPECT_EQ(firstType, "*FILE");
    EXPECT_FALSE(members.isEmpty()) << "the selected file's saved members";
    if (hostMembers.count(firstName))
    {
        EXPECT_EQ(std::set<QString>(members.begin(), members.end()), hostMembers[firstName]);
    }
    // The other file's members are those the host's catalogue has of it.
    ASSERT_FALSE(otherFile.isEmpty());
    EXPECT_EQ(std::set<QString>(otherMembers.begin(), otherMembers.end()), hostMembers[otherFile])
        << otherFile.toStdString();
}

TEST_F(SaveFilesUserPathTest, AnEmptySaveFileClosesTheDisplayAndSaysSo)
{
    OpenSavedCollections();
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowOf("Savf002");
    ASSERT_GE(row, 0);
    ChooseFromRowMenu(row, kDisplay);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil(
        [&] { return Logged().contains("No records in save file QGPL/SAVF002 or save file cannot be accessed."); },
        30000))
        << Logged().right(2000).toStdString();
    ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
}

// A save of a library whose management collection has grown past 4 GB: the host lists that
// object's size in units of a multiplier, and Display shows the whole size, the smaller
// collection's beside it as the host keeps it.
TEST_F(SaveFilesUserPathTest, DisplayShowsTheSizeOfAnObjectPastFourGigabytes)
{
    ASSERT_EQ(Control("mgtcolsize QPFRDATA/Q025365000 5120000"), "ok");
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QSYS2/QCMDEXC('CRTSAVF FILE(QGPL/BIGSAVF)')", nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CALL QSYS2/QCMDEXC('SAVLIB LIB(QPFRDATA) DEV(*SAVF) SAVF(QGPL/BIGSAVF)')", nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "INSERT INTO QUSRSYS/QAZKMSF1(SAVFNAME, LIB, SAVEDLIB, CMDSTR) VALUES("
                                          "'BIGSAVF', 'QGPL', 'QPFRDATA', 'SAVLIB LIB(QPFRDATA) DEV(*SAVF) "
                                          "SAVF(QGPL/BIGSAVF)')",
                                          nullptr));
    std::map<QString, QString> sizes;
    OpenSavedCollections();
    if (!HasFatalFailure())
    {
        const int row = RowOf("Bigsavf");
        EXPECT_GE(row, 0);
        if (row >= 0)
        {
            const auto ran = OnNextDialog<CSaveFileDlg>(
                [&](CSaveFileDlg& dialog)
                {
                    const QStringList names = Column(dialog.m_objectList, 0);
                    const QStringList types = Column(dialog.m_objectList, 2);
                    const QStringList shown = Column(dialog.m_objectList, 5);
                    for (int i = 0; i < names.size(); ++i)
                        if (types[i] == "*MGTCOL")
                            sizes[names[i]] = shown.value(i);
                    ClickDialogControl(dialog, IDOK);
                });
            ChooseFromRowMenu(row, kDisplay);
            EXPECT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << Logged().right(2000).toStdString();
            EXPECT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
        }
    }
    RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMSF1 WHERE SAVFNAME = 'BIGSAVF'", nullptr);
    RunStatementOnDataManager(kSystem, "CALL QSYS2/QCMDEXC('DLTF FILE(QGPL/BIGSAVF)')", nullptr);
    EXPECT_EQ(Control("mgtcolsize QPFRDATA/Q025365000 65536"), "ok");
    EXPECT_EQ(sizes["Q025365000"], FormatByteSize(5120000000LL, false, false, true).Q());
    EXPECT_EQ(sizes["Q026010000"], FormatByteSize(18432000LL, false, false, true).Q());
}

TEST_F(SaveFilesUserPathTest, ASaveFileTheSavCommandMadeIsNotListed)
{
    const CString saved = HostValue("SELECT CMDSTR FROM QUSRSYS/QAZKMSF1 WHERE SAVFNAME = 'SAVF002'", "CMDSTR");
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "UPDATE QUSRSYS/QAZKMSF1 SET CMDSTR = 'SAV DEV(''/QSYS.LIB/QGPL.LIB/"
                                          "SAVF002.FILE'') OBJ((''/home''))' WHERE SAVFNAME = 'SAVF002'",
                                          nullptr));
    OpenSavedCollections();
    if (!HasFatalFailure())
    {
        const int row = RowOf("Savf002");
        ASSERT_GE(row, 0);
        ChooseFromRowMenu(row, kDisplay);
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                return Logged().contains("Save file SAVF002 in library QGPL was created by the Save Object (SAV) "
                                         "command and cannot be displayed via this interface.");
            },
            30000))
            << Logged().right(2000).toStdString();
        EXPECT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    }
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "UPDATE QUSRSYS/QAZKMSF1 SET CMDSTR = " + SqlLiteral(saved) + " WHERE SAVFNAME = 'SAVF002'", nullptr));
}

TEST_F(SaveFilesUserPathTest, PropertiesShowTheHostsDescriptionOfTheFileAndOKChangesIt)
{
    const CString owner = HostValue(
        "SELECT OBJOWNER FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE')) X WHERE OBJNAME = 'SAVF001'", "OBJOWNER");
    const CString text = HostValue(
        "SELECT OBJTEXT FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE')) X WHERE OBJNAME = 'SAVF001'", "OBJTEXT");
    ASSERT_FALSE(owner.IsEmpty());
    OpenSavedCollections();
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowOf("Savf001");
    ASSERT_GE(row, 0);
    ChooseFromRowMenu(row, kProperties);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CVantrelObjectPropertiesSheet*>(open))
                    sheet = found;
            return sheet && sheet->m_pageGeneral.m_list.GetSafeHwnd() && sheet->m_pageGeneral.m_list.GetItemCount() > 0;
        },
        30000))
        << Logged().right(2000).toStdString();
    CString caption;
    sheet->GetWindowText(caption);
    EXPECT_TRUE(caption.Q().startsWith("QGPL/SAVF001 *FILE Properties")) << caption.GetString();
    std::map<QString, QString> values;
    CListCtrl& list = sheet->m_pageGeneral.m_list;
    for (int i = 0; i < list.GetItemCount(); ++i)
        values[list.GetItemText(i, 0).Q()] = list.GetItemText(i, 1).Q();
    EXPECT_EQ(values["Object"], "SAVF001");
    EXPECT_EQ(values["Library"], "QGPL");
    EXPECT_EQ(values["Type"], "*FILE");
    EXPECT_EQ(values["Atrribute"], "SAVF");
    EXPECT_EQ(values["Owner"], owner.Q());
    EXPECT_EQ(values["Object domain"], "System domain");
    EXPECT_EQ(values["  Overflowed"], "NO");
    EXPECT_EQ(Text(sheet->m_pageGeneral, IDC_OBJECT_DESCRIPTION), text);
    EXPECT_EQ(Text(sheet->m_pageGeneral, IDC_OBJECT_PATH), "/QSYS.LIB/QGPL.LIB/SAVF001.FILE");
    EXPECT_EQ(sheet->m_strSystemName.CompareNoCase(kSystem), 0) << sheet->m_strSystemName.GetString();
    EXPECT_EQ(sheet->DumpViewInfo(), "CVantrelObjectPropertiesSheet\r\n<m_strSystemName=" + sheet->m_strSystemName +
                                         ">*;\r\n<m_strLibraryName=QGPL>*;\r\n<m_strObjectName=SAVF001>*;\r\n"
                                         "<m_strObjectType=*FILE>*;\r\n<m_strObjectTypeDesc=" +
                                         text + ">*;\r\n<page=0>*;\r\n");

    // The source switch reads the host's statistics of the file, whose size only they tell;
    // switched off again, the description's rows keep it.
    const CString size = HostValue(
        "SELECT OBJSIZE FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE')) X WHERE OBJNAME = 'SAVF001'", "OBJSIZE");
    EXPECT_EQ(values.count("Size"), 0u);
    CWnd* source = sheet->m_pageGeneral.GetDlgItem(IDC_OBJECT_SOURCE_SWITCH);
    ASSERT_NE(source, nullptr);
    const auto sizeRow = [&]
    {
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItemText(i, 0) == "Size")
                return list.GetItemText(i, 1);
        return CString();
    };
    for (const int on : {1, 0})
    {
        // On the box itself: a check box takes clicks on its box and text only.
        QTest::mouseClick(source->GetWidget(), Qt::LeftButton, {}, QPoint(6, source->GetWidget()->height() / 2));
        ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageGeneral.m_iSize == on && !sizeRow().IsEmpty(); }, 15000))
            << "switch " << on << ": " << sheet->m_pageGeneral.m_strLastMessage.ToStdString() << "\n"
            << Logged().right(1500).toStdString();
        EXPECT_EQ(sizeRow(), FormatByteSize(TextToInt64(size), true, false, true));
    }

    // A new description typed and OK: the host's object takes it and the sheet closes.
    Type(sheet->m_pageGeneral, IDC_OBJECT_DESCRIPTION, "Year's end");
    const HWND handle = sheet->GetSafeHwnd();
    CWnd* ok = sheet->m_pageGeneral.GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok->GetWidget(), Qt::LeftButton, {}, ok->GetWidget()->rect().center());
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle) || !IsWindowVisible(handle); }, 15000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(
        HostValue("SELECT OBJTEXT FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE')) X WHERE OBJNAME = 'SAVF001'",
                  "OBJTEXT"),
        "Year's end");
}

TEST_F(SaveFilesUserPathTest, DeleteQueuesTheHostsDeletionAndKeepsTheRecord)
{
    OpenSavedCollections();
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowOf("Savf002");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(RemoveRowAnsweringDelete(row));
    ASSERT_TRUE(PumpUntil([] { return CRemoteCommand::GetCommandCount() > 0; }, 15000));
    EXPECT_EQ(Queued(), std::vector<CString>{"QSYS/DLTF QGPL/SAVF002"});
    // The record goes only once the list finds the file gone.
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMSF1 WHERE SAVFNAME = 'SAVF002'", "N"), "1");
}
