#pragma once
// The tables of a console's configuration and utilisation data sets, the sections that
// show them and the statements the console folders run over them.
#include "CString.h"

#include <vector>

namespace TovkTables
{
// Folder types of the console folders.
constexpr int kRootFolderType = 410;
constexpr int kConfigFolderType = 411;
constexpr int kDataFolderType = 413;
constexpr int kManagedSystemFolderType = 415;
constexpr int kCPUPoolFolderType = 423;
constexpr int kUtilisationFolderType = 414;
constexpr int kLPARFolderType = 437;
// The managed systems of the console's live lslparutil settings.
constexpr int kLiveLPARsKind = 999;
constexpr int kConfigLibraryFolderType = 509;
// The release console collections are listed at (they have no host release of their own).
constexpr const char* kCollectionRelease = "710";
// The output-tables section a configuration adds (an output-files section once set up).
constexpr int kOutputTablesSection = 444;

// Section kinds (their folder types).
enum SectionKind : int
{
    kConfigurations = 0,
    kSampleRates = 412,
    kOverview = 416,
    kRemoteAccess = 417,
    kNetwork = 418,
    kSystemSummary = 419,
    kCPU = 421,
    kCPUPools = 422,
    kMemory = 424,
    kPhysicalSlots = 425,
    kVirtualEthernet = 427,
    kVirtualSwitches = 428,
    kVirtualSCSI = 429,
    kVirtualFibre = 431,
    kUtilisation = 442,
};

// The configuration tables' prefixes, in the order a configuration is deleted.
const std::vector<CString>& ConfigurationPrefixes();
// The utilisation tables' prefixes, in the order they are dropped.
const std::vector<CString>& UtilisationPrefixes();

struct Section
{
    int kind;
    const char* caption;
    const char* description;
    UINT menuId;
};
// The section of the kind; null for a kind that has none (411 and the unknown ones).
const Section* FindSection(int kind);
// The caption of kinds 0 and 442, with the analysis system when it is not the folder's own.
CString SectionCaption(int kind, const CString& analysisSystem, const CString& system);

// The kind's columns as one text, and split at commas into trimmed names.
CString ColumnList(int kind);
std::vector<CString> SplitColumns(const CString& list);

// The text as an SQL string literal, apostrophes doubled.
CString Literal(const CString& text);
// "/" after the schema on a host (kind 0), else nothing.
CString Qualifier(int analysisKind, const CString& schema);
// The statement of a table section: the kind's columns of prefix + suffix.
CString TableStatement(int kind, const CString& suffix);
// The managed-system list of kind k (0 to 7) of the data set.
CString ManagedSystemStatement(int managedKind, int listKind, const CString& qualifier, const CString& suffix);
// The utilisation collections of the analysis database; empty where it has no such list.
CString UtilisationStatement(int analysisKind);
// The libraries holding configurations, and the configurations of one library.
CString ConfigurationLibrariesStatement();
CString ConfigurationsStatement(const CString& library);

// Deleting a configuration: the catalogue row (not on kind 2), then its tables in order;
// nothing when the schema or collection is no object name.
std::vector<CString> ConfigurationDeleteStatements(int analysisKind, const CString& schema, const CString& collection);
// The drops of a utilisation collection's tables; nothing for names that are no object names.
std::vector<CString> UtilisationDropStatements(int analysisKind, const CString& library, const CString& collection);

// A transposed value as shown: leading blanks away, every line feed a new indented line.
CString ShownValue(const CString& value);
// An LPAR list's value as shown: memory in gigabytes, the serial number's first seven
// characters, the environment by this system's names.
CString LPARShownValue(const CString& column, const CString& value);
// The connection type of an LPAR's environment: "Halvos", "Pellor", "Zebrun" or empty.
CString PartitionType(const CString& environment);
// Megabytes shown as gigabytes with two decimals; a text that is no number gives 0.00.
CString Gigabytes(const CString& megabytes);
} // namespace TovkTables
