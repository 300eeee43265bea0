#pragma once
// The host object actions' dialogs on the real main window and the demo host: the Zyvanth
// component's window with the remote command queue emptied around each test, the Libraries
// folder's list, and a dialog's fields read and typed into as a user does.
#include "ComponentWindowUserPath.h"

#include "FolderZYVLib.h"
#include "HostActions.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "PopupChooser.h"
#include "PumpUntil.h"

#include <QtGui/QMouseEvent>
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelDlg.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>
#include <vector>

class HostActionsUserPath : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    static constexpr int kSysCollType = 5;
    HostActionsUserPath() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        InstallHostActions();
        ResetSysCollFilters(kSystem);
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        CancelPendingModalSteps();
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        ComponentWindowUserPath::TearDown();
    }

    static bool IsUp(CWnd& dialog) { return dialog.GetSafeHwnd() && dialog.IsWindowVisible(); }
    static CString MessageLine(CVantrelDlg& dialog)
    {
        CString text;
        if (CWnd* line = dialog.GetMessageBar())
            line->GetWindowText(text);
        return text;
    }
    // OK clicked and a question in the message bar, when one comes, answered by the button;
    // the question asked, empty when none was.
    static CString OkAnswering(CVantrelDlg& dialog, int button)
    {
        CString question;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             CWnd* answer = dialog.GetDlgItem(button);
                             if (!answer || !answer->IsWindowVisible())
                                 return;
                             timer.stop();
                             question = MessageLine(dialog);
                             QTest::mouseClick(answer->GetWidget(), Qt::LeftButton);
                         });
        timer.start();
        ClickDialogControl(dialog, IDOK);
        return question;
    }

    // The main window on the Libraries folder's list; the first library row and its name.
    void OpenLibraries(int& listRow, CString& library)
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        listRow = -1;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && listRow < 0; ++i)
                    if (auto* row = dynamic_cast<CFolderZYVLib*>(shown[i]))
                    {
                        listRow = static_cast<int>(i);
                        library = row->GetLibraryName();
                    }
                return listRow >= 0;
            },
            60000));
    }
    // The command chosen from the row's menu, which offers it enabled.
    void ChooseFromRowMenu(int listRow, UINT command)
    {
        PopupItemStates states;
        // What the list's table got of the right clicks, for the failure's text.
        struct PressCount : QObject
        {
            int presses = 0;
            int menus = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::MouseButtonPress &&
                    static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                    ++presses;
                if (event->type() == QEvent::ContextMenu)
                    ++menus;
                return false;
            }
        } clicks;
        ListCtrlView* table = ListRowMouse::Table(m_list->GetListCtrl());
        if (table)
            table->viewport()->installEventFilter(&clicks);
        ChooseFromPopupWhenShown(command, &states);
        // A list that is refreshing refuses the click and shows no menu: a user clicks again.
        for (int attempt = 0; attempt < 4 && states.texts.empty(); ++attempt)
        {
            // A table that is taking its folder's rows again may not hold the row yet.
            PumpUntil([&] { return table && table->model()->rowCount() > listRow; }, 30000);
            RightClickRow(listRow);
            PumpUntil([&] { return !states.texts.empty(); }, 15000);
        }
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 15000)) << [&]
        {
            // What the menu offered instead, if it showed.
            std::string seen = "the row's menu held none of " + std::to_string(command) + "; it held:";
            for (const auto& [id, text] : states.texts)
                seen += " " + std::to_string(id) + " \"" + text + "\"";
            QWidget* popup = QApplication::activePopupWidget();
            return seen + "; selected rows " + std::to_string(m_list->GetListCtrl().GetSelectedCount()) +
                   "; list busy " + std::to_string(m_list->IsBusy()) + "; active popup " +
                   (popup ? popup->metaObject()->className() : "none") + "; modal " +
                   (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className()
                                                       : "none") +
                   "; right presses on the table " + std::to_string(clicks.presses) + ", context menu events " +
                   std::to_string(clicks.menus) + "; under the row " + [&]
                   {
                       QWidget* viewport = table ? table->viewport() : nullptr;
                       if (!viewport)
                           return std::string("no table");
                       // Read only: the row's place as it stands, neither scrolled nor fitted.
                       const QRect cell = table->visualRect(table->model()->index(listRow, 0));
                       const QPoint at = viewport->mapTo(viewport->window(), cell.center());
                       QWidget* child = viewport->window()->childAt(at);
                       QWidget* grabber = QWidget::mouseGrabber();
                       const QRect area(viewport->mapTo(viewport->window(), QPoint(0, 0)), viewport->size());
                       auto text = [](const QRect& r)
                       {
                           return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
                                  "x" + std::to_string(r.height());
                       };
                       return "table rows " + std::to_string(table->model()->rowCount()) + ", row " +
                              std::to_string(listRow) + " at " + text(cell) + " in a viewport at " + text(area) +
                              " of a window of " + text(viewport->window()->rect()) + ", click at " +
                              std::to_string(at.x()) + "," + std::to_string(at.y()) + ", " +
                              std::string(child ? child->metaObject()->className() : "nothing") +
                              (child == viewport ? " (the table)" : "") + ", mouse grabber " +
                              (grabber ? grabber->metaObject()->className() : "none");
                   }() + "; list visible " + std::to_string(m_list->GetListCtrl().GetWidget()->isVisible()) + "; window active " +
                   std::to_string(m_list->GetListCtrl().GetWidget()->window()->isActiveWindow()) + "\n" +
                   Logged().right(3000).toStdString();
        }();
        EXPECT_TRUE(states.enabled[command]);
        if (table)
            table->viewport()->removeEventFilter(&clicks);
    }
    // The step run on the next dialog of the class once it is up; whether it ran.
    template <class Dialog> static std::shared_ptr<bool> OnNextDialog(std::function<void(Dialog&)> step)
    {
        auto ran = std::make_shared<bool>(false);
        OnNextModal<Dialog>([](Dialog& dialog) { return dialog.m_bInitDone != FALSE; },
                            [ran, step](Dialog& dialog)
                            {
                                *ran = true;
                                step(dialog);
                            });
        return ran;
    }

    static CString Text(CWnd& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text;
    }
    // The edit emptied and typed into as a user does.
    static void Type(CWnd& dialog, UINT id, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        if (auto* combo = qobject_cast<QComboBox*>(edit); combo && combo->lineEdit())
            edit = combo->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static std::vector<CString> Queued()
    {
        std::vector<CString> commands;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            commands.push_back(CRemoteCommand::GetCommandInfoAt(i).m_strCommand);
        return commands;
    }
};
