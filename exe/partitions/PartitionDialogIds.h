#pragma once
// Dialog templates, icons and controls of the partition and IFS file folders.
namespace PartitionDialogIds
{
inline constexpr unsigned kCreateDirDialog = 721;
inline constexpr unsigned kCreateDirIcon = 4682;
inline constexpr unsigned kDirectoryLabel = 3045;
inline constexpr unsigned kDirectoryEdit = 4210;
// The explorer list's command that creates a directory.
inline constexpr unsigned kCreateDirectoryCommand = 33450;
// The copy dialog: its template, icon, labels and the source and target edits.
inline constexpr unsigned kCopyFileDialog = 720;
inline constexpr unsigned kCopyFileIcon = 6356;
inline constexpr unsigned kCopySourceLabel = 3419;
inline constexpr unsigned kCopySourceEdit = 4102;
inline constexpr unsigned kCopyTargetLabel = 7372;
inline constexpr unsigned kCopyTargetEdit = 4211;
// The change-directory dialog (the directory edit as above).
inline constexpr unsigned kChangeDirDialog = 717;
inline constexpr unsigned kChangeDirIcon = 4668;

inline constexpr unsigned kRunCommandsDialog = 786;
inline constexpr unsigned kRunCommandsEdit = 2984;
inline constexpr unsigned kRunScriptCommand = 33501;
inline constexpr unsigned kRunCommandsCommand = 33503;

inline constexpr unsigned kSetAnalysisDBDialog = 807;
inline constexpr unsigned kSetAnalysisDBIcon = 4845;
inline constexpr unsigned kDontShowCheck = 1410;
inline constexpr unsigned kAnalysisDBSystemEdit = 4355;
inline constexpr unsigned kSshKeyHelpButton = 1119;
inline constexpr unsigned kSetAnalysisDBCommand = 33590;

// The find dialogs' templates are their data kinds.
inline constexpr unsigned kFindNmonKind = 865;
inline constexpr unsigned kFindOvelkKind = 867;
inline constexpr unsigned kFindAdvisorKind = 868;
inline constexpr unsigned kFindPathEdit = 4248;
inline constexpr unsigned kFindBatchCheck = 2687;
inline constexpr unsigned kFindSystemText = 4326;
inline constexpr unsigned kFindNmonCommand = 33504;
inline constexpr unsigned kFindAdvisorCommand = 33553;
} // namespace PartitionDialogIds
