#pragma once
// The trace definition wizard's test fixture: the component window on the demo host, the
// wizard it hosts, a page once it shows, and real clicks and keys on the page's controls.
#include "ComponentWindowUserPath.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CListCtrl.h"
#include "ListCellDelegate.h"
#include "ListCtrlView.h"
#include "VantrelDlg.h"
#include "CoreMessages.h"
#include "FolderPexDfn.h"
#include "GavrexListView.h"
#include "GavrexTreeView.h"
#include "ODBCDataManager.h"
#include "HostedWizardSteps.h"
#include "PexDfnData.h"
#include "PexDfnWizFinish.h"
#include "PexDfnWizIds.h"
#include "PexDfnWizJobTaskOptions.h"
#include "PexDfnWizJobSelection.h"
#include "PexDfnWizAddJobsDlg.h"
#include "PexDfnWizProfileOptions.h"
#include "PexDfnWizSheet.h"
#include "PexDfnWizStatsOptions.h"
#include "PexDfnWizTraceOptions.h"
#include "PexDfnWizType.h"
#include "PexDfnWizWelcome.h"
#include "PopupChooser.h"
#include "RightClick.h"
#include "Trace.h"
#include "TracePageMakers.h"
#include "TraceResourceIds.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelWizSheetView.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <functional>

class PexDfnWizTest : public ComponentWindowUserPath<CGavrexTreeView, CGavrexListView>
{
protected:
    PexDfnWizTest() : ComponentWindowUserPath(0) {}
    // The demo host as scripts/run makes it: its user holds what ADDZKMUSR grants, so the
    // authority check of a new definition passes with no grant of the test's own.
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.userCollects = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallTrace();
        InstallWizSheetWindows();
    }
    // The wizard for the definition (empty: a new one) hosted in the main window, on its
    // first page.
    CPexDfnWizSheet* OpenWizard(const CString& name)
    {
        CPexDfnWizSheet* sheet = CPexDfnWizSheet::Open(nullptr, nullptr, kSystem, name);
        EXPECT_NE(sheet, nullptr);
        if (sheet && !Showing<CPexDfnWizWelcome>(*sheet))
            ADD_FAILURE() << "the welcome page shows";
        return sheet;
    }
    CPexDfnWizSheet* HostedWizard() { return HostedWizardOf<CPexDfnWizSheet>(*m_window); }
    // A statement run on the host through the driver, as the host's own SQL.
    bool Execute(const CString& statement)
    {
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(statement, TRUE);
    }
    template <typename Page> Page* Showing(CPexDfnWizSheet& sheet) { return ShowingPage<Page>(sheet); }
    // A click where a user points: the box of a check box or radio button, the middle of a push button.
    static void Click(CWnd* control)
    {
        ASSERT_NE(control, nullptr);
        QWidget* widget = control->GetWidget();
        const bool box = qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          box ? QPoint(6, widget->height() / 2) : widget->rect().center());
    }
    static void Type(CWnd* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        QWidget* widget = edit->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
    static CString MessageLine(CWnd& page)
    {
        CString text;
        if (CWnd* line = static_cast<CVantrelWizPage&>(page).GetMessageLine())
            line->GetWindowText(text);
        return text;
    }
    // Clicks the button of the page's inline question once it shows; the question's text.
    static CString AnswerInline(CWnd& page, int button, const std::function<void()>& ask)
    {
        CString question;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             CWnd* answer = page.GetDlgItem(button);
                             if (!answer || !answer->IsWindowVisible())
                                 return;
                             timer.stop();
                             question = MessageLine(page);
                             QTest::mouseClick(answer->GetWidget(), Qt::LeftButton);
                         });
        timer.start();
        ask();
        return question;
    }
    // The component window launched as a user does and the Gavrex tree's Definitions folder
    // opened in it; false after a failure.
    bool OpenDefinitionsFolder()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return false;
        Open({"Gavrex"});
        if (!PumpUntil([&] { return Find({"Gavrex", "Definitions"}) != nullptr; }, 90000))
        {
            ADD_FAILURE() << "the Definitions folder shows";
            return false;
        }
        Open({"Gavrex", "Definitions"}, false);
        return true;
    }
    // The wizard a user opens from the Definitions folder's menu in the Gavrex tree of the
    // real main window, on its welcome page; null after a failure.
    CPexDfnWizSheet* OpenFromDefinitionsMenu()
    {
        if (!OpenDefinitionsFolder())
            return nullptr;
        ChooseFromNextPopup(ID_PEX_ADD_DEFINITION);
        RightClickTreeItem({"Gavrex", "Definitions"});
        CPexDfnWizSheet* sheet = nullptr;
        if (!PumpUntil([&] { return (sheet = HostedWizard()) != nullptr; }, 90000))
        {
            ADD_FAILURE() << "the wizard opens; " << Logged().right(3000).toStdString();
            return nullptr;
        }
        if (!Showing<CPexDfnWizWelcome>(*sheet))
            ADD_FAILURE() << "the welcome page shows";
        return sheet;
    }
};

// The selection pages' tests: a hosted wizard left open is closed after each test, and
// the clicks and keys the pages' boxes and lists take.
class PexDfnWizSelectionTest : public PexDfnWizTest
{
protected:
    void TearDown() override
    {
        while (CPexDfnWizSheet* sheet = HostedWizard())
        {
            sheet->GetParentFrame()->SendMessage(WM_CLOSE);
            if (!PumpUntil([&] { return HostedWizard() != sheet; }, 60000))
                break;
        }
        PexDfnWizTest::TearDown();
    }
    // A new statistics definition of the name on its job selection page, the add-jobs
    // dialog open over it.
    CPexDfnWizJobSelection* ToJobSelection(CPexDfnWizSheet& sheet, const char* name)
    {
        Click(sheet.GetButton(ID_WIZNEXT));
        CPexDfnWizType* type = Showing<CPexDfnWizType>(sheet);
        EXPECT_NE(type, nullptr);
        if (!type)
            return nullptr;
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* stats = Showing<CPexDfnWizStatsOptions>(sheet);
        EXPECT_NE(stats, nullptr);
        if (!stats)
            return nullptr;
        Type(stats->GetDlgItem(PexDfnWizIds::kName), name);
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* jobs = Showing<CPexDfnWizJobTaskOptions>(sheet);
        EXPECT_NE(jobs, nullptr);
        if (!jobs)
            return nullptr;
        Choose(jobs->GetDlgItem(PexDfnWizIds::kJobOption), 1);
        Click(sheet.GetButton(ID_WIZNEXT));
        return Showing<CPexDfnWizJobSelection>(sheet);
    }
    // The entry of the drop-down list chosen by keys.
    static void Choose(CWnd* comboWindow, int index)
    {
        ChooseRowByKeys(comboWindow, index);
    }
    static void ClickRow(CListCtrl& list, int row, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys,
                          view->visualRect(view->model()->index(row, 0)).center());
    }
    // A click on the check box of the row.
    static void TickRow(CListCtrl& list, int row)
    {
        auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
        ASSERT_NE(view, nullptr);
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          ListCellDelegate::CheckBoxRect(view->visualRect(index), view).center());
    }
    static CString DialogLine(CVantrelDlg& dialog)
    {
        CString text;
        if (CWnd* line = dialog.GetMessageBar())
            line->GetWindowText(text);
        return text;
    }
};
