// The create-collection and category dialogs on the demo host, driven by clicks and keys:
// the start and end texts they take, the chosen range, the names they refuse, the busy
// refusal and the category choices.
#include "SysCollHostSuite.h"

#include "CDateTimeCtrl.h"
#include "HostTimestamps.h"
#include "ModalDialogRun.h"
#include "ZYVCreateColDlg.h"
#include "ZYVCreateColIds.h"
#include "ZYVCreateColSelectDlg.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
class SysCollDialogsHostTest : public SysCollHostSuite
{
protected:
    static void SetUpTestSuite() { StartDemoHost(QString()); }

    static void Retype(CWnd* control, const QString& text)
    {
        QWidget* widget = control->GetWidget();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
};

const char* const kStart = "2024-05-06-12.00.00";
const char* const kEnd = "2024-05-06-14.00.00";
} // namespace

TEST_F(SysCollDialogsHostTest, TakesTheRangeFromTheCallerOrTheObject)
{
    struct Case
    {
        CString start;
        CString end;
        bool asksHost;
    };
    for (const Case& c : {Case{kStart, kEnd, false}, Case{CString(kStart) + ".000000", CString(kEnd) + ".000000", false},
                          Case{"", "", true}})
    {
        const int before = ProgramCalls("QZRUCLSP");
        CZYVCreateColDlg dialog(m_window.get(), kSystem, {"PERFLIB   Q020000000"}, c.start, c.end, 1);
        CString start;
        RunModalWithStep<CZYVCreateColDlg>(dialog, [&](CZYVCreateColDlg& d) { start = d.m_strCollectionStart; });
        EXPECT_EQ(start.GetLength(), 26) << c.start;
        EXPECT_EQ(ProgramCalls("QZRUCLSP") > before, c.asksHost) << c.start;
        if (!c.asksHost)
        {
            EXPECT_EQ(start.Left(19), CString(kStart));
        }
    }
}

// The first entry names the object: library in its first 10 characters, name in the next 10,
// however short the entry; the target starts as the object.
TEST_F(SysCollDialogsHostTest, TheFirstEntryNamesTheObjectAndTheTarget)
{
    struct Case
    {
        std::vector<CString> objects;
        const char* library;
        const char* name;
    };
    for (const Case& c : {Case{{"PERFLIB   Q020000000", "QGPL      QCOPY2    "}, "PERFLIB", "Q020000000"},
                          Case{{"PERFLIB   Q02"}, "PERFLIB", "Q02"}, Case{{"PERFLIB"}, "PERFLIB", ""},
                          Case{{}, "", ""}})
    {
        const CZYVCreateColDlg dialog(m_window.get(), kSystem, c.objects, kStart, kEnd, 0);
        EXPECT_EQ(dialog.m_strMgtColLibrary, c.library) << c.objects.size();
        EXPECT_EQ(dialog.m_strMgtColName, c.name) << c.library;
        EXPECT_EQ(dialog.m_strTargetLibrary, c.library);
        EXPECT_EQ(dialog.m_strTargetMember, c.name);
    }
}

TEST_F(SysCollDialogsHostTest, OkReturnsTheChosenValues)
{
    struct Case
    {
        const char* what;
        std::function<void(CZYVCreateColDlg&)> change;
        bool chosen;
    };
    const std::vector<Case> cases = {
        {"untouched", [](CZYVCreateColDlg&) {}, false},
        {"end changed",
         [](CZYVCreateColDlg& d)
         { dynamic_cast<CDateTimeCtrl*>(d.GetDlgItem(IDC_ZYVCC_END))->SetTime(ParseTimestampText(kEnd) - 1800); },
         true},
    };
    for (const Case& c : cases)
    {
        CZYVCreateColDlg dialog(m_window.get(), kSystem, {"PERFLIB   Q020000000"}, kStart, kEnd, 1);
        const INT_PTR result = RunModalWithStep<CZYVCreateColDlg>(
            dialog,
            [&](CZYVCreateColDlg& d)
            {
                Retype(d.GetDlgItem(IDC_ZYVCC_DESCRIPTION), "It's the 'peak' day");
                c.change(d);
                ClickDialogControl(d, IDOK);
            });
        EXPECT_EQ(result, IDOK) << c.what;
        EXPECT_EQ(dialog.m_strDescription, "Its the peak day");
        EXPECT_EQ(dialog.m_strInterval, "*FROMMGTCOL");
        EXPECT_EQ(dialog.m_strCategories, "*FROMMGTCOL");
        EXPECT_EQ(dialog.m_strChosenStart.IsEmpty(), !c.chosen) << c.what;
        if (c.chosen)
        {
            EXPECT_EQ(dialog.m_strChosenStart, CString(kStart) + ".000000");
            EXPECT_EQ(dialog.m_strChosenEnd, "2024-05-06-13.30.00.999999");
        }
    }
}

TEST_F(SysCollDialogsHostTest, OkRefusesBadNamesAndABusyDialog)
{
    struct Case
    {
        UINT control;
        const char* text;
        const char* refusal;
    };
    for (const Case& c : {Case{IDC_ZYVCC_TARGET_LIBRARY, "MY LIB", "Target library is not a valid name."},
                          Case{IDC_ZYVCC_TARGET_LIBRARY, "9LIB", "Target library is not a valid name."},
                          Case{IDC_ZYVCC_TARGET_MEMBER, "A)B", "Target member is not a valid name."}})
    {
        CZYVCreateColDlg dialog(m_window.get(), kSystem, {"PERFLIB   Q020000000"}, kStart, kEnd, 1);
        CString refusal;
        bool open = false;
        RunModalWithStep<CZYVCreateColDlg>(dialog,
                                           [&](CZYVCreateColDlg& d)
                                           {
                                               Retype(d.GetDlgItem(static_cast<int>(c.control)), c.text);
                                               ClickDialogControl(d, IDOK);
                                               refusal = d.m_strLastError;
                                               open = d.IsWindowVisible();
                                           });
        EXPECT_EQ(refusal, c.refusal) << c.text;
        EXPECT_TRUE(open) << c.text;
    }
    CZYVCreateColDlg dialog(m_window.get(), kSystem, {"PERFLIB   Q020000000"}, kStart, kEnd, 1);
    CString refusal;
    RunModalWithStep<CZYVCreateColDlg>(dialog,
                                       [&](CZYVCreateColDlg& d)
                                       {
                                           d.SetBusy(TRUE, FALSE);
                                           ClickDialogControl(d, IDOK);
                                           refusal = d.m_strLastError;
                                           d.SetBusy(FALSE, FALSE);
                                       });
    EXPECT_EQ(refusal, "Interface already in use.CZYVCreateColDlg::OnOK");
}

TEST_F(SysCollDialogsHostTest, CategoriesCheckTheGivenKeywords)
{
    CZYVCreateColSelectDlg given(m_window.get(), kSystem, "*DISK *JOBMI");
    std::vector<CString> checked;
    int rows = 0;
    RunModalWithStep<CZYVCreateColSelectDlg>(given,
                                             [&](CZYVCreateColSelectDlg& d)
                                             {
                                                 rows = d.m_list.GetItemCount();
                                                 for (int i = 0; i < rows; ++i)
                                                     if (d.m_list.GetCheck(i))
                                                         checked.push_back(d.m_list.GetItemText(i, 0));
                                             });
    EXPECT_EQ(checked, (std::vector<CString>{"*DISK", "*JOBMI"}));
    // V7R5M0 offers every row.
    EXPECT_EQ(rows, static_cast<int>(CZYVCreateColSelectDlg::Categories().size()));

    struct Case
    {
        UINT button;
        INT_PTR result;
        CString text;
        CString refusal;
    };
    CString allButFirst;
    for (size_t i = 1; i < CZYVCreateColSelectDlg::Categories().size(); ++i)
        allButFirst += CString(CZYVCreateColSelectDlg::Categories()[i].keyword) + " ";
    for (const Case& c : {Case{IDC_ZYVCS_CHECK_ALL, IDOK, "Default", ""},
                          Case{IDC_ZYVCS_UNCHECK_ALL, IDCANCEL, "*DISK", "At least one category must be included (checked)."},
                          Case{0, IDOK, allButFirst, ""}})
    {
        CZYVCreateColSelectDlg dialog(m_window.get(), kSystem, "*DISK");
        CString refusal;
        const INT_PTR result = RunModalWithStep<CZYVCreateColSelectDlg>(
            dialog,
            [&](CZYVCreateColSelectDlg& d)
            {
                if (c.button)
                    ClickDialogControl(d, c.button);
                else
                {
                    ClickDialogControl(d, IDC_ZYVCS_CHECK_ALL);
                    d.m_list.SetCheck(0, FALSE);
                }
                ClickDialogControl(d, IDOK);
                refusal = d.m_strLastError;
            });
        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(dialog.m_strCategories, c.text);
        EXPECT_EQ(refusal, c.refusal);
    }
}
