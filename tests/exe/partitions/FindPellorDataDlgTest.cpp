// The find dialog on the program's templates, answered by real clicks and keys: the
// directories it offers and remembers per kind and system, and the commands a search starts.
#include "ConnectionDialogsSupport.h"

#include "PartitionDialogIds.h"
#include "PartitionHelper.h"
#include "VantrelFindPellorDataDlg.h"
#include "VantrelPreferences.h"

using namespace PartitionDialogIds;

namespace
{
using FindPellorDataDlgTest = ConnectionDialogsFixture;
} // namespace

// Directories typed for one kind come back for that kind and system only; the batch box
// left clear stores 0.
TEST_F(FindPellorDataDlgTest, TheDirectoriesAreRememberedPerKindAndSystem)
{
    CVantrelPreferences::SetInt(CVantrelFindPellorDataDlg::kBatchKey, 1, TRUE);
    for (const int kind : {865, 867, 868})
        for (const char* system : {"LP01", "LP02"})
            CVantrelPreferences::SetString(CVantrelFindPellorDataDlg::PathKey(kind, system), "/home /tmp", TRUE);
    CVantrelFindPellorDataDlg dialog("LP01", "Zebrun", kFindNmonKind, nullptr);
    CString offered;
    CString shownSystem;
    EXPECT_EQ(RunModal(dialog,
                       [&](CVantrelFindPellorDataDlg& open)
                       {
                           offered = Text(open, kFindPathEdit);
                           shownSystem = Text(open, kFindSystemText);
                           RetypeKeys(open, kFindPathEdit, "/perf/it's here");
                           Click(open, kFindBatchCheck);
                           Click(open, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(offered, "/home /tmp");
    EXPECT_EQ(shownSystem, "LP01");
    EXPECT_EQ(dialog.m_strPath, "/perf/it's here");
    EXPECT_EQ(CVantrelPreferences::GetInt(CVantrelFindPellorDataDlg::kBatchKey, -1), 0);
    for (const auto& [kind, system, expected] :
         {std::tuple{865, "LP01", "/perf/it's here"}, std::tuple{868, "LP01", "/home /tmp"},
          std::tuple{865, "LP02", "/home /tmp"}})
    {
        CVantrelFindPellorDataDlg again(system, "Zebrun", kind, nullptr);
        CString shown;
        RunModal(again, [&](CVantrelFindPellorDataDlg& open) { shown = Text(open, kFindPathEdit); });
        EXPECT_EQ(shown, expected) << kind << " " << system;
    }
}

// The directories are one single-quoted argument of the kind's script; on a host the whole
// command is a CL literal with its apostrophes doubled.
TEST(FindPellorDataCommands, TheDirectoriesAreOneArgumentOfTheKindsScript)
{
    const struct
    {
        int kind;
        bool host;
        const char* directories;
        const char* command;
    } cases[] = {
        {865, false, "/home /tmp", "/tmp/vantrel/findnmon.sh '/home /tmp'"},
        {868, false, "/a;b $(x)", "/tmp/vantrel/findadvisor.sh '/a;b $(x)'"},
        {867, true, "/perf", "QSH CMD('/QKVD/ProdData/Vantrel/scripts/findovelk.sh ''/perf''')"},
        {867, true, "/it's", "QSH CMD('/QKVD/ProdData/Vantrel/scripts/findovelk.sh ''/it''\\''''s''')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPartitionHelper::FindCommand(c.kind, c.host,
                                                c.host ? "/QKVD/ProdData/Vantrel/scripts/" : "/tmp/vantrel/",
                                                c.directories),
                  c.command)
            << c.directories;
}
