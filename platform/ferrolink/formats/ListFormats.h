#pragma once
// What list APIs write into a user space: the generic header and the entry formats of
// the lists the workbench reads.
#include "HostField.h"

namespace hostfmt
{
namespace ListHeader
{
inline constexpr Field HeaderSize = Bin4(64);
inline constexpr Field StructureLevel = Char(68, 4);
inline constexpr Field FormatName = Char(72, 8);
inline constexpr Field ApiUsed = Char(80, 10);
inline constexpr Field Created = Char(90, 13);
inline constexpr Field InformationStatus = Char(103, 1); // "C" complete, "P" partial, "I" incomplete
inline constexpr Field SpaceUsed = Bin4(104);
inline constexpr Field InputOffset = Bin4(108);
inline constexpr Field InputSize = Bin4(112);
inline constexpr Field HeaderOffset = Bin4(116);
inline constexpr Field HeaderSectionSize = Bin4(120);
inline constexpr Field ListOffset = Bin4(124);
inline constexpr Field ListSize = Bin4(128);
inline constexpr Field EntryCount = Bin4(132);
inline constexpr Field EntrySize = Bin4(136);
inline constexpr Field Ccsid = Bin4(140);
inline constexpr std::uint32_t kSize = 192;
} // namespace ListHeader

// QUSLRCD.
namespace RCDL0100
{
inline constexpr Field FormatName = Char(0, 10);
inline constexpr Field FormatId = Char(10, 13);
inline constexpr std::uint32_t kEntrySize = 24;
} // namespace RCDL0100

// QUSLFLD: the header section, then one entry per field.
namespace FLDL0100
{
inline constexpr Field HeaderFile = Char(0, 10);
inline constexpr Field HeaderLibrary = Char(10, 10);
inline constexpr Field HeaderFileType = Char(20, 10);
inline constexpr Field HeaderFormat = Char(30, 10);
inline constexpr Field HeaderRecordLength = Bin4(40);
inline constexpr Field HeaderFormatId = Char(44, 13);
inline constexpr Field HeaderText = Char(57, 50);
inline constexpr std::uint32_t kHeaderSize = 116;

inline constexpr Field FieldName = Char(0, 10);
inline constexpr Field DataType = Char(10, 1);
inline constexpr Field Usage = Char(11, 1);
inline constexpr Field OutputPosition = Bin4(12);
inline constexpr Field InputPosition = Bin4(16);
inline constexpr Field Length = Bin4(20);
inline constexpr Field Digits = Bin4(24);
inline constexpr Field DecimalPositions = Bin4(28);
inline constexpr Field Text = Char(32, 50);
inline constexpr Field Heading1 = Char(152, 20);
inline constexpr Field AlternativeName = Char(222, 30);
inline constexpr Field AlternativeNameLength = Bin4(252);
inline constexpr Field NullsAllowed = Char(260, 1);
inline constexpr Field VariableLength = Char(267, 1);
inline constexpr Field TextCcsid = Bin4(268);
inline constexpr Field DataCcsid = Bin4(272);
inline constexpr std::uint32_t kEntrySize = 288;
} // namespace FLDL0100

// QUSLSPL.
namespace SPLF0300
{
inline constexpr Field JobName = Char(0, 10);
inline constexpr Field UserName = Char(10, 10);
inline constexpr Field JobNumber = Char(20, 6);
inline constexpr Field FileName = Char(26, 10);
inline constexpr Field FileNumber = Bin4(36);
inline constexpr Field Status = Bin4(40);
inline constexpr Field DateOpened = Char(44, 7);
inline constexpr Field TimeOpened = Char(51, 6);
inline constexpr Field JobSystem = Char(58, 10);
inline constexpr Field UserData = Char(68, 10);
inline constexpr Field FormType = Char(78, 10);
inline constexpr Field OutputQueue = Char(88, 10);
inline constexpr Field OutputQueueLibrary = Char(98, 10);
inline constexpr Field Asp = Bin4(108);
inline constexpr Field Size = Bin4(112);
inline constexpr Field SizeMultiplier = Bin4(116);
inline constexpr Field TotalPages = Bin4(120);
inline constexpr Field CopiesLeft = Bin4(124);
inline constexpr Field Priority = Char(128, 1);
inline constexpr std::uint32_t kEntrySize = 136;
} // namespace SPLF0300

// QWCLASBS.
namespace SBSL0100
{
inline constexpr Field Subsystem = Char(0, 10);
inline constexpr Field Library = Char(10, 10);
inline constexpr std::uint32_t kEntrySize = 20;
} // namespace SBSL0100

// QWCLSCDE.
namespace SCDL0200
{
inline constexpr Field InfoStatus = Char(0, 1);
inline constexpr Field Job = Char(1, 10);
inline constexpr Field EntryNumber = Char(11, 10);
inline constexpr Field ScheduledDate = Char(21, 10);
inline constexpr Field ScheduledDays = Char(31, 70);
inline constexpr Field ScheduledTime = Char(101, 6);
inline constexpr Field Frequency = Char(107, 10);
inline constexpr Field NextSubmission = Char(177, 10);
inline constexpr Field Status = Char(187, 10);
inline constexpr Field Text = Char(243, 50);
inline constexpr Field User = Char(546, 10);
inline constexpr Field CommandLength = Bin4(640);
inline constexpr Field Command = Char(644, 512);
inline constexpr std::uint32_t kEntrySize = 1156;
} // namespace SCDL0200

// QUSLRCD with each format's record length and field count.
namespace RCDL0200
{
inline constexpr Field FormatName = Char(0, 10);
inline constexpr Field FormatId = Char(10, 13);
inline constexpr Field RecordLength = Bin4(24);
inline constexpr Field FieldCount = Bin4(28);
inline constexpr std::uint32_t kEntrySize = 32;
} // namespace RCDL0200
} // namespace hostfmt
