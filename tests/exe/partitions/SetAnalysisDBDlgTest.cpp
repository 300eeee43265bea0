// The analysis-database dialog on the program's template, answered by real clicks: what it
// refuses, what its OK stores, and its key set-up notes for a console.
#include "ConnectionDialogsSupport.h"

#include "ComponentTypes.h"
#include "OpenedDocuments.h"
#include "PartitionDialogIds.h"
#include "ProgramCaches.h"
#include "VantrelPreferences.h"
#include "VantrelSetAnalysisDBDlg.h"

using namespace PartitionDialogIds;

namespace
{
struct SetAnalysisDBDlgTest : ConnectionDialogsFixture
{
    void SetUp() override
    {
        ConnectionDialogsFixture::SetUp();
        CVantrelPreferences::SetString(CVantrelSetAnalysisDBDlg::kSystemKey, "", TRUE);
        CVantrelPreferences::SetInt(CVantrelSetAnalysisDBDlg::kTypeKey, 0, TRUE);
        CVantrelPreferences::SetInt(CVantrelSetAnalysisDBDlg::kDontShowKey, 0, TRUE);
    }
    static CString Stored() { return CVantrelPreferences::GetString(CVantrelSetAnalysisDBDlg::kSystemKey, ""); }
};
} // namespace

// Nothing is stored until the choice is usable: no system, or a database type other than 0,
// keeps the dialog open with its reason.
TEST_F(SetAnalysisDBDlgTest, AnUnusableChoiceIsRefusedAndNothingStored)
{
    const struct
    {
        int type;
        const char* typed;
        const char* message;
    } cases[] = {
        {0, "   ", "You must provide an Halvos analysis system to use."},
        {1, "DEMO", "The analysis DB type is not yet supported."},
    };
    int cleared = 0;
    CProgramCaches::Register("Analysis choice test", [&] { ++cleared; });
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetInt(CVantrelSetAnalysisDBDlg::kTypeKey, c.type, TRUE);
        CVantrelSetAnalysisDBDlg dialog("VIOS1", 10, nullptr);
        CString message;
        bool open = false;
        EXPECT_EQ(RunModal(dialog,
                           [&](CVantrelSetAnalysisDBDlg& shown)
                           {
                               RetypeKeys(shown, kAnalysisDBSystemEdit, c.typed);
                               Click(shown, IDOK);
                               message = Message(shown);
                               open = shown.IsWindowVisible() != FALSE;
                           }),
                  IDCANCEL)
            << c.typed;
        EXPECT_TRUE(open) << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
        EXPECT_TRUE(Stored().IsEmpty()) << c.typed;
    }
    CProgramCaches::Unregister("Analysis choice test");
    EXPECT_EQ(cleared, 0) << "a refused choice clears no cache";
}

TEST_F(SetAnalysisDBDlgTest, OkStoresTheTrimmedUpperCasedSystemAndTheChoiceNotToAskAgain)
{
    // What was read for the former system is read again once the choice is stored.
    int cleared = 0;
    CProgramCaches::Register("Analysis choice test", [&] { ++cleared; });
    CVantrelSetAnalysisDBDlg dialog("vios1", 10, nullptr);
    CString title;
    bool keyNotesShown = true;
    EXPECT_EQ(RunModal(dialog,
                       [&](CVantrelSetAnalysisDBDlg& shown)
                       {
                           title = shown.GetCaptionText();
                           keyNotesShown = shown.GetDlgItem(static_cast<int>(kSshKeyHelpButton))->IsWindowVisible();
                           RetypeKeys(shown, kAnalysisDBSystemEdit, " demo ");
                           Click(shown, kDontShowCheck);
                           Click(shown, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(title.Find(GetComponentName(10) + ": Set analysis database"), 0) << title.GetString();
    EXPECT_FALSE(keyNotesShown) << "only a console's dialog offers the key notes";
    EXPECT_EQ(Stored(), "DEMO");
    EXPECT_EQ(CVantrelPreferences::GetInt(CVantrelSetAnalysisDBDlg::kDontShowKey, 0), 1);
    EXPECT_EQ(cleared, 1);

    // The stored system is shown again, and Cancel changes nothing.
    CVantrelSetAnalysisDBDlg again("VIOS1", 10, nullptr);
    CString shownSystem;
    EXPECT_EQ(RunModal(again,
                       [&](CVantrelSetAnalysisDBDlg& shown)
                       {
                           shownSystem = Text(shown, kAnalysisDBSystemEdit);
                           RetypeKeys(shown, kAnalysisDBSystemEdit, "OTHER");
                           Click(shown, IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_EQ(shownSystem, "DEMO");
    EXPECT_EQ(Stored(), "DEMO");
    CProgramCaches::Unregister("Analysis choice test");
    EXPECT_EQ(cleared, 1) << "Cancel clears nothing";
}

// A console's dialog opens the SSH key notes beside the program and stays open.
TEST_F(SetAnalysisDBDlgTest, AConsolesKeyNotesOpenFromTheProgramsFolder)
{
    OpenedDocuments opened;
    CVantrelSetAnalysisDBDlg dialog("TOVK1", 3, nullptr);
    bool open = false;
    RunModal(dialog,
             [&](CVantrelSetAnalysisDBDlg& shown)
             {
                 ASSERT_TRUE(shown.GetDlgItem(static_cast<int>(kSshKeyHelpButton))->IsWindowVisible());
                 Click(shown, kSshKeyHelpButton);
                 open = shown.IsWindowVisible() != FALSE;
             });
    EXPECT_TRUE(open);
    ASSERT_EQ(opened.m_vecOpened.size(), 1u);
    EXPECT_TRUE(opened.m_vecOpened[0].Q().endsWith("ServerUpdates/IFSSupport_QShell/SSHKeyGen.txt"))
        << opened.m_vecOpened[0].GetString();
}
