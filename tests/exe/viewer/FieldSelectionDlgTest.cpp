// The field selection of a folder's list through the folders' own opener: ticked fields
// are stored under the folder's column-set key, a field gone from the set is left out,
// and Defaults stores the default choice at once and takes Cancel away.
#include "CoreTestSupport.h"
#include "FieldRegistry.h"
#include "FolderLinks.h"
#include "FolderTestSupport.h"
#include "ModalDialogRun.h"
#include "Registry.h"
#include "VantrelFieldSelectionDlg.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class FieldSelectionDlgTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        CFieldRegistry::FreeFieldRegistry();
        CFieldRegistry::ClearCurrentLists();
        CVantrelFieldSelectionDlg::Install();
        m_folder = std::make_unique<TestFolder>(nullptr, "SYS1", 140, "Libraries");
        m_folder->m_strNameCaption = "Library\nname";
        m_folder->m_classFields = LibraryFieldSet();
        m_folder->SetValue(0, "MYLIBS");
        m_folder->RegisterFieldLists();
        m_folder->InitFieldDefinitions();
        m_key = m_folder->GetColumnSetKey();
    }
    void TearDown() override
    {
        FieldSelectionDialogLink().Set(nullptr);
        m_folder.reset();
        CoreTest::TearDown();
    }
    // The folder's opener with the step run on the dialog once it is up.
    int Open(const std::function<void(CVantrelFieldSelectionDlg&)>& step)
    {
        int result = 0;
        EXPECT_TRUE(
            AnswerModalDuring<CVantrelFieldSelectionDlg>(step, [&] { result = m_folder->DisplayFieldSelection(); }));
        return result;
    }
    static void ClickRowCheck(CVantrelFieldSelectionDlg& dialog, int row)
    {
        dialog.m_list.SetCheck(row, !dialog.m_list.GetCheck(row));
    }
    static std::vector<CString> Rows(CVantrelFieldSelectionDlg& dialog)
    {
        std::vector<CString> rows;
        for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
            rows.push_back(dialog.m_list.GetItemText(row, CVantrelFieldSelectionDlg::kFieldColumn) +
                           (dialog.m_list.GetCheck(row) ? "+" : "-"));
        return rows;
    }
    CString Current() const { return CFieldRegistry::GetFieldList(m_key, CFieldRegistry::kCurrentList); }

    std::unique_ptr<TestFolder> m_folder;
    CString m_key;
};
} // namespace

TEST_F(FieldSelectionDlgTest, OkStoresTheTickedFieldsUnderTheFoldersKey)
{
    ASSERT_FALSE(m_key.IsEmpty());
    const int result = Open(
        [&](CVantrelFieldSelectionDlg& dialog)
        {
            CString title;
            dialog.GetWindowText(title);
            EXPECT_EQ(title.Find("Select fields for MYLIBS"), 0);
            CString caption;
            dialog.GetDlgItem(1738)->GetWindowText(caption);
            EXPECT_EQ(caption, "Library name");
            EXPECT_EQ(Rows(dialog), (std::vector<CString>{"DESC+", "ASP+", "OWNER+"}));
            // Toggle flips the selected rows only.
            dialog.m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
            ClickDialogControl(dialog, 1561);
            EXPECT_EQ(Rows(dialog), (std::vector<CString>{"DESC+", "ASP-", "OWNER+"}));
            ClickDialogControl(dialog, IDOK);
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Current(), "DESC, OWNER");
    std::vector<CString> shown;
    for (const CFolderField& field : *m_folder->GetFieldDefinitionsPointer())
        if (field.m_bShown)
            shown.push_back(field.m_strColumn);
    EXPECT_EQ(shown, (std::vector<CString>{"DESC", "OWNER"})) << "the folder reads its choice again";

    // Every row unticked stores an empty choice; Cancel stores nothing.
    Open(
        [&](CVantrelFieldSelectionDlg& dialog)
        {
            for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
                dialog.m_list.SetCheck(row, FALSE);
            ClickDialogControl(dialog, IDCANCEL);
        });
    EXPECT_EQ(Current(), "DESC, OWNER");
    Open(
        [&](CVantrelFieldSelectionDlg& dialog)
        {
            for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
                dialog.m_list.SetCheck(row, FALSE);
            ClickDialogControl(dialog, IDOK);
        });
    EXPECT_EQ(Current(), "");
}

TEST_F(FieldSelectionDlgTest, DefaultsStoresAtOnceAndCancelCannotUndoIt)
{
    CFieldRegistry::SetFieldList(m_key, "OWNER", CFieldRegistry::kCurrentList);
    m_folder->InitFieldDefinitions();
    const CString defaults = CFieldRegistry::GetFieldList(m_key, CFieldRegistry::kDefaultList);
    ASSERT_EQ(defaults, "DESC, ASP, OWNER");
    Open(
        [&](CVantrelFieldSelectionDlg& dialog)
        {
            EXPECT_EQ(Rows(dialog), (std::vector<CString>{"OWNER+", "DESC-", "ASP-"}));
            EXPECT_TRUE(dialog.GetDlgItem(IDCANCEL)->IsWindowEnabled());
            ClickDialogControl(dialog, 1070);
            EXPECT_EQ(Current(), defaults) << "stored before the dialog ends";
            EXPECT_FALSE(dialog.GetDlgItem(IDCANCEL)->IsWindowEnabled());
            EXPECT_EQ(Rows(dialog), (std::vector<CString>{"DESC+", "ASP+", "OWNER+"}));
            // A real close ends it as Cancel would.
            dialog.GetWidget()->close();
        });
    EXPECT_EQ(Current(), defaults);
}
