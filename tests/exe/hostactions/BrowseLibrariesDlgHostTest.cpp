// The library browse on a simulated host, opened by a click on the create-table dialog's
// library button: the host's schemas matching the field's text, a filter that is no
// generic name refused, OK without a choice refused, and the chosen row back in the field.
#include "AppHostSuite.h"

#include "CodeLookups.h"
#include "HostActions.h"
#include "LibraryBrowseLink.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "TextHelpers.h"
#include "UiIds.h"
#include "VantrelBrowseLibrariesDlg.h"
#include "VantrelCreateTableDlg.h"
#include "VantrelPreferences.h"
#include "ViewerDialogSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr UINT kCreateTableBrowse = 1300;
constexpr int kCreateTableLibrary = 4178;

class BrowseLibrariesDlgHostTest : public AppHostSuite
{
protected:
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CVantrelBrowseLibrariesDlg::Install();
    }
    void TearDown() override
    {
        SetLibraryBrowser(nullptr);
        AppHostSuite::TearDown();
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static bool Listed(CVantrelBrowseLibrariesDlg& browse, int rows)
    {
        return PumpUntil([&] { return !browse.IsBusy() && browse.m_list.GetItemCount() == rows; }, 20000);
    }
};
} // namespace

TEST(BrowseLibrariesStatement, TheFilterBeforeItsStarStartsTheNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "SELECT SCHEMA_NAME, SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS ORDER BY SCHEMA_NAME ASC"},
        {"*", "SELECT SCHEMA_NAME, SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS ORDER BY SCHEMA_NAME ASC"},
        {"Q*",
         "SELECT SCHEMA_NAME, SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME LIKE 'Q%' ORDER BY SCHEMA_NAME ASC"},
        {"A'B*", "SELECT SCHEMA_NAME, SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME LIKE 'A''B%' ORDER BY "
                 "SCHEMA_NAME ASC"},
    };
    for (const auto& [filter, sql] : cases)
        EXPECT_EQ(CVantrelBrowseLibrariesDlg::LibrariesStatement(filter, "SCHEMA_NAME ASC"), sql) << filter;
    for (const auto& [filter, valid] : {std::pair{"", true}, {"*", true}, {"Q*", true}, {"QGPL", false}})
        EXPECT_EQ(CVantrelBrowseLibrariesDlg::IsValidFilter(filter), valid) << filter;
}

TEST_F(BrowseLibrariesDlgHostTest, TheCreateTableLibraryButtonListsTheMatchingSchemasAndTakesThePickedOne)
{
    auto count = [&](const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1, nullptr, rows)) << sql.GetString();
        return rows.rows.empty() ? -1 : TextToInt(CString(rows.Value(0, "N")).Trim());
    };
    const int startingWithQ = count("SELECT COUNT(*) AS N FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME LIKE 'Q%'");
    ASSERT_GT(startingWithQ, 1);

    std::vector<CString> listed;
    CString filterShown;
    CString badFilter;
    CString noChoice;
    CString field;
    {
        CVantrelCreateTableDlg dialog(m_window.get(), kSystem, "", "T1", "q");
        RunModalWithStep<CVantrelCreateTableDlg>(
            dialog,
            [&](CVantrelCreateTableDlg& shown)
            {
                const bool browsed = AnswerModalDuring<CVantrelBrowseLibrariesDlg>(
                    [&](CVantrelBrowseLibrariesDlg& browse)
                    {
                        ASSERT_TRUE(Listed(browse, startingWithQ)) << browse.m_list.GetItemCount();
                        filterShown = Text(browse, CVantrelBrowseLibrariesDlg::kFilterField);
                        for (int row = 0; row < browse.m_list.GetItemCount(); ++row)
                            listed.push_back(browse.m_list.GetItemText(row, 0).Trim());
                        // A name without its star is no generic name: the rows stay.
                        browse.GetDlgItem(CVantrelBrowseLibrariesDlg::kFilterField)->SetWindowText("QGPL");
                        ClickDialogControl(browse, CVantrelBrowseLibrariesDlg::kListButton);
                        badFilter = DialogMessage(browse);
                        EXPECT_EQ(browse.m_list.GetItemCount(), startingWithQ);
                        browse.m_list.SetItemState(-1, 0, LVIS_SELECTED);
                        ClickDialogControl(browse, IDOK);
                        noChoice = DialogMessage(browse);
                        const auto qgpl = std::find(listed.begin(), listed.end(), "QGPL");
                        ASSERT_NE(qgpl, listed.end());
                        ListRowMouse::ClickRow(browse.m_list, static_cast<int>(qgpl - listed.begin()));
                        ClickDialogControl(browse, IDOK);
                    },
                    [&] { ClickDialogControl(shown, kCreateTableBrowse); });
                EXPECT_TRUE(browsed);
                field = Text(shown, kCreateTableLibrary);
                ClickDialogControl(shown, IDCANCEL);
            });
    }
    EXPECT_EQ(filterShown, "Q*") << "the field's text and a star";
    ASSERT_EQ(static_cast<int>(listed.size()), startingWithQ);
    for (const CString& name : listed)
        EXPECT_EQ(name.Left(1), "Q") << name.GetString();
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(badFilter, CVantrelBrowseLibrariesDlg::kInvalidFilter);
    EXPECT_EQ(noChoice, CVantrelBrowseLibrariesDlg::kNoneSelected);
    EXPECT_EQ(field, "QGPL");
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelCreateTableDlg_m_strLibraryName", ""), "QGPL")
        << "a browsed library is kept also after Cancel";
}
