#pragma once
// The real main window with the preferences sheet installed: the menu's Preferences...,
// a click on a page's tab and on the page's own OK, as a user reaches them.
#include "AppWndTestSupport.h"
#include "CComboBox.h"
#include "ChildProcess.h"
#include "CoreTestSupport.h"
#include "MenuBarClick.h"
#include "ViewerDialogSteps.h"

#include "AppPropertySheet.h"
#include "CTabCtrl.h"
#include "ConfirmPrompt.h"
#include "Globals.h"
#include "PumpUntil.h"
#include "Registry.h"
#include "ShutdownEvent.h"
#include "VantrelPreferences.h"
#include "VantrelPreferencesSheet.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class PreferencesSheetFixture : public CoreTest
{
protected:
    static constexpr UINT kEditPreferences = 32974;

    void SetUp() override
    {
        CoreTest::SetUp();
        g_bMainWndClosing = false;
        ResetShutdown();
        ProgramTestApp();
        SetConfirmPrompt([](const ConfirmRequest&) { return IDOK; });
        CVantrelPreferencesSheet::Install();
        ASSERT_TRUE(m_reports.isValid());
        // The report page's OK checks that its report folder can be used.
        CVantrelPreferences::SetString("RGReportDir", CString(m_reports.path()), FALSE);
        m_window = std::make_unique<CVantrelAppWnd>();
    }
    void TearDown() override
    {
        m_window.reset();
        SetConfirmPrompt(nullptr);
        g_bMainWndClosing = false;
        ResetShutdown();
        CoreTest::TearDown();
    }

    // The open preferences sheets of the frame.
    static std::vector<CVantrelPreferencesSheet*> OpenSheets()
    {
        std::vector<CVantrelPreferencesSheet*> sheets;
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if (auto* found = dynamic_cast<CVantrelPreferencesSheet*>(sheet); found && found->GetSafeHwnd())
                sheets.push_back(found);
        return sheets;
    }
    // The page is shown, its deferred start done: a click before it is refused as loading.
    static bool PageReady(CAppPropertyPage* page)
    {
        return page && page->GetSafeHwnd() && page->IsWindowVisible() && page->m_bInitDone && !page->IsBusy();
    }
    // The sheet once the menu's choice has opened it and its first page shows.
    CVantrelPreferencesSheet* ChoosePreferences()
    {
        EXPECT_TRUE(ClickMenuBarCommand(*m_window, "&Preferences", kEditPreferences));
        CVantrelPreferencesSheet* sheet = nullptr;
        PumpUntil(
            [&]
            {
                const std::vector<CVantrelPreferencesSheet*> sheets = OpenSheets();
                sheet = sheets.empty() ? nullptr : sheets.front();
                return sheet && PageReady(dynamic_cast<CAppPropertyPage*>(sheet->GetActivePage()));
            },
            10000);
        return sheet;
    }
    // A click on the tab of the page of that row, and the page once it shows.
    template <class Page> static Page* ClickPageTab(CVantrelPreferencesSheet& sheet, int row)
    {
        Page* page = sheet.GetPageOf<Page>(row);
        EXPECT_NE(page, nullptr) << "row " << row;
        CTabCtrl* tabs = sheet.GetTabControl();
        CRect tab;
        if (!page || !tabs || !tabs->GetItemRect(sheet.TabOfPageIndex(row), &tab))
        {
            ADD_FAILURE() << "no tab for row " << row;
            return nullptr;
        }
        QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        EXPECT_TRUE(PumpUntil([&] { return PageReady(page); }, 10000)) << "row " << row;
        return page;
    }
    // A click on a page's own OK; the sheet closes unless a page refuses.
    static void ClickPageOK(CAppPropertyPage& page)
    {
        ASSERT_TRUE(PumpUntil([&] { return PageReady(&page); }, 10000))
            << page.GetSafeHwnd() << page.IsWindowVisible() << page.m_bInitDone << page.IsBusy();
        CWnd* ok = page.GetDlgItem(IDOK);
        ASSERT_NE(ok, nullptr) << "the modeless page has its own OK";
        QWidget* button = ok->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    static void ClickOKAndWaitForClose(CAppPropertySheet& sheet, CAppPropertyPage& page)
    {
        const HWND handle = sheet.GetSafeHwnd();
        ASSERT_NO_FATAL_FAILURE(ClickPageOK(page));
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 10000)) << page.m_strLastMessage.GetString();
    }
    static void ClickControl(CWnd& page, int id)
    {
        QWidget* button = page.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    static int IsChecked(CWnd& page, int id) { return static_cast<int>(page.IsDlgButtonChecked(id)); }

    // The value as another process finds it in the store (a preference, or the value of
    // another key of the user's); "<none>" when it is not stored.
    static CString StoredInChild(const char* name, const QString& key = CVantrelPreferences::GeneralSettingsPath().Q())
    {
        const ChildResult read =
            RunChild(ProgramPath(QStringLiteral("vantrel_regtool")), {"get-string", key, QString::fromLatin1(name)},
                     60000, {"VANTREL_REGISTRY_FILE=" + QString::fromStdString(platform::RegistryFilePath())});
        if (read.exitCode == 4)
            return "<none>";
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        QString out = read.out;
        if (out.endsWith(QLatin1Char('\n')))
            out.chop(1);
        return CString(out);
    }
    // Each preference as another process finds it: its key, then the text stored.
    static void ExpectStored(std::initializer_list<std::pair<const char*, CString>> values)
    {
        for (const auto& [key, stored] : values)
            EXPECT_EQ(StoredInChild(key), stored) << key;
    }
    // The menu's sheet on the page of the row.
    template <class Page> Page* OpenPage(CVantrelPreferencesSheet*& sheet, int row)
    {
        sheet = ChoosePreferences();
        EXPECT_NE(sheet, nullptr) << m_window->GetErrorText().GetString();
        return sheet ? ClickPageTab<Page>(*sheet, row) : nullptr;
    }

    QTemporaryDir m_reports;
    std::unique_ptr<CVantrelAppWnd> m_window;
};
