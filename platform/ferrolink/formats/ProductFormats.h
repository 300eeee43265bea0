#pragma once
// The answers of the product's own server programs in QZKMGUI.
#include "HostField.h"

namespace hostfmt
{
// CHKINSTALL: one text of flags and per-part release blocks.
namespace CHKINSTALL
{
inline constexpr Field BaseInstalled = Char(0, 1);    // QZKMGUI
inline constexpr Field JobWaitInstalled = Char(1, 1); // ROVADEZ
inline constexpr Field TraceInstalled = Char(2, 1);   // QZKMGV
inline constexpr Field ProceduresInstalled = Char(4, 1);
inline constexpr Field ServerProgramsInstalled = Char(9, 1); // QZKMGUI/N100K and the build's programs
inline constexpr Field BuildLevels = Char(138, 4);        // "1112" when the required levels are there
inline constexpr Field MinimumClientBuild = Char(142, 4); // 0: any
// The start of each part's block and its fields, relative to it.
inline constexpr std::uint32_t kBasePart = 10;
inline constexpr std::uint32_t kJobWaitPart = 52;
inline constexpr std::uint32_t kTracePart = 94;
inline constexpr Field CodeRelease = Char(0, 4); // "V7R5"
inline constexpr Field HostRelease = Char(9, 6); // "V7R5M0"
inline constexpr Field Build = Char(17, 5);
inline constexpr Field BuildDate = Char(23, 19); // the build level's day, "2022-07-15-00.00.00"
// The answer's length; the workbench takes one shorter than 200 as damaged.
inline constexpr std::uint32_t kLength = 256;
inline constexpr std::uint32_t kShortest = 200;
} // namespace CHKINSTALL

// QZKMGETMD outputs, in their parameter order after library, file and member.
namespace QZKMGETMD
{
inline constexpr std::uint32_t kRecordCount = 11;
inline constexpr std::uint32_t kAttribute = 11;
inline constexpr std::uint32_t kDateTime = 14;
inline constexpr std::uint32_t kText = 51;
inline constexpr std::uint32_t kValue = 21;
} // namespace QZKMGETMD

// RTVGRPINFO's user space QTEMP/RTVGRPINFO: the generic header, then this header section.
namespace RTVGRPINFO
{
inline constexpr Field GroupName = Char(0, 60);
inline constexpr Field Description = Char(60, 50);
inline constexpr Field TargetRelease = Char(110, 6);
inline constexpr Field Status = Char(116, 20);
inline constexpr Field Level = Bin4(180); // the highest installed level
inline constexpr std::uint32_t kHeaderSize = 184;
} // namespace RTVGRPINFO
} // namespace hostfmt
