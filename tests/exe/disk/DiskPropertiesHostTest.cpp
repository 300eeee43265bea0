// A disk collection's properties sheet on the demo host: the folder opens it, and its
// General, Creation settings and System pages show the collection's run information as
// the host keeps it, read again after a dropped connection.
#include "AppHostSuite.h"
#include "AppWndTestSupport.h"
#include "CodeLookups.h"
#include "Disk.h"
#include "DiskResourceIds.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilLib.h"
#include "LibraryLists.h"
#include "NumberText.h"
#include "ODBCConnection.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "QXColPropertiesSheet.h"
#include "QXStrWizData.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"

#include <QtTest/QTest>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
class DiskPropertiesHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        InstallReportDefinitions();
        InstallDisk();
        ProgramTestApp().m_pMainWnd = m_window.get();
        m_library = std::make_unique<CFolderQuexilLib>(nullptr, LibraryListEntry("QXDISK"));
        const LookupRows rows = Query("CALL QZKMGUI/QZKMQXGRI9('QXDISK', 500, 0, 'STARTTOD DESC')");
        for (size_t i = 0; i < rows.rows.size(); ++i)
        {
            auto folder = std::make_unique<CFolderQuexilCol>(m_library.get(), "QXDISK",
                                                             CapitalizeFirst(rows.Value(i, "MBRNAME")), kSystem);
            folder->SetOwnerWindow(m_window.get());
            folder->LoadRunInfo([&rows, i](const char* column) { return CString(rows.Value(i, column)).TrimRight(); });
            m_folders.push_back(std::move(folder));
        }
    }
    void TearDown() override
    {
        for (const auto& folder : m_folders)
            for (const auto& [handle, open] : SheetMap(*folder->GetOpenSheets()))
                if (IsWindow(handle))
                    open->DestroyWindow();
        QCoreApplication::processEvents();
        m_folders.clear();
        m_library.reset();
        ProgramTestApp().m_pMainWnd = nullptr;
        AppHostSuite::TearDown();
    }

    LookupRows Query(const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, m_window.get(), rows)) << sql;
        return rows;
    }
    // One row of the collection's run-information member, read through an alias of the test's own.
    LookupRows RunInfo(const CString& member)
    {
        const CString alias = "QGPL/QXP" + member.Right(7);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        EXPECT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS " + alias + " FOR QXDISK/QAPYQXRUNI(" + member + ")",
                                              nullptr));
        return Query("SELECT * FROM " + alias);
    }
    CFolderQuexilCol* Collection(bool active)
    {
        for (const auto& folder : m_folders)
            if (folder->IsActive() == active)
                return folder.get();
        return nullptr;
    }
    CQXColPropertiesSheet* Open(CFolderQuexilCol& folder)
    {
        EXPECT_EQ(folder.DisplayProperties(m_window.get()), 0);
        for (const auto& [handle, open] : *folder.GetOpenSheets())
            if (IsWindow(handle))
                return dynamic_cast<CQXColPropertiesSheet*>(open);
        return nullptr;
    }
    static std::map<CString, CString> Rows(CVirtualListCtrl& list)
    {
        std::map<CString, CString> rows;
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows[list.GetItemText(i, 0)] = list.GetItemText(i, 1);
        return rows;
    }
    // The page shown by a click on its tab.
    static void ShowPage(CQXColPropertiesSheet& sheet, int index)
    {
        auto* bar = qobject_cast<QTabBar*>(sheet.GetTabControl()->GetWidget());
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }

    std::unique_ptr<CFolderQuexilLib> m_library;
    std::vector<std::unique_ptr<CFolderQuexilCol>> m_folders;
};
} // namespace

TEST_F(DiskPropertiesHostTest, TheRunningCollectionsSheetShowsTheHostsRunInformationOnEachPage)
{
    CFolderQuexilCol* running = Collection(true);
    ASSERT_NE(running, nullptr);
    const CString name = running->m_strCollectionName;
    CQXColPropertiesSheet* sheet = Open(*running);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_bActive);
    EXPECT_GE(sheet->GetCaptionText().Find("QX QXDISK/" + name + " Properties"), 0) << sheet->GetCaptionText().ToStdString();
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->count(), 3);
    EXPECT_EQ(bar->tabText(0), "General");
    EXPECT_EQ(bar->tabText(1), "Creation settings");
    EXPECT_EQ(bar->tabText(2), "System");

    const LookupRows run = RunInfo(name.Left(10));
    ASSERT_EQ(run.rows.size(), 1u);
    const LookupRows intervals = Query("SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE SYSTEM_TABLE_SCHEMA = "
                                       "'QXDISK' AND SYSTEM_TABLE_NAME = 'QAPYQXINTI' AND SYSTEM_TABLE_MEMBER = '" +
                                       name.Left(10).MakeUpper() + "'");
    ASSERT_EQ(intervals.rows.size(), 1u);

    // General: no end yet, so no total time; the size of 2048 kilobytes in megabytes.
    CQXColPageGen& general = sheet->m_pageGen;
    ASSERT_TRUE(PumpUntil([&] { return general.m_bInitDone && general.m_list.GetItemCount() > 0; }, 30000))
        << general.m_strLastMessage.ToStdString();
    std::map<CString, CString> rows = Rows(general.m_list);
    EXPECT_EQ(rows["Description"], CString(run.Value(0, "RICOLLDESC")).Trim());
    EXPECT_EQ(rows["Type"], CQXStrWizData::TypeText(CString(run.Value(0, "RICOLLTYPE")).Trim() == "*STATS" ? 0 : 2));
    EXPECT_EQ(rows["Size"], "2.00 megabytes");
    EXPECT_EQ(rows.count("Total time"), 0u);
    EXPECT_EQ(rows.count("End time"), 0u);
    EXPECT_FALSE(rows["Initialization time"].IsEmpty());
    EXPECT_FALSE(rows["Start time"].IsEmpty());
    EXPECT_EQ(rows["Starting interval"], "1");
    EXPECT_FALSE(rows["Intervals"].IsEmpty());
    EXPECT_EQ(rows["Intervals"], rows["Ending interval"]);
    EXPECT_FALSE(rows["Collection job"].IsEmpty());
    EXPECT_TRUE(general.GetDlgItem(IDC_QX_REFRESH)->IsWindowVisible());
    // The collector job the run information names runs on the host: its job log can be shown.
    EXPECT_EQ(rows["Collection job"].Left(8).CompareNoCase("QPYQXCOL"), 0) << rows["Collection job"].ToStdString();
    EXPECT_TRUE(general.GetDlgItem(IDC_QX_JOB_LOG)->IsWindowVisible());

    // The refresh button reads again, also after the page's database connection was dropped:
    // the page reconnects and reads once more on a new server job.
    const std::map<CString, CString> before = rows;
    ASSERT_NE(general.m_pDataManager, nullptr);
    ASSERT_NE(general.m_pDataManager->GetConnection(), nullptr);
    const CString job = general.m_pDataManager->GetConnection()->m_strJobName;
    ASSERT_EQ(Control("drop " + job.ToStdString()), "ok");
    QTest::mouseClick(general.GetDlgItem(IDC_QX_REFRESH)->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !general.IsBusy() && Rows(general.m_list).size() == before.size(); }, 30000))
        << general.m_strLastMessage.ToStdString() << "\n" << Logged().right(2000).toStdString();
    EXPECT_EQ(Rows(general.m_list)["Size"], before.at("Size"));
    EXPECT_EQ(Rows(general.m_list)["Description"], before.at("Description"));
    ASSERT_NE(general.m_pDataManager->GetConnection(), nullptr);
    EXPECT_NE(general.m_pDataManager->GetConnection()->m_strJobName, job);

    // Creation settings: the host's start and definition commands.
    ShowPage(*sheet, 1);
    CQXColPageCreation& creation = sheet->m_pageCreation;
    ASSERT_TRUE(PumpUntil([&] { return creation.m_bInitDone && !creation.m_strText.IsEmpty(); }, 30000))
        << creation.m_strLastMessage.ToStdString();
    const CString start = CString(run.Value(0, "RISTRCMD")).Trim();
    const CString definition = CString(run.Value(0, "RIDFNCMD")).Trim();
    ASSERT_FALSE(definition.IsEmpty());
    EXPECT_EQ(creation.m_strText, "STRQX Command String:\r\n" + start + "\r\n\r\nADDQXDFN Command String:\r\n" + definition);
    CString shown;
    creation.GetDlgItem(IDC_QX_CREATION_TEXT)->GetWindowText(shown);
    EXPECT_EQ(shown, creation.m_strText);

    // System: each value under its field's text in the host's file.
    ShowPage(*sheet, 2);
    CQXColPageSystem& system = sheet->m_pageSystem;
    ASSERT_TRUE(PumpUntil([&] { return system.m_bInitDone && system.m_list.GetItemCount() > 0; }, 30000))
        << system.m_strLastMessage.ToStdString();
    rows = Rows(system.m_list);
    const std::pair<const char*, const char*> expected[] = {
        {"System name", "RISYSNAME"},     {"Release", "RIOSVRM"},           {"System serial number", "RISYSSRL"},
        {"System type", "RISYSTYPE"},     {"System model", "RISYSMODEL"},   {"Physical processors", "RINUMPPROC"},
        {"Virtual processors", "RINUMVPROC"}};
    EXPECT_EQ(rows.size(), std::size(expected));
    for (const auto& [text, column] : expected)
        EXPECT_EQ(rows[text], CString(run.Value(0, column)).Trim()) << text;
    EXPECT_EQ(system.m_list.GetItemText(0, 0), "Release") << "the file's order";
    EXPECT_EQ(sheet->DumpViewInfo(), "CQXColPropertiesSheet\r\n<page=2>*;\r\n");
}

TEST_F(DiskPropertiesHostTest, AnEndedCollectionShowsItsTotalTimeAndNoRefresh)
{
    CFolderQuexilCol* ended = Collection(false);
    ASSERT_NE(ended, nullptr);
    CQXColPropertiesSheet* sheet = Open(*ended);
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->m_bActive);
    CQXColPageGen& general = sheet->m_pageGen;
    ASSERT_TRUE(PumpUntil([&] { return general.m_bInitDone && general.m_list.GetItemCount() > 0; }, 30000))
        << general.m_strLastMessage.ToStdString();
    const LookupRows run = RunInfo(ended->m_strCollectionName.Left(10));
    ASSERT_EQ(run.rows.size(), 1u);
    std::map<CString, CString> rows = Rows(general.m_list);
    EXPECT_FALSE(rows["Total time"].IsEmpty());
    EXPECT_EQ(rows["End time"], CString(run.Value(0, "RIENDTOD")).Trim());
    EXPECT_EQ(rows["Size"], CString::Formatted("%.2f", TextToDouble(run.Value(0, "RICOLLSIZE")) / 1024) + " megabytes");
    EXPECT_FALSE(general.GetDlgItem(IDC_QX_REFRESH)->IsWindowVisible());
    // The demo host knows no job of an ended collection: no job log.
    EXPECT_FALSE(general.GetDlgItem(IDC_QX_JOB_LOG)->IsWindowVisible());
}
