// The copy-library and rename dialogs on a simulated host, driven by clicks and keys: what
// they start with, the names they refuse and return, the rename's checks of what the host
// already holds, and Enter in the copy's library field filtering the host's libraries.
#include "AppHostSuite.h"

#include "CComboBox.h"
#include "CopyRenameIds.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "VantrelCopyLibDlg.h"
#include "VantrelRenameDlg.h"
#include "VantrelRenameFileDlg.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace
{
class CopyRenameDlgHostTest : public AppHostSuite
{
protected:
    static void Retype(CWnd* control, const QString& text)
    {
        QWidget* widget = control->GetWidget();
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            widget = combo->lineEdit();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
    static CString Text(CWnd& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text;
    }
    static QString Tip(CWnd& dialog, UINT id)
    {
        return dialog.GetDlgItem(static_cast<int>(id))->GetWidget()->toolTip();
    }
    void Make(std::initializer_list<const char*> commands)
    {
        for (const char* command : commands)
            ASSERT_EQ(Run(command), 0) << command;
    }
};

// What a dialog did with the typed name: the result, and the message while it stayed open.
struct Outcome
{
    INT_PTR result = IDCANCEL;
    bool open = false;
    CString refusal;
};
} // namespace

TEST_F(CopyRenameDlgHostTest, TheCopyLibraryDialogShowsTheLibraryAndReturnsAValidTargetInUpperCase)
{
    Make({"QSYS/CRTLIB LIB(CPYSRC)", "QSYS/CRTLIB LIB(CPYEXIST)"});
    ASSERT_FALSE(HasFatalFailure());
    struct Case
    {
        const char* what;
        const char* typed;
        const char* refusal; // nullptr: OK closes
        const char* target;
    };
    const Case cases[] = {
        {"lower case with blanks", "  cpynew ", nullptr, "CPYNEW"},
        {"an existing library is taken", "CPYEXIST", nullptr, "CPYEXIST"},
        {"empty", "", "The new library name is invalid.", nullptr},
        {"begins with a digit", "1LIB", "The new library name is invalid.", nullptr},
        {"a blank inside", "MY LIB", "The new library name is invalid.", nullptr},
        {"eleven characters", "ABCDEFGHIJK", "The new library name is invalid.", nullptr},
    };
    for (const Case& c : cases)
    {
        CVantrelCopyLibDlg dialog(kSystem, "CPYSRC", m_window.get());
        CString shown;
        CString instructions;
        QString tips[4];
        Outcome outcome;
        outcome.result = RunModalWithStep<CVantrelCopyLibDlg>(dialog,
                                                              [&](CVantrelCopyLibDlg& d)
                                                              {
                                                                  shown = Text(d, IDC_CPYLIB_FROM);
                                                                  instructions = Text(d, IDC_CPYLIB_TEXT);
                                                                  tips[0] = Tip(d, IDC_CPYLIB_FROM_LABEL);
                                                                  tips[1] = Tip(d, IDC_CPYLIB_FROM);
                                                                  tips[2] = Tip(d, IDC_CPYLIB_TO_LABEL);
                                                                  tips[3] = Tip(d, IDC_CPYLIB_TO);
                                                                  Retype(d.GetDlgItem(IDC_CPYLIB_TO), c.typed);
                                                                  ClickDialogControl(d, IDOK);
                                                                  outcome.open = d.GetSafeHwnd() && d.IsWindowVisible();
                                                                  outcome.refusal = d.m_strLastError;
                                                              });
        EXPECT_EQ(shown, "CPYSRC") << c.what;
        EXPECT_TRUE(instructions.Q().startsWith("This option lets you make a copy of a library into a new library."))
            << c.what;
        EXPECT_TRUE(instructions.Q().endsWith(
            "\r\n\r\nType a value in the To library field and press Enter to filter by generic name."))
            << instructions.ToStdString();
        EXPECT_EQ(tips[0], "Displays the name of the library to be copied.");
        EXPECT_EQ(tips[1], tips[0]);
        EXPECT_EQ(tips[2], "The name of the library to copy the library to.");
        EXPECT_EQ(tips[3], tips[2]);
        if (c.refusal)
        {
            EXPECT_TRUE(outcome.open) << c.what;
            EXPECT_EQ(outcome.refusal, c.refusal) << c.what;
            EXPECT_NE(outcome.result, IDOK) << c.what;
            continue;
        }
        EXPECT_EQ(outcome.result, IDOK) << c.what << ": " << outcome.refusal.ToStdString();
        EXPECT_EQ(dialog.m_strTargetLibrary, c.target) << c.what;
    }
    // The dialog makes nothing: the copy does, later.
    EXPECT_NE(Run("QSYS/CHKOBJ OBJ(QSYS/CPYNEW) OBJTYPE(*LIB)"), 0);
}

TEST_F(CopyRenameDlgHostTest, EnterInTheCopysLibraryFieldListsTheLibrariesBeginningWithTheTypedText)
{
    Make({"QSYS/CRTLIB LIB(QCPYONE)", "QSYS/CRTLIB LIB(QCPYTWO)", "QSYS/CRTLIB LIB(CPYQONE)"});
    ASSERT_FALSE(HasFatalFailure());
    CVantrelCopyLibDlg dialog(kSystem, "QCPYONE", m_window.get());
    std::vector<CString> listed;
    bool open = false;
    int loads = 0;
    RunModalWithStep<CVantrelCopyLibDlg>(dialog,
                                         [&](CVantrelCopyLibDlg& d)
                                         {
                                             Retype(d.GetDlgItem(IDC_CPYLIB_TO), "qcpy*");
                                             auto* combo =
                                                 qobject_cast<QComboBox*>(d.GetDlgItem(IDC_CPYLIB_TO)->GetWidget());
                                             QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
                                             PumpUntil([&] { return d.m_libraries.GetLoadCount() > 0; });
                                             open = d.GetSafeHwnd() && d.IsWindowVisible();
                                             auto* box = static_cast<CComboBox*>(d.GetDlgItem(IDC_CPYLIB_TO));
                                             for (int i = 0; i < box->GetCount(); ++i)
                                             {
                                                 CString name;
                                                 box->GetLBText(i, name);
                                                 listed.push_back(name);
                                             }
                                             combo->hidePopup();
                                             // The same filter once more: the host is not asked again.
                                             combo->showPopup();
                                             combo->hidePopup();
                                             loads = d.m_libraries.GetLoadCount();
                                         });
    EXPECT_TRUE(open) << "Enter filtered instead of closing";
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(listed, (std::vector<CString>{"QCPYONE", "QCPYTWO"}));
}

TEST_F(CopyRenameDlgHostTest, TheRenameDialogRefusesBadNamesAndWhatTheHostHoldsForItsType)
{
    Make({"QSYS/CRTLIB LIB(RNMLIB)", "CRTPF FILE(RNMLIB/PF1) RCDLEN(10) MAXMBRS(*NOMAX)",
          "ADDPFM FILE(RNMLIB/PF1) MBR(MBR2)"});
    ASSERT_FALSE(HasFatalFailure());
    struct Case
    {
        const char* what;
        const char* type;
        const char* library;
        const char* typed;
        const char* refusal; // nullptr: OK closes
        const char* newName;
        const char* title;
    };
    const Case cases[] = {
        {"lower case with blanks", "*LIB", "", "  rnmnew ", nullptr, "RNMNEW", "Rename Library"},
        {"eleven characters", "*LIB", "", "ABCDEFGHIJK", "The name specified is not valid.", nullptr, nullptr},
        {"begins with a digit", "*LIB", "", "1LIB", "The name specified is not valid.", nullptr, nullptr},
        {"empty", "*LIB", "", "", "The name specified is not valid.", nullptr, nullptr},
        {"an existing library", "*LIB", "", "rnmlib", "The library name specified already exists.", nullptr, nullptr},
        {"an existing file", "*FILE", "RNMLIB", "PF1", "The object name specified already exists.", nullptr, "Rename"},
        {"a fresh file name", "*FILE", "RNMLIB", "PF9", nullptr, "PF9", "Rename"},
        {"a member: no host check", "*MBR", "RNMLIB", "MBR2", nullptr, "MBR2", "Rename Member"},
        {"a collection: no host check", "*COL", "RNMLIB", "rnmlib", nullptr, "RNMLIB", "Rename Collection"},
    };
    for (const Case& c : cases)
    {
        CVantrelRenameDlg dialog(kSystem, "OLDNAME", c.type, c.library, m_window.get());
        CString oldShown;
        CString newShown;
        CString title;
        Outcome outcome;
        outcome.result = RunModalWithStep<CVantrelRenameDlg>(dialog,
                                                             [&](CVantrelRenameDlg& d)
                                                             {
                                                                 oldShown = Text(d, IDC_RENAME_OLD);
                                                                 newShown = Text(d, IDC_RENAME_NEW);
                                                                 d.GetWindowText(title);
                                                                 Retype(d.GetDlgItem(IDC_RENAME_NEW), c.typed);
                                                                 ClickDialogControl(d, IDOK);
                                                                 outcome.open = d.GetSafeHwnd() && d.IsWindowVisible();
                                                                 outcome.refusal = d.m_strLastError;
                                                             });
        EXPECT_EQ(oldShown, "OLDNAME") << c.what;
        EXPECT_EQ(newShown, "OLDNAME") << c.what << ": the new name starts as the old";
        if (c.title)
        {
            EXPECT_TRUE(title.Q().startsWith(c.title)) << c.what << ": " << title.ToStdString();
        }
        if (c.refusal)
        {
            EXPECT_TRUE(outcome.open) << c.what;
            EXPECT_EQ(outcome.refusal, c.refusal) << c.what;
            EXPECT_NE(outcome.result, IDOK) << c.what;
            continue;
        }
        EXPECT_EQ(outcome.result, IDOK) << c.what << ": " << outcome.refusal.ToStdString();
        EXPECT_EQ(dialog.GetNewName(), c.newName) << c.what;
    }
}

// A file's new name keeps its case and must name a file in the same folder.
TEST_F(CopyRenameDlgHostTest, TheRenameFileDialogReturnsTheTypedNameWithItsCaseOrRefusesAPath)
{
    struct Case
    {
        const char* what;
        QString typed;
        const char* name; // nullptr: refused
    };
    const Case cases[] = {
        {"case and inner blanks kept, outer blanks trimmed", QStringLiteral("  New Report.TXT "), "New Report.TXT"},
        {"a dot inside", QStringLiteral("a.b"), "a.b"},
        {"blank", QStringLiteral("   "), nullptr},
        {"the folder itself", QStringLiteral("."), nullptr},
        {"the parent folder", QStringLiteral(".."), nullptr},
        {"a path", QStringLiteral("../etc/passwd"), nullptr},
        {"a slash", QStringLiteral("/"), nullptr},
    };
    for (const Case& c : cases)
    {
        CVantrelRenameFileDlg dialog(kSystem, "old.txt", m_window.get());
        CString shownOld;
        CString startNew;
        Outcome outcome;
        outcome.result = RunModalWithStep<CVantrelRenameFileDlg>(
            dialog,
            [&](CVantrelRenameFileDlg& d)
            {
                shownOld = Text(d, IDC_RENAME_FILE_OLD);
                startNew = Text(d, IDC_RENAME_FILE_NEW);
                Retype(d.GetDlgItem(IDC_RENAME_FILE_NEW), c.typed);
                ClickDialogControl(d, IDOK);
                outcome.open = d.GetSafeHwnd() && d.IsWindowVisible();
                outcome.refusal = d.m_strLastError;
            });
        EXPECT_EQ(shownOld, "old.txt") << c.what;
        EXPECT_EQ(startNew, "old.txt") << c.what;
        if (!c.name)
        {
            EXPECT_TRUE(outcome.open) << c.what;
            EXPECT_EQ(outcome.refusal, "The name specified is not valid.") << c.what;
            EXPECT_NE(outcome.result, IDOK) << c.what;
            continue;
        }
        EXPECT_EQ(outcome.result, IDOK) << c.what << ": " << outcome.refusal.ToStdString();
        EXPECT_EQ(dialog.m_strNewName, c.name) << c.what;
    }
    // An edit field cannot take a NUL; a name that came with one is refused all the same.
    EXPECT_FALSE(CVantrelRenameFileDlg::IsFileName(CString(QStringLiteral("ab") + QChar(0) + QStringLiteral("c"))));
}
