#pragma once
// The connection dialogs' fixture: the program's resource library, a registry file of
// the test's own, a main window that answers connection checks from a list, and the
// helpers that drive a modal dialog through real clicks.
#include "DialogTestSupport.h"

#include "CComboBox.h"
#include "ClientAccessInstall.h"
#include "Globals.h"
#include "ListCtrlView.h"
#include "Registry.h"
#include "SystemCache.h"
#include "UiIds.h"
#include "VantrelCStatic.h"
#include "VantrelDlg.h"
#include "VantrelPreferences.h"
#include "fklco.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <set>
#include <string>
#include <vector>

// Answers connection checks for the systems it knows, and remembers every one asked.
class ConnDlgAppWnd : public TestAppWnd
{
public:
    BOOL IsConnectionAvailable(HWND, HWND, CString system, CString&, CString&, BOOL, BOOL, int) override
    {
        m_vecChecked.push_back(system);
        return m_setConnected.count(system.GetString()) ? TRUE : FALSE;
    }
    std::set<std::string> m_setConnected;
    std::vector<CString> m_vecChecked;
};

struct ConnectionDialogsFixture : DialogFixture
{
    void SetUp() override
    {
        const std::string root = std::getenv("VANTREL_TEST_ROOT");
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        platform::SetRegistryFile(root + "/reg-" + name + ".db");
        CVantrelPreferences::Cleanup();
        CSystemCache::Cleanup();
        g_bStartupComplete = true;
    }
    void TearDown() override
    {
        CSystemCache::Cleanup();
        CVantrelPreferences::Cleanup();
        platform::SetRegistryFile("");
    }
    static void AddHostSystem(const char* name, DWORD release, const char* environment = kFerrolinkDefaultEnvironment)
    {
        const std::string path = FerrolinkSystemKey(environment, name) + "\\Communication";
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(key, "Version Release Level", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&release),
                       sizeof release);
        RegCloseKey(key);
    }
    static bool KeyExists(const std::string& path)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
    // Runs the dialog modal; the step runs once it has initialised, and Cancel follows
    // when the dialog is still open after it.
    template <typename Dialog, typename Step> static INT_PTR RunModal(Dialog& dialog, Step step)
    {
        QTimer::singleShot(0,
                           [&dialog, step]
                           {
                               if (!WaitFor([&] { return dialog.m_bInitDone != FALSE || !dialog.GetSafeHwnd(); }))
                                   return;
                               if (!dialog.GetSafeHwnd())
                                   return;
                               step(dialog);
                               if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                                   Click(dialog, IDCANCEL);
                           });
        return dialog.DoModal();
    }
    static void Click(CWnd& dialog, UINT id)
    {
        CWnd* control = dialog.GetDlgItem(static_cast<int>(id));
        ASSERT_NE(control, nullptr) << id;
        QWidget* button = control->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // Picks the entry of a drop list by real keys from its first entry.
    static void ChooseEntry(CWnd& dialog, UINT id, int index)
    {
        auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(id)));
        ASSERT_NE(combo, nullptr);
        QWidget* widget = combo->GetWidget();
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(widget, Qt::Key_Down);
        ASSERT_EQ(combo->GetCurSel(), index);
    }
    static void Type(CWnd& dialog, UINT id, const char* text) { dialog.SetDlgItemText(static_cast<int>(id), text); }
    // The edit clicked, emptied and typed into by keys, as a user does.
    static void RetypeKeys(CWnd& dialog, UINT id, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static CString Message(CWnd& dialog)
    {
        auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
        return bar && bar->IsWindowVisible() ? bar->GetText() : CString();
    }
    static CString Text(CWnd& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItemText(static_cast<int>(id), text);
        return text;
    }
    static ListCtrlView* Table(CWnd& list) { return dynamic_cast<ListCtrlView*>(list.GetWidget()); }
    static void ClickRow(CWnd& list, int row, Qt::KeyboardModifiers keys = {})
    {
        ListCtrlView* view = Table(list);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, view->visualRect(view->model()->index(row, 0)).center());
    }
    static void DoubleClickRow(CWnd& list, int row)
    {
        ListCtrlView* view = Table(list);
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    // The shown dialog of the class once it has initialised, else null.
    template <typename Dialog> static Dialog* ModalDialog()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<Dialog*>(CWnd::FromWidget(widget));
                dialog && widget->isVisible() && dialog->m_bInitDone)
                return dialog;
        return nullptr;
    }

    ConnDlgAppWnd m_app;
};
