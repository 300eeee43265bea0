// The collection wizard's program selection page and its add-programs dialog on the demo
// host, by real events from a trace library's menu: a profile collection's page opens the
// dialog, whose library list takes generic names only and whose Add checks the library
// and the program on the host.
#include "PexDfnWizSteps.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionOptions.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionPgmSelection.h"
#include "PexWizCollectionTraceOptions.h"
#include "PexSessionInfo.h"
#include "PexWizCollectionSteps.h"
#include "PexWizCollectionWelcome.h"
#include "PexWizProgramSteps.h"

namespace
{
class PexWizCollectionPgmSelectionHostTest : public PexWizCollectionTest, protected PexWizProgramSteps
{
};
} // namespace

TEST_F(PexWizCollectionPgmSelectionHostTest, AProfileCollectionsDialogChecksOnTheHostAndAddsAnExistingProgram)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Gavrex"});
    Open({"Gavrex", "Libraries"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Gavrex", "Libraries", "Pexlab"}) != nullptr; }, 30000));
    Run("QSYS/RMVPEXDFN DFN(QPROFILE)");
    Open({"Gavrex", "Libraries", "Pexlab"}, false);
    ChooseFromPopupWhenShown(ID_PEX_START_COLLECTION);
    RightClickTreeItem({"Gavrex", "Libraries", "Pexlab"});
    CPexWizCollectionSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedCollectionWizard()) != nullptr; }, 30000))
        << Logged().right(3000).toStdString();
    CPexWizCollectionWelcome* welcome = Shown<CPexWizCollectionWelcome>(*sheet);
    ASSERT_NE(welcome, nullptr);
    Click(welcome->GetDlgItem(PexWizCollectionIds::kModeOptions));
    Click(sheet->GetButton(ID_WIZNEXT));
    CPexWizCollectionOptions* options = Shown<CPexWizCollectionOptions>(*sheet);
    ASSERT_NE(options, nullptr) << MessageLine(*welcome).GetString();
    auto* definitions = qobject_cast<QComboBox*>(options->GetDlgItem(PexWizCollectionIds::kDefinition)->GetWidget());
    ASSERT_NE(definitions, nullptr);
    definitions->setFocus();
    QTest::keyClicks(definitions, "*PROFILE");
    ASSERT_EQ(definitions->currentText(), QStringLiteral("*PROFILE"));
    Type(options->GetDlgItem(PexWizCollectionIds::kName), "wizprf");
    Click(sheet->GetButton(ID_WIZNEXT));

    auto* page = Shown<CPexWizCollectionPgmSelection>(*sheet);
    ASSERT_NE(page, nullptr) << MessageLine(*options).GetString();
    CPexWizAddPgmsDlg* dialog = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (dialog = page->GetAddProgramsDlg()) && dialog->IsWindowVisible(); }, 10000));
    CString title;
    dialog->GetWindowText(title);
    EXPECT_NE(CString(title).MakeUpper().Find(CString(kSystem).MakeUpper()), -1) << title.GetString();
    CListCtrl& list = *page->GetList();
    Click(page->GetDlgItem(PexWizPgmIds::kRemove));
    EXPECT_EQ(MessageLine(*page), "Nothing selected");

    // The library list: generic names only.
    Fields(*dialog, {"a*b"});
    EXPECT_TRUE(DropDown(*dialog, PexWizPgmIds::kLibrary).empty());
    CloseDropDown(*dialog, PexWizPgmIds::kLibrary);
    EXPECT_EQ(DialogLine(*dialog), PexWizPgmIds::kGenericLibraryText);
    Fields(*dialog, {"app*"});
    const std::vector<CString> libraries = DropDown(*dialog, PexWizPgmIds::kLibrary);
    CloseDropDown(*dialog, PexWizPgmIds::kLibrary);
    EXPECT_NE(std::find(libraries.begin(), libraries.end(), CString("APPLIB")), libraries.end());
    for (const CString& library : libraries)
        EXPECT_EQ(library.Left(3), "APP") << library.GetString();

    // Add: the checks in their order, on the host; empty module and procedure mean all.
    const std::pair<std::vector<const char*>, const char*> refused[] = {
        {{"1bad", "pgma", "", ""}, "Library 1BAD is not valid"},
        {{"nolib", "pgma", "", ""}, "Library NOLIB does not exist"},
        {{"applib", "*all", "", ""}, "Program *ALL is not valid"},
        {{"applib", "pgma", "mod$%", ""}, "Module MOD$% is not valid"},
        {{"applib", "pgma", "", "''"}, "Procedure  is not valid"},
        {{"applib", "nosuch", "", ""}, PexWizPgmIds::kNoProgramText},
    };
    for (const auto& [fields, message] : refused)
    {
        SCOPED_TRACE(message);
        Fields(*dialog, fields);
        Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
        EXPECT_EQ(DialogLine(*dialog), message);
        EXPECT_EQ(list.GetItemCount(), 0);
    }
    Fields(*dialog, {" applib ", "pgma", "", ""});
    Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
    ASSERT_EQ(list.GetItemCount(), 1) << DialogLine(*dialog).GetString();
    EXPECT_EQ(Row(list, 0), (std::vector<CString>{"PGMA", "APPLIB", "*PGM", "*ALL", "*ALL", "4"}));
    Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
    EXPECT_EQ(list.GetItemCount(), 1) << "the same entry once";

    // The trace options page follows; all jobs and Finish start the profile on the host.
    Click(dialog->GetDlgItem(IDOK));
    EXPECT_FALSE(dialog->IsWindowVisible());
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* traceOptions = Shown<CPexWizCollectionTraceOptions>(*sheet);
    ASSERT_NE(traceOptions, nullptr) << MessageLine(*page).GetString();
    Click(traceOptions->GetDlgItem(PexWizCollectionIds::kAllJobs));
    Click(sheet->GetButton(ID_WIZNEXT));
    auto* finish = Shown<CPexWizCollectionFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*traceOptions).GetString();
    EXPECT_GE(finish->m_strText.Find("JOB(*ALL) TASK(*NONE) PGM((APPLIB/PGMA "), 0)
        << finish->m_strText.GetString();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedCollectionWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();
    EXPECT_TRUE(SessionRunning("WIZPRF", "QPROFILE"));
    CPexDfnData stored(nullptr, CString());
    ASSERT_TRUE(stored.ReadDefinition(kSystem, "QPROFILE"));
    ASSERT_EQ(stored.m_arrPrograms.size(), 1u);
    EXPECT_EQ(stored.m_arrPrograms.front().m_strProgram, "PGMA");
}
