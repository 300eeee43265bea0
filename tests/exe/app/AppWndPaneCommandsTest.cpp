// The View menu's pane commands, work-with shortcuts and the user's locks command, and
// bookmark links of the pane types, on a real main window whose panes are registered
// doubles: the commands arrive as WM_COMMAND, the check marks come from the menu's
// update pass, the links are parsed as the program parses them.
#include "AppWndPanesFixture.h"

#include "AppCommandIds.h"
#include "CMenu.h"
#include "ComponentTypes.h"
#include "VantrelCmdLineInfo.h"
#include "VantrelPreferences.h"
#include "WorkWithShortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace
{
using PanePair = CMainFrame::CFramePanePair CVantrelAppWnd::*;
using Fields = std::vector<std::pair<SystemPaneField, CString>>;

class AppWndPaneCommandsTest : public AppWndPanesTest
{
protected:
    void Command(UINT id) { m_window->SendMessage(WM_COMMAND, id, 0); }
    // The item's state after the menu's update pass, as before the menu shows.
    UINT MenuState(UINT id)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, id, "Item");
        menu.UpdateCommandUI(m_window.get(), TRUE);
        return menu.GetMenuState(id, MF_BYCOMMAND);
    }
    PanesTestPane* PaneOf(PanePair pair) const { return Pane((*m_window).*pair); }
    void OpenLink(const char* link)
    {
        CVantrelCmdLineInfo info;
        info.ParseParam(link, FALSE, TRUE);
        ASSERT_FALSE(info.m_arrViewInfo.empty()) << link;
        m_window->OpenViewInfoRecords(info.m_arrViewInfo);
    }
    static void ExpectFields(const PanesTestPane& pane, const Fields& fields)
    {
        for (const auto& [field, text] : fields)
            EXPECT_EQ(pane.Field(field), text) << static_cast<int>(field);
    }
};
} // namespace

TEST_F(AppWndPaneCommandsTest, EachPaneCommandShowsItsPaneAndChecksItsItem)
{
    Open();
    const std::pair<UINT, PanePair> commands[] = {
        {ID_VIEW_FILTERS, &CVantrelAppWnd::m_LibFilterPane},
        {ID_VIEW_GRAPHS, &CVantrelAppWnd::m_GraphsPane},
        {ID_VIEW_IFS, &CVantrelAppWnd::m_LinksPane},
        {ID_VIEW_INDEXES, &CVantrelAppWnd::m_IndexesPane},
        {ID_VIEW_LOCKS, &CVantrelAppWnd::m_ObjectLocksPane},
        {ID_VIEW_OBJECTS, &CVantrelAppWnd::m_ObjectsPane},
        {ID_VIEW_OUTPUT_QUEUES, &CVantrelAppWnd::m_OutputQueuesPane},
        {ID_VIEW_SPOOL_FILES, &CVantrelAppWnd::m_SpooledFilesPane},
        {ID_VIEW_TABLES, &CVantrelAppWnd::m_TablesPane},
        {ID_VIEW_USERS, &CVantrelAppWnd::m_UsersPane},
    };
    for (const auto& [id, pair] : commands)
    {
        SCOPED_TRACE(id);
        CVantrelPane* before = ((*m_window).*pair).Get();
        EXPECT_EQ((MenuState(id) & MF_CHECKED) != 0, before != nullptr);
        if (before)
        {
            m_window->ShowPane(before, FALSE, FALSE, FALSE);
            ASSERT_FALSE(before->IsPaneShown());
        }
        const int syncs = Pane(m_window->m_LibFilterPane)->m_nSyncs;
        Command(id);
        CVantrelPane* pane = ((*m_window).*pair).Get();
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(before == nullptr || before == pane) << "an existing pane is not made again";
        EXPECT_TRUE(pane->IsPaneShown());
        EXPECT_TRUE(MenuState(id) & MF_CHECKED);
        EXPECT_EQ(Pane(m_window->m_LibFilterPane)->m_nSyncs, syncs + (id == ID_VIEW_FILTERS ? 1 : 0))
            << "only the filter pane follows the explorer before it shows";
    }
    EXPECT_EQ(m_vecMade.size(), 11u) << "the default six and the five made on demand";
    for (const char* key : {"GraphsPane", "WRKOBJLCKPane", "WRKOUTQPane", "WRKSPLFPane", "WRKUSRPRFPane"})
        EXPECT_EQ(CVantrelPreferences::GetInt(key, -1), 0) << key;
}

TEST_F(AppWndPaneCommandsTest, APaneCommandWhosePaneCannotBeMadeLeavesItsItemUnchecked)
{
    RegisterDockingPaneClass("CVantrelWRKUSRPRFPane",
                             [](const DockingPaneRequest&) -> CVantrelPane* { return nullptr; });
    Open();
    m_window->ClearMessageBarTexts();
    Command(ID_VIEW_USERS);
    EXPECT_EQ(m_window->m_UsersPane.Get(), nullptr);
    EXPECT_FALSE(MenuState(ID_VIEW_USERS) & MF_CHECKED);
    EXPECT_TRUE(m_window->GetMessageBarTexts().empty());
}

// After the system list changed, every pane made so far reloads its systems.
TEST_F(AppWndPaneCommandsTest, RefreshSystemPanesHasEveryMadePaneReloadItsSystems)
{
    Open();
    Command(ID_VIEW_LOCKS);
    ASSERT_NE(PaneOf(&CVantrelAppWnd::m_ObjectLocksPane), nullptr);
    IConnectionListHost& host = *m_window;
    host.RefreshSystemPanes();
    for (const PanePair pair : {&CVantrelAppWnd::m_ObjectLocksPane, &CVantrelAppWnd::m_IndexesPane})
    {
        PanesTestPane* pane = PaneOf(pair);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(std::count(pane->m_vecCalls.begin(), pane->m_vecCalls.end(), CString("reload systems")), 1);
    }
}

// A work-with opener whose pane this build cannot make says so instead of doing nothing.
TEST_F(AppWndPaneCommandsTest, AWorkWithOpenerWhosePaneCannotBeMadeSaysSo)
{
    RegisterDockingPaneClass("CVantrelWRKACTJOBPane",
                             [](const DockingPaneRequest&) -> CVantrelPane* { return nullptr; });
    Open();
    m_window->ClearMessageBarTexts();
    EXPECT_FALSE(m_window->WorkWithJobs("QZDASOINIT", "QUSER", "123456", "*ACTIVE", "SYS1", TRUE));
    EXPECT_TRUE(Shown("The Active jobs pane is not available in this build"));
}

TEST_F(AppWndPaneCommandsTest, EveryWorkWithShortcutFillsItsPaneWithItsValues)
{
    Open();
    m_window->SetSystemName("SYS1");
    struct Case
    {
        UINT id;
        PanePair pane;
        Fields fields;
        const char* searchedOn; // null: shown without a search
    };
    using F = SystemPaneField;
    const auto objects =
        [](const char* library, const char* object, const char* type, const char* sort, const char* condition)
    {
        return Fields{{F::Library, library},
                      {F::Object, object},
                      {F::Type, type},
                      {F::Sort, sort},
                      {F::ExtraCondition, condition}};
    };
    const auto libraryLocks = [](const char* library) {
        return Fields{{F::Library, "QSYS"}, {F::Object, library}, {F::Type, "*LIB"}};
    };
    const auto tables = [](const char* library, const char* table) {
        return Fields{{F::Library, library}, {F::Table, table}};
    };
    const PanePair kObjects = &CVantrelAppWnd::m_ObjectsPane;
    const PanePair kLocks = &CVantrelAppWnd::m_ObjectLocksPane;
    const PanePair kTables = &CVantrelAppWnd::m_TablesPane;
    const Case cases[] = {
        {37903, kObjects, objects("QGPL", "*ALL", "*ALL", "OBJNAME", ""), nullptr},
        {37076, kObjects, objects("QZKMGUI", "*ALL", "*ALL", "OBJNAME", ""), nullptr},
        {37438, kObjects, objects("QZKMGUI", "*ALL", "*PGM", "OBJCREATED DESC", "AND OBJOWNER <> 'QSECOFR' "), nullptr},
        {37439, kObjects, objects("QSYS", "QZKMINST*", "*LIB", "OBJCREATED DESC", ""), nullptr},
        {37078, kObjects, objects("QZKMGV", "*ALL", "*ALL", "OBJNAME", ""), nullptr},
        {37596, kObjects, objects("QZKMTMP", "*ALL", "*ALL", "OBJNAME", ""), nullptr},
        {37079, kObjects, objects("ROVADEZ", "*ALL", "*ALL", "OBJNAME", ""), nullptr},
        {37077, kObjects, objects("QZGTOOLS", "*ALL", "*ALL", "OBJNAME", ""), nullptr},
        {37902, kObjects, objects("QUSRSYS", "*ALL", "*ALL", "OBJNAME", ""), nullptr},
        {37070, kLocks, libraryLocks("QZKMGUI"), nullptr},
        {37072, kLocks, libraryLocks("QZKMGV"), nullptr},
        {37071, kLocks, libraryLocks("ROVADEZ"), nullptr},
        {37073, kLocks, libraryLocks("QZGTOOLS"), nullptr},
        {37140,
         kLocks,
         {{F::Library, "QUSRSYS"}, {F::Object, "QAZKMCOLS"}, {F::Type, "*FILE"}, {F::Member, ""}},
         "SYS1"},
        {37150, kTables, tables("QSYS", "QAPM*"), nullptr},
        {37151, kTables, tables("QSYS", "QAPYQX*"), nullptr},
        {37148, kTables, tables("QSYS", "QAPYVK*"), nullptr},
        {37149, kTables, tables("QSYS", "QAYPE*"), nullptr},
        {37143, kTables, tables("QZKMGUI", ""), nullptr},
        {37144, kTables, tables("QZKMGV", ""), nullptr},
        {37146, kTables, tables("ROVADEZ", ""), nullptr},
        {37145, kTables, tables("QZGTOOLS", ""), nullptr},
        // The jobs pane takes the main window's system when the shortcut gives none.
        {37157, &CVantrelAppWnd::m_activeJobsPane, {{F::JobName, "QZKMVKSUM"}, {F::JobStatus, "*ALL"}}, "SYS1"},
        {37158, &CVantrelAppWnd::m_activeJobsPane, {{F::JobName, "QZKMVKSUM"}, {F::JobStatus, "*ACTIVE"}}, "SYS1"},
    };
    ASSERT_EQ(std::size(cases), GetWorkWithShortcuts().size());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        PanesTestPane* before = PaneOf(c.pane);
        const int searches = before ? before->Searches() : 0;
        const CString system = before ? before->m_strSystem : CString();
        Command(c.id);
        PanesTestPane* pane = PaneOf(c.pane);
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(pane->IsPaneShown());
        ExpectFields(*pane, c.fields);
        EXPECT_EQ(pane->Searches(), searches + (c.searchedOn ? 1 : 0));
        if (c.searchedOn)
        {
            EXPECT_EQ(pane->m_vecCalls.back(), CString("search ") + c.searchedOn);
        }
        else if (before)
        {
            EXPECT_EQ(pane->m_strSystem, system) << "the pane keeps its own system";
        }
    }
}

TEST_F(AppWndPaneCommandsTest, TheUsersLocksCommandOpensTheLocksPaneOnTheCurrentUser)
{
    Open();
    ASSERT_EQ(m_window->m_ObjectLocksPane.Get(), nullptr);
    m_window->SetSystemName(CString());

    // No current user or system: library and type only, no search.
    Command(ID_EDIT_WORK_WITH_USRPRF_LOCKS);
    PanesTestPane* locks = Pane(m_window->m_ObjectLocksPane);
    ASSERT_NE(locks, nullptr);
    EXPECT_TRUE(locks->IsPaneShown());
    ExpectFields(*locks, {{SystemPaneField::Library, "*LIBL"},
                          {SystemPaneField::Object, "<unset>"},
                          {SystemPaneField::Type, "*USRPRF"}});
    EXPECT_EQ(locks->m_mapChoices[SystemPaneChoice::LocksByObject], 1);
    EXPECT_GE(locks->m_nUpdates, 1);
    EXPECT_EQ(locks->Searches(), 0);
    EXPECT_EQ(CVantrelPreferences::GetInt("WRKOBJLCKPane", -1), 0);

    // A system without a user: the pane takes the system but does not search.
    m_window->SetSystemName("SYS2");
    Command(ID_EDIT_WORK_WITH_USRPRF_LOCKS);
    EXPECT_EQ(locks->m_strSystem, "SYS2");
    EXPECT_EQ(locks->Searches(), 0);

    m_window->m_strCurrentUser = "VANUSER";
    Command(ID_EDIT_WORK_WITH_USRPRF_LOCKS);
    EXPECT_EQ(locks->Field(SystemPaneField::Object), "VANUSER");
    EXPECT_EQ(locks->m_vecCalls.back(), "search SYS2");
    EXPECT_EQ(locks->Searches(), 1);
    EXPECT_EQ(Pane(m_window->m_ObjectLocksPane), locks) << "the one pane again";

    // A busy window refuses it.
    m_window->SetBusy(TRUE, FALSE);
    Command(ID_EDIT_WORK_WITH_USRPRF_LOCKS);
    m_window->SetBusy(FALSE, FALSE);
    EXPECT_EQ(locks->Searches(), 1);
    ASSERT_FALSE(m_window->GetMessageBarTexts().empty());
    EXPECT_EQ(m_window->GetMessageBarTexts().back(),
              "Interface already in use.CVantrelAppWnd::OnEditWorkWithUserPrfLocks");
}

TEST_F(AppWndPaneCommandsTest, TheUsersLocksCommandWithoutALocksPaneDoesNothing)
{
    RegisterDockingPaneClass("CVantrelWRKOBJLCKPane",
                             [](const DockingPaneRequest&) -> CVantrelPane* { return nullptr; });
    Open();
    m_window->SetSystemName("SYS2");
    m_window->m_strCurrentUser = "VANUSER";
    m_window->ClearMessageBarTexts();
    Command(ID_EDIT_WORK_WITH_USRPRF_LOCKS);
    EXPECT_EQ(m_window->m_ObjectLocksPane.Get(), nullptr);
    EXPECT_TRUE(m_window->GetMessageBarTexts().empty());
    EXPECT_EQ(CVantrelPreferences::GetInt("WRKOBJLCKPane", -1), 0);
}

TEST_F(AppWndPaneCommandsTest, LinksOfThePaneTypesFillTheirPanesAndSearch)
{
    Open();
    using F = SystemPaneField;
    struct Case
    {
        const char* link;
        PanePair pane;
        Fields fields;
    };
    const Case cases[] = {
        {"vantrel:///viewinfo1[type=CVantrelWRKOUTQPane,sys=S1,outq=PRT01,lib=QUSRSYS]",
         &CVantrelAppWnd::m_OutputQueuesPane,
         {{F::OutputQueue, "PRT01"}, {F::Library, "QUSRSYS"}, {F::User, "<unset>"}}},
        {"vantrel:///viewinfo1[type=CVantrelWRKSPLFPane,sys=S1,outq=PRT01,lib=QUSRSYS,user=QUSER,userdata=DAILY,"
         "splf=QPJOBLOG,job=QZDASOINIT,jobuser=QUSER,jobnbr=123456]",
         &CVantrelAppWnd::m_SpooledFilesPane,
         {{F::OutputQueue, "PRT01"},
          {F::Library, "QUSRSYS"},
          {F::User, "QUSER"},
          {F::UserData, "DAILY"},
          {F::SpooledFile, "QPJOBLOG"},
          {F::JobName, "QZDASOINIT"},
          {F::JobUser, "QUSER"},
          {F::JobNumber, "123456"}}},
        {"vantrel:///viewinfo1[type=CVantrelTABLESPane,sys=S1,lib=QSYS,file=QAPM*]",
         &CVantrelAppWnd::m_TablesPane,
         {{F::Library, "QSYS"}, {F::Table, "QAPM*"}}},
        {"vantrel:///viewinfo1[type=CVantrelWRKLNKPane,sys=S1,obj=/home/vantrel]",
         &CVantrelAppWnd::m_LinksPane,
         {{F::Path, "/home/vantrel"}}},
        {"vantrel:///viewinfo1[type=CVantrelWRKACTJOBPane,sys=S1,job=QZDASOINIT,jobuser=QUSER,jobnbr=000123,"
         "status=*ACTIVE]",
         &CVantrelAppWnd::m_activeJobsPane,
         {{F::JobName, "QZDASOINIT"}, {F::JobUser, "QUSER"}, {F::JobNumber, "000123"}, {F::JobStatus, "*ACTIVE"}}},
        {"vantrel:///viewinfo1[type=CVantrelWRKOBJ2Pane,sys=S1,lib=QGPL,obj=QCLSRC,objtype=*FILE]",
         &CVantrelAppWnd::m_ObjectsPane,
         {{F::Library, "QGPL"}, {F::Object, "QCLSRC"}, {F::Type, "*FILE"}}},
        {"vantrel:///viewinfo1[type=CVantrelWRKOBJLCKPane,sys=S1,lib=QUSRSYS,obj=QAZKMCOLS,objtype=*FILE,mbr=M1]",
         &CVantrelAppWnd::m_ObjectLocksPane,
         {{F::Library, "QUSRSYS"}, {F::Object, "QAZKMCOLS"}, {F::Type, "*FILE"}, {F::Member, "M1"}}},
        {"vantrel:///viewinfo1[type=CVantrelWRKUSRPRFPane,sys=S1,user=QSECOFR]",
         &CVantrelAppWnd::m_UsersPane,
         {{F::User, "QSECOFR"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.link);
        m_window->ClearMessageBarTexts();
        PanesTestPane* before = PaneOf(c.pane);
        const int searches = before ? before->Searches() : 0;
        OpenLink(c.link);
        PanesTestPane* pane = PaneOf(c.pane);
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(pane->IsPaneShown());
        ExpectFields(*pane, c.fields);
        EXPECT_EQ(pane->m_strSystem, "S1");
        EXPECT_EQ(pane->Searches(), searches + 1);
        EXPECT_EQ(pane->m_vecCalls.back(), "search S1");
        EXPECT_TRUE(m_window->GetMessageBarTexts().empty());
    }
}

TEST_F(AppWndPaneCommandsTest, AFilterLinkSelectsTheComponentAndApplies)
{
    Open();
    PanesTestPane* filter = Pane(m_window->m_LibFilterPane);
    ASSERT_NE(filter, nullptr);
    m_window->ShowPane(filter, FALSE, FALSE, FALSE);
    OpenLink("vantrel:///viewinfo1[type=CVantrelLibFilterPane,sys=S1,comp=GV,lib=PERFLIB]");
    EXPECT_EQ(filter->m_strComponent, GetComponentName(GetComponentType("GV")));
    EXPECT_EQ(filter->m_strSystem, "S1");
    EXPECT_EQ(filter->m_nApplies, 1);
    EXPECT_TRUE(filter->IsPaneShown());
    EXPECT_TRUE(m_window->GetMessageBarTexts().empty());

    // A folder link of another component; the pane refuses its values: the link failed.
    filter->m_bApplies = FALSE;
    OpenLink("vantrel:///viewinfo1[type=CFolderLib,sys=S2,comp=VK]");
    EXPECT_EQ(filter->m_strComponent, GetComponentName(GetComponentType("VK")));
    EXPECT_EQ(filter->m_nApplies, 2);
    ASSERT_FALSE(m_window->GetMessageBarTexts().empty());
    EXPECT_EQ(m_window->GetMessageBarTexts().back(), "Bookmark failed to open");
}

TEST_F(AppWndPaneCommandsTest, LinkValuesThatAreNoNamesReachNoPane)
{
    Open();
    const char* links[] = {
        "vantrel:///viewinfo1[type=CVantrelWRKOUTQPane,sys=S1,outq=PRT01,lib=QGPL' OR '1'='1]",
        "vantrel:///viewinfo1[type=CVantrelWRKSPLFPane,sys=S1,outq=PRT01,user=QUSER;DLTLIB]",
        "vantrel:///viewinfo1[type=CVantrelWRKSPLFPane,sys=S1,job=QZDASOINIT,jobnbr=12345X]",
        "vantrel:///viewinfo1[type=CVantrelWRKOBJ2Pane,sys=S1,lib=QGPL,obj=A) OR (1=1,objtype=*FILE]",
        "vantrel:///viewinfo1[type=CVantrelWRKUSRPRFPane,sys=S1,user=QSECOFR' OR 'A'='A]",
    };
    for (const char* link : links)
    {
        SCOPED_TRACE(link);
        m_window->ClearMessageBarTexts();
        OpenLink(link);
        for (PanePair pair : {&CVantrelAppWnd::m_OutputQueuesPane, &CVantrelAppWnd::m_SpooledFilesPane,
                              &CVantrelAppWnd::m_ObjectsPane, &CVantrelAppWnd::m_UsersPane})
            if (PanesTestPane* pane = PaneOf(pair))
            {
                EXPECT_EQ(pane->Searches(), 0);
                EXPECT_EQ(pane->Field(SystemPaneField::Library), "<unset>");
                EXPECT_EQ(pane->Field(SystemPaneField::User), "<unset>");
                EXPECT_EQ(pane->Field(SystemPaneField::JobNumber), "<unset>");
            }
        ASSERT_FALSE(m_window->GetMessageBarTexts().empty());
        EXPECT_EQ(m_window->GetMessageBarTexts().back(), "Bookmark failed to open");
    }
}
