// The nmon component on the real main window and the demo host, by real clicks: its root
// shows the monitors, the libraries of imported collections and the disk mappings; the
// library NMON lists its collections newest first with their records, the monitors folder
// the monitored directories and the mappings folder the mapping table.
#include "ComponentWindowUserPath.h"

#include "FolderDQMonitoredLib.h"
#include "FolderNMONCol.h"
#include "FolderPellorMapping.h"
#include "FolderPellorSubRoot.h"
#include "FolderUserDefinedReport.h"
#include "Partitions.h"
#include "RemoteCommandQueue.h"
#include "TextHelpers.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"

namespace
{
class NmonRootUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    NmonRootUserPathTest() : ComponentWindowUserPath(22) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallPartitions();
        CRemoteCommandQueue::Install().Clear();
    }

    // The root opened by clicks: its first-level names.
    QString OpenRoot()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return QString();
        const QString root = TreeWidget()->topLevelItem(0)->text(0);
        // The root's children come with its list; then it opens as a user opens it.
        Open({root}, false);
        EXPECT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItem(0)->childCount() == 3; }, 30000));
        if (!TreeWidget()->topLevelItem(0)->isExpanded())
            QTest::keyClick(TreeWidget(), Qt::Key_Right);
        EXPECT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItem(0)->isExpanded(); }, 30000));
        // Built, the root shows its own name.
        EXPECT_EQ(TreeWidget()->topLevelItem(0)->text(0), QString("nmon"));
        return TreeWidget()->topLevelItem(0)->text(0);
    }
    template <class Folder> std::vector<Folder*> Listed()
    {
        std::vector<Folder*> found;
        for (CFolder* folder : m_list->GetFolderArray())
            if (auto* typed = dynamic_cast<Folder*>(folder))
                found.push_back(typed);
        return found;
    }
};

TEST_F(NmonRootUserPathTest, TheRootLeadsToTheLibrariesCollectionsNewestFirstWithTheirRecords)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    QStringList children;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = Find({root});
            children.clear();
            for (int i = 0; item && i < item->childCount(); ++i)
                children << item->child(i)->text(0);
            return children.size() == 3;
        },
        30000))
        << children.join(" | ").toStdString();
    EXPECT_EQ(children, QStringList({"Monitors", "Libraries", "Pellor disk mappings "}));
    // The mappings are rows of the list only: no branch to open.
    EXPECT_EQ(Find({root, "Pellor disk mappings"})->childCount(), 0);
    EXPECT_EQ(ListedNames(), children);

    Open({root, "Libraries"});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Nmon") && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString() << Logged().right(1500).toStdString();
    Open({root, "Libraries", "Nmon"}, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Listed<CFolderNMONCol>().size() == 3 && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString() << Logged().right(1500).toStdString();
    EXPECT_EQ(ListedNames(), QStringList({"C003", "C002", "C001"}));
    CFolderNMONCol* first = Listed<CFolderNMONCol>().back();
    EXPECT_EQ(first->GetValueByName("HOST"), CString("LP01"));
    EXPECT_EQ(first->GetValueByName("COLDESC"), CString("LP01 daily collection C001"));
    EXPECT_EQ(first->GetValueByName("INTERVAL"), CString("300"));
    EXPECT_EQ(first->GetValueByName("SNAPSHOTS"), CString("48"));
    EXPECT_EQ(first->GetValueByName("IMPORTFILE"), CString("/nmon/in/lp01_C001.nmon"));
    EXPECT_EQ(first->GetValueByName("STATUS"), CString("Ready"));
    EXPECT_EQ(first->m_strDisks, CString("3"));
    EXPECT_EQ(first->m_strStartTime.GetLength(), 26);
    // The report versions each collection's own data ids support.
    const std::pair<const char*, const char*> versions[] = {
        {"C001", "1, 62, 97"}, {"C002", "1, 4, 9, 62, 66, 68, 94, 95, 97"}, {"C003", "1, 3, 60, 62, 66, 76, 97"}};
    for (CFolderNMONCol* collection : Listed<CFolderNMONCol>())
        for (const auto& [name, list] : versions)
        {
            if (collection->GetValue(0) != name)
                continue;
            EXPECT_EQ(collection->GetReportVersionFilter(),
                      CString(" AND (SQRYVER IS NULL OR SQRYVER IN(") + list + ")) ")
                << name;
        }
    EXPECT_EQ(Listed<CFolderNMONCol>().front()->GetValueByName("MAPPING"), CString("Yes"));
    EXPECT_EQ(first->GetValueByName("MAPPING"), CString());
    // What a save of C001 takes: its four tables of NMON by their system names.
    LookupRows own;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT SYSTEM_TABLE_NAME AS S FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = "
                                            "'NMON' AND TABLE_NAME IN ('NMDB_C001', 'NMDISK_C001', 'NMINTI_C001', "
                                            "'NMISUM_C001')",
                                            {}, 100, m_window.get(), own));
    QStringList expected;
    for (size_t i = 0; i < own.rows.size(); ++i)
        expected << CString(own.Value(i, "S")).Trim().Q();
    QStringList saved = first->GetSaveObjectList(FALSE).Q().split(' ', Qt::SkipEmptyParts);
    expected.sort();
    saved.sort();
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(expected.size(), 4);
    EXPECT_EQ(first->GetSaveObjectList(TRUE), CString("NM*"));

    // The oldest collection's server-side output files: its own tables only.
    Open({root, "Libraries", "Nmon", "C001"});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Server side output files"); }, 30000))
        << ListedNames().join(" | ").toStdString();
    // First the collection's analysis tables, last its user-defined reports.
    const auto& contents = m_list->GetFolderArray();
    ASSERT_FALSE(contents.empty());
    auto* analysis = dynamic_cast<CFolderPellorSubRoot*>(contents.front());
    ASSERT_NE(analysis, nullptr) << ListedNames().join(" | ").toStdString();
    EXPECT_EQ(analysis->GetFolderType(), 213);
    EXPECT_EQ(analysis->m_strCollection, CString("C001"));
    EXPECT_NE(dynamic_cast<CFolderUserDefinedReports*>(contents.back()), nullptr);
    Open({root, "Libraries", "Nmon", "C001", "Server side output files"}, false);
    if (HasFatalFailure())
        return;
    // Beside the product's own tables of the server library, those of library NMON.
    QStringList tables;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            tables.clear();
            for (const QString& name : ListedNames())
                if (name.startsWith("Nm"))
                    tables << name;
            return tables.size() >= 4 && !m_list->IsListBusy();
        },
        30000))
        << ListedNames().join(" | ").toStdString();
    tables.sort();
    EXPECT_EQ(tables, QStringList({"Nmdb_c001", "Nmdisk_c001", "Nminti_c001", "Nmisum_c001"}));
}

TEST_F(NmonRootUserPathTest, MonitorsListTheMonitoredDirectoriesAndTheirRemovalIsQueuedInOrder)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    Open({root, "Monitors"}, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Listed<CFolderDQMonitoredLib>().size() == 2 && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString() << Logged().right(1500).toStdString();
    const std::vector<CFolderDQMonitoredLib*> monitored = Listed<CFolderDQMonitoredLib>();
    EXPECT_EQ(ListedNames(), QStringList({"Nmon", "Nmon2"}));
    EXPECT_EQ(monitored[0]->GetValueByName("DIRECTORY"), CString("/nmon/in"));
    EXPECT_EQ(monitored[0]->GetValueByName("TARGETPREFIX"), CString("LP01DA"));
    EXPECT_EQ(monitored[1]->GetValueByName("MAPFILES"), CString("QAZKMCORR_DEMO"));
    // The data area names the monitor's job, which has ended: no job folder.
    EXPECT_EQ(m_list->GetFolderArray().size(), 2u);
    EXPECT_EQ(HostValue("SELECT DATA_AREA_VALUE AS V FROM QSYS2/DATA_AREA_INFO WHERE DATA_AREA_LIBRARY = 'QUSRSYS' "
                        "AND DATA_AREA_NAME = 'QZKMDIRMON'",
                        "V"),
              CString("A000418QUSER     QZKMDIRMON"));

    // As the views remove them: through the folders' interface.
    for (CFolderDQMonitoredLib* entry : monitored)
        EXPECT_TRUE(static_cast<IMonitoredDirectoryFolder*>(entry)->RemoveMonitor());
    // The first entry once more: by then the host no longer has it and says so.
    EXPECT_TRUE(monitored[0]->RemoveMonitor());
    const std::vector<bool> succeeded = DrainedQueue();
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 3);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand.Find("DIR('/nmon/in') IFSPFX('lp01_')") >= 0, true)
        << CRemoteCommand::GetCommandInfoAt(0).m_strCommand.ToStdString();
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(1).m_strCommand.Find("DIR('/nmon/vios/') IFSPFX('vios1_')") >= 0, true);
    EXPECT_EQ(succeeded, std::vector<bool>({true, true, false}));
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMDIRMN", "N"), CString("0"));
}

TEST_F(NmonRootUserPathTest, TheMappingsListTheirTableAndTheDefaultIsCreatedThenChanged)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Pellor disk mappings "); }, 30000));
    const int row = static_cast<int>(ListedNames().indexOf("Pellor disk mappings "));
    CListCtrl& list = m_list->GetListCtrl();
    ListRowMouse::ClickRow(list, row);
    QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                       ListRowMouse::RowCenter(list, row));
    ASSERT_TRUE(PumpUntil([&] { return Listed<CFolderPellorMapping>().size() == 1 && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString() << Logged().right(1500).toStdString();
    CFolderPellorMapping* mapping = Listed<CFolderPellorMapping>().front();
    EXPECT_EQ(mapping->GetValue(0), CString("QAZKMCORR_DEMO"));
    EXPECT_EQ(mapping->GetValueByName("LIBRARY"), CString("NMON"));
    EXPECT_EQ(mapping->GetValueByName("COLJOB"), CString("QZKMDSKMAPQUSER     000417"));
    EXPECT_EQ(mapping->GetValueByName("DEFAULT"), CString());
    // Its builder has ended.
    EXPECT_EQ(mapping->GetValueByName("STATUS"), CString("*OUTQ"));
    EXPECT_FALSE(mapping->m_bJobActive);

    IDiskMappingFolder* commands = mapping;
    ASSERT_TRUE(commands->SetDefaultMapping());
    EXPECT_EQ(HostValue("SELECT DATA_AREA_VALUE AS V FROM QSYS2/DATA_AREA_INFO WHERE DATA_AREA_LIBRARY = 'QUSRSYS' "
                        "AND DATA_AREA_NAME = 'QZKMDEFMAP'",
                        "V"),
              "NMON      " + HostValue("SELECT SYSTEM_TABLE_NAME AS S FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' "
                                        "AND TABLE_NAME = 'QAZKMCORR_DEMO'",
                                        "S"));
    ASSERT_TRUE(mapping->SetDefaultMapping());

    // A complete mapping has no job to end and stays; Delete drops it.
    const CString count = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'QAZKMCORR_DEMO'";
    mapping->SetValueByName("STATUS", "Complete");
    EXPECT_TRUE(mapping->EndMappingJob());
    EXPECT_EQ(HostValue(count, "N"), CString("1"));
    EXPECT_EQ(mapping->Delete(), 1);
    EXPECT_EQ(HostValue(count, "N"), CString("0"));
}
} // namespace

// Last: it takes C001 from the suite's host.
TEST_F(NmonRootUserPathTest, DeletingACollectionDropsItsTablesAndNoOthers)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    Open({root, "Libraries"});
    Open({root, "Libraries", "Nmon"}, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("C001") && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString();
    const CString tables = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND TABLE_NAME LIKE "
                           "'NM%'";
    const CString before = HostValue(tables, "N");
    // The collection rows have no context menu yet: the delete the views run, called as they call it.
    CFolderNMONCol* oldest = nullptr;
    for (CFolderNMONCol* collection : Listed<CFolderNMONCol>())
        if (collection->GetValue(0) == "C001")
            oldest = collection;
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(oldest->Delete(), TRUE);
    const CString own = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND TABLE_NAME IN "
                        "('NMDB_C001', 'NMDISK_C001', 'NMINTI_C001', 'NMISUM_C001')";
    EXPECT_TRUE(PumpUntil([&] { return HostValue(own, "N") == "0"; }, 30000)) << Logged().right(2000).toStdString();
    // C002, C003 and what is left of XC001 stay.
    EXPECT_EQ(TextToInt(HostValue(tables, "N")), TextToInt(before) - 4);
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND TABLE_NAME = "
                        "'NMINTI_XC001'",
                        "N"),
              CString("1"));
}
