// The library filter dialog over the saved preference texts, driven by clicks and keys:
// what a saved records text loads (each name once, an incomplete tail dropped), which
// names Add, Update and OK take, the records and owner OK saves under which key, what a
// reopened dialog selects, and Browse with and without its dialog.
#include "AppHostSuite.h"

#include "LibFilterIds.h"
#include "LibraryFilterRecords.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "TreeLinks.h"
#include "VantrelLibFilterDlg.h"
#include "VantrelPreferences.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace
{
constexpr int kPlanCache = 9;

CString R(bool active, const char* name, const char* description)
{
    return LibraryFilterRecord(active, name, description);
}

class LibFilterDlgHostTest : public AppHostSuite
{
protected:
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CVantrelLibFilterDlg::Install();
        Save(1, "", "", "", "");
    }
    void TearDown() override
    {
        LibFilterBrowseDialogLink().Set(nullptr);
        Save(1, "", "", "", "");
        AppHostSuite::TearDown();
    }
    // The common and the plan-cache sets, and the common owner.
    static void Save(int all, const CString& common, const CString& perComponent, const CString& owner,
                     const CString& componentOwner)
    {
        CVantrelPreferences::SetInt("LibFilterAll", all, TRUE);
        CVantrelPreferences::SetString(LibraryFilterRecordsKey(kSystem, ""), common, TRUE);
        CVantrelPreferences::SetString(LibraryFilterRecordsKey(kSystem, "PC"), perComponent, TRUE);
        CVantrelPreferences::SetString(LibraryFilterOwnerKey(kSystem, ""), owner, TRUE);
        CVantrelPreferences::SetString(LibraryFilterOwnerKey(kSystem, "PC"), componentOwner, TRUE);
    }
    static CString Saved(const char* code) { return CVantrelPreferences::GetString(LibraryFilterRecordsKey(kSystem, code), ""); }
    std::unique_ptr<CVantrelLibFilterDlg> Open()
    {
        std::unique_ptr<CVantrelDlg> made = LibraryFilterDialogLink().Get()(m_window.get(), kSystem, kPlanCache);
        auto* dialog = dynamic_cast<CVantrelLibFilterDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        made.release();
        std::unique_ptr<CVantrelLibFilterDlg> owned(dialog);
        owned->ShowWindowAndNotify(SW_SHOW);
        EXPECT_TRUE(PumpUntil([&] { return owned->m_bInitDone && owned->IsWindowVisible(); }, 15000));
        return owned;
    }
    static QLineEdit* Edit(CWnd& dialog, UINT id)
    {
        QWidget* widget = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            return combo->lineEdit();
        return qobject_cast<QLineEdit*>(widget);
    }
    static void Type(CWnd& dialog, UINT id, const QString& text)
    {
        QLineEdit* edit = Edit(dialog, id);
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // The name typed into the combo box's edit field and Enter pressed there.
    static void Enter(CWnd& dialog, const QString& name)
    {
        Type(dialog, IDC_LIBF_NAME, name);
        QTest::keyClick(Edit(dialog, IDC_LIBF_NAME), Qt::Key_Return);
    }
    static std::vector<CString> Rows(CVantrelLibFilterDlg& dialog)
    {
        std::vector<CString> rows;
        for (int row = 0; row < dialog.m_listCtrl.GetItemCount(); ++row)
            rows.push_back(dialog.m_listCtrl.GetItemText(row, 0) + "|" + dialog.m_listCtrl.GetItemText(row, 1));
        return rows;
    }
    static std::vector<CString> Names(CVantrelLibFilterDlg& dialog)
    {
        std::vector<CString> names;
        for (int i = 0; i < dialog.m_cbName.GetCount(); ++i)
        {
            CString name;
            dialog.m_cbName.GetLBText(i, name);
            names.push_back(name);
        }
        return names;
    }
    static CString Chosen(CVantrelLibFilterDlg& dialog)
    {
        CString text;
        dialog.m_cbName.GetWindowText(text);
        return text;
    }
    static bool Shown(CVantrelLibFilterDlg& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->IsWindowVisible(); }
    static bool Closed(CVantrelLibFilterDlg& dialog)
    {
        return PumpUntil([&] { return !dialog.GetSafeHwnd() || !dialog.IsWindowVisible(); }, 15000);
    }
};

TEST_F(LibFilterDlgHostTest, TheSavedRecordsLoadOnceAndOKSavesWhatTheListAndHistoryHold)
{
    using Step = std::function<void(CVantrelLibFilterDlg&)>;
    struct Case
    {
        const char* what;
        int all;
        CString common;
        CString perComponent;
        std::vector<CString> rowsAtOpen;
        std::vector<CString> namesAtOpen;
        Step steps;
        const char* refusal; // nullptr: OK closes
        const char* savedCode; // the key OK writes
        CString saved;
        CString otherKey; // the other set, untouched
        const char* owner;
    };
    const auto ok = [](CVantrelLibFilterDlg& d) { ClickDialogControl(d, IDOK); };
    const CString twoA = R(true, "A*", "first") + R(true, "A*", "second") + R(false, "B*", "old");
    const Case cases[] = {
        {"one entry is one 61-character record",
         1, "", "", {}, {"All libraries"},
         [&](CVantrelLibFilterDlg& d)
         {
             Enter(d, "q*");
             ListRowMouse::ClickRow(d.m_listCtrl, 0);
             Type(d, IDC_LIBF_DESCRIPTION, "Queue libraries");
             ClickDialogControl(d, IDC_LIBF_UPDATE);
             ok(d);
         },
         nullptr, "", R(true, "Q*", "Queue libraries"), "", ""},
        {"a repeated name field loads once, history kept as 0",
         1, twoA, "", {"A*|first"}, {"All libraries", "A*", "B*"}, ok,
         nullptr, "", R(true, "A*", "first") + R(false, "B*", "old"), "", ""},
        {"an incomplete tail is dropped",
         1, R(true, "C*", "") + "1XYZ", "", {"C*|"}, {"All libraries", "C*"}, ok,
         nullptr, "", R(true, "C*", ""), "", ""},
        {"a lone asterisk is taken; chosen, it hides the name group",
         1, "", "", {}, {"All libraries"},
         [&](CVantrelLibFilterDlg& d)
         {
             Enter(d, "*");
             EXPECT_EQ(Rows(d), std::vector<CString>{"*|"});
             EXPECT_FALSE(Shown(d, IDC_LIBF_ADD));
             ok(d);
         },
         nullptr, "", R(true, "*", ""), "", ""},
        {"a name without an asterisk is refused", 1, "", "", {}, {"All libraries"},
         [&](CVantrelLibFilterDlg& d) { Enter(d, "QGPL"); ok(d); }, CVantrelLibFilterDlg::kBadName, "", "", "", ""},
        {"an apostrophe is refused", 1, "", "", {}, {"All libraries"},
         [&](CVantrelLibFilterDlg& d) { Enter(d, "A'B*"); ok(d); }, CVantrelLibFilterDlg::kBadName, "", "", "", ""},
        {"a name longer than ten is refused", 1, "", "", {}, {"All libraries"},
         [&](CVantrelLibFilterDlg& d) { Enter(d, "ABCDEFGHIJK*"); ok(d); }, CVantrelLibFilterDlg::kBadName, "", "",
         "", ""},
        {"All libraries saves no record", 1, R(false, "D*", "d"), "", {}, {"All libraries", "D*"},
         [&](CVantrelLibFilterDlg& d) { Enter(d, "All libraries"); EXPECT_EQ(Chosen(d), "All libraries"); ok(d); },
         nullptr, "", R(false, "D*", "d"), "", ""},
        {"*ALL is no filter too", 1, "", "", {}, {"All libraries"},
         [&](CVantrelLibFilterDlg& d) { Enter(d, "*all"); EXPECT_EQ(Chosen(d), "All libraries"); ok(d); }, nullptr,
         "", "", "", ""},
        {"per component: its own set opens; the switch saves it under the common key",
         0, R(true, "ALL*", "common"), R(true, "PC*", "per"), {"PC*|per"}, {"All libraries", "PC*"},
         [&](CVantrelLibFilterDlg& d)
         {
             QWidget* box = d.GetDlgItem(IDC_LIBF_ALL)->GetWidget();
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
             ok(d);
         },
         nullptr, "", R(true, "PC*", "per"), R(true, "PC*", "per"), ""},
        {"for all components the common set opens and the component's stays",
         1, R(true, "ALL*", "common"), R(true, "PC*", "per"), {"ALL*|common"}, {"All libraries", "ALL*"}, ok,
         nullptr, "", R(true, "ALL*", "common"), R(true, "PC*", "per"), ""},
        {"the owner is saved upper-cased", 1, "", "", {}, {"All libraries"},
         [&](CVantrelLibFilterDlg& d) { Type(d, IDC_LIBF_OWNER, " qsecofr "); ok(d); }, nullptr, "", "", "",
         "QSECOFR"},
        {"an owner that is no profile name is refused", 1, "", "", {}, {"All libraries"},
         [&](CVantrelLibFilterDlg& d) { Type(d, IDC_LIBF_OWNER, "bad name"); ok(d); },
         CVantrelLibFilterDlg::kBadOwner, "", "", "", ""},
        {"Remove keeps the name in the history; Update renames the row and its record",
         1, R(true, "A*", "a") + R(true, "B*", "b"), "", {"A*|a", "B*|b"}, {"All libraries", "A*", "B*"},
         [&](CVantrelLibFilterDlg& d)
         {
             ListRowMouse::ClickRow(d.m_listCtrl, 1);
             ClickDialogControl(d, IDC_LIBF_REMOVE);
             ListRowMouse::ClickRow(d.m_listCtrl, 0);
             Type(d, IDC_LIBF_NAME, "c*");
             ClickDialogControl(d, IDC_LIBF_UPDATE);
             EXPECT_EQ(Rows(d), std::vector<CString>{"C*|a"});
             EXPECT_EQ(Names(d), (std::vector<CString>{"All libraries", "B*", "C*"}));
             ok(d);
         },
         nullptr, "", R(true, "C*", "a") + R(false, "B*", "b"), "", ""},
        {"a name the list holds is not added twice", 1, R(true, "E*", "e"), "", {"E*|e"}, {"All libraries", "E*"},
         [&](CVantrelLibFilterDlg& d) { Enter(d, "e*"); EXPECT_EQ(Rows(d).size(), 1u); ok(d); }, nullptr, "",
         R(true, "E*", "e"), "", ""},
    };
    // The record layout itself: flag, name in 10, description in 50.
    EXPECT_EQ(R(true, "Q*", "Queue libraries"), CString("1Q*        Queue libraries") + CString(' ', 35));
    EXPECT_EQ(R(false, "ABCDEFGHIJKL", CString('d', 60).GetString()), "0ABCDEFGHIJ" + CString('d', 50));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Save(c.all, c.common, c.perComponent, "", "");
        std::unique_ptr<CVantrelLibFilterDlg> dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Rows(*dialog), c.rowsAtOpen);
        EXPECT_EQ(Names(*dialog), c.namesAtOpen);
        EXPECT_EQ(Chosen(*dialog), c.rowsAtOpen.empty() ? CString("All libraries")
                                                        : c.rowsAtOpen.front().Left(c.rowsAtOpen.front().Find('|')));
        c.steps(*dialog);
        if (c.refusal)
        {
            EXPECT_TRUE(dialog->IsWindowVisible());
            EXPECT_EQ(dialog->m_strLastError, c.refusal);
            EXPECT_EQ(Saved(""), c.common);
            ClickDialogControl(*dialog, IDCANCEL);
            EXPECT_TRUE(Closed(*dialog));
            continue;
        }
        ASSERT_TRUE(Closed(*dialog)) << dialog->m_strLastError.ToStdString();
        EXPECT_EQ(Saved(c.savedCode), c.saved);
        EXPECT_EQ(Saved(CString(c.savedCode).IsEmpty() ? "PC" : ""), c.otherKey);
        EXPECT_EQ(CVantrelPreferences::GetString(LibraryFilterOwnerKey(kSystem, c.savedCode), ""), c.owner);
        EXPECT_EQ(CVantrelPreferences::GetInt("LibFilterAll", -1), 1);
        // Reopened, the first saved entry is the selected row and the chosen name.
        dialog = Open();
        ASSERT_NE(dialog, nullptr);
        const CString first = c.saved.Left(1) == "1" ? CString(c.saved.Mid(1, 10)).Trim() : CString();
        EXPECT_EQ(Chosen(*dialog), first.IsEmpty() ? CString("All libraries") : first);
        EXPECT_EQ(dialog->m_listCtrl.GetNextItem(-1, LVNI_SELECTED), first.IsEmpty() ? -1 : 0);
        CString owner;
        dialog->GetDlgItem(IDC_LIBF_OWNER)->GetWindowText(owner);
        EXPECT_EQ(owner, CString(c.owner));
        ClickDialogControl(*dialog, IDCANCEL);
        EXPECT_TRUE(Closed(*dialog));
    }
}

// Update needs a row; Browse needs its dialog, and after OK takes the name and description it gives.
TEST_F(LibFilterDlgHostTest, UpdateNeedsARowAndBrowseFillsTheNameAndDescriptionOrSaysItIsNotThere)
{
    Save(1, R(true, "A*", "a"), "", "", "");
    std::unique_ptr<CVantrelLibFilterDlg> dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Shown(*dialog, IDC_LIBF_BROWSE));
    ClickDialogControl(*dialog, IDC_LIBF_BROWSE);
    EXPECT_EQ(dialog->m_strLastError, CVantrelLibFilterDlg::kNoBrowse);

    CString asked;
    int askedType = 0;
    LibFilterBrowseDialogLink().Set(
        [&](CWnd*, const CString& system, int type, CString& name, CString& description)
        {
            asked = system + "/" + name;
            askedType = type;
            name = "SQL*";
            description = "from the browser";
            return true;
        });
    ClickDialogControl(*dialog, IDC_LIBF_BROWSE);
    EXPECT_EQ(asked, CString(kSystem) + "/A*");
    EXPECT_EQ(askedType, kPlanCache);
    EXPECT_EQ(Chosen(*dialog), "SQL*");
    CString description;
    dialog->GetDlgItem(IDC_LIBF_DESCRIPTION)->GetWindowText(description);
    EXPECT_EQ(description, "from the browser");
    ClickDialogControl(*dialog, IDC_LIBF_ADD);
    EXPECT_EQ(Rows(*dialog), (std::vector<CString>{"A*|a", "SQL*|from the browser"}));

    // No row selected: Update says so and changes nothing.
    ListRowMouse::ClickRow(dialog->m_listCtrl, 0, Qt::ControlModifier);
    ASSERT_EQ(dialog->m_listCtrl.GetNextItem(-1, LVNI_SELECTED), -1);
    ClickDialogControl(*dialog, IDC_LIBF_UPDATE);
    EXPECT_EQ(dialog->m_strLastError, CVantrelLibFilterDlg::kSelectForUpdate);
    EXPECT_EQ(Rows(*dialog), (std::vector<CString>{"A*|a", "SQL*|from the browser"}));
    ClickDialogControl(*dialog, IDOK);
    ASSERT_TRUE(Closed(*dialog));
    EXPECT_EQ(Saved(""), R(true, "A*", "a") + R(true, "SQL*", "from the browser"));
}
// What the lists read of the saved filter: the names in use that are generic names, once,
// "*ALL" without any, and an owner only when it is a profile name; a set edited by hand
// passes nothing else on to a statement.
TEST_F(LibFilterDlgHostTest, TheListsReadOnlyTheGenericNamesInUseAndAValidOwner)
{
    struct Case
    {
        const char* what;
        int all;
        CString common;
        CString perComponent;
        const char* owner;
        const char* list;
        const char* readOwner;
    };
    const CString hand = R(true, "A'B*", "") + R(true, "QGPL", "") + R(true, "*ALL", "") + R(true, "Q*", "") +
                         R(true, "Q*", "") + R(false, "OLD*", "") + R(true, "*", "") + "1TAIL*";
    const Case cases[] = {
        {"nothing saved", 1, "", "", "", "*ALL", ""},
        {"only names in use that are generic, once", 1, hand, "", " qsecofr ", "Q*,*", "QSECOFR"},
        {"an owner that is no name is dropped", 1, R(true, "Q*", ""), "", "O'NEIL", "Q*", ""},
        {"per component reads the component's set", 0, R(true, "Q*", ""), R(true, "PC*", ""), "", "PC*", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Save(c.all, c.common, c.perComponent, c.owner, "");
        const SavedLibraryFilter filter = ReadSavedLibraryFilter(kSystem, kPlanCache);
        EXPECT_EQ(filter.LibraryList(), c.list);
        EXPECT_EQ(filter.owner, c.readOwner);
    }
}
} // namespace
