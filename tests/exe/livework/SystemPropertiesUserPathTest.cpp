// The system properties sheet on the real main window and the demo host (seed 1): Help's
// About opens it as the about box, a component root's Properties as the host's sheet whose
// pages follow the user's authorities; the client-jobs and server-configuration pages check
// what is typed before OK saves it.
#include "ComponentWindowUserPath.h"

#include "AppPropertiesSheet.h"
#include "BusyGuard.h"
#include "CCommandLineInfo.h"
#include "ComboDropDown.h"
#include "HostApi.h"
#include "LiveWork.h"
#include "MenuBarClick.h"
#include "Minor.h"
#include "OpenedDocuments.h"
#include "RecordingZebrunHelper.h"
#include "SheetFactories.h"
#include "SheetUserEvents.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelListView.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "VantrelReg.h"
#include "VantrelTreeView.h"
#include "fklco.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

namespace
{
constexpr UINT kAboutCommand = 57664;
constexpr const char* kRoot = "Tamrisk";

class SystemPropertiesUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    SystemPropertiesUserPathTest() : ComponentWindowUserPath(16) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallMinor();
        InstallLiveWork();
        // The user may control jobs: the sheet shows the client jobs.
        ASSERT_EQ(Control("special " + s_host->User() + " *JOBCTL"), "ok");
    }
    void TearDown() override
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (dynamic_cast<CAppPropertiesSheet*>(sheet) && sheet->GetSafeHwnd())
                sheet->DestroyWindow();
        for (const char* name : {"ClientJobPriority", "ClientJobTimeSlice", "ClientJobLogCL"})
            CVantrelPreferences::SetString(name, "*SAME", TRUE);
        CVantrelPreferences::SetString("ClientJobCCSID", "37", TRUE);
        CVantrelPreferences::SetInt("InstallRemoveLibsAboveQSYS", 0, TRUE);
        Control("special " + s_host->User());
        RegDeleteTreeA(HKEY_CLASSES_ROOT, CAppPropertiesPageGeneral::kInstallKey);
        ComponentWindowUserPath::TearDown();
    }

    // The sheet that opened, once its first page is filled.
    CAppPropertiesSheet* OpenedSheet()
    {
        CAppPropertiesSheet* found = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
                    if (auto* system = dynamic_cast<CAppPropertiesSheet*>(sheet))
                        found = system;
                return found && found->m_pageGeneral.m_bInitDone;
            },
            30000))
            << Logged().right(2000).toStdString();
        return found;
    }
    // The component window's root, its Properties chosen from its menu.
    CAppPropertiesSheet* OpenRootProperties(bool launch = true)
    {
        if (launch)
        {
            LaunchComponentWindow();
            if (HasFatalFailure())
                return nullptr;
        }
        PopupItemStates states;
        ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states);
        RightClickTreeItem({kRoot});
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(ID_FOLDER_PROPERTIES) > 0; }, 30000)) << [&]
        {
            std::string items;
            for (const auto& [id, enabled] : states.enabled)
                items += std::to_string(id) + (enabled ? "+ " : "- ");
            for (int i = 0; i < TreeWidget()->topLevelItemCount(); ++i)
                items += " | " + TreeWidget()->topLevelItem(i)->text(0).toStdString();
            return items;
        }();
        return OpenedSheet();
    }
    void ClickTab(CAppPropertiesSheet& sheet, CAppPropertyPage& page)
    {
        ClickSheetTab(sheet, page);
        ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && !page.IsBusy(); }, 30000));
    }
    // The edit's text replaced by typing.
    static void Type(CAppPropertyPage& page, UINT id, const QString& text)
    {
        CWnd* edit = page.GetDlgItem(static_cast<int>(id));
        ASSERT_NE(edit, nullptr);
        QWidget* widget = edit->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
    static CString Text(CAppPropertyPage& page, UINT id)
    {
        CString text;
        if (CWnd* control = page.GetDlgItem(static_cast<int>(id)))
            control->GetWindowText(text);
        return text;
    }
    static void ClickOk(CAppPropertyPage& page)
    {
        CWnd* ok = page.GetDlgItem(IDOK);
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(ok->IsWindowVisible());
        QTest::mouseClick(ok->GetWidget(), Qt::LeftButton);
    }
    // OK clicked with the main window's message bar cleared first: whether the sheet closed.
    bool OkCloses(CAppPropertiesSheet& sheet, CAppPropertyPage& page)
    {
        m_window->ClearMessageBarTexts();
        const HWND handle = sheet.GetSafeHwnd();
        ClickOk(page);
        return PumpUntil([&] { return !IsWindow(handle); }, 10000);
    }
    bool Shown(const char* text) const
    {
        for (const CString& line : m_window->GetMessageBarTexts())
            if (line.Find(text) >= 0)
                return true;
        return false;
    }
};

TEST_F(SystemPropertiesUserPathTest, HelpAboutShowsTheGeneralPageAloneAndAsksNoHost)
{
    LONG status = 0;
    const CString key = CString(CAppPropertiesPageGeneral::kInstallKey) + "\\";
    for (const auto& [name, state, version] :
         {std::tuple{"Zeta", "1", "7.5.0"}, std::tuple{"alpha", "0", ""}, std::tuple{"Mid,dle", "1", "7.4"}})
    {
        ASSERT_TRUE(CVantrelReg::WriteString(HKEY_CLASSES_ROOT, key + name, "InstallStatus", state, status));
        ASSERT_TRUE(CVantrelReg::WriteString(HKEY_CLASSES_ROOT, key + name, "DisplayVersion", version, status));
        ASSERT_TRUE(CVantrelReg::WriteString(HKEY_CLASSES_ROOT, key + name, "InstallLocation", "/opt/" + CString(name),
                                             status));
    }
    Control("counter reset");
    const std::string before = Control("counter");
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&Help", kAboutCommand));
    CAppPropertiesSheet* sheet = OpenedSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetCaptionText(), "Vantrel Properties");
    EXPECT_EQ(sheet->GetPageCount(), 1);
    CAppPropertiesPageGeneral& general = sheet->m_pageGeneral;
    EXPECT_FALSE(general.GetDlgItem(CAppPropertiesPageGeneral::kServerText)->IsWindowVisible());
    EXPECT_TRUE(general.GetDlgItem(CAppPropertiesPageGeneral::kClientText)->IsWindowVisible());
    EXPECT_EQ(general.m_strServerInfo, "");
    const CString client = Text(general, CAppPropertiesPageGeneral::kClientText);
    EXPECT_GE(client.Find("\r\nJava version: UNKNOWN.  Required level is 1.5 or higher.\r\n"), 0) << client.GetString();
    EXPECT_GE(client.Find("Vantrel GUI install history : \r\nINSTALL FAILED: alpha\r\n  Unknown - /opt/alpha\r\n"
                          "INSTALLED: Zeta\r\n  7.5.0 - /opt/Zeta\r\n"),
              0)
        << client.GetString();
    EXPECT_LT(client.Find("Mid"), 0);
    EXPECT_EQ(Control("counter"), before);
}

TEST_F(SystemPropertiesUserPathTest, ARootsPropertiesShowThePagesTheUsersAuthoritiesAllow)
{
    CAppPropertiesSheet* sheet = OpenRootProperties();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetCaptionText(), "Tamrisk Properties");
    ASSERT_EQ(sheet->GetPageCount(), 3);
    EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageGeneral), 0);
    EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageClientJobs), 1);
    EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageServerConfig), 2);
    ClickTab(*sheet, sheet->m_pageClientJobs);
    const CString system = sheet->m_strSystemName;
    EXPECT_EQ(system.CompareNoCase(kSystem), 0);
    EXPECT_EQ(sheet->GetBookmarkText(), "vantrel:///viewinfo1[type=CAppPropertiesSheet,sys=" + system +
                                            ",comp=" + GetComponentCode(16) + ",page=1]");
    const CString server = sheet->m_pageGeneral.m_strServerInfo;
    // The host's release, its enclosure's type and model, processor group and server build; the
    // routine versions follow. The type and model are kept in the connection's settings.
    const CString head =
        "LPAR name: " + system +
        "\r\nHalvos: 7.5\r\nType-model: 9105-22A\r\nProcessor group: P20\r\nBuild: 01380\r\nBuild date: "
        "2022-07-15-12.00.00\r\n\r\n\r\nStored procedure versions:\r\n";
    EXPECT_EQ(server.Left(head.GetLength()), head) << server.GetString();
    EXPECT_EQ(CVantrelPreferences::GetConnectionString(system, "TypeModel", TRUE), "9105-22A");
    CloseSheetFrame(*sheet);

    // Without *JOBCTL, taken away by the user's own CHGUSRPRF, the client jobs are left out
    // and the server configuration is tab 1.
    ASSERT_EQ(Control("special " + s_host->User() + " *JOBCTL *SECADM"), "ok");
    ASSERT_EQ(Run("QSYS/CHGUSRPRF USRPRF(" + CString(s_host->User().c_str()) + ") SPCAUT(*SECADM)"), 0);
    sheet = OpenRootProperties(false);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 2);
    EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageClientJobs), -1);
    EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageServerConfig), 1);
}

TEST_F(SystemPropertiesUserPathTest, TheClientJobsPageRepairsStoredValuesAndSavesWhatIsTyped)
{
    CVantrelPreferences::SetString("ClientJobPriority", "150", TRUE);
    CVantrelPreferences::SetString("ClientJobTimeSlice", "0", TRUE);
    CVantrelPreferences::SetString("ClientJobCCSID", "70000", TRUE);
    CVantrelPreferences::SetString("ClientJobLogCL", "", TRUE);
    CAppPropertiesSheet* sheet = OpenRootProperties();
    ASSERT_NE(sheet, nullptr);
    CAppPropertiesPageClientJobs& jobs = sheet->m_pageClientJobs;
    ClickTab(*sheet, jobs);
    EXPECT_EQ(Text(jobs, CAppPropertiesPageClientJobs::kPriority), "*SAME");
    EXPECT_EQ(Text(jobs, CAppPropertiesPageClientJobs::kTimeSlice), "*SAME");
    EXPECT_EQ(Text(jobs, CAppPropertiesPageClientJobs::kCcsid), "37");
    EXPECT_EQ(Text(jobs, CAppPropertiesPageClientJobs::kLogCL), "*SAME");

    // A CCSID of 0 keeps the sheet open on this page with its message.
    Type(jobs, CAppPropertiesPageClientJobs::kCcsid, "0");
    ClickOk(jobs);
    ASSERT_TRUE(PumpUntil([&] { return jobs.m_strLastMessage.Find("CCSID is invalid") >= 0; }, 10000))
        << jobs.m_strLastMessage.GetString();
    EXPECT_TRUE(sheet->GetSafeHwnd());
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    EXPECT_EQ(CVantrelPreferences::GetString("ClientJobCCSID", ""), "70000");

    // Blanks around a priority go; *same is saved upper-cased; the restart is asked for.
    Type(jobs, CAppPropertiesPageClientJobs::kCcsid, "*same");
    Type(jobs, CAppPropertiesPageClientJobs::kPriority, " 25 ");
    ASSERT_TRUE(OkCloses(*sheet, jobs)) << jobs.m_strLastMessage.GetString();
    EXPECT_EQ(CVantrelPreferences::GetString("ClientJobPriority", ""), "25");
    EXPECT_EQ(CVantrelPreferences::GetString("ClientJobCCSID", ""), "*SAME");
    EXPECT_TRUE(Shown(CAppPropertiesPageClientJobs::kRestartText));

    // The next server job is set up with the saved priority.
    PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000);
    CVantrelDBConnectionMap::DisconnectAll(kSystem);
    Control("counter reset");
    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT OBJTEXT FROM TABLE(QSYS2.OBJECT_STATISTICS('QSYS', '*LIB')) X WHERE OBJNAME = 'QGPL'", {}, 1,
        m_window.get(), rows));
    EXPECT_NE(Control("statements").find("QZKMIODBC ('25', '*SAME', '*SAME'"), std::string::npos)
        << Control("statements");
}

TEST_F(SystemPropertiesUserPathTest, ChangingOnlyTheLogValueAsksForNoRestart)
{
    CAppPropertiesSheet* sheet = OpenRootProperties();
    ASSERT_NE(sheet, nullptr);
    CAppPropertiesPageClientJobs& jobs = sheet->m_pageClientJobs;
    ClickTab(*sheet, jobs);
    const std::vector<CString> items = ComboDropDown::DropDown(jobs, CAppPropertiesPageClientJobs::kLogCL);
    EXPECT_EQ(items, (std::vector<CString>{"*SAME", "*YES", "*NO"}));
    ComboDropDown::CloseDropDown(jobs, CAppPropertiesPageClientJobs::kLogCL);
    ComboDropDown::Pick(jobs, CAppPropertiesPageClientJobs::kLogCL, "*YES");
    ASSERT_EQ(Text(jobs, CAppPropertiesPageClientJobs::kLogCL), "*YES");
    ASSERT_TRUE(OkCloses(*sheet, jobs));
    EXPECT_EQ(CVantrelPreferences::GetString("ClientJobLogCL", ""), "*YES");
    EXPECT_FALSE(Shown(CAppPropertiesPageClientJobs::kRestartText));
}

TEST_F(SystemPropertiesUserPathTest, AServerPriorityOutOfRangeKeepsTheSheetOpen)
{
    CAppPropertiesSheet* sheet = OpenRootProperties();
    ASSERT_NE(sheet, nullptr);
    CAppPropertiesPageServerConfig& config = sheet->m_pageServerConfig;
    ClickTab(*sheet, config);
    EXPECT_EQ(Text(config, CAppPropertiesPageServerConfig::kSubsystem), "QSYS/QZKMVK");
    EXPECT_EQ(Text(config, CAppPropertiesPageServerConfig::kJobQueue), "QGPL/QZKMVK");
    for (const char* value : {"0", "100"})
    {
        Type(config, CAppPropertiesPageServerConfig::kCollectPriority, value);
        ClickOk(config);
        ASSERT_TRUE(PumpUntil([&] { return config.m_strLastMessage.Find("collection priority must be") >= 0; }, 10000))
            << value;
        EXPECT_TRUE(sheet->GetSafeHwnd());
        config.ResetMessageBar();
    }
}

TEST_F(SystemPropertiesUserPathTest, OkWritesBothPrioritiesToTheHostsClasses)
{
    CAppPropertiesSheet* sheet = OpenRootProperties();
    ASSERT_NE(sheet, nullptr);
    ClickTab(*sheet, sheet->m_pageServerConfig);
    // The classes' priorities as the host holds them.
    EXPECT_EQ(Text(sheet->m_pageServerConfig, CAppPropertiesPageServerConfig::kCollectPriority), "1");
    EXPECT_EQ(Text(sheet->m_pageServerConfig, CAppPropertiesPageServerConfig::kAnalyzePriority), "50");
    EXPECT_EQ(Text(sheet->m_pageServerConfig, CAppPropertiesPageServerConfig::kSubsystemStatus), "Active");
    Type(sheet->m_pageServerConfig, CAppPropertiesPageServerConfig::kCollectPriority, "30");
    Type(sheet->m_pageServerConfig, CAppPropertiesPageServerConfig::kAnalyzePriority, "60");
    Control("counter reset");
    ASSERT_TRUE(OkCloses(*sheet, sheet->m_pageServerConfig));
    EXPECT_EQ(Control("counter command CHGCLS"), "CHGCLS 2");

    // A new sheet reads them back from the host.
    sheet = OpenRootProperties(false);
    ASSERT_NE(sheet, nullptr);
    ClickTab(*sheet, sheet->m_pageServerConfig);
    EXPECT_EQ(Text(sheet->m_pageServerConfig, CAppPropertiesPageServerConfig::kCollectPriority), "30");
    EXPECT_EQ(Text(sheet->m_pageServerConfig, CAppPropertiesPageServerConfig::kAnalyzePriority), "60");
    Type(sheet->m_pageServerConfig, CAppPropertiesPageServerConfig::kCollectPriority, "1");
    Type(sheet->m_pageServerConfig, CAppPropertiesPageServerConfig::kAnalyzePriority, "50");
    ClickOk(sheet->m_pageServerConfig);
}
} // namespace

namespace
{
// A bookmark of a Vorsker sheet reopens it at its page: the server configuration as the host's
// GETSRVCFG gives it, with no engine levels on the General page; a host whose server build
// predates that program gets the engine PTF lines instead, "UNKNOWN" for objects it lacks.
TEST_F(SystemPropertiesUserPathTest, ABookmarkReopensTheSheetAtItsPageWithTheServerProgramsLevels)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    ProgramTestApp().m_pMainWnd = m_window.get();
    const CString link = "vantrel:///viewinfo1[type=CAppPropertiesSheet,sys=" + CString(kSystem) +
                         ",comp=" + GetComponentCode(1) + ",page=2]";
    // The link as a start's command line carries it, brackets encoded, read as the start reads
    // its arguments.
    CVantrelApp& app = ProgramTestApp();
    app.m_cmdLine.Reset();
    CString argument = link;
    argument.Replace("[", "%5B");
    argument.Replace("]", "%5D");
    ParseCommandLineArguments(app.m_cmdLine, {argument.ToStdString()});
    ASSERT_TRUE(app.m_cmdLine.m_bLink);
    app.OpenCmdLineProperties();
    CAppPropertiesSheet* sheet = OpenedSheet();
    ASSERT_NE(sheet, nullptr);
    CAppPropertiesPageServerConfig& config = sheet->m_pageServerConfig;
    ASSERT_TRUE(PumpUntil([&] { return config.m_bInitDone && !config.IsBusy(); }, 30000));
    EXPECT_LT(Logged().indexOf("No sheet of"), 0);
    {
        // A page busy as its load holds it: the sheet has no bookmark until the page is done.
        CBusyGuard<CAppPropertyPage> busy(&config, FALSE);
        EXPECT_EQ(sheet->GetBookmarkText(), "");
    }
    EXPECT_EQ(sheet->GetCaptionText(), GetComponentName(1) + " Properties");
    EXPECT_EQ(sheet->GetActiveIndex(), 2);
    EXPECT_EQ(sheet->GetBookmarkText(), link);
    EXPECT_TRUE(sheet->IsServerConfigProgramFound());
    EXPECT_EQ(Text(config, CAppPropertiesPageServerConfig::kCollectPriority), "1");
    EXPECT_EQ(Text(config, CAppPropertiesPageServerConfig::kSubsystemStatus), "Active");
    std::vector<CString> rows;
    for (int i = 0; i < config.m_list.GetItemCount(); ++i)
    {
        CString row;
        for (int column = 0; column < 5; ++column)
            row += config.m_list.GetItemText(i, column) + "|";
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<CString>{"QPYVORSKR|QSYS|*SRVPGM|SI81234|SE80001|", "QPYVKCOLL|QSYS|*SRVPGM|SI81234||",
                                          "QPYVKSQL|QSYS|*SRVPGM|||", "QPYVKSYS|QSYS|*SRVPGM|||",
                                          "QPYSTRVK|QSYS|*PGM|SI79001|SE78002|"}));
    EXPECT_LT(sheet->m_pageGeneral.m_strServerInfo.Find("engine PTF levels"), 0);
    CloseSheetFrame(*sheet);

    ASSERT_EQ(Run("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(20210101)"), 0);
    ClearObjectCheckCache(FALSE);
    ASSERT_TRUE(ProgramTestApp().OpenBookmarkLink(link, "System properties"));
    sheet = OpenedSheet();
    ASSERT_NE(sheet, nullptr);
    const CString server = sheet->m_pageGeneral.m_strServerInfo;
    Run("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(20220715)");
    ClearObjectCheckCache(FALSE);
    EXPECT_FALSE(sheet->IsServerConfigProgramFound());
    EXPECT_GE(server.Find("\r\n\r\nVorsker engine PTF levels:\r\n"
                          "  QPYVORSKR QSYS      -*SRVPGM: SI81234\r\n"
                          "  QPYVKCOLL QSYS      -*SRVPGM: SI81234\r\n"
                          "  QPYVKSQL  QSYS      -*SRVPGM: UNKNOWN\r\n"
                          "  QPYVKSYS  QSYS      -*SRVPGM: UNKNOWN\r\n"
                          "  QPYSTRVK  QSYS      -*PGM: UNKNOWN\r\n"),
              0)
        << server.GetString();
}
} // namespace

namespace
{
// The page set by component and system type, as the partition folders ask the factory for it:
// Tirvane's sheet of a host has no server configuration; a system that is no host shows the
// General page alone and no command reaches the host.
TEST_F(SystemPropertiesUserPathTest, ThePagesFollowTheComponentAndTheSystemType)
{
    const struct
    {
        int component;
        const char* systemType;
        int pages;
        bool serverConfig;
    } rows[] = {{10, "Halvos", 2, false}, {1, "Halvos", 3, true}, {1, "VIOS", 1, false}, {3, "Tovk", 1, false}};
    const TypedSheetFactory factory = GetTypedSheetFactory("CAppPropertiesSheet");
    ASSERT_TRUE(factory);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.component) + " " + row.systemType);
        SheetRequest request;
        request.m_strSystem = kSystem;
        request.m_iComponentType = row.component;
        request.m_strSystemType = row.systemType;
        Control("counter reset");
        const std::string before = Control("counter");
        std::unique_ptr<CAppPropertySheet> made(factory(m_window.get(), request));
        auto* sheet = dynamic_cast<CAppPropertiesSheet*>(made.get());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetPageCount(), row.pages);
        EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageServerConfig) >= 0, row.serverConfig);
        if (CString(row.systemType) != "Halvos")
        {
            EXPECT_EQ(Control("counter"), before);
        }
    }
}

// A management console's and a Tirvane partition's General page, as their folders' Properties
// open it: the console's text from its three version commands, run as one script through the
// partition helper and split per command; the partition's from the helper's checks.
TEST_F(SystemPropertiesUserPathTest, AConsolesAndAPartitionsServerTextComeFromThePartitionHelper)
{
    CZebrunRecorder recorder;
    recorder.SetRunResult(true, "lstovk  -V\nlstovk -v\nlstovk -b\n");
    recorder.SetCommandOutputs(
        {{"lstovk  -V", "\"version= Version: 10\n Release: 3.0\n Service Pack: 0\n\",\"base_version=V10R3\n\"\n"},
         {"lstovk -v", "*TM 7042-CR9\n*SE 21ABCDE\n"},
         {"lstovk -b", "\"bios=2.10\"\n"}});
    const TypedSheetFactory factory = GetTypedSheetFactory("CAppPropertiesSheet");
    ASSERT_TRUE(factory);
    const auto generalText = [&](const char* system, int component, const char* systemType)
    {
        SheetRequest request;
        request.m_strSystem = system;
        request.m_iComponentType = component;
        request.m_strSystemType = systemType;
        SheetMap sheets;
        CAppPropertySheet* made = factory(m_window.get(), request);
        EXPECT_NE(made, nullptr);
        if (!made || !made->OpenPropertySheet(m_window.get(), &sheets))
        {
            delete made;
            return CString("not opened");
        }
        CAppPropertiesSheet* sheet = OpenedSheet();
        const CString text = sheet ? sheet->m_pageGeneral.m_strServerInfo : CString("no page");
        if (sheet)
            CloseSheetFrame(*sheet);
        return text;
    };
    EXPECT_EQ(generalText("hmc1", 3, "Tovk"), "Version: 10\r\nRelease: 3.0\r\nService Pack: 0\r\nBase Version: "
                                              "V10R3\r\nModel Type: 7042-CR9\r\nSerial Number: 21ABCDE\r\nBIOS: 2.10\r\n");
    bool ran = false;
    for (const ZebrunCall& call : recorder.Calls())
        if (call.m_strOperation == "RunSSHCommands")
        {
            EXPECT_EQ(call.m_strSystem, "hmc1");
            EXPECT_EQ(call.m_commands, (std::vector<CString>{"lstovk  -V", "lstovk -v", "lstovk -b"}));
            ran = true;
        }
    EXPECT_TRUE(ran);
    // The partition: the helper's checks know nothing here, so the values stay empty.
    EXPECT_EQ(generalText("vios1", 10, "Pellor"), "System: vios1\r\nBuild \r\nBuild timestamp: \r\nPellor: ");
    // A console whose commands cannot run: no text.
    recorder.SetRunResult(false, QByteArray());
    EXPECT_EQ(generalText("hmc1", 3, "Tovk"), "");
}

// Report a problem hands the mail program one link that carries the page's texts whole; without
// a support address the page says so and nothing opens.
TEST_F(SystemPropertiesUserPathTest, ReportAProblemOpensOneMailLinkWithTheWholeText)
{
    OpenedDocuments opened;
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&Help", kAboutCommand));
    CAppPropertiesSheet* sheet = OpenedSheet();
    ASSERT_NE(sheet, nullptr);
    CAppPropertiesPageGeneral& general = sheet->m_pageGeneral;
    CWnd* report = general.GetDlgItem(CAppPropertiesPageGeneral::kReportProblem);
    ASSERT_NE(report, nullptr);
    QTest::mouseClick(report->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return general.m_strLastMessage.Find("No support mail address") >= 0; }, 10000));
    EXPECT_TRUE(opened.m_vecOpened.empty());

    CVantrelPreferences::SetString("SupportMailAddress", "help@example.com", FALSE);
    CVantrelPreferences::SetString("SupportMailCopy", "team@example.com", FALSE);
    QTest::mouseClick(report->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !opened.m_vecOpened.empty(); }, 10000));
    CVantrelPreferences::SetString("SupportMailAddress", "", FALSE);
    CVantrelPreferences::SetString("SupportMailCopy", "", FALSE);
    ASSERT_EQ(opened.m_vecOpened.size(), 1u);
    const QUrl url(opened.m_vecOpened.front().Q());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "help@example.com");
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    EXPECT_EQ(query.queryItemValue("cc", QUrl::FullyDecoded), "team@example.com");
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith("\r\nHello Vantrel!\r\n\r\nPLEASE MODIFY THIS SECTION")) << body.toStdString();
    EXPECT_TRUE(body.endsWith("PC INFO: \r\n" + general.m_strClientInfo.Q() + "\r\n")) << body.toStdString();
}
} // namespace

namespace
{
// The server configuration of an ended subsystem asks whether to start it: No leaves it ended
// and "Not Active", Yes starts it on the host.
TEST_F(SystemPropertiesUserPathTest, AnEndedSubsystemIsStartedOnlyWhenTheUserSaysYes)
{
    const auto hostStatus = [&]
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT STATUS FROM QSYS2/SUBSYSTEM_INFO WHERE "
                                                "SUBSYSTEM_DESCRIPTION_LIBRARY = 'QSYS' AND "
                                                "SUBSYSTEM_DESCRIPTION = 'QZKMVK'",
                                                {}, 1, m_window.get(), rows));
        return rows.rows.empty() ? CString("none") : CString(rows.Value(0, "STATUS")).Trim();
    };
    ASSERT_EQ(Control("endsubsystem QSYS/QZKMVK"), "ok");
    ASSERT_EQ(hostStatus(), "INACTIVE");
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    for (const int answer : {IDNO, IDYES})
    {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        m_window->m_questions.clear();
        m_window->m_iAnswer = answer;
        CAppPropertiesSheet* sheet = OpenRootProperties(false);
        ASSERT_NE(sheet, nullptr);
        CAppPropertiesPageServerConfig& config = sheet->m_pageServerConfig;
        ClickTab(*sheet, config);
        EXPECT_EQ(m_window->m_questions, (std::vector<CString>{"The subsystem 'QZKMVK' is not active.  Start it?"}));
        EXPECT_EQ(Text(config, CAppPropertiesPageServerConfig::kSubsystemStatus),
                  answer == IDYES ? "Active" : "Not Active");
        EXPECT_EQ(hostStatus(), answer == IDYES ? "ACTIVE" : "INACTIVE");
        CloseSheetFrame(*sheet);
    }
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    // Active, it is asked about no more.
    m_window->m_questions.clear();
    CAppPropertiesSheet* sheet = OpenRootProperties(false);
    ASSERT_NE(sheet, nullptr);
    ClickTab(*sheet, sheet->m_pageServerConfig);
    EXPECT_TRUE(m_window->m_questions.empty());
}

// A system known by a dotted name shows the partition's own name, as GETSYSNAME gives it, on
// the General page; a plain name is shown as it stands.
TEST_F(SystemPropertiesUserPathTest, ADottedSystemNameShowsThePartitionsOwnName)
{
    const CString dotted = "simhost.lab.example";
    const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, dotted.GetString()) + "\\Communication";
    WriteRegText(path.c_str(), "IP Address", "127.0.0.1");
    WriteRegDword(path.c_str(), "Database Server Port", s_host->Port());
    CVantrelPreferences::SetConnectionDWORD(dotted, "Signon Mode", 1, FALSE);
    CVantrelPreferences::SetConnectionString(dotted, "User ID", "TESTUSER", FALSE);
    m_window->StoreSignon(dotted, "TESTUSER", CString(s_host->Password()));
    ASSERT_TRUE(m_window->CheckConnection(dotted));
    // The host's own system name, which the fixture gave it.
    const CString partition = CString(kSystem).MakeUpper();

    const TypedSheetFactory factory = GetTypedSheetFactory("CAppPropertiesSheet");
    ASSERT_TRUE(factory);
    for (const CString& system : {dotted, CString(kSystem)})
    {
        SCOPED_TRACE(system.GetString());
        SheetRequest request;
        request.m_strSystem = system;
        request.m_iComponentType = 16;
        request.m_strSystemType = "Halvos";
        SheetMap sheets;
        Control("counter reset");
        CAppPropertySheet* made = factory(m_window.get(), request);
        ASSERT_NE(made, nullptr);
        ASSERT_TRUE(made->OpenPropertySheet(m_window.get(), &sheets));
        CAppPropertiesSheet* sheet = OpenedSheet();
        ASSERT_NE(sheet, nullptr);
        const CString server = sheet->m_pageGeneral.m_strServerInfo;
        const CString shown = system == dotted ? partition : CString(system).MakeLower();
        EXPECT_EQ(server.Left(server.Find("\r\n")), "LPAR name: " + shown) << server.GetString();
        EXPECT_GE(server.Find("\r\nHalvos: 7.5\r\n"), 0) << server.GetString();
        EXPECT_EQ(Control("counter program GETSYSNAME"), system == dotted ? "GETSYSNAME 1" : "GETSYSNAME 0");
        CloseSheetFrame(*sheet);
    }
    CVantrelRPCMgr::DisconnectAll(dotted, TRUE);
    CVantrelDBConnectionMap::DisconnectAll(dotted);
}
} // namespace
