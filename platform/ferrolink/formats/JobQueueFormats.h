#pragma once
// Job descriptions (QWDRJOBD JOBD0100) and job queues (QSPRJOBQ JOBQ0100, JOBQ0200).
#include "HostField.h"

namespace hostfmt
{
namespace JOBD0100
{
inline constexpr Field BytesReturned = Bin4(0);
inline constexpr Field BytesAvailable = Bin4(4);
inline constexpr Field Name = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field User = Char(28, 10);
inline constexpr Field JobQueue = Char(54, 10);
inline constexpr Field JobQueueLibrary = Char(64, 10);
inline constexpr Field JobPriority = Char(74, 2);
inline constexpr Field OutputQueue = Char(86, 10);
inline constexpr Field OutputQueueLibrary = Char(96, 10);
inline constexpr Field EndSeverity = Bin4(152);
inline constexpr Field LogSeverity = Bin4(156);
inline constexpr Field LogLevel = Char(160, 1);
inline constexpr Field LogText = Char(161, 10);
inline constexpr Field LogClPrograms = Char(171, 10);
inline constexpr Field InquiryReply = Char(181, 10);
inline constexpr Field RoutingData = Char(229, 80);
inline constexpr Field Text = Char(309, 50);
inline constexpr Field LibraryListOffset = Bin4(360);
inline constexpr Field LibraryCount = Bin4(364);
inline constexpr std::uint32_t kLibraryListStart = 390;
inline constexpr std::uint32_t kLibraryEntrySize = 11;
} // namespace JOBD0100

namespace JOBQ0100
{
inline constexpr Field BytesReturned = Bin4(0);
inline constexpr Field BytesAvailable = Bin4(4);
inline constexpr Field Name = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field OperatorControlled = Char(28, 10);
inline constexpr Field AuthorityToCheck = Char(38, 10);
inline constexpr Field JobCount = Bin4(48);
inline constexpr Field Status = Char(52, 10); // "RELEASED" or "HELD"
inline constexpr Field Subsystem = Char(62, 10);
inline constexpr Field Text = Char(72, 50);
inline constexpr Field SubsystemLibrary = Char(122, 10);
inline constexpr Field Sequence = Bin4(132);
inline constexpr Field MaximumActive = Bin4(136);
inline constexpr Field CurrentActive = Bin4(140);
inline constexpr std::uint32_t kSize = 144;
} // namespace JOBQ0100

// JOBQ0200: the subsystem's name and library before the text, the counts per priority.
namespace JOBQ0200
{
inline constexpr Field Name = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field OperatorControlled = Char(28, 10);
inline constexpr Field AuthorityToCheck = Char(38, 10);
inline constexpr Field JobCount = Bin4(48);
inline constexpr Field Status = Char(52, 10);
inline constexpr Field Subsystem = Char(62, 10);
inline constexpr Field SubsystemLibrary = Char(72, 10);
inline constexpr Field Text = Char(82, 50);
inline constexpr Field Sequence = Bin4(132);
inline constexpr Field MaximumActive = Bin4(136);
inline constexpr Field CurrentActive = Bin4(140);
// Priority 1 to 9 at 144 + 4 × (n − 1).
inline constexpr std::uint32_t kMaximumByPriority = 144;
// Priority 0 to 9 at their start + 4 × n.
inline constexpr std::uint32_t kActiveByPriority = 180;
inline constexpr std::uint32_t kReleasedByPriority = 220;
inline constexpr std::uint32_t kScheduledByPriority = 260;
inline constexpr std::uint32_t kHeldByPriority = 300;
inline constexpr std::uint32_t kSize = 340;
} // namespace JOBQ0200
} // namespace hostfmt
