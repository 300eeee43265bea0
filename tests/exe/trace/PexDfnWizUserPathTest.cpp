// The trace definition wizard on the real main window and the demo host, by real events:
// the definitions folder's menu in the Gavrex tree opens the wizard, the pages are filled
// by clicks and keys, a refused interval keeps the page, Finish stores the definition on
// the host and the definitions list shows it; a profile without the authority gets no wizard.
// From the list, a monitor row opens the wizard over its definition and the Definitions row
// reloads the supplied trace definitions on the host.
#include "FolderMonitor.h"
#include "FolderPexDefinitions.h"
#include "HostApi.h"
#include "PexDfnWizSteps.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"

#include <algorithm>

using PexDfnWizUserPathTest = PexDfnWizTest;

TEST_F(PexDfnWizUserPathTest, TheDefinitionsMenuOpensTheWizardWhoseFinishStoresATraceDefinitionTheListShows)
{
    Run("QSYS/RMVPEXDFN DFN(WIZTRACE)");
    ASSERT_TRUE(OpenDefinitionsFolder());
    PopupItemStates states;
    ChooseFromNextPopup(ID_PEX_ADD_DEFINITION, &states);
    RightClickTreeItem({"Gavrex", "Definitions"});
    CPexDfnWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizard()) != nullptr; }, 30000))
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(states.enabled[ID_PEX_ADD_DEFINITION]);
    CPexDfnData* data = sheet->GetDefinitionData();

    CPexDfnWizWelcome* welcome = Showing<CPexDfnWizWelcome>(*sheet);
    ASSERT_NE(welcome, nullptr);
    EXPECT_GE(welcome->m_strWelcome.Find("create a new PEX definition on your system."), 0);
    Click(sheet->GetButton(ID_WIZNEXT));

    CPexDfnWizType* type = Showing<CPexDfnWizType>(*sheet);
    ASSERT_NE(type, nullptr);
    Click(type->GetDlgItem(PexDfnWizIds::kTypeTrace));
    CString description;
    type->GetDlgItemText(PexDfnWizIds::kTypeDescription, description);
    EXPECT_EQ(description, "Detailed trace information is collected.  This is the most detailed type of performance "
                           "data collection available.");
    Click(sheet->GetButton(ID_WIZNEXT));

    // An interval below the least is refused on the page; the least itself passes.
    CPexDfnWizTraceOptions* options = Showing<CPexDfnWizTraceOptions>(*sheet);
    ASSERT_NE(options, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(data->m_strType, "TRACE");
    Type(options->GetDlgItem(PexDfnWizIds::kName), "wiztrace");
    Type(options->GetDlgItem(PexDfnWizIds::kTraceText), "Night's trace by the wizard");
    Click(options->GetDlgItem(PexDfnWizIds::kTrcBasic));
    Type(options->GetDlgItem(PexDfnWizIds::kTraceInterval), "0.09");
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_EQ(sheet->GetActivePage(), options);
    EXPECT_EQ(MessageLine(*options),
              "Provide a valid CPU interval sample.  .1 - 10000 ms.  <= 200 ms is highly recommended.");
    Type(options->GetDlgItem(PexDfnWizIds::kTraceInterval), "0.1");
    Click(sheet->GetButton(ID_WIZNEXT));

    CPexDfnWizJobTaskOptions* jobs = Showing<CPexDfnWizJobTaskOptions>(*sheet);
    ASSERT_NE(jobs, nullptr) << MessageLine(*options).GetString();
    EXPECT_EQ(data->m_strName, "WIZTRACE");
    EXPECT_EQ(data->m_strTrcType, "*CALLRTN *BASIC ");
    auto* jobCombo = dynamic_cast<CComboBox*>(jobs->GetDlgItem(PexDfnWizIds::kJobOption));
    ASSERT_NE(jobCombo, nullptr);
    EXPECT_EQ(jobCombo->GetCurSel(), 0) << "a trace definition starts with all jobs";
    Click(sheet->GetButton(ID_WIZNEXT));

    CPexDfnWizFinish* finish = Showing<CPexDfnWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*jobs).GetString();
    EXPECT_EQ(finish->m_strSummary, data->GetSummary());
    const CString command = data->GetAddCommand();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();

    // The host stores what the wizard built, and the definitions list shows it.
    CPexDfnData stored(nullptr, CString());
    ASSERT_TRUE(stored.ReadDefinition(kSystem, "WIZTRACE"));
    // The host keeps the trace types without the blank the page puts after the last.
    const auto tight = [](CString text)
    {
        text.Replace(" )", ")");
        return text;
    };
    EXPECT_EQ(tight(stored.GetAddCommand()), tight(command));
    EXPECT_EQ(stored.m_strInterval.Trim(), "0.1");
    EXPECT_EQ(CString(stored.m_strText).Trim(), "Night's trace by the wizard") << "the apostrophe is kept";
    Open({"Gavrex", "Definitions"}, false);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* definition = dynamic_cast<CFolderPexDfn*>(folder);
                    definition && definition->m_strDefinitionName == "WIZTRACE")
                    return true;
            return false;
        },
        60000))
        << Logged().right(3000).toStdString();
}

// A stored definition's "Change..." in the definitions list opens the wizard over that
// definition: its name and type come from the host's member.
TEST_F(PexDfnWizUserPathTest, AStoredDefinitionsChangeOpensTheWizardOverIt)
{
    ASSERT_TRUE(OpenDefinitionsFolder());
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* definition = dynamic_cast<CFolderPexDfn*>(shown[i]);
                    definition && definition->m_strDefinitionName == "PGMSTATS")
                    row = static_cast<int>(i);
            return row >= 0;
        },
        60000));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromNextPopup(ID_PEX_CHANGE_DEFINITION, &states);
    RightClickRow(row);
    CPexDfnWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizard()) != nullptr; }, 30000))
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(states.enabled[ID_PEX_CHANGE_DEFINITION]);
    EXPECT_EQ(sheet->GetDefinitionData()->m_strName, "PGMSTATS");
    sheet->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 10000));
}

// "Definition properties..." on the trace monitor GVMON by a real right click in the tree
// opens the definition wizard over the monitor's definition.
TEST_F(PexDfnWizUserPathTest, AMonitorsDefinitionPropertiesOpenTheWizardOverItsDefinition)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "Monitors"}) != nullptr; }, 30000));
    Open({"Gavrex", "Monitors"});
    const QString monitor = ChildNamed({"Gavrex", "Monitors"}, "GVMON");
    ASSERT_FALSE(monitor.isEmpty());
    constexpr UINT kDefinitionProperties = 37588;
    PopupItemStates states;
    ChooseFromPopupWhenShown(kDefinitionProperties, &states);
    RightClickTreeItem({"Gavrex", "Monitors", monitor});
    CPexDfnWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizard()) != nullptr; }, 30000))
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(states.enabled[kDefinitionProperties]);
    EXPECT_EQ(sheet->GetDefinitionData()->m_strName, "GVDFT");
    sheet->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 10000));
}

// The same "Definition properties..." on GVMON's row in the list, chosen by a right click
// on the row, opens the wizard over the monitor's definition from the list.
TEST_F(PexDfnWizUserPathTest, AMonitorRowsDefinitionPropertiesInTheListOpenTheWizardOverItsDefinition)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "Monitors"}) != nullptr; }, 30000));
    Open({"Gavrex", "Monitors"}, false);
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* monitor = dynamic_cast<CFolderMonitor*>(shown[i]);
                    monitor && monitor->GetRecord().m_strMonitor == "GVMON")
                    row = static_cast<int>(i);
            return row >= 0;
        },
        60000));
    constexpr UINT kDefinitionProperties = 37588;
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kDefinitionProperties, &states);
    RightClickRow(row);
    CPexDfnWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizard()) != nullptr; }, 30000))
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(states.enabled[kDefinitionProperties]);
    EXPECT_EQ(sheet->GetDefinitionData()->m_strName, "GVDFT");
    EXPECT_EQ(m_list->m_strDefinitionName, "GVDFT");
    sheet->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 10000));
}

// "Reload KVD-supplied definitions" on the Definitions row of the Gavrex list, chosen by a
// right click, makes the host's routine and calls it: the supplied trace definitions, removed
// first, are members of QUSRSYS/QAPEXDFN again and the definitions list shows them. The
// tree's Definitions item reloads one removed again.
TEST_F(PexDfnWizUserPathTest, ReloadFromTheDefinitionsRowInTheListPutsTheSuppliedTraceDefinitionsOnTheHost)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Run("QSYS/RMVPEXDFN DFN(KVDPGMSTAT)");
    Run("QSYS/RMVPEXDFN DFN(KVDTSKSWT)");
    const auto stored = []
    {
        int found = 0;
        for (const char* name : {"KVDPGMSTAT", "KVDTSKSWT"})
        {
            CPexDfnData definition(nullptr, CString());
            found += definition.ReadDefinition(kSystem, name) ? 1 : 0;
        }
        return found;
    };
    ASSERT_EQ(stored(), 0);
    Open({"Gavrex"});
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (dynamic_cast<CFolderPexDefinitions*>(shown[i]))
                    row = static_cast<int>(i);
            return row >= 0;
        },
        30000));
    constexpr UINT kReloadSupplied = 33272;
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kReloadSupplied, &states);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return stored() == 2; }, 60000)) << Logged().right(3000).toStdString();
    EXPECT_TRUE(states.enabled[kReloadSupplied]);
    CPexDfnData statistics(nullptr, CString());
    ASSERT_TRUE(statistics.ReadDefinition(kSystem, "KVDPGMSTAT"));
    EXPECT_EQ(statistics.m_strType, "*STATS");

    // The tree's Definitions item offers the same reload.
    Run("QSYS/RMVPEXDFN DFN(KVDTSKSWT)");
    ASSERT_EQ(stored(), 1);
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "Definitions"}) != nullptr; }, 30000));
    PopupItemStates treeStates;
    ChooseFromNextPopup(kReloadSupplied, &treeStates);
    RightClickTreeItem({"Gavrex", "Definitions"});
    ASSERT_TRUE(PumpUntil([&] { return stored() == 2; }, 60000)) << Logged().right(3000).toStdString();
    EXPECT_TRUE(treeStates.enabled[kReloadSupplied]);
    Open({"Gavrex", "Definitions"}, false);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* definition = dynamic_cast<CFolderPexDfn*>(folder);
                    definition && definition->m_strDefinitionName == "KVDTSKSWT")
                    return true;
            return false;
        },
        60000));
}

// Signed on as the demo's TRCNOAUT, whom the host keeps from ADDPEXDFN, the Definitions
// menu shows the authority text and opens no wizard: the command's answer is "N" and the
// file is not asked. With the authority check itself revoked from the profile while it is
// signed on, the failed call lets the command check pass and the file check, asked next,
// fails with it.
TEST_F(PexDfnWizUserPathTest, AProfileWithoutTheAuthorityGetsTheAuthorityTextAndNoWizard)
{
    ASSERT_TRUE(OpenDefinitionsFolder());
    // The administrator's grants, run as the suite's user.
    const auto grant = [&](const char* command)
    { return Execute(CVantrelDBConnectionMap::BuildQcmdexcCall(command, "/", TRUE)); };
    PumpUntil([] { return CVantrelRPCMgr::GetRunningConnects() == 0; });
    CVantrelRPCMgr::DisconnectAll(kSystem, TRUE);
    CVantrelPreferences::SetConnectionString(kSystem, "User ID", "TRCNOAUT", FALSE);
    m_window->StoreSignon(kSystem, "TRCNOAUT", CString(s_host->Password()));
    ASSERT_TRUE(m_window->CheckConnection(kSystem));

    struct Case
    {
        const char* revoke; // run while the profile is signed on
        int checks;         // the authority checks the host was asked for
        const char* shown;  // what the failed check says first
    };
    const Case cases[] = {
        {nullptr, 1, nullptr},
        {"QSYS/GRTOBJAUT OBJ(QSYS/QSYCUSRA) OBJTYPE(*PGM) USER(TRCNOAUT) AUT(*EXCLUDE)", 2,
         "Not authorized to object QSYCUSRA in QSYS type *PGM."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.revoke ? c.revoke : "no revoke");
        if (c.revoke)
        {
            ASSERT_TRUE(grant(c.revoke));
        }
        ClearObjectCheckCache(TRUE);
        const int before = ProgramCalls("QSYCUSRA");
        const size_t shown = m_window->GetMessageBarTexts().size();
        const CString text = CString(CPexDfnWizSheet::kAuthorityText) + "QZKMGUI";
        const auto said = [&](const CString& wanted)
        {
            const auto& texts = m_window->GetMessageBarTexts();
            return std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end(),
                               [&](const CString& t) { return t.Find(wanted) >= 0; });
        };
        ChooseFromNextPopup(ID_PEX_ADD_DEFINITION);
        RightClickTreeItem({"Gavrex", "Definitions"});
        EXPECT_TRUE(PumpUntil([&] { return said(text); }, 30000)) << Logged().right(3000).toStdString();
        EXPECT_EQ(HostedWizard(), nullptr) << "no wizard opens";
        EXPECT_EQ(ProgramCalls("QSYCUSRA") - before, c.checks);
        if (c.shown)
        {
            EXPECT_TRUE(said(c.shown)) << "the failed call says why";
        }
    }
    EXPECT_TRUE(grant("QSYS/RVKOBJAUT OBJ(QSYS/QSYCUSRA) OBJTYPE(*PGM) USER(TRCNOAUT) AUT(*ALL)"));
}
