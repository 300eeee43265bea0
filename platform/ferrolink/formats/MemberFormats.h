#pragma once
// Database file members and file descriptions: the member list entries (QUSLMBR), the
// member description (QUSRMBRD) and the header of the file description (QDBRTVFD).
#include "HostField.h"

namespace hostfmt
{
namespace MBRL0100
{
inline constexpr Field Member = Char(0, 10);
inline constexpr std::uint32_t kEntrySize = 10;
} // namespace MBRL0100

namespace MBRL0200
{
inline constexpr Field Member = Char(0, 10);
inline constexpr Field SourceType = Char(10, 10);
inline constexpr Field Created = Char(20, 13); // CYYMMDDHHMMSS
inline constexpr Field SourceChanged = Char(33, 13);
inline constexpr Field Text = Char(46, 50);
inline constexpr Field TextCcsid = Bin4(96);
inline constexpr std::uint32_t kEntrySize = 100;
} // namespace MBRL0200

// A file's database relations (QDBLDBR): one entry per dependent file, or one "*NONE"
// entry with a blank type for a file nothing depends on.
namespace DBRL0100
{
inline constexpr Field File = Char(0, 10);
inline constexpr Field Library = Char(10, 10);
inline constexpr Field DependentFile = Char(20, 10);
inline constexpr Field DependentLibrary = Char(30, 10);
inline constexpr Field DependencyType = Char(40, 1); // D data, I indexed, V view, O constraint
inline constexpr std::uint32_t kEntrySize = 80;
} // namespace DBRL0100

// The list's header section: the file the list is of.
namespace MBRLHeader
{
inline constexpr Field File = Char(0, 10);
inline constexpr Field Library = Char(10, 10);
inline constexpr Field FileType = Char(20, 10);
inline constexpr std::uint32_t kSize = 32;
} // namespace MBRLHeader

// MBRD0100 is the first part, MBRD0200 adds the counts and times, MBRD0300 the member's
// attributes and the additional statistics at AdditionalOffset.
namespace MBRD
{
inline constexpr Field BytesReturned = Bin4(0);
inline constexpr Field BytesAvailable = Bin4(4);
inline constexpr Field File = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field Member = Char(28, 10);
inline constexpr Field FileAttribute = Char(38, 10);
inline constexpr Field SourceType = Char(48, 10);
inline constexpr Field Created = Char(58, 13);
inline constexpr Field SourceChanged = Char(71, 13);
inline constexpr Field Text = Char(84, 50);
inline constexpr Field SourceFile = Char(134, 1);
inline constexpr std::uint32_t kSize0100 = 135;

inline constexpr Field RemoteFile = Char(135, 1);
inline constexpr Field LogicalFile = Char(136, 1);
inline constexpr Field OdpSharing = Char(137, 1);
inline constexpr Field CurrentRecords = Bin4(140);
inline constexpr Field DeletedRecords = Bin4(144);
inline constexpr Field DataSpaceSize = Bin4(148);
inline constexpr Field AccessPathSize = Bin4(152);
inline constexpr Field BasedOnMembers = Bin4(156);
inline constexpr Field Changed = Char(160, 13);
inline constexpr Field Saved = Char(173, 13);
inline constexpr Field Restored = Char(186, 13);
inline constexpr Field Expiration = Char(199, 13);
inline constexpr Field DaysUsed = Bin4(212);
inline constexpr Field LastUsed = Char(216, 7); // CYYMMDD
inline constexpr Field UseReset = Char(223, 7);
inline constexpr Field DataSpaceMultiplier = Bin4(232);
inline constexpr Field AccessPathMultiplier = Bin4(236);
inline constexpr Field TextCcsid = Bin4(240);
inline constexpr Field AdditionalOffset = Bin4(244);
inline constexpr Field AdditionalLength = Bin4(248);
inline constexpr std::uint32_t kSize0200 = 266;

inline constexpr Field JoinMember = Char(266, 1);
inline constexpr Field AccessPathMaintenance = Char(267, 1);
inline constexpr Field RecordsToForce = Bin4(284);
inline constexpr Field MaximumPercentDeleted = Bin4(288);
inline constexpr Field InitialRecords = Bin4(292);
inline constexpr Field IncrementRecords = Bin4(296);
inline constexpr Field MaximumIncrements = Bin4(300);
inline constexpr Field CurrentIncrements = Bin4(304);
inline constexpr Field AccessPathShared = Char(444, 1);
inline constexpr Field AccessPathValid = Char(445, 1);
inline constexpr Field AccessPathHeld = Char(446, 1);
inline constexpr Field Journaled = Char(477, 1);
inline constexpr std::uint32_t kSize0300 = 480;

// The additional statistics: 8-byte counters, each read as its low four bytes.
inline constexpr Field Activates = Bin8(0);
inline constexpr Field Deactivates = Bin8(8);
inline constexpr Field Inserts = Bin8(16);
inline constexpr Field Updates = Bin8(24);
inline constexpr Field Deletes = Bin8(32);
inline constexpr Field Resets = Bin8(40);
inline constexpr Field Copies = Bin8(48);
inline constexpr Field Reorganizes = Bin8(56);
inline constexpr Field Rebuilds = Bin8(64);
inline constexpr Field LogicalReads = Bin8(72);
inline constexpr Field PhysicalReads = Bin8(80);
inline constexpr Field VariableLengthSize = Bin4(120);
inline constexpr std::uint32_t kAdditionalSize = 280;
} // namespace MBRD

// The file description's header as far as the workbench reads it.
namespace FILD0100
{
inline constexpr Field BytesReturned = Bin4(0);
inline constexpr Field BytesAvailable = Bin4(4);
inline constexpr Field Attributes = Bytes(8, 1); // 0x20 logical, 0x08 source, 0x02 keyed
inline constexpr Field MaximumMembers = Bin2(41);
inline constexpr Field MemberCount = Bin2(47);
inline constexpr Field ProgramDescribed = Bytes(60, 1); // 0x01
inline constexpr Field FormatCount = Bin2(61);
inline constexpr Field LevelId = Char(69, 13);
inline constexpr Field Maintenance = Char(21, 1);    // I immediate, D delayed, R rebuild
inline constexpr Field PublicAuthority = Char(30, 10);
inline constexpr Field RecordWait = Bin2(58);        // seconds; -1 *IMMED, -2 *NOMAX
inline constexpr Field Recovery = Char(177, 1);      // A after IPL, N no, I at IPL
inline constexpr Field SortSequence = Bytes(372, 1); // 0x80 a table, 0x40 *HEX
inline constexpr Field Text = Char(84, 50);
inline constexpr Field TextCcsid = Bin2(201);
inline constexpr Field FieldCount = Bin2(206);
inline constexpr Field RecordLength = Bin2(304);
inline constexpr Field Release = Char(338, 6);
inline constexpr Field PhysicalOffset = Bin4(364);
inline constexpr Field LogicalOffset = Bin4(368);
inline constexpr std::uint32_t kHeaderSize = 400;
// The physical file section.
inline constexpr Field Allocation = Char(0, 2);
inline constexpr Field SqlTable = Bytes(23, 1); // 0x08
inline constexpr std::uint32_t kPhysicalSize = 64;
// The keyed access path and the release the file's layout first came with.
inline constexpr Field KeyFieldCount = Bin2(16);
inline constexpr Field MaximumKeyLength = Bin2(18);
inline constexpr Field FirstRelease = Bytes(65, 2);
// The logical file section: 0x08 an SQL view, 0x04 an SQL index.
inline constexpr Field LogicalKind = Bytes(30, 1);
inline constexpr Field CheckOption = Char(34, 1); // C cascaded, L local, N none
} // namespace FILD0100

// The key section of a keyed file's description, as the workbench reads it.
namespace FILD0300
{
inline constexpr Field KeyedFormats = Bin2(22); // 1 for a keyed file's one format
inline constexpr Field KeyCount = Bin2(36);
inline constexpr Field KeyOffset = Bin4(52);
inline constexpr std::uint32_t kHeaderSize = 64;
// One entry per key, in key order, from KeyOffset on.
inline constexpr Field KeyName = Char(10, 10);
inline constexpr Field KeyFlags = Bytes(28, 1);
inline constexpr unsigned char kKeyDescending = 0x80;
inline constexpr std::uint32_t kEntrySize = 64;
} // namespace FILD0300
} // namespace hostfmt
