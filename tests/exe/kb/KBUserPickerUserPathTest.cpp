// The knowledge base's user picker as a user meets it: the main window's Preferences...,
// the KB page's browse buttons, the picker listing the demo host's users with the field's
// names selected, rows clicked and OK.
#include "AppHostSuite.h"
#include "ListRowMouse.h"
#include "MenuBarClick.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "PumpUntil.h"

#include "AppPropertySheet.h"
#include "CTabCtrl.h"
#include "InstallKnowledgeBase.h"
#include "KBCaches.h"
#include "KnowledgeBaseLink.h"
#include "PreferencesIds.h"
#include "SystemCache.h"
#include "VantrelPreferencesPageKB.h"
#include "VantrelPreferencesSheet.h"
#include "VantrelRequestBrowseUserDlg.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
using namespace PreferencesIds;

constexpr const char* kAnn = "Ann Smith ann.smith@example.com";
constexpr const char* kJohn = "JOHN DOE JOHN.DOE@EXAMPLE.COM";
constexpr const char* kPat = "Pat O'Brien pat.obrien@example.com";

class KBUserPickerUserPathTest : public AppHostSuite
{
protected:
    static constexpr UINT kEditPreferences = 32974;

    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CVantrelPreferencesSheet::Install();
        InstallKnowledgeBase();
        CSystemCache::SetDefaultSystem(kSystem, CString());
    }
    void TearDown() override
    {
        SetKnowledgeBaseUserPicker(nullptr);
        SetKnowledgeBaseListReaders(nullptr, nullptr);
        FreeKBCaches();
        AppHostSuite::TearDown();
    }

    static bool Ready(CWnd* window)
    {
        auto* page = dynamic_cast<CAppPropertyPage*>(window);
        return page && page->GetSafeHwnd() && page->IsWindowVisible() && page->m_bInitDone && !page->IsBusy();
    }
    // The KB page of the sheet the menu opens.
    CVantrelPreferencesPageKB* OpenKBPage(CVantrelPreferencesSheet*& sheet)
    {
        EXPECT_TRUE(ClickMenuBarCommand(*m_window, "&Preferences", kEditPreferences));
        PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* found = dynamic_cast<CVantrelPreferencesSheet*>(open); found && found->GetSafeHwnd())
                        sheet = found;
                return sheet && Ready(sheet->GetActivePage());
            },
            10000);
        if (!sheet)
            return nullptr;
        auto* page = sheet->GetPageOf<CVantrelPreferencesPageKB>(kKBPageIndex);
        CRect tab;
        CTabCtrl* tabs = sheet->GetTabControl();
        if (!page || !tabs || !tabs->GetItemRect(sheet->TabOfPageIndex(kKBPageIndex), &tab))
            return nullptr;
        QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        EXPECT_TRUE(PumpUntil([&] { return Ready(page); }, 10000));
        return page;
    }
    static void Click(CWnd& page, int id)
    {
        QWidget* button = page.GetDlgItem(id)->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    static CString Text(CWnd& page, int id)
    {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }
    static std::vector<CString> Selected(CVantrelRequestBrowseUserDlg& dialog)
    {
        std::vector<int> rows;
        dialog.m_list.GetSelectedRows(rows);
        std::vector<CString> names;
        for (const int row : rows)
            names.push_back(dialog.m_list.GetItemText(row, 0));
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(KBUserPickerUserPathTest, TheKBPagesPartiesComeFromTheRealPickerByClicks)
{
    CVantrelPreferencesSheet* sheet = nullptr;
    CVantrelPreferencesPageKB* page = OpenKBPage(sheet);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetDlgItem(kBrowseKBParties)->IsWindowEnabled()) << "the picker is registered";
    page->SetDlgItemText(kKBParties, (CString(kPat) + ", nobody;" + kAnn).GetString());

    bool stepped = false;
    std::vector<CString> listed;
    std::vector<CString> preselected;
    OnNextModal<CVantrelRequestBrowseUserDlg>([](CVantrelRequestBrowseUserDlg& d) { return d.m_bInitDone != FALSE; },
                                              [&](CVantrelRequestBrowseUserDlg& dialog)
                                              {
                                                  stepped = true;
                                                  for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
                                                      listed.push_back(dialog.m_list.GetItemText(row, 0));
                                                  preselected = Selected(dialog);
                                                  // A new choice: the first row, then the third added.
                                                  ListRowMouse::ClickRow(dialog.m_list, 0);
                                                  ListRowMouse::ClickRow(dialog.m_list, 2, Qt::ControlModifier);
                                                  ClickDialogControl(dialog, IDOK);
                                              });
    Click(*page, kBrowseKBParties);
    ASSERT_TRUE(PumpUntil([&] { return stepped; }, 20000));
    EXPECT_EQ(listed, (std::vector<CString>{kAnn, kJohn, kPat}));
    EXPECT_EQ(preselected, (std::vector<CString>{kAnn, kPat}));
    EXPECT_TRUE(PumpUntil([&] { return Text(*page, kKBParties) == CString(kAnn) + "; " + kPat; }, 10000))
        << Text(*page, kKBParties).GetString();

    // The owner's picker takes one name only, the first selected.
    page->SetDlgItemText(kKBOwner, (CString(kJohn) + "; " + kPat).GetString());
    stepped = false;
    OnNextModal<CVantrelRequestBrowseUserDlg>([](CVantrelRequestBrowseUserDlg& d) { return d.m_bInitDone != FALSE; },
                                              [&](CVantrelRequestBrowseUserDlg& dialog)
                                              {
                                                  stepped = true;
                                                  preselected = Selected(dialog);
                                                  ClickDialogControl(dialog, IDOK);
                                              });
    Click(*page, kBrowseKBOwner);
    ASSERT_TRUE(PumpUntil([&] { return stepped; }, 20000));
    EXPECT_EQ(preselected, (std::vector<CString>{kJohn, kPat}));
    EXPECT_TRUE(PumpUntil([&] { return Text(*page, kKBOwner) == kJohn; }, 10000)) << Text(*page, kKBOwner).GetString();
    sheet->DestroyWindow();
}

TEST_F(KBUserPickerUserPathTest, OKWithNothingSelectedSaysSoAndKeepsThePickerOpen)
{
    CVantrelRequestBrowseUserDlg dialog(kSystem, TRUE, "nobody", m_window.get());
    bool refused = false;
    EXPECT_EQ(RunModalWithStep<CVantrelRequestBrowseUserDlg>(
                  dialog,
                  [&](CVantrelRequestBrowseUserDlg& d)
                  {
                      EXPECT_TRUE(Selected(d).empty());
                      ClickDialogControl(d, IDOK);
                      refused = d.GetSafeHwnd() && d.IsWindowVisible();
                      EXPECT_EQ(d.m_strLastError, CVantrelRequestBrowseUserDlg::kNothingSelected);
                  }),
              IDCANCEL);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(dialog.m_strChosen.IsEmpty());
}
} // namespace
