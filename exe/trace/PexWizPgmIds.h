#pragma once
// Templates, titles, controls and texts of the trace wizards' program selection pages and
// their add-programs dialogs, and what differs between the two wizards' pairs.

namespace PexWizPgmIds
{
constexpr unsigned int kIcon = 4720;

// Page.
constexpr int kProgramList = 2348;
constexpr int kAddPrograms = 1480;
constexpr int kRemove = 1137;
constexpr int kRemoveAll = 1138;
constexpr int kCaption = 1770;
constexpr int kText = 3542;

// Dialog.
constexpr int kProgram = 1264;
constexpr int kLibrary = 1237;
constexpr int kType = 1318;
constexpr int kPaneSize = 1259;
constexpr int kModule = 1247;
constexpr int kProcedure = 1268;
constexpr int kAdd = 1480;

constexpr int kProgramLength = 10;
constexpr int kProcedureLength = 256;

constexpr const char* kEmptyListText = "Add a value to the list first.";
constexpr const char* kGenericLibraryText =
    "A generic name such as MYLIB* must be used if you wish to filter the library drop down list";
constexpr const char* kNoProgramText = "The program specified does not exist.";
} // namespace PexWizPgmIds

// What the definition wizard's and the collection wizard's program pages and dialogs do
// differently; each pair's classes give one of these.
struct PexWizPgmRules
{
    unsigned int pageTemplate;
    unsigned int pageTitle;
    unsigned int dialogTemplate;
    unsigned int helpText;
    const char* removeNothingText;
    // The collection pair: busy guard, host tests when adding, texts trimmed on both sides,
    // a library list for generic names only, the title with the system, messages of its own.
    bool collection;
    // The dialog's class as its busy refusals name it.
    const char* dialogClass;
};

namespace PexWizPgmRuleSets
{
inline constexpr PexWizPgmRules kDefinition{589, 5326, 568, 5476,
                                            "Select a program to remove from the list and try again.", false,
                                            "CPexDfnWizAddPgmsDlg"};
inline constexpr PexWizPgmRules kCollection{498, 5276, 485, 5459, "Nothing selected", true,
                                            "CPexWizCollectionAddPgmsDlg"};
} // namespace PexWizPgmRuleSets
