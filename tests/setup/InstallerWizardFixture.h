#pragma once
// The installer's real host dialog and wizard sheet with test pages in the table's places:
// a first page (place 1), a middle page (place 4) and a last page (place 10), each with an
// edit box; the dialog runs modally while a test's step drives it with real events.
#include "CEdit.h"
#include "InstallWizardSheet.h"
#include "InstallWizardSheetDlg.h"
#include "InstallerTemplates.h"
#include "PumpUntil.h"
#include "VantrelCmdLineInfo.h"
#include "VantrelPreferences.h"
#include "VantrelWizPage.h"
#include "WindowStyles.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>

constexpr UINT kTestPageEditId = 1001;

class CTestWizardPage : public CVantrelWizPage
{
public:
    CTestWizardPage(CVantrelWizData* data, const char* title, const CRuntimeClass* next, bool first)
        : CVantrelWizPage(data), m_next(next), m_first(first)
    {
        SetPageTitle(title);
    }
    const CRuntimeClass* GetNextPage() override { return m_next; }
    BOOL IsFirstPage() override { return m_first ? TRUE : FALSE; }
    BOOL IsLastPage() override { return m_next ? FALSE : TRUE; }
    BOOL Refresh() override
    {
        ++m_refreshes;
        return CVantrelWizPage::Refresh();
    }
    int m_refreshes = 0;

private:
    const CRuntimeClass* m_next;
    bool m_first;
};

class CTestWizardFirstPage : public CTestWizardPage
{
    DECLARE_DYNAMIC(CTestWizardFirstPage)
public:
    explicit CTestWizardFirstPage(CVantrelWizData* data);
};
class CTestWizardMiddlePage : public CTestWizardPage
{
    DECLARE_DYNAMIC(CTestWizardMiddlePage)
public:
    explicit CTestWizardMiddlePage(CVantrelWizData* data);
};
class CTestWizardLastPage : public CTestWizardPage
{
    DECLARE_DYNAMIC(CTestWizardLastPage)
public:
    explicit CTestWizardLastPage(CVantrelWizData* data);
};

// A page template of the size in dialog units with one edit box.
inline void AddTestPageTemplate(UINT id, int width, int height)
{
    resources::DialogTemplate dialog;
    dialog.rect = RECT{0, 0, width, height};
    dialog.style = WS_CHILD | DS_CONTROL;
    dialog.controls.push_back(resources::DialogControlTemplate{kTestPageEditId, QStringLiteral("Edit"), QString(),
                                                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0,
                                                               RECT{10, 10, 120, 24}});
    AddInstallerDialogTemplate(id, dialog);
}

class InstallerWizardFixture : public ::testing::Test
{
protected:
    static constexpr UINT kFirstTemplate = 9101;
    static constexpr UINT kMiddleTemplate = 9102;
    static constexpr UINT kLastTemplate = 9103;

    void SetUp() override
    {
        CVantrelPreferences::ClearCaches();
        CInstallWizardSheetDlg::RegisterAsWizardDialog();
        AddTestPageTemplate(kFirstTemplate, 200, 120);
        AddTestPageTemplate(kMiddleTemplate, 200, 120);
        AddTestPageTemplate(kLastTemplate, 200, 120);
        CInstallWizardSheet::RegisterPage(
            1, [](CVantrelWizData* data) { return new CTestWizardFirstPage(data); }, kFirstTemplate);
        CInstallWizardSheet::RegisterPage(
            4, [](CVantrelWizData* data) { return new CTestWizardMiddlePage(data); }, kMiddleTemplate);
        CInstallWizardSheet::RegisterPage(
            10, [](CVantrelWizData* data) { return new CTestWizardLastPage(data); }, kLastTemplate);
    }
    void TearDown() override
    {
        CInstallWizardSheet::ClearPages();
        CInstallWizardSheet::SetStatusDialogRunner(nullptr);
        installer_links::SetWizardDialogRunner(nullptr);
        installer_links::SetWindowKindRunner({});
        installer_links::SetSheetViewRunner({});
    }

    // Runs the dialog modally; the step runs once the first page is initialised and the
    // dialog active. A dialog still up after the step is ended by a click on Cancel.
    static INT_PTR RunWizard(CInstallWizardSheetDlg& dialog, const std::function<void(CInstallWizardSheetDlg&)>& step)
    {
        bool done = false;
        QElapsedTimer shown;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout,
                         [&]
                         {
                             CInstallWizardSheet* sheet = dialog.GetSheet();
                             CVantrelWizPage* page = sheet ? sheet->GetActivatedPage() : nullptr;
                             if (done || !page || !page->IsInitDone() || !dialog.IsWindowVisible())
                                 return;
                             if (!shown.isValid())
                                 shown.start();
                             QWidget* window = dialog.GetWidget()->window();
                             if (!window->isActiveWindow() && shown.elapsed() < 5000)
                                 return;
                             done = true;
                             step(dialog);
                             if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                                 Click(*dialog.GetSheet(), IDCANCEL);
                         });
        watch.start();
        return dialog.DoModal();
    }

    static QWidget* Control(CWnd& parent, UINT id)
    {
        CWnd* control = parent.GetDlgItem(static_cast<int>(id));
        return control ? control->GetWidget() : nullptr;
    }
    static void Click(CWnd& parent, UINT id)
    {
        QWidget* control = Control(parent, id);
        ASSERT_NE(control, nullptr) << id;
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    // A key typed into the active page's edit box.
    static void KeyOnPage(CInstallWizardSheetDlg& dialog, Qt::Key key)
    {
        QWidget* edit = Control(*dialog.GetSheet()->GetActivatedPage(), kTestPageEditId);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClick(edit, key);
    }
    static CString ActiveTitle(CInstallWizardSheetDlg& dialog)
    {
        CVantrelWizPage* page = dialog.GetSheet()->GetActivatedPage();
        return page ? page->GetPageTitle() : CString();
    }
};
