// The trace definition wizard's program selection page and its add-programs dialog on the
// demo host, by real events: the drop-down lists filled from the host's ILE programs
// (libraries, APPLIB's programs, the modules bound into PGMA and SRVA, the procedures of a
// module, BIGMOD's 1,600 of them), the entries a user picks or types, the checks of Add
// without a host call, and a profile of two programs the host stores.
#include "PexDfnWizAddPgmsDlg.h"
#include "PexDfnWizPgmSelection.h"
#include "PexDfnWizSteps.h"
#include "PexWizProgramSteps.h"

namespace
{
class PexDfnWizPgmSelectionHostTest : public PexDfnWizSelectionTest, protected PexWizProgramSteps
{
protected:
    // From the welcome page through a profile of the name to its program page.
    CPexDfnWizPgmSelection* ToPrograms(CPexDfnWizSheet& sheet, const char* name)
    {
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* type = Showing<CPexDfnWizType>(sheet);
        EXPECT_NE(type, nullptr);
        if (!type)
            return nullptr;
        Click(type->GetDlgItem(PexDfnWizIds::kTypeProfile));
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* profile = Showing<CPexDfnWizProfileOptions>(sheet);
        EXPECT_NE(profile, nullptr);
        if (!profile)
            return nullptr;
        if (name)
            Type(profile->GetDlgItem(PexDfnWizIds::kName), name);
        Click(sheet.GetButton(ID_WIZNEXT));
        auto* page = Showing<CPexDfnWizPgmSelection>(sheet);
        EXPECT_NE(page, nullptr) << MessageLine(*profile).GetString();
        return page;
    }
    static CPexWizAddPgmsDlg* ShownDialog(CPexDfnWizPgmSelection& page)
    {
        CPexWizAddPgmsDlg* dialog = nullptr;
        PumpUntil([&] { return (dialog = page.GetAddProgramsDlg()) && dialog->IsWindowVisible(); }, 10000);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static std::vector<CString> Entry(const CProgramData& program)
    {
        return {program.m_strProgram, program.m_strLibrary,   program.m_strType,
                program.m_strModule,  program.m_strProcedure, program.m_strPaneSize};
    }
};
} // namespace

TEST_F(PexDfnWizPgmSelectionHostTest, TheDefinitionsMenuLeadsThroughPickedAndTypedProgramsToAProfileTheHostStores)
{
    Run("QSYS/RMVPEXDFN DFN(WIZPGM)");
    CPexDfnWizSheet* sheet = OpenFromDefinitionsMenu();
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizPgmSelection* page = ToPrograms(*sheet, "wizpgm");
    ASSERT_NE(page, nullptr);
    // An empty list opens the dialog by itself.
    CPexWizAddPgmsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);

    // Every library of the host, read once for the dialog.
    std::vector<CString> libraries = DropDown(*dialog, PexWizPgmIds::kLibrary);
    EXPECT_NE(std::find(libraries.begin(), libraries.end(), CString("APPLIB")), libraries.end());
    EXPECT_NE(std::find(libraries.begin(), libraries.end(), CString("QSYS")), libraries.end());
    CloseDropDown(*dialog, PexWizPgmIds::kLibrary);
    Pick(*dialog, PexWizPgmIds::kLibrary, "APPLIB");

    // APPLIB's programs, read from the host once for the same library and type.
    Control("counter reset");
    std::vector<CString> programs = DropDown(*dialog, PexWizPgmIds::kProgram);
    EXPECT_EQ(programs, (std::vector<CString>{"PGMA (CLE) Order processing"}));
    CloseDropDown(*dialog, PexWizPgmIds::kProgram);
    DropDown(*dialog, PexWizPgmIds::kProgram);
    CloseDropDown(*dialog, PexWizPgmIds::kProgram);
    EXPECT_EQ(ProgramCalls("QUSLOBJ"), 1);
    Pick(*dialog, PexWizPgmIds::kProgram, "PGMA (CLE) Order processing");

    // PGMA's two modules: name, 41 blanks, library; the picked program item names PGMA.
    const CString moda = "MODA" + CString(' ', 41) + "APPLIB";
    EXPECT_EQ(DropDown(*dialog, PexWizPgmIds::kModule),
              (std::vector<CString>{"*ALL", moda, "MODB" + CString(' ', 41) + "APPLIB"}));
    CloseDropDown(*dialog, PexWizPgmIds::kModule);
    Pick(*dialog, PexWizPgmIds::kModule, moda);
    EXPECT_EQ(DropDown(*dialog, PexWizPgmIds::kProcedure),
              (std::vector<CString>{"*ALL", "main (Entry point) ", "calc (Regular) "}));
    CloseDropDown(*dialog, PexWizPgmIds::kProcedure);
    Pick(*dialog, PexWizPgmIds::kProcedure, "calc (Regular) ");
    Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
    CListCtrl& list = *page->GetList();
    ASSERT_EQ(list.GetItemCount(), 1) << DialogLine(*dialog).GetString();
    EXPECT_EQ(Row(list, 0), (std::vector<CString>{"PGMA", "APPLIB", "*PGM", "MODA", "calc", "4"}));

    // A new library empties the lists that follow it.
    Pick(*dialog, PexWizPgmIds::kLibrary, "QSYS");
    EXPECT_EQ(Box(*dialog, PexWizPgmIds::kModule)->count(), 1);
    EXPECT_EQ(Box(*dialog, PexWizPgmIds::kProcedure)->count(), 1);

    // A service program typed, its module typed by hand, a quoted procedure in mixed case.
    Fields(*dialog, {"applib", "srva", "srvm2", "'PriceOf'"});
    Choose(dialog->GetDlgItem(PexWizPgmIds::kType), 1);
    Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
    ASSERT_EQ(list.GetItemCount(), 2) << DialogLine(*dialog).GetString();
    EXPECT_EQ(Row(list, 1), (std::vector<CString>{"SRVA", "APPLIB", "*SRVPGM", "SRVM2", "PriceOf", "4"}));
    Click(dialog->GetDlgItem(IDOK));
    EXPECT_FALSE(dialog->IsWindowVisible());

    Click(sheet->GetButton(ID_WIZNEXT));
    auto* jobs = Showing<CPexDfnWizJobTaskOptions>(*sheet);
    ASSERT_NE(jobs, nullptr) << MessageLine(*page).GetString();
    Click(sheet->GetButton(ID_WIZNEXT));
    CPexDfnWizFinish* finish = Showing<CPexDfnWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr) << MessageLine(*jobs).GetString();
    Click(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 30000))
        << "Finish closed the wizard; " << MessageLine(*finish).GetString();

    CPexDfnData stored(nullptr, CString());
    ASSERT_TRUE(stored.ReadDefinition(kSystem, "WIZPGM"));
    // The stored command keeps a procedure name quoted, as it was sent.
    ASSERT_EQ(stored.m_arrPrograms.size(), 2u);
    EXPECT_EQ(Entry(stored.m_arrPrograms[0]),
              (std::vector<CString>{"PGMA", "APPLIB", "*PGM", "MODA", "'calc'", "4"}));
    EXPECT_EQ(Entry(stored.m_arrPrograms[1]),
              (std::vector<CString>{"SRVA", "APPLIB", "*SRVPGM", "SRVM2", "'PriceOf'", "4"}));
    Run("QSYS/RMVPEXDFN DFN(WIZPGM)");
}

TEST_F(PexDfnWizPgmSelectionHostTest, AddChecksItsTextsWithoutAskingTheHostAndKeepsOneRowPerKey)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizPgmSelection* page = ToPrograms(*sheet, "pgmadd");
    ASSERT_NE(page, nullptr);
    CPexWizAddPgmsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);
    CListCtrl& list = *page->GetList();

    // Next with nothing listed stays and opens the dialog again.
    Click(dialog->GetDlgItem(IDOK));
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_EQ(sheet->GetActivePage(), page);
    EXPECT_EQ(MessageLine(*page), PexWizPgmIds::kEmptyListText);
    EXPECT_TRUE(dialog->IsWindowVisible());
    Click(page->GetDlgItem(PexWizPgmIds::kRemoveAll));
    EXPECT_EQ(MessageLine(*page), PexWizPgmRuleSets::kDefinition.removeNothingText);

    Control("counter reset");
    struct Case
    {
        std::vector<const char*> fields; // library, program, module, procedure
        const char* message;             // nullptr: added or dropped as a duplicate
        int rows;
        std::vector<CString> last;
    };
    const Case cases[] = {
        {{"*libl", "*all", "*all", "'main'"}, nullptr, 1, {"*ALL", "*LIBL", "*PGM", "*ALL", "main", "4"}},
        {{"*LIBL", "*ALL", "*ALL", "main"}, nullptr, 1, {}},
        {{"applib", "pgma", "moda", "'Calc'"}, nullptr, 2, {"PGMA", "APPLIB", "*PGM", "MODA", "Calc", "4"}},
        {{"applib", "pgma", "moda", "'"}, nullptr, 3, {"PGMA", "APPLIB", "*PGM", "MODA", "'", "4"}},
        {{"applib", "pgma", "moda", "calc"}, nullptr, 4, {"PGMA", "APPLIB", "*PGM", "MODA", "calc", "4"}},
        {{"applib", "pgma", "moda", "''"}, "Enter a procedure name and try again.", 4, {}},
        {{"applib", "pgma", "", "calc"}, "The module '' is not a valid name.", 4, {}},
        {{"1bad", "pgma", "moda", "calc"}, "The library '1BAD' is not a valid library name.", 4, {}},
        {{"applib", "9pgm", "moda", "calc"}, "The program '9PGM' is not a valid name.", 4, {}},
        {{"applib", "pgma", "mod$a%", "calc"}, "The module 'MOD$A%' is not a valid name.", 4, {}},
        // The box takes 10 characters; a procedure is never upper-cased.
        {{"applib", "abcdefghijk", "*all", "*all"}, nullptr, 5, {"ABCDEFGHIJ", "APPLIB", "*PGM", "*ALL", "*all", "4"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fields[0]) + " " + c.fields[1] + " " + c.fields[2] + " " + c.fields[3]);
        Fields(*dialog, c.fields);
        Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
        EXPECT_EQ(DialogLine(*dialog), c.message ? c.message : "");
        ASSERT_EQ(list.GetItemCount(), c.rows);
        if (!c.last.empty())
        {
            EXPECT_EQ(Row(list, c.rows - 1), c.last);
        }
    }
    // Another pane size is another entry.
    Fields(*dialog, {"*libl", "*all", "*all", "main"});
    Choose(dialog->GetDlgItem(PexWizPgmIds::kPaneSize), 1);
    Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
    ASSERT_EQ(list.GetItemCount(), 6);
    EXPECT_EQ(list.GetItemText(5, 5), "8");
    for (const char* program : {"QUSLOBJ", "QBNLPGMI", "QBNLSPGM", "QBNLMODI"})
        EXPECT_EQ(ProgramCalls(program), 0) << program;
    EXPECT_EQ(Control("counter command CHKOBJ"), "CHKOBJ 0");

    // A selected row fills the dialog; removing it leaves the first row selected.
    ClickRow(list, 1);
    CString procedure;
    dialog->GetDlgItemText(PexWizPgmIds::kProcedure, procedure);
    EXPECT_EQ(procedure, "Calc");
    Click(page->GetDlgItem(PexWizPgmIds::kRemove));
    ASSERT_EQ(list.GetItemCount(), 5);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
    // The removed entry can be added again.
    Fields(*dialog, {"applib", "pgma", "moda", "Calc"});
    Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
    EXPECT_EQ(list.GetItemCount(), 6);
    Click(page->GetDlgItem(PexWizPgmIds::kRemoveAll));
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(PexDfnWizPgmSelectionHostTest, TheListsFollowTheTypeAndTheModuleAndABigModuleListsEveryProcedure)
{
    CPexDfnWizSheet* sheet = OpenWizard(CString());
    ASSERT_NE(sheet, nullptr);
    CPexDfnWizPgmSelection* page = ToPrograms(*sheet, "pgmlist");
    ASSERT_NE(page, nullptr);
    CPexWizAddPgmsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);

    // A service program's modules; a module typed by hand gives no procedure list.
    Fields(*dialog, {"applib", "srva", "srvm1", ""});
    Choose(dialog->GetDlgItem(PexWizPgmIds::kType), 1);
    EXPECT_EQ(DropDown(*dialog, PexWizPgmIds::kProcedure), (std::vector<CString>{"*ALL"}));
    CloseDropDown(*dialog, PexWizPgmIds::kProcedure);
    const std::vector<CString> modules = DropDown(*dialog, PexWizPgmIds::kModule);
    const CString padding(' ', 41);
    EXPECT_EQ(modules, (std::vector<CString>{"*ALL", "SRVM1" + padding + "APPLIB", "SRVM2" + padding + "APPLIB",
                                             "BIGMOD" + padding + "APPLIB"}));
    CloseDropDown(*dialog, PexWizPgmIds::kModule);
    Pick(*dialog, PexWizPgmIds::kModule, "BIGMOD" + padding + "APPLIB");

    // More than 500,000 bytes of procedures: every one listed with its kind.
    const std::vector<CString> procedures = DropDown(*dialog, PexWizPgmIds::kProcedure);
    CloseDropDown(*dialog, PexWizPgmIds::kProcedure);
    ASSERT_EQ(procedures.size(), 1601u);
    EXPECT_EQ(procedures[1].Left(19), "big_procedure_0001_");
    EXPECT_EQ(procedures[1].Right(15), " (Entry point) ");
    EXPECT_EQ(procedures[2].Right(11), " (Regular) ");
    EXPECT_EQ(procedures[1600].Left(19), "big_procedure_1600_");
    EXPECT_EQ(procedures[1600].GetLength(), 300 + 11);
    int entryPoints = 0;
    for (const CString& item : procedures)
        entryPoints += item.Right(15) == " (Entry point) " ? 1 : 0;
    EXPECT_EQ(entryPoints, 4);

    // A program the library lacks lists no modules.
    Fields(*dialog, {"applib", "nosuch"});
    Choose(dialog->GetDlgItem(PexWizPgmIds::kType), 0);
    EXPECT_EQ(DropDown(*dialog, PexWizPgmIds::kModule), (std::vector<CString>{"*ALL"}));
    CloseDropDown(*dialog, PexWizPgmIds::kModule);
    // And a library the host lacks lists no programs.
    Fields(*dialog, {"nolib"});
    EXPECT_TRUE(DropDown(*dialog, PexWizPgmIds::kProgram).empty());
    CloseDropDown(*dialog, PexWizPgmIds::kProgram);
}

TEST_F(PexDfnWizPgmSelectionHostTest, AStoredProgramIsShownAndNotAddedASecondTime)
{
    Run("QSYS/RMVPEXDFN DFN(PGMLOAD)");
    ASSERT_EQ(Run("QSYS/ADDPEXDFN DFN(PGMLOAD) TYPE(*PROFILE) TEXT('Stored program') JOB(*) TASK() "
                  "PGM((APPLIB/PGMA MODA 'calc' *PGM 4))"),
              0);
    CPexDfnWizSheet* sheet = OpenWizard("PGMLOAD");
    ASSERT_NE(sheet, nullptr);
    // A stored definition keeps its type: Next until the program page shows.
    CPexDfnWizPgmSelection* page = nullptr;
    for (int step = 0; step < 4 && !page; ++step)
    {
        Click(sheet->GetButton(ID_WIZNEXT));
        PumpUntil([&] { return dynamic_cast<CVantrelWizPage*>(sheet->GetActivePage())->m_bInitDialogDone; }, 10000);
        page = dynamic_cast<CPexDfnWizPgmSelection*>(sheet->GetActivePage());
    }
    ASSERT_NE(page, nullptr) << MessageLine(*sheet->GetActivePage()).GetString();
    CListCtrl& list = *page->GetList();
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(Row(list, 0), (std::vector<CString>{"PGMA", "APPLIB", "*PGM", "MODA", "'calc'", "4"}));
    EXPECT_EQ(page->GetAddProgramsDlg(), nullptr) << "a page with rows opens no dialog by itself";

    // The dialog opens with the selected row; adding it, or it typed, adds nothing.
    Click(page->GetDlgItem(PexWizPgmIds::kAddPrograms));
    CPexWizAddPgmsDlg* dialog = ShownDialog(*page);
    ASSERT_NE(dialog, nullptr);
    CString program;
    dialog->GetDlgItemText(PexWizPgmIds::kProgram, program);
    EXPECT_EQ(program, "PGMA");
    Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
    EXPECT_EQ(list.GetItemCount(), 1) << DialogLine(*dialog).GetString();
    Fields(*dialog, {"applib", "pgma", "moda", "calc"});
    Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
    EXPECT_EQ(list.GetItemCount(), 1);
    // Removed, it can be added again.
    ClickRow(list, 0);
    Click(page->GetDlgItem(PexWizPgmIds::kRemove));
    ASSERT_EQ(list.GetItemCount(), 0);
    Click(dialog->GetDlgItem(PexWizPgmIds::kAdd));
    EXPECT_EQ(list.GetItemCount(), 1);
    Run("QSYS/RMVPEXDFN DFN(PGMLOAD)");
}
