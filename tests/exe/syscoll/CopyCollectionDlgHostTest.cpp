// The copy and move collection dialog on the demo host, driven by clicks and keys: the
// values it starts with, the names it refuses, the move command check against the server
// library, the library drop-down and the refresh option's preference.
#include "SysCollHostSuite.h"

#include "CComboBox.h"
#include "CListCtrl.h"
#include "CopyCollectionIds.h"
#include "CoreMessages.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "VantrelCopyCollectionDlg.h"
#include "VantrelPreferences.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <set>

namespace
{
class CopyCollectionDlgHostTest : public SysCollHostSuite
{
protected:
    // The demo host with the server libraries whose move commands the dialog looks for.
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }

    void SetUp() override
    {
        SysCollHostSuite::SetUp();
        CVantrelPreferences::SetInt("RefreshCCA", 0, TRUE);
        for (const DemoCollectionRow& row : DemoCollections())
            if (!row.running && m_folders.size() < 2)
                m_folders.push_back(Folder(row));
        ASSERT_EQ(m_folders.size(), 2u);
    }

    std::vector<CVantrelCopyCollectionDlg::Selected> Selection(size_t count, const CString& component = "CS")
    {
        std::vector<CVantrelCopyCollectionDlg::Selected> selected;
        for (size_t i = 0; i < count; ++i)
            selected.push_back({m_folders[i].get(), component, m_folders[i]->m_strCollectionLib});
        return selected;
    }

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

    static bool Shown(CVantrelCopyCollectionDlg& dialog, UINT id)
    {
        return dialog.GetDlgItem(static_cast<int>(id))->IsWindowVisible() != FALSE;
    }

    std::vector<std::unique_ptr<CFolderZYVCol>> m_folders;
};
} // namespace

TEST_F(CopyCollectionDlgHostTest, StartsFromASingleCollectionAndLeavesTheNameOutForTwo)
{
    struct Case
    {
        size_t count;
        BOOL move;
        bool nameShown;
        CString library;
        CString name;
    };
    const CString first = m_folders[0]->GetValue(0);
    const CString library = m_folders[0]->m_strCollectionLib;
    for (const Case& c :
         {Case{1, FALSE, true, library, first}, Case{1, TRUE, true, library, first}, Case{2, FALSE, false, "", ""}})
    {
        CVantrelCopyCollectionDlg dialog(kSystem, Selection(c.count), nullptr, m_window.get(), 0, c.move);
        int rows = -1;
        bool nameShown = false;
        bool optionShown = false;
        CString library;
        RunModalWithStep<CVantrelCopyCollectionDlg>(
            dialog,
            [&](CVantrelCopyCollectionDlg& d)
            {
                if (auto* list = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_CC_LIST)))
                    rows = list->GetItemCount();
                nameShown = Shown(d, IDC_CC_NAME);
                optionShown = d.GetDlgItem(IDC_CC_MOVE_OPTION) && Shown(d, IDC_CC_MOVE_OPTION);
                d.GetDlgItem(IDC_CC_LIBRARY)->GetWindowText(library);
            });
        EXPECT_EQ(rows, static_cast<int>(c.count)) << c.count;
        EXPECT_EQ(nameShown, c.nameShown) << c.count;
        EXPECT_EQ(optionShown, c.move != FALSE) << "the move's option";
        EXPECT_EQ(library, c.library) << c.count;
        EXPECT_EQ(dialog.m_strNewName, c.name) << c.count;
    }
}

TEST_F(CopyCollectionDlgHostTest, OkChecksTheNamesAndTheLibraryOnlyWhereTheyCount)
{
    struct Case
    {
        const char* what;
        size_t count;
        int databaseKind;
        const char* library;
        const char* name;
        const char* refusal; // nullptr: OK closes
    };
    const Case cases[] = {
        {"lower case is made upper", 1, 0, " perflib ", "newcol", nullptr},
        {"empty name", 1, 0, "PERFLIB", "", "The collection name specified is not valid."},
        {"name beginning with a digit", 1, 0, "PERFLIB", "1COL", "The collection name specified is not valid."},
        {"name of eleven characters", 1, 0, "PERFLIB", "ABCDEFGHIJK", "The collection name specified is not valid."},
        {"empty library", 1, 0, "", "NEWCOL", "The copy to library is invalid"},
        {"library with a blank", 1, 0, "MY LIB", "NEWCOL", "The copy to library is invalid"},
        {"library with an apostrophe", 1, 0, "A'B", "NEWCOL", "The copy to library is invalid"},
        {"two collections: no name asked", 2, 0, "PERFLIB", nullptr, nullptr},
        {"local database: no library asked", 1, 1, nullptr, "NEWCOL", nullptr},
    };
    for (const Case& c : cases)
    {
        CVantrelCopyCollectionDlg dialog(kSystem, Selection(c.count), nullptr, m_window.get(), c.databaseKind, FALSE);
        CString refusal;
        bool open = false;
        bool libraryShown = true;
        const INT_PTR result =
            RunModalWithStep<CVantrelCopyCollectionDlg>(dialog,
                                                        [&](CVantrelCopyCollectionDlg& d)
                                                        {
                                                            libraryShown = Shown(d, IDC_CC_LIBRARY);
                                                            if (c.library)
                                                                Retype(d.GetDlgItem(IDC_CC_LIBRARY), c.library);
                                                            if (c.name)
                                                                Retype(d.GetDlgItem(IDC_CC_NAME), c.name);
                                                            ClickDialogControl(d, IDOK);
                                                            open = d.GetSafeHwnd() && d.IsWindowVisible();
                                                            refusal = open ? d.m_strLastError : CString();
                                                        });
        EXPECT_EQ(libraryShown, c.databaseKind == 0) << c.what;
        if (c.refusal)
        {
            EXPECT_TRUE(open) << c.what;
            EXPECT_EQ(refusal, c.refusal) << c.what;
            EXPECT_NE(result, IDOK) << c.what;
            continue;
        }
        EXPECT_EQ(result, IDOK) << c.what << ": " << refusal.ToStdString();
        if (c.databaseKind == 0)
        {
            EXPECT_EQ(dialog.m_strTargetLibrary, "PERFLIB") << c.what;
        }
        EXPECT_EQ(dialog.m_strNewName, c.count == 1 ? "NEWCOL" : "") << c.what;
    }
}

TEST_F(CopyCollectionDlgHostTest, AMoveChecksTheServerLibraryForItsKindsMoveCommand)
{
    // ROVADEZ answers MOVCSCOL and MOVVKCOL; no server library has a MOVGVCOL; other kinds are
    // not checked.
    struct Case
    {
        const char* component;
        BOOL move;
        bool available;
    };
    for (const Case& c : {Case{"CS", TRUE, true}, Case{"VK", TRUE, true}, Case{"GV", TRUE, false},
                          Case{"GV", FALSE, true}, Case{"ZR", TRUE, true}})
    {
        CVantrelCopyCollectionDlg dialog(kSystem, Selection(1, c.component), nullptr, m_window.get(), 0, c.move);
        int rows = -1;
        CString message;
        CString refusal;
        INT_PTR result = RunModalWithStep<CVantrelCopyCollectionDlg>(
            dialog,
            [&](CVantrelCopyCollectionDlg& d)
            {
                rows = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_CC_LIST))->GetItemCount();
                message = d.m_strLastError;
                // OK checks the names and closes, unless the host cannot move.
                Retype(d.GetDlgItem(IDC_CC_LIBRARY), "PERFLIB");
                Retype(d.GetDlgItem(IDC_CC_NAME), "MOVED");
                d.m_strLastError.Empty();
                ClickDialogControl(d, IDOK);
                if (d.GetSafeHwnd() && d.IsWindowVisible())
                {
                    refusal = d.m_strLastError;
                    ClickDialogControl(d, IDCANCEL);
                }
            });
        const CString what = CString(c.component) + (c.move ? " move" : " copy");
        EXPECT_EQ(rows, c.available ? 1 : 0) << what.ToStdString();
        EXPECT_EQ(message, c.available
                               ? CString()
                               : CString("Move function is not available with the currently loaded server builds."))
            << what.ToStdString();
        EXPECT_EQ(result, c.available ? IDOK : IDCANCEL) << what.ToStdString();
        EXPECT_EQ(refusal, c.available ? CString() : message) << what.ToStdString();
    }
}

TEST_F(CopyCollectionDlgHostTest, EnterInTheLibraryFieldFiltersTheHostsLibrariesAndKeepsTheRefreshChoice)
{
    EXPECT_EQ(CLibraryDropDown::ProgressText("Q"), "Loading list of libraries (Q*) this may take a moment...");
    EXPECT_EQ(CLibraryDropDown::ProgressText(""), "Loading list of libraries this may take a moment...");
    CVantrelCopyCollectionDlg dialog(kSystem, Selection(1), nullptr, m_window.get(), 0, FALSE);
    std::vector<CString> listed;
    int loads = 0;
    int again = 0;
    int hostLists = 0;
    bool open = false;
    const int before = ProgramCalls("QUSLOBJ");
    RunModalWithStep<CVantrelCopyCollectionDlg>(dialog,
                                                [&](CVantrelCopyCollectionDlg& d)
                                                {
                                                    ClickDialogControl(d, IDC_CC_REFRESH);
                                                    Retype(d.GetDlgItem(IDC_CC_LIBRARY), "q*");
                                                    auto* combo = qobject_cast<QComboBox*>(
                                                        d.GetDlgItem(IDC_CC_LIBRARY)->GetWidget());
                                                    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
                                                    // The filter reaches the host once the key's command is handled.
                                                    PumpUntil([&] { return d.m_libraries.GetLoadCount() > 0; });
                                                    open = d.GetSafeHwnd() && d.IsWindowVisible();
                                                    loads = d.m_libraries.GetLoadCount();
                                                    hostLists = ProgramCalls("QUSLOBJ") - before;
                                                    auto* box = static_cast<CComboBox*>(d.GetDlgItem(IDC_CC_LIBRARY));
                                                    for (int i = 0; i < box->GetCount(); ++i)
                                                    {
                                                        CString name;
                                                        box->GetLBText(i, name);
                                                        listed.push_back(name);
                                                    }
                                                    combo->hidePopup();
                                                    // The same filter again: the entries stay, the host is not asked.
                                                    combo->showPopup();
                                                    combo->hidePopup();
                                                    again = d.m_libraries.GetLoadCount();
                                                });
    EXPECT_TRUE(open) << "Enter filtered instead of closing";
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(hostLists, 1);
    ASSERT_FALSE(listed.empty());
    for (const CString& name : listed)
        EXPECT_EQ(name.Left(1), "Q") << name.ToStdString();
    EXPECT_NE(std::find(listed.begin(), listed.end(), CString("QPFRDATA")), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), CString("PERFLIB")), listed.end());
    EXPECT_EQ(CVantrelPreferences::GetInt("RefreshCCA", 0), 1) << "saved though the dialog stayed";
}

namespace
{
// A host of more libraries than one 50,000-byte block of the object list holds.
class LibraryDropDownHostTest : public SysCollHostSuite
{
protected:
    static constexpr int kLibraries = 1800;
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoCachedLibraries = kLibraries;
        StartHost(options);
    }
};
} // namespace

TEST_F(LibraryDropDownHostTest, AListOfSeveralBlocksIsReadWhole)
{
    const DemoCollectionRow row = DemoCollections().front();
    std::unique_ptr<CFolderZYVCol> folder = Folder(row);
    CVantrelCopyCollectionDlg dialog(kSystem, {{folder.get(), "CS", row.library}}, nullptr, m_window.get(), 0, FALSE);
    std::set<CString> listed;
    int entries = 0;
    const int before = ProgramCalls("QUSRTVUS");
    int reads = 0;
    RunModalWithStep<CVantrelCopyCollectionDlg>(dialog,
                                                [&](CVantrelCopyCollectionDlg& d)
                                                {
                                                    CWnd* library = d.GetDlgItem(IDC_CC_LIBRARY);
                                                    auto* combo = qobject_cast<QComboBox*>(library->GetWidget());
                                                    combo->lineEdit()->setText("CACHE");
                                                    combo->showPopup();
                                                    combo->hidePopup();
                                                    reads = ProgramCalls("QUSRTVUS") - before;
                                                    auto* box = static_cast<CComboBox*>(library);
                                                    entries = box->GetCount();
                                                    for (int i = 0; i < entries; ++i)
                                                    {
                                                        CString name;
                                                        box->GetLBText(i, name);
                                                        listed.insert(name);
                                                    }
                                                });
    EXPECT_GE(reads, 2) << "more than one block";
    EXPECT_EQ(entries, kLibraries);
    EXPECT_EQ(listed.size(), static_cast<size_t>(kLibraries)) << "each library once";
    EXPECT_EQ(listed.count("CACHE00001"), 1u);
    EXPECT_EQ(listed.count("CACHE01800"), 1u);
}

TEST_F(CopyCollectionDlgHostTest, AMissingTargetLibraryIsMadeOnlyAfterTheUserSaysYes)
{
    // Clicks the answer in the dialog's own line once it asks; the question.
    const auto answer = [](CVantrelCopyCollectionDlg& dialog, int button)
    {
        CString question;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             CWnd* choice = dialog.GetDlgItem(button);
                             if (!choice || !choice->IsWindowVisible())
                                 return;
                             timer.stop();
                             question = dialog.m_strLastError;
                             QTest::mouseClick(choice->GetWidget(), Qt::LeftButton);
                         });
        timer.start();
        ClickDialogControl(dialog, IDOK);
        return question;
    };
    CVantrelCopyCollectionDlg dialog(kSystem, Selection(1), nullptr, m_window.get(), 0, FALSE);
    CString declined;
    CString accepted;
    bool openAfterNo = false;
    bool madeAfterNo = true;
    const INT_PTR result =
        RunModalWithStep<CVantrelCopyCollectionDlg>(dialog,
                                                    [&](CVantrelCopyCollectionDlg& d)
                                                    {
                                                        Retype(d.GetDlgItem(IDC_CC_LIBRARY), "newlib1");
                                                        declined = answer(d, ID_MESSAGE_BAR_NO);
                                                        openAfterNo = d.GetSafeHwnd() && d.IsWindowVisible();
                                                        madeAfterNo =
                                                            Run("QSYS/CHKOBJ OBJ(QSYS/NEWLIB1) OBJTYPE(*LIB)") == 0;
                                                        if (openAfterNo)
                                                            accepted = answer(d, ID_MESSAGE_BAR_YES);
                                                    });
    EXPECT_EQ(declined, "Library NEWLIB1 does not exist on the host.  Create it now?");
    EXPECT_TRUE(openAfterNo) << "No keeps the dialog";
    EXPECT_FALSE(madeAfterNo);
    EXPECT_EQ(accepted, declined);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(QSYS/NEWLIB1) OBJTYPE(*LIB)"), 0) << "Yes made the library";
}
