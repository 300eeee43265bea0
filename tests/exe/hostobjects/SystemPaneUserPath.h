#pragma once
// The system panes' user paths: the main window and the demo host with the live work panes
// installed; a pane shown from View → Panes, its system chosen and its buttons clicked as a
// user does, and the host explorer windows its searches open.
#include "HostObjectsUserPath.h"

#include "DockingPaneClasses.h"
#include "LiveWork.h"
#include "MenuBarClick.h"
#include "Search.h"
#include "VantrelListView.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelSysPane.h"
#include "VantrelTreeView.h"
#include "VantrelWRKACTJOBPane.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

class SystemPaneUserPath : public HostObjectsUserPath
{
protected:
    static constexpr int kHostExplorerType = 11;
    static constexpr UINT kActiveJobsCommand = 37088;

    void SetUp() override
    {
        // As the program's start: the pane classes are there before the main window docks them.
        InstallLiveWork();
        InstallSearch();
        HostObjectsUserPath::SetUp();
    }
    void TearDown() override
    {
        HostObjectsUserPath::TearDown();
        for (const char* pane : {"CVantrelLibFilterPane", "CVantrelFindPane", "CVantrelDATAPane", "CVantrelIndexesPane",
                                 "CVantrelWRKOBJLCKPane", "CVantrelWRKOUTQPane", "CVantrelWRKUSRPRFPane"})
            RegisterDockingPaneClass(pane, nullptr);
    }

    // The menu bar's menu → its submenu → the command, by clicks; false when it was not offered.
    bool ClickMenuBarCommand(const QString& menu, const QString& submenu, UINT command)
    {
        const bool clicked = ClickMenuBarSubmenuCommand(*m_window, CString(menu), submenu, command);
        EXPECT_TRUE(clicked) << menu.toStdString() << " → " << submenu.toStdString() << " → " << command
                             << " is offered enabled";
        return clicked;
    }
    // View → Panes → the command on the main window's menu bar; the pane once it is shown.
    template <class Pane> Pane* ShowPaneFromViewMenu(UINT command, CMainFrame::CFramePanePair CVantrelAppWnd::*pair)
    {
        if (!ClickMenuBarCommand("&View", "Panes", command))
            return nullptr;
        return ShownPane<Pane>(pair);
    }
    template <class Pane> Pane* ShownPane(CMainFrame::CFramePanePair CVantrelAppWnd::*pair)
    {
        Pane* pane = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                pane = dynamic_cast<Pane*>((m_window.get()->*pair).Get());
                return pane && pane->IsInitComplete() && pane->IsWindowVisible();
            },
            15000))
            << "the main window shows the pane";
        return pane;
    }
    // The demo host chosen in the pane's system box by the keyboard, as a user does.
    static void ChooseSystem(CWnd& pane)
    {
        auto* box = qobject_cast<QComboBox*>(pane.GetDlgItem(IDC_SYSPANE_SYSTEM)->GetWidget());
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        const auto chosen = [box] { return box->currentText().compare(kSystem, Qt::CaseInsensitive) == 0; };
        for (int i = 0; i < box->count() && !chosen(); ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_TRUE(chosen()) << box->currentText().toStdString();
    }
    // The main window up with a component window, the pane shown from the View menu and the
    // demo host chosen in it; null, with the failure noted, else.
    template <class Pane> Pane* OpenPaneFromViewMenu(UINT command, CMainFrame::CFramePanePair CVantrelAppWnd::*pair)
    {
        LaunchComponentWindow();
        Pane* pane = HasFatalFailure() ? nullptr : ShowPaneFromViewMenu<Pane>(command, pair);
        if (pane)
            ChooseSystem(*pane);
        return pane && !HasFatalFailure() ? pane : nullptr;
    }
    CVantrelWRKACTJOBPane* ShowJobsPane()
    {
        return ShowPaneFromViewMenu<CVantrelWRKACTJOBPane>(kActiveJobsCommand, &CMainFrame::m_activeJobsPane);
    }
    CVantrelWRKACTJOBPane* OpenJobsPane()
    {
        return OpenPaneFromViewMenu<CVantrelWRKACTJOBPane>(kActiveJobsCommand, &CMainFrame::m_activeJobsPane);
    }
    // The entry of the pane's drop-down list chosen by the keyboard, as a user does.
    static void Choose(CWnd& pane, int id, const QString& entry)
    {
        auto* box = qobject_cast<QComboBox*>(pane.GetDlgItem(id)->GetWidget());
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < box->count() && box->currentText() != entry; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentText(), entry);
    }
    static void ClickCheck(CWnd& pane, int id)
    {
        auto* box = qobject_cast<QCheckBox*>(pane.GetDlgItem(id)->GetWidget());
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    }
    // A point of the pane where none of its controls is; null when it has none.
    static QPoint BesideTheControls(CWnd& pane)
    {
        QWidget* widget = pane.GetWidget();
        for (int x = widget->width() - 8; x > widget->width() / 2; x -= 8)
            for (int y = widget->height() - 6; y > 30; y -= 6)
                if (!widget->childAt(x, y))
                    return QPoint(x, y);
        return QPoint();
    }
    static void Click(CWnd& pane, int id)
    {
        QWidget* button = pane.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    // A click on the pane's button is refused: the text comes in the message line and, for a
    // control named, the keyboard focus goes to it.
    void ExpectRefused(CWnd& pane, int button, const CString& text, int focus = 0)
    {
        Click(pane, button);
        EXPECT_TRUE(PumpUntil([&] { return m_window->GetErrorText().Find(text) >= 0; }, 15000))
            << text.GetString() << " against " << m_window->GetErrorText().GetString();
        if (focus)
        {
            EXPECT_EQ(QApplication::focusWidget(), pane.GetDlgItem(focus)->GetWidget()) << "the focus on " << focus;
        }
    }
    static CString Text(CWnd& pane, int id)
    {
        CString text;
        pane.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    std::vector<CVantrelSplitterChildWnd*> ExplorerWindows()
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        m_window->GetChildWnds(&children);
        std::vector<CVantrelSplitterChildWnd*> explorers;
        for (CVantrelMDIChildWndEx* child : children)
            if (auto* splitter = dynamic_cast<CVantrelSplitterChildWnd*>(child);
                splitter && splitter->m_nComponentType == kHostExplorerType)
                explorers.push_back(splitter);
        return explorers;
    }
    // The names (value 0, or the column's value, trimmed) the given explorer window lists once
    // its tree has a folder of the class selected and its list shows the expected names, sorted
    // (each once when distinct: jobs of one name come and go); what it shows else.
    template <class Folder>
    QStringList ListedNames(size_t window, size_t windows, const QStringList& expected, const char* column = nullptr,
                            bool distinct = false)
    {
        QStringList shown;
        const bool listed = PumpUntil(
            [&]
            {
                const auto explorers = ExplorerWindows();
                if (explorers.size() != windows)
                    return false;
                auto* tree = dynamic_cast<CVantrelTreeView*>(explorers[window]->GetLeftPane());
                auto* list = dynamic_cast<CVantrelListView*>(explorers[window]->GetRightPane());
                if (!tree || !list || tree->IsBusy() || list->IsListBusy())
                    return false;
                if (!dynamic_cast<Folder*>(tree->GetSelectedFolder()))
                    return false;
                shown.clear();
                for (CFolder* row : list->GetFolderArray())
                    shown << CString(column ? row->GetValueByName(column) : row->GetValue(0)).Trim().Q();
                shown.sort();
                if (distinct)
                    shown.removeDuplicates();
                return shown == expected;
            },
            60000);
        EXPECT_TRUE(listed) << ExplorerWindows().size()
                            << " explorer windows; listed: " << shown.join(", ").toStdString() << "\n"
                            << m_window->GetErrorText().GetString() << "\n"
                            << Logged().right(2000).toStdString();
        return shown;
    }
    // The first column of the host's answer to the statement, trimmed and sorted.
    QStringList HostColumn(const CString& sql, const char* column)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, m_window.get(), rows)) << sql.GetString();
        QStringList values;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            values << CString(rows.Value(i, column)).Trim().Q();
        values.sort();
        return values;
    }
    // The report's rows, in its order, each the cell of the first column whose cells, sorted,
    // are the expected values; empty when no column is.
    static QStringList ReportColumnOf(CVantrelDataView& view, const QStringList& expected)
    {
        QAbstractItemModel* model = ListRowMouse::Table(view.GetListCtrl())->model();
        for (int c = 0; c < model->columnCount(); ++c)
        {
            QStringList cells;
            for (int r = 0; r < model->rowCount(); ++r)
                cells << model->data(model->index(r, c), Qt::DisplayRole).toString().trimmed();
            QStringList sorted = cells;
            sorted.sort();
            if (sorted == expected)
                return cells;
        }
        return {};
    }
};
