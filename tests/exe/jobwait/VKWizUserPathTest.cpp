// The job-wait start wizard on the real main window and the demo host, by real events
// only: the component tree's root menu opens it, its pages are filled with clicks and
// keys, Finish submits the collector's job, and the collection it makes shows in the
// library's list, with the definition it was started from; ENDVK ends it.
#include "DestroyChildFrames.h"
#include "ReportWindowHostSuite.h"
#include "VKWizPageSteps.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CodeLookups.h"
#include "CoreMessages.h"
#include "ExplorerViewClasses.h"
#include "ExplorerViews.h"
#include "FolderLinks.h"
#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "HostActions.h"
#include "HostApi.h"
#include "ApiFormats.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NextModalDialog.h"
#include "SubmitOptionsIds.h"
#include "WizSBMJOBOptionsDlg.h"
#include "FolderVorsker.h"
#include "JobHelpers.h"
#include "JobWait.h"
#include "ModalDialogRun.h"
#include "ListCtrlView.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RecordingScheduleOptions.h"
#include "RightClick.h"
#include "ScheduleEntryList.h"
#include "SchedulingOptionsDlg.h"
#include "SchedulingOptionsIds.h"
#include "Transfer.h"
#include "SingleValueQuery.h"
#include "SqlDataManagerFactory.h"
#include "TreeViews.h"
#include "UiIds.h"
#include "VKWizAddValueDlg.h"
#include "VKWizAdvOptionsConditionsPage.h"
#include "VKWizAdvOptionsIds.h"
#include "VKWizAdvOptionsSheet.h"
#include "VKWizBasicOptions.h"
#include "VKWizFinish.h"
#include "VKWizJobOptions.h"
#include "VKWizJobSelection.h"
#include "VKWizIds.h"
#include "VKWizSheet.h"
#include "VKWizStartOptions.h"
#include "VKWizTermOptions.h"
#include "VKWizV6Data.h"
#include "VKWizWelcome.h"
#include "VantrelAppWnd.h"
#include "VantrelListView.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelRPC.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelWizSheetView.h"
#include "VorskTreeView.h"
#include "WizardLinks.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
constexpr UINT kStartCollectionCommand = 32936;

class VKWizUserPathTest : public ReportWindowHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        // The job-wait collector's server library is installed.
        options.allServerLibraries = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        RegisterSplitterChildWindowClass();
        InstallTreeViews();
        InstallExplorerViews();
        InstallFolderReportLinks();
        InstallJobWait();
        InstallWizSheetWindows();
        InstallHostActions();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000);
        DestroyChildFrames(*m_window);
        for (int type = 0; type <= 24; ++type)
            if (IsExplorerComponentType(type))
                RegisterExplorerViewClasses(type, nullptr, nullptr);
        FolderReportLinks() = CFolderReportLinks();
        ReportWindowHostSuite::TearDown();
    }

    QTreeWidget* TreeWidget() { return qobject_cast<QTreeWidget*>(m_tree->GetTreeCtrl().GetWidget()); }
    ListCtrlView* ListWidget() { return dynamic_cast<ListCtrlView*>(m_list->GetListCtrl().GetWidget()); }

    CString Value(const CString& sql, const CString& column, const CString& fieldBytes = CString())
    {
        CString value;
        RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), sql, 1, column, value, fieldBytes);
        return value.Trim();
    }

    // The job-wait component window, and the start wizard its root's menu opens after a
    // real right click on the root; null when it does not open.
    CVKWizSheet* OpenStartWizardFromRoot()
    {
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(
            m_window->CreateComponentView(m_window.get(), kSystem, 1, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
        if (!m_frame)
            return nullptr;
        m_tree = dynamic_cast<CVorskTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CVantrelListView*>(m_frame->GetRightPane());
        if (!m_tree || !m_list)
            return nullptr;
        m_frame->MoveWindow(0, 0, 1000, 700);
        m_frame->m_wndSplitter.SetColumnInfo(0, 300, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        if (!PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0 && TreeWidget()->viewport()->height() > 200; }))
            return nullptr;

        // The root's menu, after a real right click on it, holds the start command.
        const HTREEITEM root = m_tree->GetRootItem();
        CRect label;
        if (!m_tree->GetTreeCtrl().GetItemRect(root, label, TRUE))
            return nullptr;
        PopupItemStates states;
        ChooseFromNextPopup(kStartCollectionCommand, &states);
        RightClickThroughWindow(TreeWidget()->viewport(), TreeWidget()->viewport()->mapFrom(
                                                              TreeWidget(), QPoint(label.CenterPoint().x, label.CenterPoint().y)));
        EXPECT_TRUE(states.enabled[kStartCollectionCommand]);
        CVKWizSheet* sheet = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return (sheet = HostedVKWizard(*m_window)) != nullptr; }, 30000))
            << m_window->m_questions.size() << " questions: "
            << (m_window->m_questions.empty() ? std::string() : m_window->m_questions.back().GetString()) << "; "
            << [&]
        {
            std::string lines;
            for (const QString& line : Logged().split('\n'))
                if (!line.contains("SQLDG") && !line.contains("halvos-sim"))
                    lines += line.toStdString() + "\n";
            return lines.substr(lines.size() > 3000 ? lines.size() - 3000 : 0);
        }();
        return sheet;
    }

    CVantrelSplitterChildWnd* m_frame = nullptr;
    CVorskTreeView* m_tree = nullptr;
    CVantrelListView* m_list = nullptr;
};

// The add path on a host of its own: the component's first opening on a host is the one
// the path takes.
class VKWizAddUserPathTest : public VKWizUserPathTest
{
protected:
    // The root menu's start wizard on its start page, and the add wizard its definition
    // actions' Add opens; null when a step fails. The fix check's question is answered Yes.
    CVKWizSheet* OpenAddWizard()
    {
        m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
        m_start = OpenStartWizardFromRoot();
        if (!m_start || !ShowingPage<CVKWizWelcome>(*m_start))
            return nullptr;
        ClickControl(m_start->GetButton(ID_WIZNEXT));
        CVKWizStartOptions* startPage = ShowingPage<CVKWizStartOptions>(*m_start);
        if (!startPage)
            return nullptr;

        // The start page's definition actions: Add opens the add wizard.
        ChooseFromButtonMenu(startPage->GetDlgItem(VKWizIds::kDefinitionActions), VKWizIds::kMenuAdd);
        CVKWizSheet* add = nullptr;
        PumpUntil(
            [&]
            {
                return (add = HostedVKWizardWhere(*m_window,
                                                  [](CVKWizSheet& s) { return s.m_bAddDefinition != 0; }));
            },
            30000);
        return add;
    }

    CVKWizSheet* m_start = nullptr;
};

// The conditions path on a host of its own, for the same reason.
class VKWizConditionsUserPathTest : public VKWizAddUserPathTest
{
};

// The start page's questions on a host of its own, for the same reason.
class VKWizLibraryUserPathTest : public VKWizUserPathTest
{
protected:
    // The start page of the wizard the root's menu opens; null when a step fails.
    CVKWizStartOptions* OpenStartPage()
    {
        if (Control("usage TESTUSER QKVD_SERVICE_VORSKER allowed") != "ok")
            return nullptr;
        // The fix check's question goes to the main window's bar.
        m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
        m_sheet = OpenStartWizardFromRoot();
        if (!m_sheet || !ShowingPage<CVKWizWelcome>(*m_sheet))
            return nullptr;
        ClickControl(m_sheet->GetButton(ID_WIZNEXT));
        return ShowingPage<CVKWizStartOptions>(*m_sheet);
    }
    // Next on the page, with a real click on the Yes of the question its line asks; the
    // question, and the termination page once the wizard has gone on (null when not).
    CVKWizTermOptions* NextAnsweringYes(CWnd& page, CString& asked) { return NextAnswering(page, asked, ID_MESSAGE_BAR_YES); }
    // The same with that answer; after No the page stays, and null comes back once it is idle.
    CVKWizTermOptions* NextAnswering(CWnd& page, CString& asked, UINT button)
    {
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout,
                         [&]
                         {
                             CWnd* choice = page.GetDlgItem(button);
                             if (!choice || !choice->IsWindowVisible() || !asked.IsEmpty())
                                 return;
                             if (CWnd* line = page.GetDlgItem(ID_MESSAGE_BAR))
                                 line->GetWindowText(asked);
                             QTest::mouseClick(choice->GetWidget(), Qt::LeftButton);
                         });
        answer.start();
        ClickControl(m_sheet->GetButton(ID_WIZNEXT));
        if (button != ID_MESSAGE_BAR_YES)
        {
            auto* start = dynamic_cast<CVantrelWizPage*>(&page);
            PumpUntil([&] { return !asked.IsEmpty() && start && !start->IsBusy(); }, 30000);
            return nullptr;
        }
        CVKWizTermOptions* term = ShowingPage<CVKWizTermOptions>(*m_sheet);
        answer.stop();
        return term;
    }

    CVKWizSheet* m_sheet = nullptr;
};
} // namespace

TEST_F(VKWizUserPathTest, TheRootMenusStartWizardMakesACollectionTheLibraryListShows)
{
    // A user definition stored on the host, the collector's function usage granted, and
    // the fix check's question answered Yes.
    const CString definition = "QSYS/ADDVKDFN DFN(PATHDEF) TEXT('User path') COLITV(15) "
                               "ADDDTACGY((*CALLSTACK *ALWAYS) ) JOB((*ALL)) TASKNAME(*ALL) FRCRCD(*ITVEND) ";
    ASSERT_EQ(Run(definition), 0) << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(ANOTHER) COLITV(30)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_VORSKER allowed"), "ok");
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;

    CVKWizSheet* sheet = OpenStartWizardFromRoot();
    ASSERT_NE(sheet, nullptr);
    const HTREEITEM root = m_tree->GetRootItem();
    CRect label;
    EXPECT_FALSE(sheet->m_bAddDefinition);

    ASSERT_NE(ShowingPage<CVKWizWelcome>(*sheet), nullptr);
    ClickControl(sheet->GetButton(ID_WIZNEXT));

    // The start page lists the stored definitions; the user's is chosen by keys.
    CVKWizStartOptions* start = ShowingPage<CVKWizStartOptions>(*sheet);
    ASSERT_NE(start, nullptr);
    auto* combo = dynamic_cast<CComboBox*>(start->GetDlgItem(VKWizIds::kDefinitionCombo));
    ASSERT_NE(combo, nullptr);
    LookupRows stored;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT VKDFNNAME FROM QUSRSYS/QAPYVKDFN ORDER BY VKDFNNAME", {},
                                            1000, nullptr, stored));
    ASSERT_EQ(combo->GetCount(), static_cast<int>(stored.rows.size()));
    for (int i = 0; i < combo->GetCount(); ++i)
    {
        CString item;
        combo->GetLBText(i, item);
        EXPECT_EQ(item, CString(stored.Value(static_cast<size_t>(i), "VKDFNNAME")).Trim())
            << "the host's definitions are listed by name";
    }
    const int wanted = combo->FindStringExact(-1, "PATHDEF");
    ASSERT_GE(wanted, 0);
    ChooseRowByKeys(combo, wanted);
    CVKWizV6Data* data = sheet->GetVKData();
    ASSERT_TRUE(PumpUntil([&] { return data->m_strName == "PATHDEF" && !start->IsBusy(); }));
    EXPECT_EQ(data->m_strInterval, "15") << "the definition's interval is loaded";

    ClickControl(start->GetDlgItem(VKWizIds::kSpecificName));
    TypeText(start->GetDlgItem(VKWizIds::kCollectionName), "pathcol");
    TypeText(start->GetDlgItem(VKWizIds::kLibrary), "VKDATA1");
    // The user's apostrophe reaches the host doubled, as CL reads it back.
    TypeText(start->GetDlgItem(VKWizIds::kDescription), "Night's start by the path");
    ClickControl(sheet->GetButton(ID_WIZNEXT));

    CVKWizTermOptions* term = ShowingPage<CVKWizTermOptions>(*sheet);
    ASSERT_NE(term, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(data->m_strCollectionName, "PATHCOL");
    ClickControl(sheet->GetButton(ID_WIZNEXT));

    CVKWizFinish* finish = ShowingPage<CVKWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr);

    // Submit options: a job queue the host lacks is refused in the dialog's line, and a user
    // typed in lower case with a blank is checked on the host and reaches the command.
    QString refused;
    auto answered = std::make_shared<bool>(false);
    OnNextModal<CWizSBMJOBOptionsDlg>(
        [](CWizSBMJOBOptionsDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [&refused, answered](CWizSBMJOBOptionsDlg& dialog)
        {
            CString queue;
            dialog.GetDlgItem(static_cast<int>(IDC_SBMJOB_JOBQ))->GetWindowText(queue);
            TypeText(dialog.GetDlgItem(static_cast<int>(IDC_SBMJOB_USER)), "testuser ");
            TypeText(dialog.GetDlgItem(static_cast<int>(IDC_SBMJOB_JOBQ)), "noqueue");
            ClickDialogControl(dialog, IDOK);
            refused = dialog.m_strLastError.Q();
            TypeText(dialog.GetDlgItem(static_cast<int>(IDC_SBMJOB_JOBQ)), queue.Q());
            ClickDialogControl(dialog, IDOK);
            *answered = true;
            if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
            {
                refused += " / then: " + dialog.m_strLastError.Q() + " (queue " + queue.Q() + ")";
                ClickDialogControl(dialog, IDCANCEL);
            }
        });
    ClickControl(finish->GetDlgItem(VKWizIds::kSubmitOptions));
    ASSERT_TRUE(PumpUntil([&] { return *answered && QApplication::activeModalWidget() == nullptr; }, 30000))
        << "the submit options dialog opened and closed";
    EXPECT_TRUE(refused.startsWith("Job queue ") && refused.endsWith("/NOQUEUE does not exist")) << refused.toStdString();
    EXPECT_EQ(data->Option(CVantrelWizData::kUser), "TESTUSER");
    EXPECT_GE(finish->m_strSummary.Find(" USER(TESTUSER) "), 0) << "the summary shows the new options";

    const CString command = data->BuildCommand();
    EXPECT_GE(finish->m_strSummary.Find("Collection name:  PATHCOL"), 0);
    EXPECT_GE(finish->m_strSummary.Find(command), 0) << "the summary shows the command Finish runs";
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    // The one job the start submitted, by the number its completion message gives.
    const QRegularExpressionMatch submitted =
        QRegularExpression("Job (\\d+)/TESTUSER/QPYVKCOL submitted").match(Session()->GetHostMessages().GetString());
    const CString number = submitted.hasMatch() ? CString(submitted.captured(1)) : CString();

    // The submitted job makes the collection: its cache row, its run information with the
    // start and definition commands, and its row in the library's list.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return Value("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' AND "
                         "COLNAME = 'PATHCOL'",
                         "COLNAME") == "PATHCOL";
        },
        60000))
        << (HostedVKWizard(*m_window) ? "the wizard stays open: " : "") << [&]
    {
        std::string lines;
        for (const QString& line : Logged().split('\n'))
            if (!line.contains("SQLDG") && !line.contains("INFO  simhost") && !line.contains("ServerJob"))
                lines += line.toStdString() + "\n";
        return lines.substr(lines.size() > 4000 ? lines.size() - 4000 : 0);
    }();
    EXPECT_EQ(HostedVKWizard(*m_window), nullptr) << "Finish closed the wizard";
    ASSERT_FALSE(number.IsEmpty()) << Session()->GetHostMessages().GetString();
    EXPECT_EQ(GetJobStatus(Session(), "QPYVKCOL", "TESTUSER", number), "*ACTIVE");
    // The host records the job as run from the server's job queue.
    BYTE* job = nullptr;
    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(
        Session(), CString::Formatted("%-10s%-10s%s", "QPYVKCOL", "TESTUSER", number.GetString()), "JOBI0300", 1000,
        &job, nullptr));
    EXPECT_EQ(ReadText(job, hostfmt::JOBI0300::JobQueueLibrary) + "/" + ReadText(job, hostfmt::JOBI0300::JobQueue),
              "QGPL/QZKMVK");
    CVKWizV6Data read(m_window.get(), kSystem, CString(), CString(), TRUE);
    ASSERT_TRUE(read.LoadDefinitionFromCollection("VKDATA1", "PATHCOL"));
    EXPECT_EQ(read.m_strName, "PATHDEF");
    EXPECT_EQ(read.m_strInterval, "15");
    EXPECT_EQ(read.m_strDescription, "User path") << "DFNCMD is the definition's own command";
    // The run information holds the start command as Finish sent it and the definition's command.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/PATHRUNI FOR VKDATA1/QAPYVKRUNI(PATHCOL)", nullptr));
    const CString started = Value("SELECT STRCMD FROM QGPL/PATHRUNI", "STRCMD", CVKWizV6Data::kCommandFieldBytes);
    const CString defined = Value("SELECT DFNCMD FROM QGPL/PATHRUNI", "DFNCMD", CVKWizV6Data::kCommandFieldBytes);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/PATHRUNI", nullptr);
    EXPECT_EQ(started.Left(37), "QSYS/STRVK DFN(PATHDEF) COL(PATHCOL) ") << started.GetString();
    EXPECT_GE(command.Find("QSYS/SBMJOB CMD(" + started + " "), 0) << "the submitted job's command";
    EXPECT_GE(started.Find(" TEXT('Night''s start by the path') "), 0) << started.GetString();
    EXPECT_EQ(defined, CString(definition).Trim());
    // The start page's overwrite check asked for the task file's member before the collection existed.
    ClearObjectCheckCache(TRUE);
    for (const char* file : {"QAPYVKRUNI", "QAPYVKINTI", "QAPYVKTDE", "QAPYVKSTK", "QAPYVKSQL", "QAPYVKBKT"})
        EXPECT_TRUE(MemberExists(Session(), "VKDATA1", file, "PATHCOL")) << file;

    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    HTREEITEM librariesItem = m_tree->GetTreeCtrl().GetChildItem(root);
    ASSERT_NE(librariesItem, nullptr);
    CFolder* libraries = m_tree->GetFolderFromItem(librariesItem);
    ASSERT_TRUE(m_tree->GetTreeCtrl().GetItemRect(librariesItem, label, TRUE));
    QTest::mouseClick(TreeWidget()->viewport(), Qt::LeftButton, {},
                      TreeWidget()->viewport()->mapFrom(TreeWidget(), QPoint(label.CenterPoint().x, label.CenterPoint().y)));
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetCurrentFolder() == libraries && !m_list->IsFilling(); }, 60000));
    int row = -1;
    const bool listed = PumpUntil(
        [&]
        {
            for (size_t i = 0; i < m_list->GetFolderArray().size() && !m_list->IsFilling(); ++i)
                if (auto* lib = dynamic_cast<CFolderVorskLib*>(m_list->GetFolderArray()[i]);
                    lib && lib->GetLibraryName() == "VKDATA1")
                    row = static_cast<int>(i);
            return row >= 0;
        },
        60000);
    ASSERT_TRUE(listed) << [&]
    {
        std::string names;
        for (CFolder* folder : m_list->GetFolderArray())
            names += std::string(folder->GetRuntimeClass()->m_lpszClassName) + " " + folder->GetValue(0).GetString() + "; ";
        return names;
    }();
    const QPoint at = ListWidget()->visualRect(ListWidget()->model()->index(row, 0)).center();
    QTest::mouseDClick(ListWidget()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsFilling())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderVorsk*>(folder); collection && collection->m_strCollectionName == "PATHCOL")
                    return true;
            return false;
        },
        60000))
        << "the new collection is in VKDATA1's list";

    // ENDVK ends the collection and its job.
    ASSERT_EQ(Run("QSYS/ENDVK COL(PATHCOL) LIB(VKDATA1)"), 0) << Session()->GetHostMessages().GetString();
    EXPECT_TRUE(PumpUntil([&] { return GetJobStatus(Session(), "QPYVKCOL", "TESTUSER", number) != "*ACTIVE"; }, 30000));
    EXPECT_FALSE(Value("SELECT ENDTOD FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' AND "
                       "COLNAME = 'PATHCOL'",
                       "ENDTOD")
                     .IsEmpty());
}

// A library the host lacks, typed on the start page: its Next asks in the page's own line
// whether to make it, with Yes and No there; a real click on Yes makes the library on the
// host and the wizard goes on to its next page.
TEST_F(VKWizLibraryUserPathTest, TheStartPageAsksInItsLineForALibraryTheHostLacksAndMakesItAfterYes)
{
    CVKWizStartOptions* start = OpenStartPage();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(Run("QSYS/CHKOBJ OBJ(QSYS/NEWVKLIB) OBJTYPE(*LIB)"), 0) << "the host has no such library yet";
    TypeText(start->GetDlgItem(VKWizIds::kLibrary), "NEWVKLIB");
    CString asked;
    EXPECT_NE(NextAnsweringYes(*start, asked), nullptr) << "the wizard went on after Yes";
    EXPECT_EQ(asked, "Library NEWVKLIB does not exist on the host.  Create it now?");
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(QSYS/NEWVKLIB) OBJTYPE(*LIB)"), 0) << "the host has the library";
}

// A collection name the library already holds: Next asks in the page's line whether to
// overwrite it, waits for the answer, and goes on after Yes.
TEST_F(VKWizLibraryUserPathTest, TheStartPageWaitsForYesToOverwriteACollectionTheLibraryHolds)
{
    CVKWizStartOptions* start = OpenStartPage();
    ASSERT_NE(start, nullptr);
    ClickControl(start->GetDlgItem(VKWizIds::kSpecificName));
    TypeText(start->GetDlgItem(VKWizIds::kCollectionName), "VKVSUM1");
    TypeText(start->GetDlgItem(VKWizIds::kLibrary), "VKDATA1");
    CString asked;
    EXPECT_NE(NextAnsweringYes(*start, asked), nullptr) << "the wizard went on after Yes";
    EXPECT_EQ(asked.Find("Collection VKVSUM1 already exists."), 0) << asked.ToStdString();
    EXPECT_EQ(m_sheet->GetVKData()->m_strCollectionName, "VKVSUM1");
}

// A library whose collections the collector of an older release made: Next refuses it.
// A collection made after the page last looked (by another start, another user or a
// schedule) is still asked about: the page asks the host, not what it was told before.
TEST_F(VKWizLibraryUserPathTest, TheStartPageAsksToOverwriteACollectionMadeSinceItsLastNext)
{
    CVKWizStartOptions* start = OpenStartPage();
    ASSERT_NE(start, nullptr);
    ClickControl(start->GetDlgItem(VKWizIds::kSpecificName));
    TypeText(start->GetDlgItem(VKWizIds::kCollectionName), "LATECOL");
    TypeText(start->GetDlgItem(VKWizIds::kLibrary), "VKDATA1");
    CString asked;
    ASSERT_NE(NextAnsweringYes(*start, asked), nullptr);
    EXPECT_TRUE(asked.IsEmpty()) << "no collection of that name yet: " << asked.GetString();
    ClickControl(m_sheet->GetButton(ID_WIZBACK));
    ASSERT_EQ(ShowingPage<CVKWizStartOptions>(*m_sheet), start);
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(VKDATA1/QAPYVKTDE) MBR(LATECOL)"), 0) << Session()->GetHostMessages().GetString();
    EXPECT_NE(NextAnsweringYes(*start, asked), nullptr);
    EXPECT_EQ(asked.Find("Collection LATECOL already exists."), 0) << asked.GetString();
    Run("QSYS/RMVM FILE(VKDATA1/QAPYVKTDE) MBR(LATECOL)");
}

TEST_F(VKWizLibraryUserPathTest, TheStartPageRefusesALibraryOfCollectionsFromAPriorRelease)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(OLDVKLIB)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Run("QSYS/CRTDUPOBJ OBJ(QAPYVKRUNI) FROMLIB(VKDATA1) OBJTYPE(*FILE) TOLIB(OLDVKLIB) DATA(*YES)"), 0)
        << Session()->GetHostMessages().GetString();
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/OLDVKRUNI FOR OLDVKLIB/QAPYVKRUNI", nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE QGPL/OLDVKRUNI SET FILELEVEL = 5", nullptr));
    CVKWizStartOptions* start = OpenStartPage();
    ASSERT_NE(start, nullptr);
    TypeText(start->GetDlgItem(VKWizIds::kLibrary), "oldvklib");
    ClickControl(m_sheet->GetButton(ID_WIZNEXT));
    const CString line = LineOnceShown(*start, 30000);
    EXPECT_EQ(line, "Library OLDVKLIB contains data from a prior release and cannot be used.");
    EXPECT_EQ(m_sheet->GetActivePage(), start);
}

// An hourly schedule with a ten-character name: Next asks in the line to cut it to eight;
// No leaves the page and the name, Yes cuts it and goes on.
TEST_F(VKWizLibraryUserPathTest, AnHourlyStartAsksToCutItsNameToEightCharacters)
{
    RecordedSchedule record;
    record.scheduleText = "Every 2 hours at 10";
    const RecordingScheduleOptions::Installed scheduler(record);
    CVKWizStartOptions* start = OpenStartPage();
    ASSERT_NE(start, nullptr);
    ClickControl(start->GetDlgItem(VKWizIds::kScheduleConfigure));
    ASSERT_TRUE(PumpUntil([&] { return m_sheet->GetVKData()->m_bScheduled == TRUE && !start->IsBusy(); }));
    ClickControl(start->GetDlgItem(VKWizIds::kSpecificName));
    TypeText(start->GetDlgItem(VKWizIds::kCollectionName), "HOURLYCOLL");
    TypeText(start->GetDlgItem(VKWizIds::kLibrary), "VKDATA1");
    const CString question =
        "The collection name when scheduling hourly collections must be 8 characters or less.  Truncate it?";
    CString asked;
    EXPECT_EQ(NextAnswering(*start, asked, ID_MESSAGE_BAR_NO), nullptr);
    EXPECT_EQ(asked, question);
    EXPECT_EQ(m_sheet->GetActivePage(), start) << "No stays on the page";
    EXPECT_EQ(m_sheet->GetVKData()->m_strCollectionName, "HOURLYCOLL");
    asked.Empty();
    EXPECT_NE(NextAnsweringYes(*start, asked), nullptr) << "Yes goes on";
    EXPECT_EQ(asked, question);
    EXPECT_EQ(m_sheet->GetVKData()->m_strCollectionName, "HOURLYCO");
}

// Started every 2 hours from the root's wizard: twelve entries at 00 to 22 and the name's
// placeholder, each naming its hour's collection; once the host's clock has moved on past
// one of them, the host has run it and the collection of its hour is there.
TEST_F(VKWizLibraryUserPathTest, AStartEveryTwoHoursLeavesTwelveEntriesThatRunAsTheHostsClockPasses)
{
    InstallTransfer();
    struct Uninstall
    {
        std::function<void()> run;
        ~Uninstall() { run(); }
    } uninstall{[this]
                {
                    Control("clock 0");
                    UninstallTransfer();
                }};
    const auto entries = [&]
    {
        std::vector<ScheduleEntryRow> rows;
        EXPECT_EQ(CScheduleEntryList::ReadEntries(Session(), rows), CScheduleEntryList::Result::Read);
        std::erase_if(rows, [](const ScheduleEntryRow& row) { return CString(row.m_strJob).Trim() != "QZKMSCDVK"; });
        return rows;
    };
    for (const ScheduleEntryRow& row : entries())
        Run("QSYS/RMVJOBSCDE JOB(QZKMSCDVK) ENTRYNBR(" + row.m_strEntryNumber + ")");
    CVKWizStartOptions* start = OpenStartPage();
    ASSERT_NE(start, nullptr);
    const bool answered = AnswerModalDuring<CSchedulingOptionsDlg>(
        [&](CSchedulingOptionsDlg& dialog)
        {
            ChooseRowByKeys(dialog.GetDlgItem(IDC_SCHED_FREQUENCY), CSchedulingOptionsDlg::kEvery2Hours);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { ClickControl(start->GetDlgItem(VKWizIds::kScheduleConfigure)); });
    ASSERT_TRUE(answered) << "the scheduling dialog opens";
    ASSERT_TRUE(PumpUntil([&] { return m_sheet->GetVKData()->m_bScheduled == TRUE && !start->IsBusy(); }));
    ClickControl(start->GetDlgItem(VKWizIds::kSpecificName));
    TypeText(start->GetDlgItem(VKWizIds::kCollectionName), "TWOHR");
    TypeText(start->GetDlgItem(VKWizIds::kLibrary), "VKDATA1");
    ClickControl(m_sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CVKWizTermOptions>(*m_sheet), nullptr) << Logged().right(1500).toStdString();
    ClickControl(m_sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CVKWizFinish>(*m_sheet), nullptr);
    ClickControl(m_sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedVKWizard(*m_window) == nullptr; }, 60000))
        << Logged().right(2000).toStdString();

    const std::vector<ScheduleEntryRow> rows = entries();
    ASSERT_EQ(rows.size(), 12u);
    const CString minutes = CString(rows[0].m_strTime).Mid(2, 2);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const CString hour = CString::Formatted("%02d", static_cast<int>(2 * i));
        EXPECT_EQ(rows[i].m_strTime.Left(4), hour + minutes);
        EXPECT_GE(rows[i].m_strCommand.Find("COL(TWOHR" + hour + ")"), 0) << rows[i].m_strCommand.GetString();
        EXPECT_LT(rows[i].m_strCommand.Find("<<NN>>"), 0);
    }

    const auto made = [&]
    {
        return Value("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' AND "
                     "COLNAME LIKE 'TWOHR%'",
                     "N");
    };
    ASSERT_EQ(made(), "0");
    ASSERT_EQ(Control("clock " + std::to_string(2 * 3600 + 60)), "ok");
    EXPECT_TRUE(PumpUntil([&] { return made() != "0"; }, 60000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(entries().size(), 12u) << "repeating entries stay";
    LookupRows collections;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = "
                                            "'VKDATA1' AND COLNAME LIKE 'TWOHR%'",
                                            {}, 10, nullptr, collections));
    for (size_t i = 0; i < collections.rows.size(); ++i)
        Run("QSYS/ENDVK COL(" + CString(collections.Value(i, "COLNAME")).Trim() + ") LIB(VKDATA1)");
    for (const ScheduleEntryRow& row : entries())
        Run("QSYS/RMVJOBSCDE JOB(QZKMSCDVK) ENTRYNBR(" + row.m_strEntryNumber + ")");
}

TEST_F(VKWizAddUserPathTest, ANewDefinitionsOptionsFromTheAddDialogsAndTheSheetReachTheCollectionItStarts)
{
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(SQLBASE) COLITV(15)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_VORSKER allowed"), "ok");
    CVKWizSheet* add = OpenAddWizard();
    ASSERT_NE(add, nullptr);
    CVKWizSheet* start = m_start;
    ASSERT_NE(ShowingPage<CVKWizWelcome>(*add), nullptr);
    ClickControl(add->GetButton(ID_WIZNEXT));
    CVKWizBasicOptions* basic = ShowingPage<CVKWizBasicOptions>(*add);
    ASSERT_NE(basic, nullptr);
    TypeText(basic->GetDlgItem(VKWizIds::kDefinitionCombo), "pathsql");

    // Configure: the SQL tab's running statements every 4th interval.
    ASSERT_TRUE(AnswerModalDuring<CVKWizAdvOptionsSheet>(
        [](CVKWizAdvOptionsSheet& sheet)
        {
            CRect tab;
            ASSERT_TRUE(sheet.GetTabControl()->GetItemRect(1, &tab));
            QTest::mouseClick(sheet.GetTabControl()->GetWidget(), Qt::LeftButton, {},
                              QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
            ASSERT_TRUE(PumpUntil([&] { return sheet.m_sqlPage.m_bInitDone && sheet.GetActivePage() == &sheet.m_sqlPage; }));
            ClickBox(sheet.m_sqlPage.GetDlgItem(VKWizAdvIds::kChoice1));
            ClickBox(sheet.m_sqlPage.GetDlgItem(VKWizAdvIds::kEveryNth));
            TypeText(sheet.m_sqlPage.GetDlgItem(VKWizAdvIds::kN), "4");
            ClickDialogControl(sheet.m_sqlPage, IDOK);
        },
        [&] { ClickControl(basic->GetDlgItem(VKWizIds::kDataConfigure)); }));
    ClickControl(add->GetButton(ID_WIZNEXT));

    // A specific selection: pool 2 through the pool dialog.
    CVKWizJobOptions* options = ShowingPage<CVKWizJobOptions>(*add);
    ASSERT_NE(options, nullptr) << Logged().right(1500).toStdString();
    ClickBox(options->GetDlgItem(VKWizIds::kSpecificSelection));
    ClickControl(add->GetButton(ID_WIZNEXT));
    CVKWizJobSelection* selection = ShowingPage<CVKWizJobSelection>(*add);
    ASSERT_NE(selection, nullptr);
    QWidget* types = selection->GetDlgItem(VKWizIds::kTypeCombo)->GetWidget();
    types->setFocus();
    QTest::keyClick(types, Qt::Key_End);
    ClickControl(selection->GetDlgItem(VKWizIds::kAdd));
    CVKWizAddValueDlg* pools = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            pools = dynamic_cast<CVKWizAddValueDlg*>(selection->GetAddDialog(CVKWizData::kSelectPool));
            return pools && pools->m_bInitDone && pools->IsWindowVisible();
        }));
    TypeText(pools->GetDlgItem(VKWizIds::kAddField), "2");
    ClickControl(pools->GetDlgItem(VKWizIds::kAddValue));
    ClickControl(pools->GetDlgItem(VKWizIds::kAddClose));
    ASSERT_EQ(selection->CountEntriesOfType("Pool ID"), 1) << pools->m_strRefusal.GetString();
    ClickControl(add->GetButton(ID_WIZNEXT));

    // Finish adds the definition and, asked to, opens a start wizard on it.
    CVKWizFinish* finish = ShowingPage<CVKWizFinish>(*add);
    ASSERT_NE(finish, nullptr);
    ClickBox(finish->GetDlgItem(VKWizIds::kStartAfterAdd));
    ClickControl(add->GetButton(ID_WIZFINISH));
    CVKWizSheet* second = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return (second = HostedVKWizardWhere(*m_window, [&](CVKWizSheet& s)
                                                 { return &s != start && !s.m_bAddDefinition; }));
        },
        30000))
        << Session()->GetHostMessages().GetString();
    ASSERT_NE(ShowingPage<CVKWizWelcome>(*second), nullptr);
    ClickControl(second->GetButton(ID_WIZNEXT));
    CVKWizStartOptions* secondStart = ShowingPage<CVKWizStartOptions>(*second);
    ASSERT_NE(secondStart, nullptr);
    CVKWizV6Data* data = second->GetVKData();
    EXPECT_EQ(data->m_strName, "PATHSQL");
    ClickControl(secondStart->GetDlgItem(VKWizIds::kSpecificName));
    TypeText(secondStart->GetDlgItem(VKWizIds::kCollectionName), "SQLCOL");
    TypeText(secondStart->GetDlgItem(VKWizIds::kLibrary), "VKDATA1");
    ClickControl(second->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CVKWizTermOptions>(*second), nullptr) << Logged().right(1500).toStdString();
    ClickControl(second->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CVKWizFinish>(*second), nullptr);
    ClickControl(second->GetButton(ID_WIZFINISH));

    // The collector's job makes the collection; its definition command carries the options.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return Value("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'VKDATA1' AND "
                         "COLNAME = 'SQLCOL'",
                         "COLNAME") == "SQLCOL";
        },
        60000))
        << Session()->GetHostMessages().GetString();
    CVKWizV6Data read(m_window.get(), kSystem, CString(), CString(), TRUE);
    ASSERT_TRUE(read.LoadDefinitionFromCollection("VKDATA1", "SQLCOL"));
    EXPECT_EQ(read.m_strName, "PATHSQL");
    EXPECT_EQ(read.m_iSQLLevel, 1);
    EXPECT_TRUE(read.m_bSQLEveryN);
    EXPECT_EQ(read.m_strSQLEveryN, "4");
    EXPECT_EQ(read.m_iJobOption, 3);
    // The pool among the selections (the job and task lists read back as their *NONE entries).
    EXPECT_EQ(std::count_if(read.m_arrJobSelections.begin(), read.m_arrJobSelections.end(),
                            [](const vkWizJobSelection& entry)
                            { return entry.m_iType == CVKWizData::kSelectPool && entry.m_strValue == "2"; }),
              1);
    EXPECT_EQ(Run("QSYS/ENDVK COL(SQLCOL) LIB(VKDATA1)"), 0) << Session()->GetHostMessages().GetString();
}

TEST_F(VKWizConditionsUserPathTest, ARuleConditionsMemberSavedOnTheSheetIsTheNewDefinitionsConditionsFile)
{
    ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_VORSKER allowed"), "ok");
    CVKWizSheet* add = OpenAddWizard();
    ASSERT_NE(add, nullptr);
    ASSERT_NE(ShowingPage<CVKWizWelcome>(*add), nullptr);
    ClickControl(add->GetButton(ID_WIZNEXT));
    CVKWizBasicOptions* basic = ShowingPage<CVKWizBasicOptions>(*add);
    ASSERT_NE(basic, nullptr);
    TypeText(basic->GetDlgItem(VKWizIds::kDefinitionCombo), "pathcnd");

    // Configure: the conditions tab, a rule written and kept by the sheet's OK.
    using Page = CVKWizAdvOptionsConditionsPage;
    ASSERT_TRUE(AnswerModalDuring<CVKWizAdvOptionsSheet>(
        [](CVKWizAdvOptionsSheet& sheet)
        {
            CRect tab;
            ASSERT_TRUE(sheet.GetTabControl()->GetItemRect(5, &tab));
            QTest::mouseClick(sheet.GetTabControl()->GetWidget(), Qt::LeftButton, {},
                              QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
            Page& page = sheet.m_conditionsPage;
            ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && sheet.GetActivePage() == &page; }));
            ClickBox(page.GetDlgItem(Page::kUseConditions));
            TypeText(page.GetDlgItem(Page::kLibrary), "USERLIB");
            TypeText(page.GetDlgItem(Page::kMember), "PATHRULE");
            QWidget* rules = page.GetDlgItem(Page::kRules)->GetWidget();
            QTest::mouseClick(rules, Qt::LeftButton);
            QTest::keyClicks(rules, "CPU > 90");
            ClickDialogControl(page, IDOK);
        },
        [&] { ClickControl(basic->GetDlgItem(VKWizIds::kDataConfigure)); }));
    ClickControl(add->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CVKWizJobOptions>(*add), nullptr) << Logged().right(1500).toStdString();
    ClickControl(add->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CVKWizFinish>(*add), nullptr);
    ClickControl(add->GetButton(ID_WIZFINISH));

    // The host keeps the definition with the member, and the member holds the rule.
    CVKWizV6Data read(m_window.get(), kSystem, CString(), CString(), TRUE);
    ASSERT_TRUE(PumpUntil([&] { return read.LoadDefinitionByName("PATHCND") != FALSE; }, 30000))
        << Session()->GetHostMessages().GetString();
    EXPECT_TRUE(read.m_bUseConditions);
    EXPECT_EQ(read.m_strConditionsLibrary, "USERLIB");
    EXPECT_EQ(read.m_strConditionsMember, "PATHRULE");
    EXPECT_EQ(read.m_iConditionType, 0);
    ASSERT_TRUE(read.LoadConditionsFile());
    EXPECT_EQ(read.m_strConditionsText, "CPU > 90\r\n");
}
