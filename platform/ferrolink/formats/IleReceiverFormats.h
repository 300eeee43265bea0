#pragma once
// The fields the host writes of its ILE retrieve receivers (QBNRMODI, QCLRPGMI, QBNRSPGM)
// and of the list entries of QBNLMODI, QBNLPGMI and QBNLSPGM beyond ProgramListFormats.h.
#include "HostField.h"

namespace hostfmt
{
namespace MODI0100
{
inline constexpr Field Module = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field Attribute = Char(28, 10);
inline constexpr Field Created = Char(38, 13);
inline constexpr Field SourceFile = Char(51, 10);
inline constexpr Field SourceLibrary = Char(61, 10);
inline constexpr Field SourceMember = Char(71, 10);
inline constexpr Field SourceChanged = Char(81, 13);
inline constexpr Field Owner = Char(104, 10);
inline constexpr Field Ccsid = Bin4(116);
inline constexpr Field Text = Char(120, 50);
inline constexpr Field CreationData = Char(170, 1);
inline constexpr Field LanguageId = Char(191, 10);
inline constexpr Field Optimization = Bin4(204);
inline constexpr Field MaximumOptimization = Bin4(208);
inline constexpr Field DebugData = Char(212, 1);
inline constexpr Field Compressed = Char(213, 1);
inline constexpr Field State = Char(224, 1);
inline constexpr Field Domain = Char(225, 1);
inline constexpr Field Exported = Bin4(228);
inline constexpr Field Imported = Bin4(232);
inline constexpr Field ReleaseCreatedOn = Char(236, 6);
inline constexpr Field ReleaseCreatedFor = Char(242, 6);
inline constexpr Field EarliestRelease = Char(248, 6);
inline constexpr Field ConversionRequired = Char(255, 1);
inline constexpr Field EntryNameOffset = Bin4(256);
inline constexpr Field EntryNameLength = Bin4(260);
inline constexpr Field ProfileData = Char(265, 10);
inline constexpr Field IntermediateLanguage = Char(275, 1);
inline constexpr Field StorageModel = Char(277, 1);
inline constexpr Field SqlStatements = Bin4(356);
inline constexpr std::uint32_t kSize = 600; // the entry procedure's name follows
} // namespace MODI0100

namespace MODI0200
{
inline constexpr Field TotalSizeKilobytes = Bin4(28);
inline constexpr Field Procedures = Bin4(196);
inline constexpr Field Copyrights = Bin4(204);
inline constexpr std::uint32_t kSize = 412;
} // namespace MODI0200

namespace PGMI0200
{
inline constexpr Field Program = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field Owner = Char(28, 10);
inline constexpr Field Attribute = Char(38, 10);
inline constexpr Field Created = Char(48, 13);
inline constexpr Field SourceFile = Char(61, 10);
inline constexpr Field SourceLibrary = Char(71, 10);
inline constexpr Field SourceMember = Char(81, 10);
inline constexpr Field Observable = Char(104, 1);
inline constexpr Field UserProfile = Char(105, 1);
inline constexpr Field AdoptedAuthority = Char(106, 1);
inline constexpr Field LogCommands = Char(107, 1);
inline constexpr Field AllowRetrieveSource = Char(108, 1);
inline constexpr Field FixDecimalData = Char(109, 1);
inline constexpr Field Text = Char(110, 50);
inline constexpr Field ProgramType = Char(160, 1); // "B": ILE
inline constexpr Field Teraspace = Char(161, 1);
inline constexpr Field ProgramSize = Bin4(228);
inline constexpr Field State = Char(252, 1);
inline constexpr Field EarliestRelease = Char(267, 6);
inline constexpr Field Domain = Char(303, 1);
inline constexpr Field ConversionRequired = Char(304, 1);
inline constexpr Field Optimization = Char(325, 1);
inline constexpr Field PagingPool = Char(326, 1);
inline constexpr Field UpdatePasa = Char(327, 1);
inline constexpr Field ClearPasa = Char(328, 1);
inline constexpr Field PagingAmount = Char(329, 1);
inline constexpr Field SqlStatements = Bin4(348);
inline constexpr Field EntryModule = Char(452, 10);
inline constexpr Field EntryModuleLibrary = Char(462, 10);
inline constexpr Field ActivationGroup = Char(472, 30);
inline constexpr Field ReleaseCreatedOn = Char(504, 6);
inline constexpr Field AllowUpdate = Char(511, 1);
inline constexpr Field Ccsid = Bin4(512);
inline constexpr Field Modules = Bin4(516);
inline constexpr Field ServicePrograms = Bin4(520);
inline constexpr Field Copyrights = Bin4(524);
inline constexpr Field Unresolved = Bin4(528);
inline constexpr Field ReleaseCreatedFor = Char(532, 6);
inline constexpr Field AllCreationData = Char(719, 1);
inline constexpr Field StorageModel = Char(732, 1);
inline constexpr std::uint32_t kSize = 736;
} // namespace PGMI0200

namespace PGMI0300
{
inline constexpr Field TotalSizeKilobytes = Bin4(28);
inline constexpr Field Modules = Bin4(36);
inline constexpr Field ServicePrograms = Bin4(44);
inline constexpr std::uint32_t kSize = 84;
} // namespace PGMI0300

namespace SPGI0100
{
inline constexpr Field ServiceProgram = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field Owner = Char(28, 10);
inline constexpr Field Attribute = Char(38, 10);
inline constexpr Field Created = Char(48, 13);
inline constexpr Field ActivationGroup = Char(91, 30);
inline constexpr Field Signature = Char(121, 16);
inline constexpr Field UserProfile = Char(137, 1);
inline constexpr Field Ccsid = Bin4(140);
inline constexpr Field Modules = Bin4(144);
inline constexpr Field ServicePrograms = Bin4(148);
inline constexpr Field Copyrights = Bin4(152);
inline constexpr Field Text = Char(156, 50);
inline constexpr Field AllowUpdate = Char(207, 1);
inline constexpr Field Unresolved = Bin4(208);
inline constexpr Field StorageModel = Char(225, 1);
inline constexpr Field State = Char(306, 1);
inline constexpr Field Domain = Char(307, 1);
inline constexpr Field ServiceProgramSize = Bin4(316);
inline constexpr Field ReleaseCreatedOn = Char(320, 6);
inline constexpr Field EarliestRelease = Char(326, 6);
inline constexpr Field ReleaseCreatedFor = Char(332, 6);
inline constexpr Field AllCreationData = Char(340, 1);
inline constexpr Field PagingPool = Char(432, 1);
inline constexpr Field PagingAmount = Char(433, 1);
inline constexpr std::uint32_t kSize = 436;
} // namespace SPGI0100

namespace SPGI0200
{
inline constexpr Field TotalSizeKilobytes = Bin4(28);
inline constexpr Field Modules = Bin4(36);
inline constexpr Field ProcedureExports = Bin4(76);
inline constexpr Field DataExports = Bin4(84);
inline constexpr Field Signatures = Bin4(92);
inline constexpr std::uint32_t kSize = 108;
} // namespace SPGI0200

// PGML0100's fields and the module's compile facts, SPGL0100's layout too.
namespace SPGL0100
{
inline constexpr Field SourceChanged = Char(93, 13);
inline constexpr Field Optimization = Bin4(136);
inline constexpr Field DebugData = Char(144, 10);
inline constexpr Field CreatedFor = Char(160, 6);
inline constexpr Field AllowRetrieveSource = Char(235, 1);
inline constexpr Field Procedures = Bin4(236);
inline constexpr Field SqlStatements = Bin4(324);
} // namespace SPGL0100

namespace SPGL0600
{
inline constexpr Field Procedure = Char(28, 256);
inline constexpr Field ArgumentOptimization = Char(284, 10);
inline constexpr std::uint32_t kEntrySize = 296;
} // namespace SPGL0600

namespace SPGL0800
{
inline constexpr Field Signature = Char(20, 16);
inline constexpr std::uint32_t kEntrySize = 36;
} // namespace SPGL0800
} // namespace hostfmt
