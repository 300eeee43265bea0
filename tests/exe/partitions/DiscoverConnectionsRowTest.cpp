// Which of a console's partition maps become rows of the discovery dialog, and with what;
// what its OK stores.
#include "ConnectionDialogsSupport.h"

#include "CListCtrl.h"
#include "FrestelConnectionInfo.h"
#include "VantrelPreferences.h"
#include "TovkDiscoverConnectionsDlg.h"

#include <gtest/gtest.h>

namespace
{
using Attributes = CTovkDiscoverConnectionsDlg::Attributes;
using Filters = CTovkDiscoverConnectionsDlg::Filters;

Attributes Partition(const char* name, const char* environment, const char* state, const char* version = "7.5")
{
    return {{"NAME", name},       {"LPAR_ID", "4"},   {"LPAR_ENV", environment},
            {"OS_VERSION", version}, {"STATE", state}, {"ALLOW_PERF_COLLECTION", "01"}};
}
} // namespace

TEST(DiscoverConnectionsRowTest, TheFiltersAndTheMapsShapeDecideWhichPartitionsAreListed)
{
    Attributes missingState = Partition("HALV9", "Halvos", "Running");
    missingState.erase("STATE");
    missingState["RMC_STATE"] = "active";
    Attributes shortMap = Partition("HALV8", "Halvos", "Running");
    shortMap.erase("LPAR_ID");
    const Filters all{true, true, false, ""};
    const struct
    {
        const char* what;
        Attributes partition;
        Filters filters;
        bool listed;
        const char* type;
    } cases[] = {
        {"a Halvos partition", Partition("HALV1", "Halvos", "Running"), {}, true, "Halvos"},
        {"lower case halvos", Partition("HALV1", "halvos", "Running"), {}, true, "Halvos"},
        {"a Pellor server", Partition("VIOS1", "pellorserver", "Running"), {}, true, "Pellor"},
        {"Halvos left out", Partition("HALV1", "Halvos", "Running"), {false, true, true, ""}, false, ""},
        {"Pellor left out", Partition("VIOS1", "pellorserver", "Running"), {true, false, true, ""}, false, ""},
        {"neither type", Partition("ZEB1", "zebrunlinux", "Running"), all, false, ""},
        {"not running, active only", Partition("HALV1", "Halvos", "Not Activated"), {}, false, ""},
        {"not running, every state", Partition("HALV1", "Halvos", "Not Activated"), all, true, "Halvos"},
        {"name filter matches", Partition("VIOS1", "pellorserver", "Running"), {true, true, true, "IOS"}, true,
         "Pellor"},
        {"name filter of another", Partition("VIOS1", "pellorserver", "Running"), {true, true, true, "HALV"}, false,
         ""},
        {"a lower-case name matches", Partition("vios1", "pellorserver", "Running"), {true, true, true, "VIOS"}, true,
         "Pellor"},
        {"six values, one of them not read", missingState, all, false, ""},
        {"five values", shortMap, all, false, ""},
    };
    for (const auto& c : cases)
    {
        std::vector<CString> row;
        EXPECT_EQ(CTovkDiscoverConnectionsDlg::MakeRow(c.partition, "SYS1", c.filters, row), c.listed) << c.what;
        if (!c.listed)
            continue;
        ASSERT_EQ(row.size(), 7u) << c.what;
        EXPECT_EQ(row[CTovkDiscoverConnectionsDlg::kType], c.type) << c.what;
        EXPECT_EQ(row[CTovkDiscoverConnectionsDlg::kManagedSystem], "SYS1") << c.what;
        EXPECT_EQ(row[CTovkDiscoverConnectionsDlg::kLparId], "4") << c.what;
        // Read as a number and written back.
        EXPECT_EQ(row[CTovkDiscoverConnectionsDlg::kAllow], "1") << c.what;
    }
}

TEST(DiscoverConnectionsRowTest, AnUnknownVersionIsDroppedFromTheVersionText)
{
    std::vector<CString> row;
    ASSERT_TRUE(CTovkDiscoverConnectionsDlg::MakeRow(Partition("VIOS1", "pellorserver", "Running", "Unknown 3.1 Unknown"),
                                                     "SYS1", {}, row));
    EXPECT_EQ(row[CTovkDiscoverConnectionsDlg::kVersion], " 3.1 ");
    EXPECT_EQ(FrestelConnections::ConsolePartitionType("vhalvos-pellorserver-zebrunlinux"), "vHalvos-Pellor-Zebrun");
}

namespace
{
struct DiscoverConnectionsDlgTest : ConnectionDialogsFixture
{
};
} // namespace

// A console's answer names the keys the dialog writes: a name that is no system name is
// left out and said in the dialog's message line, and the dialog stays.
TEST_F(DiscoverConnectionsDlgTest, ANameThatIsNoSystemNameIsNotStoredAndTheDialogSaysSo)
{
    CTovkDiscoverConnectionsDlg dialog("TOVK1", nullptr);
    CString message;
    bool open = false;
    RunModal(dialog,
             [&](CTovkDiscoverConnectionsDlg& shown)
             {
                 // The rows as a discovery lists them; this case has no console to ask.
                 auto* list = dynamic_cast<CListCtrl*>(shown.GetDlgItem(2494));
                 ASSERT_NE(list, nullptr);
                 const std::vector<std::vector<const char*>> rows = {
                     {"VIOS9", "Pellor", "3.1", "Running", "1", "SYS1", "3"},
                     {"..\\..\\Run", "Pellor", "3.1", "Running", "1", "SYS1", "4"}};
                 for (size_t row = 0; row < rows.size(); ++row)
                 {
                     list->InsertItem(static_cast<int>(row), rows[row][0]);
                     for (int column = 1; column < 7; ++column)
                         list->SetItemText(static_cast<int>(row), column, rows[row][static_cast<size_t>(column)]);
                 }
                 shown.GetDlgItem(IDOK)->EnableWindow(TRUE);
                 Click(shown, IDOK);
                 message = Message(shown);
                 open = shown.IsWindowVisible() != FALSE;
             });
    EXPECT_TRUE(open);
    EXPECT_EQ(message, "These names are not valid system names and were not stored: ..\\..\\Run");
    CVantrelPreferences::Cleanup();
    EXPECT_EQ(CVantrelPreferences::GetConnectionString("VIOS9", "Tovk", TRUE), "TOVK1");
    EXPECT_EQ(CVantrelPreferences::GetConnectionString("VIOS9", "LPAR ID", TRUE), "3");
    EXPECT_FALSE(KeyExists(std::string(CVantrelPreferences::GetConnectionKeyPath("..\\..\\Run", TRUE).GetString())));
    EXPECT_FALSE(KeyExists(std::string(CVantrelPreferences::GetConnectionKeyPath("Run", TRUE).GetString())));
}
