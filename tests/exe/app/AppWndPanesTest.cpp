// The main window's docking panes on a real frame: made from registered pane classes
// (doubles of the pane subsystems' panes), docked as tabs of one container, sized by the
// preferences, filled by the work-with openers, following the explorer's folder and
// system, with icons by the resolution; and the reset of the product's settings.
#include "AppWndPanesFixture.h"

#include "AppPaneIds.h"
#include "ComponentTypes.h"
#include "ConnectionListHost.h"
#include "ConnectionStatusHost.h"
#include "DockingPaneClasses.h"
#include "DrawingObjects.h"
#include "FrameSettings.h"
#include "Globals.h"
#include "PathTemplates.h"
#include "Registry.h"
#include "RegistryDeletion.h"
#include "SystemPane.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VantrelTabbedPane.h"

#include "CTabbedPane.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <memory>

TEST_F(AppWndPanesTest, DefaultPreferencesMakeTheSixDefaultPanesAsTabsOfOneContainer)
{
    Open();
    EXPECT_EQ(m_vecMade, (std::vector<CString>{"CVantrelLibFilterPane", "CVantrelWRKLNKPane", "CVantrelFindPane",
                                               "CVantrelTABLESPane", "CVantrelIndexesPane", "CVantrelWRKOBJ2Pane"}));
    CTabbedPane* container = m_window->GetPaneContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetTabsNum(), 6);
    for (CMainFrame::CFramePanePair* pair :
         {&m_window->m_LibFilterPane, &m_window->m_LinksPane, &m_window->m_findPane, &m_window->m_TablesPane,
          &m_window->m_IndexesPane, &m_window->m_ObjectsPane})
    {
        ASSERT_NE(pair->Get(), nullptr);
        EXPECT_EQ(pair->Get()->GetParentTabbedPane(), container);
    }
    for (CMainFrame::CFramePanePair* pair :
         {&m_window->m_activeJobsPane, &m_window->m_UsersPane, &m_window->m_OutputQueuesPane,
          &m_window->m_SpooledFilesPane, &m_window->m_GraphsPane, &m_window->m_ObjectLocksPane})
        EXPECT_EQ(pair->Get(), nullptr);
    EXPECT_FALSE(container->IsAutoHideMode());
    // The filter pane's own container: of the program's class, styled once, remembered.
    EXPECT_NE(dynamic_cast<CVantrelTabbedPane*>(container), nullptr);
    EXPECT_EQ(GetPaneControlBarStyle(*container), 0x46u);
    EXPECT_EQ(m_window->m_LibFilterPane.Get()->GetTabbedPane(), container);
    EXPECT_EQ(m_window->m_findPane.Get()->GetTabbedPane(), container);

    // A pane made later joins the same container; the ones there are not made again.
    m_window->ShowGraphsPane();
    ASSERT_NE(m_window->m_GraphsPane.Get(), nullptr);
    EXPECT_EQ(m_window->m_GraphsPane.Get()->GetParentTabbedPane(), container);
    EXPECT_EQ(container->GetTabsNum(), 7);
    EXPECT_EQ(m_vecMade.size(), 7u);
    EXPECT_TRUE(m_window->m_GraphsPane.Get()->IsPaneShown());
    EXPECT_EQ(CVantrelPreferences::GetInt("GraphsPane", -1), 0) << "the key switched on for it is left at 0";
}

TEST_F(AppWndPanesTest, AutoHideWithTheActiveJobsPaneMakesTheRowThirtyTallerAndFoldsTheContainer)
{
    CVantrelPreferences::SetInt("AutoHide", 1, TRUE);
    CVantrelPreferences::SetInt("WRKACTJOBPane", 1, TRUE);
    CVantrelPreferences::SetInt("MinPaneHeight", 200, TRUE);
    // Captions off and message bars on leave the active-jobs rule alone.
    CVantrelPreferences::SetInt("Grippers", 0, TRUE);
    CVantrelPreferences::SetInt("PaneMsgBar", 1, TRUE);
    Open();
    EXPECT_EQ(FrameSettings().nPaneHeight, 230);
    EXPECT_EQ(FrameSettings().nMinPaneHeight, 200);
    ASSERT_NE(m_window->m_activeJobsPane.Get(), nullptr);
    CTabbedPane* container = m_window->GetPaneContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->IsAutoHideMode());
    EXPECT_EQ(m_window->m_activeJobsPane.Get()->GetParentTabbedPane(), container);
}

TEST_F(AppWndPanesTest, AHandEditedPaneHeightMakesTheDefaultRow)
{
    CVantrelPreferences::SetInt("AutoHide", 0, TRUE);
    CVantrelPreferences::SetInt("WRKACTJOBPane", 0, TRUE);
    CVantrelPreferences::SetInt("Grippers", 0, TRUE);
    CVantrelPreferences::SetInt("PaneMsgBar", 1, TRUE);
    for (const char* stored : {"abc", "-50", "100000"})
    {
        CVantrelPreferences::SetString("MinPaneHeight", stored, TRUE);
        Open();
        EXPECT_EQ(FrameSettings().nMinPaneHeight, 200) << stored;
        EXPECT_EQ(FrameSettings().nPaneHeight, 190) << stored << ": 200 less the 10 without the active-jobs pane";
        m_window.reset();
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
    }
    CVantrelPreferences::SetInt("MinPaneHeight", 200, TRUE);
}

TEST_F(AppWndPanesTest, ThePaneRowFollowsItsPreferencesAndTheResolution)
{
    struct Case
    {
        int minHeight;
        bool activeJobs, autoHide, captions, messageBars;
        int dpi, height, width;
    };
    const Case cases[] = {
        {200, false, false, false, true, 96, 190, 925},   {200, true, false, false, true, 96, 210, 925},
        {200, true, true, false, true, 96, 230, 925},     {200, false, true, false, true, 96, 190, 925},
        {200, true, true, true, false, 96, 230, 925},     {200, false, false, true, true, 144, 315, 1388},
        {150, true, false, false, false, 120, 175, 1156},
    };
    for (const Case& c : cases)
    {
        const CVantrelAppWnd::PaneRowSize size =
            CVantrelAppWnd::ComputePaneRowSize(c.minHeight, c.activeJobs, c.autoHide, c.captions, c.messageBars, c.dpi);
        EXPECT_EQ(size.nHeight, c.height) << c.minHeight << " " << c.dpi;
        EXPECT_EQ(size.nWidth, c.width) << c.dpi;
    }
}

TEST_F(AppWndPanesTest, WorkWithJobsTakesTheMainWindowsSystemAndFailsWithoutOne)
{
    Open();
    m_window->SetSystemName(CString());
    EXPECT_FALSE(m_window->WorkWithJobs("QZKMVKSUM", "", "", "*ALL", "", 1));
    EXPECT_TRUE(Shown("WorkWithJobs() failed because system not is not set"));
    EXPECT_EQ(m_window->m_activeJobsPane.Get(), nullptr) << "the panes are left alone";

    m_window->SetSystemName("SYSA");
    ASSERT_TRUE(m_window->WorkWithJobs("QZKMVKSUM", "QUSER", "123456", "*ACTIVE", "", 1));
    PanesTestPane* jobs = Pane(m_window->m_activeJobsPane);
    ASSERT_NE(jobs, nullptr);
    EXPECT_EQ(jobs->Field(SystemPaneField::JobName), "QZKMVKSUM");
    EXPECT_EQ(jobs->Field(SystemPaneField::JobUser), "QUSER");
    EXPECT_EQ(jobs->Field(SystemPaneField::JobNumber), "123456");
    EXPECT_EQ(jobs->Field(SystemPaneField::JobStatus), "*ACTIVE");
    EXPECT_EQ(jobs->Field(SystemPaneField::JobText4), "");
    EXPECT_EQ(jobs->m_mapChoices[SystemPaneChoice::ListKind], 1);
    EXPECT_EQ(jobs->m_mapChoices[SystemPaneChoice::SecondCombo], 0);
    EXPECT_EQ(jobs->m_mapChoices[SystemPaneChoice::JobsCheckBox], 0);
    EXPECT_EQ(jobs->m_nNewWindow, 0);
    ASSERT_GE(jobs->m_vecCalls.size(), 2u);
    EXPECT_EQ(jobs->m_vecCalls[jobs->m_vecCalls.size() - 2], "system SYSA") << "set right before the search";
    EXPECT_EQ(jobs->m_vecCalls.back(), "search SYSA");
    EXPECT_TRUE(jobs->IsPaneShown());
    EXPECT_EQ(CVantrelPreferences::GetInt("WRKACTJOBPane", -1), 0);

    // A system given wins over the main window's.
    ASSERT_TRUE(m_window->WorkWithJobs("QZKMVKSUM", "", "", "*ALL", "SYSB", 1));
    EXPECT_EQ(jobs->m_vecCalls.back(), "search SYSB");

    // A listed job's fixed-width pieces come blank-padded; the pane gets the names.
    ASSERT_TRUE(m_window->WorkWithJobs("QZDASOINIT", "QUSER     ", "004711", "*ACTIVE", "SYSB", 1));
    EXPECT_EQ(jobs->Field(SystemPaneField::JobName), "QZDASOINIT");
    EXPECT_EQ(jobs->Field(SystemPaneField::JobUser), "QUSER");
    EXPECT_EQ(jobs->m_vecCalls.back(), "search SYSB");
    EXPECT_FALSE(m_window->WorkWithJobs("QZ DA", "QUSER", "004711", "*ACTIVE", "SYSB", 1))
        << "a blank inside a name is still refused";
}

TEST_F(AppWndPanesTest, OpenersFillTheirPaneAndSearchOnlyWhenTheirArgumentsAllowIt)
{
    Open();
    ASSERT_TRUE(m_window->WorkWithObjects("QZKMGUI", "SYSA", "*ALL", "*PGM", TRUE, "AND OBJOWNER <> 'QSECOFR' "));
    PanesTestPane* objects = Pane(m_window->m_ObjectsPane);
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->Field(SystemPaneField::Sort), "OBJCREATED DESC");
    EXPECT_EQ(objects->Field(SystemPaneField::Library), "QZKMGUI");
    EXPECT_EQ(objects->Field(SystemPaneField::Type), "*PGM");
    EXPECT_EQ(objects->Field(SystemPaneField::ExtraCondition), "AND OBJOWNER <> 'QSECOFR' ");
    EXPECT_EQ(objects->Searches(), 1);
    ASSERT_TRUE(m_window->WorkWithObjects("QGPL", "SYSA", "*ALL", "*ALL", FALSE, ""));
    EXPECT_EQ(objects->Field(SystemPaneField::Sort), "OBJNAME");

    // Without a system the pane shows but does not search.
    const int before = objects->Searches();
    ASSERT_TRUE(m_window->WorkWithObjects("QGPL", "", "*ALL", "*ALL", FALSE, ""));
    EXPECT_EQ(objects->Searches(), before);

    // An empty member still searches; a missing type does not.
    ASSERT_TRUE(m_window->WorkWithObjectLocks("QUSRSYS", "QAZKMCOLS", "*FILE", "", "SYSA"));
    PanesTestPane* locks = Pane(m_window->m_ObjectLocksPane);
    ASSERT_NE(locks, nullptr);
    EXPECT_EQ(locks->Searches(), 1);
    EXPECT_EQ(locks->m_nNewWindow, 1);
    ASSERT_TRUE(m_window->WorkWithObjectLocks("QUSRSYS", "QAZKMCOLS", "", "", "SYSA"));
    EXPECT_EQ(locks->Searches(), 1);
    ASSERT_TRUE(m_window->WorkWithLibraryLocks("QZKMGUI", "SYSA"));
    EXPECT_EQ(locks->Field(SystemPaneField::Library), "QSYS");
    EXPECT_EQ(locks->Field(SystemPaneField::Object), "QZKMGUI");
    EXPECT_EQ(locks->Field(SystemPaneField::Type), "*LIB");

    // The IFS pane takes the system before its search; no system, no search.
    ASSERT_TRUE(m_window->WorkWithLinks("/home/vantrel", "SYSC"));
    PanesTestPane* links = Pane(m_window->m_LinksPane);
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->Field(SystemPaneField::Path), "/home/vantrel");
    ASSERT_GE(links->m_vecCalls.size(), 2u);
    EXPECT_EQ(links->m_vecCalls[links->m_vecCalls.size() - 2], "system SYSC");
    EXPECT_EQ(links->m_vecCalls.back(), "search SYSC");
    ASSERT_TRUE(m_window->WorkWithLinks("/tmp", ""));
    EXPECT_EQ(links->Searches(), 1);

    ASSERT_TRUE(m_window->WorkWithTables("QSYS", "QAPM*", "SYSA"));
    PanesTestPane* tables = Pane(m_window->m_TablesPane);
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->Field(SystemPaneField::Table), "QAPM*");
    EXPECT_EQ(tables->Searches(), 1);
    ASSERT_TRUE(m_window->WorkWithTables("", "", "SYSA"));
    EXPECT_EQ(tables->Searches(), 1) << "neither library nor table";

    // The indexes over one table, as the explorer list's indexes report asks for them.
    ASSERT_TRUE(m_window->WorkWithIndexes("USERLIB", "ORDERS", "SYSA"));
    PanesTestPane* indexes = Pane(m_window->m_IndexesPane);
    ASSERT_NE(indexes, nullptr);
    EXPECT_EQ(indexes->Field(SystemPaneField::Library), "USERLIB");
    EXPECT_EQ(indexes->Field(SystemPaneField::Table), "ORDERS");
    EXPECT_EQ(indexes->Searches(), 1);
    ASSERT_TRUE(m_window->WorkWithIndexes("USERLIB", "ORDERS", ""));
    EXPECT_EQ(indexes->Searches(), 1) << "no system";
    EXPECT_FALSE(m_window->WorkWithIndexes("USERLIB", "O' OR '1'='1", "SYSA"));
    EXPECT_EQ(indexes->Searches(), 1);
}

TEST_F(AppWndPanesTest, NamesFromLinksThatAreNoHostNamesAreRefused)
{
    Open();
    struct Case
    {
        CString library, object, type;
        bool accepted;
    };
    const Case cases[] = {
        {"QGPL", "*ALL", "*ALL", true},
        {"QAPM*", "ABC", "*FILE", true},
        {"QGPL'; DROP TABLE X --", "A", "*ALL", false},
        {"QGPL", "A) OR (1=1", "*ALL", false},
        {"QGPL", "A", "*FILE PARM(X)", false},
        {"\"QGPL\"", "A", "*ALL", false},
    };
    for (const Case& c : cases)
    {
        PanesTestPane* objects = Pane(m_window->m_ObjectsPane);
        const int before = objects ? objects->Searches() : 0;
        const BOOL opened = m_window->WorkWithObject(c.object, c.library, c.type, "SYSA");
        objects = Pane(m_window->m_ObjectsPane);
        EXPECT_EQ(opened != FALSE, c.accepted) << c.library.ToStdString() << " " << c.object.ToStdString();
        ASSERT_NE(objects, nullptr);
        EXPECT_EQ(objects->Searches(), before + (c.accepted ? 1 : 0));
        if (!c.accepted)
        {
            EXPECT_NE(objects->Field(SystemPaneField::Library), c.library);
        }
    }
    EXPECT_FALSE(m_window->WorkWithObjects("QGPL", "SYSA", "*ALL", "*ALL", FALSE, "OR 1=1"))
        << "only the program's own extra conditions";
    EXPECT_FALSE(m_window->WorkWithJobs("QZKMVKSUM", "QUSER", "12345X", "*ALL", "SYSA", 1));
    EXPECT_FALSE(m_window->WorkWithUserProfiles("QSECOFR' OR '1'='1", "SYSA"));
}

TEST_F(AppWndPanesTest, IconsFollowThePreferenceAndTheResolution)
{
    Open();
    CVantrelPane* tables = m_window->m_TablesPane.Get();
    ASSERT_NE(tables, nullptr);
    struct Case
    {
        int icons, dpi;
        bool large;
    };
    for (const Case& c :
         {Case{2, 144, false}, Case{2, 192, false}, Case{0, 192, true}, Case{0, 96, false}, Case{1, 96, true}})
    {
        tables->SetIcon(nullptr, TRUE);
        tables->SetIcon(nullptr, FALSE);
        CVantrelPreferences::SetInt("Icons", c.icons, TRUE);
        SetScreenDPI(c.dpi);
        m_window->UpdatePaneIcons(FALSE);
        EXPECT_EQ(tables->GetIcon(TRUE) != nullptr, c.large) << c.icons << " at " << c.dpi;
        EXPECT_EQ(tables->GetIcon(FALSE) != nullptr, !c.large) << c.icons << " at " << c.dpi;
    }
}

TEST_F(AppWndPanesTest, TheExplorerSelectionShowsThePaneThatFitsItsFolder)
{
    Open();
    PanesTestPane* filter = Pane(m_window->m_LibFilterPane);
    ASSERT_NE(filter, nullptr);
    FolderSelection folder;
    folder.bValid = true;
    folder.bHasParent = true;
    folder.bTopLevel = true;
    folder.strSystem = "SYSA";
    folder.nFolderType = 0;

    // A bookmarks-manager folder never shows the filter pane.
    folder.strComponentCode = "BM";
    const int syncs = filter->m_nSyncs;
    m_window->FollowFolderSelection(folder);
    EXPECT_EQ(filter->m_nSyncs, syncs);
    EXPECT_EQ(m_window->GetCurrentSystem(), "SYSA");

    // A top-level job-wait folder does.
    folder.strComponentCode = "VK";
    m_window->FollowFolderSelection(folder);
    EXPECT_EQ(filter->m_nSyncs, syncs + 1);
    EXPECT_TRUE(filter->IsPaneShown());

    // An output-queue folder makes and shows its pane.
    folder.strComponentCode = "HX";
    folder.bTopLevel = false;
    folder.nFolderType = 300;
    folder.strFolderClass = "CFolderWRKOUTQ";
    m_window->FollowFolderSelection(folder);
    ASSERT_NE(m_window->m_OutputQueuesPane.Get(), nullptr);
    EXPECT_TRUE(m_window->m_OutputQueuesPane.Get()->IsPaneShown());

    // No parent, or an invalid folder: nothing happens.
    folder.strFolderClass = "CFolderWRKSPLF";
    folder.bHasParent = false;
    m_window->FollowFolderSelection(folder);
    EXPECT_EQ(m_window->m_SpooledFilesPane.Get(), nullptr);
    folder.bHasParent = true;
    folder.bValid = false;
    m_window->FollowFolderSelection(folder);
    EXPECT_EQ(m_window->m_SpooledFilesPane.Get(), nullptr);
}

TEST_F(AppWndPanesTest, TheCurrentSystemReachesTheShownIdlePanesUnlessAPartitionComponentIsSelected)
{
    CVantrelPreferences::SetInt("WRKACTJOBPane", 1, TRUE);
    Open();
    PanesTestPane* jobs = Pane(m_window->m_activeJobsPane);
    PanesTestPane* filter = Pane(m_window->m_LibFilterPane);
    ASSERT_NE(jobs, nullptr);
    ASSERT_NE(filter, nullptr);
    m_window->ShowWRKACTJOBPane();
    ASSERT_TRUE(jobs->IsPaneShown());

    m_window->SetSystemName("SYSZ");
    m_window->SetCurrentSystem("", nullptr, 1);
    EXPECT_EQ(m_window->GetCurrentSystem(), "SYSZ") << "an empty system is ignored";

    // Component type 10: only the frame's own pane follows.
    m_window->ShowFilterPane();
    const CString before = filter->m_strSystem;
    m_window->ShowWRKACTJOBPane();
    m_window->SetCurrentSystem("PART1", nullptr, 10);
    EXPECT_EQ(m_window->GetCurrentSystem(), "PART1");
    EXPECT_EQ(jobs->m_strSystem, "PART1");
    EXPECT_EQ(filter->m_strSystem, before);

    // The shown filter pane takes the system, empties its texts and selects the component.
    m_window->ShowFilterPane();
    FolderSelection folder;
    folder.nFolderNumber = 42;
    m_window->SetCurrentSystem("SYSD", &folder, 18);
    EXPECT_EQ(filter->m_strSystem, "SYSD");
    EXPECT_EQ(filter->m_strRemembered1, "");
    EXPECT_EQ(filter->m_strRemembered2, "42");
    EXPECT_EQ(filter->m_strComponent, GetComponentName(18));

    // A working pane is left alone.
    filter->m_bWorking = TRUE;
    m_window->SetCurrentSystem("SYSE", nullptr, 1);
    EXPECT_EQ(filter->m_strSystem, "SYSD");
}

TEST_F(AppWndPanesTest, TheResetRemovesEveryReleasesCachedValuesAndThePreferenceKeys)
{
    Open();
    const CString root = g_strRegistryRoot;
    const auto write = [](const CString& path, const char* name)
    {
        HKEY key = nullptr;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
        RegCloseKey(key);
    };
    const auto has = [](const CString& path, const char* name)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        const bool found = RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
        RegCloseKey(key);
        return found;
    };
    const char* cached[] = {"BASEMinimumV7R1Server710BuildNumber",
                            "PEXMinimumV7R6Server760BuildReason",
                            "Perf740GroupLevel",
                            "ZGHIPER730PTFs",
                            "BA710PTFs",
                            "DebugLog",
                            "StartupDebugLogging"};
    for (const char* name : cached)
        write(root, name);
    write(root, "ExePath");
    write(root + "\\DataViewer\\SYSA", "User ID");
    write(root + "\\folders", "Folder1");
    CVantrelPreferences::SetInt("MinPaneHeight", 300, TRUE);

    EXPECT_TRUE(m_window->ResetSettings());
    for (const char* name : cached)
        EXPECT_FALSE(has(root, name)) << name;
    EXPECT_TRUE(has(root, "ExePath")) << "values outside the list stay";
    HKEY key = nullptr;
    for (const char* subkey : {"\\DataViewer", "\\folders", "\\General Settings"})
        EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, (root + subkey).GetString(), 0, KEY_READ, &key), ERROR_SUCCESS)
            << subkey;

    const std::vector<CString> names = GetResetSettingsValueNames();
    EXPECT_EQ(names.size(), 6u * (6 + 2 + 12) + 3);
}

TEST_F(AppWndPanesTest, DeletingARegistryValueWithoutANameLeavesTheKeyWhole)
{
    const CString path = CString(g_strRegistryRoot) + "\\DeletionTest";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, "One", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
    RegSetValueExA(key, "Two", 0, REG_SZ, reinterpret_cast<const BYTE*>("y"), 2);
    RegCloseKey(key);
    const auto count = [&]
    {
        HKEY opened = nullptr;
        DWORD values = 0;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
            return -1;
        RegQueryInfoKeyA(opened, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                         nullptr, nullptr);
        RegCloseKey(opened);
        return static_cast<int>(values);
    };
    EXPECT_FALSE(DeleteRegistryValue(HKEY_CURRENT_USER, path, ""));
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(DeleteRegistryValue(HKEY_CURRENT_USER, path, "One"));
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(DeleteRegistryValue(HKEY_CURRENT_USER, path, "One")) << "already gone";
    EXPECT_TRUE(DeleteRegistryValue(HKEY_CURRENT_USER, path + "\\Missing", "Two"));
    EXPECT_EQ(count(), 1);
}

TEST_F(AppWndPanesTest, APaneThatCannotBeMadeIsAbsentAndItsShowCommandEndsSilently)
{
    RegisterDockingPaneClass("CVantrelGRAPHSPane", [](const DockingPaneRequest&) -> CVantrelPane* { return nullptr; });
    CVantrelPreferences::SetInt("GraphsPane", 1, TRUE);
    Open();
    EXPECT_EQ(m_window->m_GraphsPane.Get(), nullptr);
    EXPECT_NE(m_window->m_TablesPane.Get(), nullptr) << "the others are made";
    m_window->ShowGraphsPane();
    EXPECT_EQ(m_window->m_GraphsPane.Get(), nullptr);
    EXPECT_TRUE(m_window->GetMessageBarTexts().empty() || m_window->GetMessageBarTexts().back().Find("Graphs") < 0);

    // Without a filter pane no pane is made at all.
    m_window.reset();
    m_vecMade.clear();
    RegisterDockingPaneClass("CVantrelLibFilterPane", nullptr);
    Open();
    EXPECT_TRUE(m_vecMade.empty());
    EXPECT_EQ(m_window->GetFilterPane(), nullptr);
    EXPECT_EQ(m_window->GetPaneContainer(), nullptr);
}

TEST_F(AppWndPanesTest, TheConnectionListsPaneRequestsReachTheOpeners)
{
    Open();
    ASSERT_EQ(&GetConnectionListHost(), static_cast<IConnectionListHost*>(m_window.get()));
    SystemPaneRequest request;
    request.m_kind = SystemPaneKind::ActiveJobs;
    request.m_strSystem = "SYSA";
    request.m_strFilter = "QZKMVKSUM";
    request.m_strStatus = "*ACTIVE";
    ASSERT_TRUE(GetConnectionListHost().OpenSystemPane(request));
    PanesTestPane* jobs = Pane(m_window->m_activeJobsPane);
    ASSERT_NE(jobs, nullptr);
    EXPECT_EQ(jobs->Field(SystemPaneField::JobName), "QZKMVKSUM");
    EXPECT_EQ(jobs->Field(SystemPaneField::JobStatus), "*ACTIVE");
    EXPECT_EQ(jobs->m_vecCalls.back(), "search SYSA");
    EXPECT_TRUE(GetConnectionListHost().IsSystemPaneVisible(SystemPaneKind::ActiveJobs));

    request = SystemPaneRequest();
    request.m_kind = SystemPaneKind::Objects;
    request.m_strSystem = "SYSA";
    request.m_strLibrary = "QZKMGUI";
    request.m_strObject = "*ALL";
    request.m_strType = "*PGM";
    request.m_strExtra = "AND OBJOWNER <> 'QSECOFR' ";
    ASSERT_TRUE(GetConnectionListHost().OpenSystemPane(request));
    EXPECT_EQ(Pane(m_window->m_ObjectsPane)->Field(SystemPaneField::Sort), "OBJCREATED DESC");

    // The connection status view asks for a listed job's pane through its own host.
    ASSERT_TRUE(GetConnectionStatusHost().WorkWithJobs("QZDASOINIT", "QUSER", "000123", "*ALL", "SYSB", TRUE));
    EXPECT_EQ(jobs->Field(SystemPaneField::JobNumber), "000123");
    EXPECT_EQ(jobs->m_mapChoices[SystemPaneChoice::ListKind], 1);
    EXPECT_EQ(jobs->m_vecCalls.back(), "search SYSB");
}

TEST_F(AppWndPanesTest, ARelayoutMarksEveryPaneButTheActiveJobsPaneForAFullLayout)
{
    CVantrelPreferences::SetInt("WRKACTJOBPane", 1, TRUE);
    Open();
    std::vector<CVantrelPane*> panes;
    for (CMainFrame::CFramePanePair* pair :
         {&m_window->m_LibFilterPane, &m_window->m_TablesPane, &m_window->m_findPane, &m_window->m_activeJobsPane})
    {
        ASSERT_NE(pair->Get(), nullptr);
        pair->Get()->m_bFirstLayoutPending = FALSE;
        panes.push_back(pair->Get());
    }
    m_window->RelayoutPanes();
    EXPECT_TRUE(panes[0]->m_bFirstLayoutPending);
    EXPECT_TRUE(panes[1]->m_bFirstLayoutPending);
    EXPECT_TRUE(panes[2]->m_bFirstLayoutPending);
    EXPECT_FALSE(panes[3]->m_bFirstLayoutPending);
}
