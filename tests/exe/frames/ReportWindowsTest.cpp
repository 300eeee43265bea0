// Report windows of a data viewer frame over the simulated host: the frame opens them
// through the window classes registered by class name; the registered SQL and graph
// windows here are real child frames whose owner-data list views run their
// definitions' statements on the host.
#include "ReportWindowsFixture.h"

using namespace reportwindows;

TEST_F(ReportWindowsTest, RankingReportsGainTheRowLimitUnlessTheirStatementAlreadyEndsTheRows)
{
    struct
    {
        const char* sql;
        long rows;
        bool limited;
    } cases[] = {
        {"SELECT N FROM QGPL/T5000 ORDER BY N;", 2000, true},
        {"SELECT N FROM QGPL/T5000 fetch first 10 rows only", 10, false},
        {"SELECT N FROM QGPL/T5000 -- FETCH FIRST 5 ROWS ONLY", 2000, true},
        {"SELECT N FROM QGPL/T5000 FOR READ ONLY", 2000, true},
        {"SELECT N FROM QGPL/T5000 OPTIMIZE FOR 10 ROWS", 2000, true},
    };
    for (const auto& c : cases)
    {
        m_pFrame->m_vecTexts.clear();
        CVantrelQueryDefinition* definition = Ranking(c.sql);
        auto* window = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(definition));
        ASSERT_TRUE(window) << c.sql;
        ASSERT_TRUE(WaitForRows(window)) << c.sql;
        EXPECT_EQ(window->Rows(), c.rows) << c.sql << "\n" << window->m_pManager->GetMessageLog().ToStdString();
        EXPECT_EQ(window->m_pDefinition->m_iNumberOfRows, 2000) << c.sql;
        EXPECT_EQ(m_pFrame->m_strNotice.Right(23) == "  Limited to 2000 rows.", c.limited) << c.sql;
        EXPECT_EQ(window->m_pDefinition->m_strSQL.Find("FETCH FIRST 2000 ROWS ONLY") >= 0, c.limited) << c.sql;
        EXPECT_EQ(window->m_pDefinition->m_strSQL.Find(";"), -1);
        EXPECT_FALSE(window->m_pDefinition->m_bCreatingWindow);
    }
}

TEST_F(ReportWindowsTest, StatementsThatAreNoRankedSelectKeepTheirText)
{
    const std::pair<const char*, const char*> cases[] = {{"CALL QGPL/NOPROC('A')", "2000"},
                                                         {"SELECT 12345", "2000"},
                                                         {"SELECT N FROM QGPL/T5000", "0"},
                                                         {"SELECT N FROM QGPL/T5000", "abc"}};
    for (const auto& [sql, setting] : cases)
    {
        CVantrelPreferences::SetString("RankingsN", setting, TRUE);
        CVantrelQueryDefinition* definition = Ranking(sql);
        // The window owns the definition once it exists; it is read before that.
        const CString before = definition->m_strSQL;
        auto* window = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(definition));
        ASSERT_TRUE(window) << sql;
        EXPECT_EQ(window->m_pDefinition->m_strSQL.ToStdString(), before.ToStdString()) << sql << " " << setting;
        EXPECT_EQ(m_pFrame->m_strNotice.Find("Limited"), -1);
        WaitForRows(window);
    }
}

TEST_F(ReportWindowsTest, WindowsAreNumberedPerFrameAndARefusedGraphKeepsItsNumber)
{
    for (const char* description : {"First", "Second", "Third"})
        ASSERT_TRUE(m_pFrame->CreateReportWindow(Ranking("SELECT D FROM QGPL/DIGITS", description)));
    CVantrelQueryDefinition* graph = Ranking("SELECT D FROM QGPL/DIGITS", "Graph");
    graph->m_bGraphMode = true;
    EXPECT_EQ(m_pFrame->CreateReportWindow(graph), nullptr);
    EXPECT_TRUE(Said("Graph definition for Graph "));
    ASSERT_TRUE(m_pFrame->CreateReportWindow(Ranking("SELECT D FROM QGPL/DIGITS", "Fourth")));
    std::vector<CString> titles;
    std::set<int> sequence;
    for (ReportTestWnd* window : Windows())
    {
        titles.push_back(window->Title());
        sequence.insert(window->m_nWindowNumber);
    }
    EXPECT_EQ(titles, (std::vector<CString>{"1 First", "2 Second", "3 Third", "5 Fourth"}));
    EXPECT_EQ(sequence.size(), 4u);
    EXPECT_TRUE(m_pFrame->FindChildWindow("2 Second"));
    EXPECT_FALSE(m_pFrame->FindChildWindow("2 second"));
    // Tab groups are searched from their last tab.
    CVantrelMDIChildWndEx* withList = m_pFrame->FindChildWithView(RUNTIME_CLASS(ReportTestListView));
    const std::vector<ReportTestWnd*> windows = Windows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), withList), windows.end());
    EXPECT_EQ(m_pFrame->FindChildWithView(RUNTIME_CLASS(ReportTestEditorView)), nullptr);
}

TEST_F(ReportWindowsTest, AFailedFirstUpdateOrAMissingWindowClassLeavesNoWindow)
{
    CVantrelQueryDefinition* definition = Ranking("SELECT D FROM QGPL/DIGITS", "Lost");
    definition->m_strReportCategory = "CAT";
    RegisterReportWindowClass(kSQLChildWndClass, {});
    EXPECT_EQ(m_pFrame->CreateReportWindow(definition), nullptr);
    EXPECT_TRUE(Said("Unable to create Lost "));
    EXPECT_TRUE(Said(" CAT  : LoadFrame() failed."));
    CReportWindowClass failing = ReportTestWindowClass(false);
    failing.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request)
    {
        dynamic_cast<ReportTestWnd&>(frame).m_pDefinition.reset(request.pDefinition);
        return FALSE;
    };
    RegisterReportWindowClass(kSQLChildWndClass, failing);
    EXPECT_EQ(m_pFrame->CreateReportWindow(Ranking("SELECT D FROM QGPL/DIGITS", "Failing")), nullptr);
    EXPECT_TRUE(Said(": InitialUpdateFrame() failed."));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(m_pFrame->CreateReportWindow(nullptr), nullptr);
    EXPECT_TRUE(Said("Unable to create new report, definition is NULL"));
}

TEST_F(ReportWindowsTest, CopiesAreOfTheComponentsClassAndQtempIsRefusedInAnyCase)
{
    RegisterDefinitionCopier("CQuexilDataDefinition",
                             [](CVantrelQueryDefinition* source) { return new ReportTestQuexilDefinition(source); });
    std::vector<CVantrelQueryDefinition*> posted;
    m_pFrame->m_bOpenReportWindows = false;
    m_pFrame->m_onReport = [&posted](CVantrelQueryDefinition* definition) { posted.push_back(definition); };

    CVantrelQueryDefinition disk(System(), "QGPL", "T5000", "");
    disk.SetSQL("SELECT N FROM QGPL/T5000");
    disk.m_iComponentType = 7;
    disk.SetGraphDefinition(m_pGraphs->Make());
    ASSERT_TRUE(m_pFrame->OpenGraphCopy(&disk));
    CVantrelQueryDefinition plain(System(), "QGPL", "T5000", "");
    plain.SetSQL("SELECT N FROM QGPL/T5000");
    plain.m_iComponentType = 1;
    ASSERT_TRUE(m_pFrame->OpenTableCopy(&plain, FALSE));
    ASSERT_TRUE(PumpUntil([&] { return posted.size() == 2; }));
    EXPECT_STREQ(posted[0]->GetRuntimeClass()->m_lpszClassName, "ReportTestQuexilDefinition");
    EXPECT_TRUE(posted[0]->m_bGraphMode);
    EXPECT_NE(posted[0]->m_pGraphDefinition, disk.m_pGraphDefinition);
    EXPECT_TRUE(posted[0]->m_pGraphDefinition);
    EXPECT_STREQ(posted[1]->GetRuntimeClass()->m_lpszClassName, "CVantrelQueryDefinition");
    EXPECT_FALSE(posted[1]->m_bGraphMode);
    EXPECT_FALSE(posted[1]->m_bInteractiveSQL);
    for (CVantrelQueryDefinition* definition : posted)
        delete definition;
    posted.clear();

    for (const char* library : {"QTEMP", "qtemp"})
    {
        m_pFrame->m_vecTexts.clear();
        CVantrelQueryDefinition temporary(System(), library, "T5000", "");
        EXPECT_FALSE(m_pFrame->OpenGraphCopy(&temporary)) << library;
        EXPECT_FALSE(m_pFrame->OpenTableCopy(&temporary, TRUE)) << library;
        EXPECT_FALSE(m_pFrame->CreateViewFromGraph(&temporary)) << library;
        EXPECT_EQ(m_pFrame->m_vecTexts.size(), 3u);
        EXPECT_TRUE(Said("This option not available for tables defined in library QTEMP"));
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(posted.empty());
}

TEST_F(ReportWindowsTest, AViewCopyOfALongNamedTableRunsInItsOwnJobWithTheSourcesOrder)
{
    CVantrelQueryDefinition source(System(), "QGPL", "RANKED_WORK_FOR_VIEW_COPIES", "");
    source.SetSQL("SELECT N, M FROM QGPL/RANKED_WORK_FOR_VIEW_COPIES WHERE N < 30 ORDER BY M");
    source.m_vecTableRefs.push_back(ReportTestTable(source.m_strFileName));
    source.SetGraphDefinition(m_pGraphs->Make());
    ASSERT_FALSE(source.m_vecTableRefs.empty());
    ASSERT_TRUE(m_pFrame->CreateViewFromGraph(&source));
    ASSERT_TRUE(WaitForWindows(1));
    ReportTestWnd* window = Windows().front();
    ASSERT_TRUE(WaitForRows(window));
    const CVantrelQueryDefinition& copy = *window->m_pDefinition;
    EXPECT_TRUE(window->m_bGraph);
    EXPECT_EQ(window->Rows(), 30) << window->m_pManager->GetMessageLog().ToStdString();
    // The source ordered by M descending in N: the copy's first row is the source's.
    CString first;
    EXPECT_TRUE(window->m_pManager->GetCellText(0, first, 0));
    EXPECT_EQ(first.ToStdString(), "29");
    EXPECT_EQ(copy.m_strCreateViewSQL.Find("RANKED_WORK_FOR_VIEW_COPIES"), -1) << copy.m_strCreateViewSQL.ToStdString();
    EXPECT_EQ(copy.m_strCreateViewSQL.Find("ORDER BY"), -1);
    EXPECT_EQ(copy.m_strSQL.Right(11).ToStdString(), " ORDER BY M");
    EXPECT_EQ(copy.m_strLibraryName, "QTEMP");
    // The view exists in the window's job only.
    std::string failure;
    EXPECT_FALSE(RunStatements(s_host->DefaultConnectionString(),
                               {"SELECT * FROM QTEMP/" + copy.m_strFileName.ToStdString()}, failure));
    EXPECT_NE(failure.find("SQL0204"), std::string::npos) << failure;
}

TEST_F(ReportWindowsTest, AViewCopyKeepsALowerCaseOrderByAndRefusesMultiMemberFiles)
{
    std::vector<CVantrelQueryDefinition*> posted;
    m_pFrame->m_bOpenReportWindows = false;
    m_pFrame->m_onReport = [&posted](CVantrelQueryDefinition* definition) { posted.push_back(definition); };
    CVantrelQueryDefinition lower(System(), "QGPL", "T5000", "");
    lower.SetSQL("SELECT N FROM QGPL/T5000 order by N");
    lower.m_vecTableRefs.push_back(ReportTestTable(lower.m_strFileName));
    ASSERT_TRUE(m_pFrame->CreateViewFromGraph(&lower));
    ASSERT_TRUE(PumpUntil([&] { return posted.size() == 1; }));
    EXPECT_NE(posted[0]->m_strCreateViewSQL.Find("order by N) "), -1) << posted[0]->m_strCreateViewSQL.ToStdString();
    EXPECT_EQ(posted[0]->m_strSQL.Right(1), " ");
    EXPECT_EQ(posted[0]->m_vecPreSQLStatements.front(), posted[0]->m_strCreateViewSQL);
    delete posted[0];

    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(System(), m_pFrame.get(), error, 0);
    ASSERT_TRUE(session) << error.ToStdString();
    ASSERT_TRUE(AddMember_ADDPFM(session, "QGPL", "TWOMBR", "SECOND"));
    CVantrelQueryDefinition twoMembers(System(), "QGPL", "TWOMBR", "");
    twoMembers.SetSQL("SELECT N FROM QGPL/TWOMBR");
    twoMembers.m_vecTableRefs.push_back(ReportTestTable(twoMembers.m_strFileName));
    EXPECT_FALSE(m_pFrame->CreateViewFromGraph(&twoMembers));
    EXPECT_TRUE(Said("This option is not available from graphs defined over multi-member database files."));
}

TEST_F(ReportWindowsTest, AMovedWindowGoesOnlyOnceItsCopyRunsInTheNewDataViewer)
{
    ReportTestWnd* source = Open("Moved graph", true);
    ASSERT_TRUE(source);
    m_pFrame->MDIActivate(source);
    s_bReportTestRefuseWindows = true;
    m_pFrame->MoveCopyWindows(FALSE, FALSE, TRUE);
    QCoreApplication::processEvents();
    ASSERT_EQ(Viewers().size(), 1u);
    EXPECT_TRUE(ChildrenOf(*Viewers()[0]).empty());
    EXPECT_EQ(Windows().size(), 1u);

    s_bReportTestRefuseWindows = false;
    m_pFrame->MoveCopyWindows(FALSE, FALSE, TRUE);
    QCoreApplication::processEvents();
    ASSERT_EQ(Viewers().size(), 2u);
    std::vector<CVantrelMDIChildWndEx*> moved = ChildrenOf(*Viewers()[1]);
    ASSERT_EQ(moved.size(), 1u);
    auto* copy = dynamic_cast<ReportTestWnd*>(moved.front());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->m_bGraph);
    EXPECT_TRUE(copy->m_pDefinition->m_pGraphDefinition);
    EXPECT_TRUE(Windows().empty());
    ASSERT_TRUE(WaitForRows(copy));
    EXPECT_EQ(copy->Rows(), 10);
    EXPECT_TRUE(Viewers()[1]->IsWindowVisible());
}

TEST_F(ReportWindowsTest, ACopiedWindowStaysAndABusyOneReportsItsConnection)
{
    ReportTestWnd* source = Open("Copied table", false);
    ASSERT_TRUE(source);
    m_pFrame->MDIActivate(source);
    m_pFrame->MoveCopyWindows(TRUE, FALSE, TRUE);
    ASSERT_EQ(Viewers().size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return ChildrenOf(*Viewers()[0]).size() == 1; }));
    EXPECT_EQ(Windows().size(), 1u);
    auto* copy = dynamic_cast<ReportTestWnd*>(ChildrenOf(*Viewers()[0]).front());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->m_bGraph);
    EXPECT_FALSE(copy->m_pDefinition->m_bInteractiveSQL);
    ASSERT_TRUE(WaitForRows(copy));

    // The host holds the next statement, so the window is surely busy when it is moved.
    ASSERT_EQ(s_host->Control("delay 30000"), "ok");
    CVantrelQueryDefinition* slow = Ranking("SELECT A.N FROM QGPL/BIG A, QGPL/DIGITS B", "Still fetching");
    slow->m_strReportRankings = "0";
    auto* busy = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(slow));
    ASSERT_TRUE(busy);
    m_pFrame->MDIActivate(busy);
    ASSERT_TRUE(busy->m_pManager->IsBusy());
    m_pFrame->MoveCopyWindows(FALSE, FALSE, TRUE);
    // A window that moved after all is gone: nothing below may touch it.
    ASSERT_TRUE(PumpUntil([&] { return Said("MoveToNewDVHelper2 failed - Connection in use."); }));
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_TRUE(ChildrenOf(*Viewers()[1]).empty());
    busy->m_pManager->CancelSQL(TRUE);
}

TEST_F(ReportWindowsTest, TheManagersSelectionIsCopiedInItsOrderAndTheDialogGoesAlong)
{
    ReportTestWnd* first = Open("First table", false);
    ReportTestWnd* second = Open("Second table", false);
    ReportTestWnd* third = Open("Third graph", true);
    ASSERT_TRUE(first && second && third);
    m_pFrame->CreateWindowManager(TRUE);
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{first->Title(), second->Title(), third->Title()}))
        << "every report window announced itself";
    // The third first: the dialog's order is the order of the copies.
    auto* view = dynamic_cast<ListCtrlView*>(manager->GetList().GetWidget());
    const auto clickRow = [view](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys,
                          view->visualRect(view->model()->index(row, 0)).center());
    };
    const auto clickButton = [manager](unsigned int id)
    {
        QWidget* button = manager->GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    EXPECT_EQ(m_pFrame->FindChildWindow(third->Title()), third) << "a new graph window is found by its title";
    clickRow(2, {});
    clickButton(IDC_WM_MOVE_UP);
    clickButton(IDC_WM_MOVE_UP);
    clickButton(IDC_WM_SELECT_ALL);
    ASSERT_EQ(manager->GetSelectedRows().size(), 3u);

    auto& app = static_cast<ReportTestAppWnd&>(*m_app);
    app.m_bNoNewViewers = true;
    m_pFrame->SendMessage(WM_COMMAND, ID_COPY_GRAPH_FIRST + 2, 0);
    EXPECT_TRUE(Said("Unable to locate Data Viewer.  Copy graph operation failed"));
    app.m_bNoNewViewers = false;

    ASSERT_TRUE(app.CreateNewDataViewer(System(), "", "", "", 1, 0));
    CountingFrame& target = *Viewers()[0];
    ASSERT_EQ(target.m_nFrameNumber, 2);
    m_pFrame->SendMessage(WM_COMMAND, ID_COPY_GRAPH_FIRST + 2, 0);
    ASSERT_TRUE(PumpUntil([&] { return ChildrenOf(target).size() == 3; }, 10000));
    std::vector<CString> arrived;
    for (CVantrelMDIChildWndEx* child : ChildrenOf(target))
    {
        CString text;
        child->GetWindowText(text);
        arrived.push_back(text);
    }
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_GE(arrived[0].Find("Third graph"), 0);
    EXPECT_GE(arrived[1].Find("First table"), 0);
    EXPECT_GE(arrived[2].Find("Second table"), 0);
    EXPECT_EQ(Windows().size(), 3u) << "copies leave their sources";
    EXPECT_EQ(manager->GetOwnerFrame(), &target);
    EXPECT_EQ(manager->GetRowTitles(), arrived);
}

TEST_F(ReportWindowsTest, AnSQLEditorOpensOnTheChosenSystemAndAWizardSheetInANumberedWindow)
{
    // The editor's window keeps its definition without running it.
    CReportWindowClass editorClass = ReportTestWindowClass(false);
    editorClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request)
    {
        dynamic_cast<ReportTestWnd&>(frame).m_pDefinition.reset(request.pDefinition);
        frame.InitialUpdateFrame(nullptr, TRUE);
        return TRUE;
    };
    RegisterReportWindowClass(kSQLChildWndClass, editorClass);
    CString offered;
    bool choose = false;
    SetSystemSelectionPrompt(
        [&](CWnd*, CString& system, const CString&, const CString& title, int, const CString& kind) -> BOOL
        {
            offered = system + "|" + title + "|" + kind;
            system = "LOCAL_VANTREL_UI, ";
            return choose;
        });
    EXPECT_EQ(m_pFrame->CreateSQLView(), nullptr);
    EXPECT_EQ(offered, System() + "|New SQL Editor|Halvos");
    EXPECT_EQ(ChildCount(), 0);

    choose = true;
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, TRUE);
    auto* editor = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateSQLView());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Title().ToStdString(), "1 SQL Query View");
    EXPECT_EQ(editor->m_pDefinition->m_strSystemName, "LOCAL_VANTREL_UI");
    EXPECT_TRUE(editor->m_pDefinition->m_bInteractiveSQL);
    EXPECT_EQ(editor->m_pDefinition->m_iComponentType, 11);

    CWnd sheet;
    CWnd* hosted = nullptr;
    CReportWindowClass sheetClass;
    sheetClass.makeFrame = [&hosted](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
    {
        hosted = request.pSheet;
        return new ReportTestWnd(false);
    };
    sheetClass.pViewClass = RUNTIME_CLASS(ReportTestEditorView);
    sheetClass.sheetTitle = [](CWnd*) { return CString("Collection wizard"); };
    RegisterReportWindowClass(kWizSheetWndClass, sheetClass);
    auto* wizard = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateWizSheetView(&sheet));
    ASSERT_TRUE(wizard);
    EXPECT_EQ(hosted, &sheet);
    EXPECT_EQ(wizard->Title().ToStdString(), "2 Collection wizard");
    EXPECT_GT(wizard->m_nWindowNumber, editor->m_nWindowNumber);
}

TEST_F(ReportWindowsTest, ACSVGraphOpensInANumberedWindowAndARefusedDocumentIsDeleted)
{
    RegisterReportWindowClass(kCSVGraphWndClass, ReportTestCSVWindowClass());
    bool shownDeleted = false;
    auto* shown = new ReportTestCSVDoc(shownDeleted);
    shown->m_strTitleText = "Workstation load on <<SYSTEM>>";
    shown->m_strCategory = "PC";
    shown->m_strSubType = "CPU";
    shown->m_strReportID = "R17";
    shown->m_pGraphDefinition = m_pGraphs->Make();
    auto* window = dynamic_cast<ReportTestCSVWnd*>(m_pFrame->CreateCSVGraphWindow(shown));
    ASSERT_TRUE(window);
    CString title;
    window->GetWindowText(title);
    EXPECT_EQ(title.ToStdString(), "1 Workstation load on HOST1");
    EXPECT_EQ(m_pFrame->m_strNotice.ToStdString(),
              ("Creating Workstation load on HOST1 " + GetComponentCode(0) + " PC CPU 7 8 9 R17").ToStdString());
    EXPECT_EQ(window->m_pDocument.get(), shown);
    EXPECT_FALSE(shown->m_bCreatingWindow);
    EXPECT_GT(window->m_nWindowNumber, 0);

    // Refused before its window's first update, a document is the frame's to delete.
    bool bareDeleted = false;
    auto* bare = new ReportTestCSVDoc(bareDeleted);
    bare->m_strTitleText = "Bare";
    EXPECT_EQ(m_pFrame->CreateCSVGraphWindow(bare), nullptr);
    EXPECT_TRUE(bareDeleted);
    EXPECT_TRUE(Said("Graph definition for Bare " + GetComponentCode(0) + "    not set."));
    bool lostDeleted = false;
    auto* lost = new ReportTestCSVDoc(lostDeleted);
    lost->m_strTitleText = "Lost";
    CVantrelGraphDefinition* lostGraph = m_pGraphs->Make();
    lost->SetGraphDefinition(lostGraph);
    s_bReportTestRefuseWindows = true;
    EXPECT_EQ(m_pFrame->CreateCSVGraphWindow(lost), nullptr);
    s_bReportTestRefuseWindows = false;
    EXPECT_TRUE(lostDeleted);
    EXPECT_EQ(m_pGraphs->m_live.count(lostGraph), 0u) << "the document deletes its graph definition";
    EXPECT_TRUE(Said(": LoadFrame() failed."));
    EXPECT_EQ(m_pFrame->CreateCSVGraphWindow(nullptr), nullptr);
    EXPECT_EQ(ChildCount(), 1);

    // The refused documents took their numbers; the next report window shows it.
    auto* next =
        dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(Ranking("SELECT D FROM QGPL/DIGITS", "Next")));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Title().ToStdString(), "4 Next");
    EXPECT_GT(next->m_nWindowNumber, window->m_nWindowNumber);
    WaitForRows(next);

    // A real close of the window frees the document with it.
    window->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return shownDeleted; }, 5000));
}

TEST_F(ReportWindowsTest, AShownModelessDialogIsKeptByItsHandleAndSubmenusAreFoundByTheirExactText)
{
    CVantrelDlg shown(IDD_CONFIRM, m_pFrame.get());
    ASSERT_TRUE(m_pFrame->RegisterModelessDialog(&shown, TRUE));
    EXPECT_TRUE(shown.IsWindowVisible());
    ASSERT_EQ(m_pFrame->m_mapOpenDialogs.count(shown.GetSafeHwnd()), 1u);
    EXPECT_EQ(m_pFrame->m_mapOpenDialogs[shown.GetSafeHwnd()], &shown);
    CVantrelDlg quiet(IDD_CONFIRM, m_pFrame.get());
    ASSERT_TRUE(m_pFrame->RegisterModelessDialog(&quiet, FALSE));
    EXPECT_TRUE(IsWindow(quiet.GetSafeHwnd()));
    EXPECT_EQ(m_pFrame->m_mapOpenDialogs.count(quiet.GetSafeHwnd()), 0u);
    EXPECT_FALSE(m_pFrame->RegisterModelessDialog(nullptr, TRUE));
    m_pFrame->m_mapOpenDialogs.erase(shown.GetSafeHwnd());
    shown.DestroyWindow();
    quiet.DestroyWindow();

    CMenu bars;
    bars.CreatePopupMenu();
    bars.AppendMenu(MF_STRING, 100, "Stacked");
    CMenu graphs;
    graphs.CreatePopupMenu();
    graphs.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&bars), "Bars");
    CMenu top;
    top.CreatePopupMenu();
    top.AppendMenu(MF_STRING, 101, "Tables");
    top.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&graphs), "Graphs");
    CMenu* found = CMainFrame::FindSubMenu(&top, "Graphs");
    ASSERT_TRUE(found);
    CMenu* inner = CMainFrame::FindSubMenu(found, "Bars");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetMenuItemID(0), 100u);
    EXPECT_EQ(CMainFrame::FindSubMenu(&top, "graphs"), nullptr);
    EXPECT_EQ(CMainFrame::FindSubMenu(&top, "Tables"), nullptr) << "a plain item has no submenu";
    EXPECT_EQ(CMainFrame::FindSubMenu(nullptr, "Graphs"), nullptr);
}

TEST_F(ReportWindowsTest, TheManagersMenuOffersTheOtherTwoDataViewersAndCopiesASelectedGraphThere)
{
    ReportTestWnd* graph = Open("Menu graph", true);
    ASSERT_TRUE(graph);
    auto& app = static_cast<ReportTestAppWnd&>(*m_app);
    ASSERT_TRUE(app.CreateNewDataViewer(System(), "", "", "", 1, 0));
    ASSERT_TRUE(app.CreateNewDataViewer(System(), "", "", "", 1, 0));
    Viewers()[0]->SetWindowText("Viewer two");
    Viewers()[1]->SetWindowText("Viewer three");
    m_pFrame->CreateWindowManager(TRUE);
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    ASSERT_TRUE(manager);
    auto* view = dynamic_cast<ListCtrlView*>(manager->GetList().GetWidget());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    ASSERT_EQ(manager->GetSelectedRows().size(), 1u);

    PopupItemStates states;
    ChooseFromNextPopup(ID_COPY_GRAPH_FIRST + 3, &states);
    QWidget* button = manager->GetDlgItem(static_cast<int>(IDC_WM_MENU))->GetWidget();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // The copy submenu opened for the choice: one entry per other data viewer.
    for (UINT id : {ID_COPY_GRAPH_FIRST + 2, ID_COPY_GRAPH_FIRST + 3})
        EXPECT_TRUE(states.enabled.count(id) && states.enabled[id]) << id;
    EXPECT_FALSE(states.enabled.count(ID_COPY_TABLE_FIRST + 2)) << "a graph is offered as a graph";
    CountingFrame& target = *Viewers()[1];
    ASSERT_TRUE(PumpUntil([&] { return ChildrenOf(target).size() == 1; }, 10000));
    auto* copy = dynamic_cast<ReportTestWnd*>(ChildrenOf(target).front());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->m_bGraph);
    EXPECT_TRUE(ChildrenOf(*Viewers()[0]).empty());
    EXPECT_EQ(Windows().size(), 1u) << "a copy leaves its source";
    WaitForRows(copy);
}
