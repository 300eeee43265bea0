#pragma once
// Records of the host's retrieve APIs: the error-code parameter, message descriptions,
// object descriptions, job information, system values, data areas and user-space
// attributes.
#include "HostField.h"

namespace hostfmt
{
// The error-code parameter every API takes.
namespace ErrorCode
{
inline constexpr Field BytesProvided = Bin4(0);
inline constexpr Field BytesAvailable = Bin4(4);
inline constexpr Field ExceptionId = Char(8, 7);
inline constexpr Field ExceptionData = Bytes(16, 234);
inline constexpr std::uint32_t kSize = 250;
} // namespace ErrorCode

// Every receiver starts with these two.
namespace Receiver
{
inline constexpr Field BytesReturned = Bin4(0);
inline constexpr Field BytesAvailable = Bin4(4);
} // namespace Receiver

// QMHRTVM, message description with the formats of its substitution variables.
namespace RTVM0100
{
inline constexpr Field TextReturned = Bin4(8);
inline constexpr Field TextAvailable = Bin4(12);
inline constexpr Field HelpReturned = Bin4(16);
inline constexpr Field HelpAvailable = Bin4(20);
inline constexpr std::uint32_t kTextStart = 24;
} // namespace RTVM0100

namespace RTVM0300
{
inline constexpr Field Severity = Bin4(8);
inline constexpr Field AlertOption = Char(16, 9);
inline constexpr Field LogIndicator = Char(25, 1);
inline constexpr Field MessageId = Char(26, 7);
inline constexpr Field VariableCount = Bin4(36);
inline constexpr Field TextOffset = Bin4(64);
inline constexpr Field TextReturned = Bin4(68);
inline constexpr Field TextAvailable = Bin4(72);
inline constexpr Field HelpOffset = Bin4(76);
inline constexpr Field HelpReturned = Bin4(80);
inline constexpr Field HelpAvailable = Bin4(84);
inline constexpr Field FormatsOffset = Bin4(88);
inline constexpr Field FormatsReturned = Bin4(92);
inline constexpr Field FormatsAvailable = Bin4(96);
inline constexpr Field FormatLength = Bin4(100);
inline constexpr std::uint32_t kHeaderSize = 104;
// One substitution variable, relative to its element.
inline constexpr Field VariableLength = Bin4(0);
inline constexpr Field VariableDecimals = Bin4(4);
inline constexpr Field VariableType = Char(8, 10);
inline constexpr std::uint32_t kFormatSize = 20;
} // namespace RTVM0300

// QUSROBJD; each format extends the one before.
namespace OBJD0100
{
inline constexpr Field Name = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field Type = Char(28, 10);
inline constexpr Field ReturnLibrary = Char(38, 10);
inline constexpr Field AuxiliaryPool = Bin4(48);
inline constexpr Field Owner = Char(52, 10);
inline constexpr Field Domain = Char(62, 2);
inline constexpr Field Created = Char(64, 13);
inline constexpr Field Changed = Char(77, 13);
inline constexpr std::uint32_t kSize = 90;
} // namespace OBJD0100

namespace OBJD0200
{
inline constexpr Field ExtendedAttribute = Char(90, 10);
inline constexpr Field Text = Char(100, 50);
inline constexpr Field SourceFile = Char(150, 10);
inline constexpr Field SourceLibrary = Char(160, 10);
inline constexpr Field SourceMember = Char(170, 10);
inline constexpr std::uint32_t kSize = 180;
} // namespace OBJD0200

namespace OBJD0300
{
inline constexpr Field SavedAt = Char(193, 13);
inline constexpr Field RestoredAt = Char(206, 13);
inline constexpr Field Creator = Char(219, 10);
inline constexpr Field SystemCreated = Char(229, 8);
inline constexpr Field SaveSize = Bin4(244);
inline constexpr Field SaveSequence = Bin4(248);
inline constexpr Field Storage = Char(252, 10);
inline constexpr Field SaveCommand = Char(262, 10);
inline constexpr Field SaveVolume = Char(272, 71);
inline constexpr Field SaveDevice = Char(343, 10);
inline constexpr Field SaveFile = Char(353, 10);
inline constexpr Field SaveFileLibrary = Char(363, 10);
inline constexpr Field SaveLabel = Char(373, 17);
// The release the object was made on: "V07R05M00".
inline constexpr Field SystemLevel = Char(390, 9);
inline constexpr Field Compiler = Char(399, 16);
inline constexpr Field ObjectLevel = Char(415, 8);
inline constexpr Field UserChanged = Char(423, 1);
inline constexpr Field LicensedProgram = Char(424, 16);
// The last fix applied to the object and the problem report it answers.
inline constexpr Field Ptf = Char(440, 10);
inline constexpr Field Apar = Char(450, 10);
inline constexpr std::uint32_t kSize = 460;
} // namespace OBJD0300

namespace OBJD0400
{
// "1" while the object has storage in the system pool although its library is in another.
inline constexpr Field Overflowed = Char(493, 1);
inline constexpr std::uint32_t kSize = 572;
} // namespace OBJD0400

// QUSRJOBI.
namespace JOBI0100
{
inline constexpr Field JobName = Char(8, 10);
inline constexpr Field UserName = Char(18, 10);
inline constexpr Field JobNumber = Char(28, 6);
inline constexpr Field InternalId = Bytes(34, 16);
inline constexpr Field Status = Char(50, 10);
inline constexpr Field JobType = Char(60, 1);
inline constexpr Field JobSubtype = Char(61, 1);
inline constexpr Field RunPriority = Bin4(64);
inline constexpr Field TimeSlice = Bin4(68);
inline constexpr Field DefaultWait = Bin4(72);
inline constexpr Field Purge = Char(76, 10);
inline constexpr std::uint32_t kSize = 86;
} // namespace JOBI0100

namespace JOBI0200
{
inline constexpr Field Subsystem = Char(62, 10);
inline constexpr Field RunPriority = Bin4(72);
inline constexpr Field SystemPool = Bin4(76);
inline constexpr Field ProcessingTime = Bin4(80);
inline constexpr Field FunctionType = Char(96, 1);
inline constexpr Field FunctionName = Char(97, 10);
inline constexpr Field ActiveStatus = Char(107, 4);
// The job's totals, 8 bytes each.
inline constexpr Field TotalCpuTime = Bin8(144);
inline constexpr Field TotalDiskIo = Bin8(152);
inline constexpr Field DatabaseCpuTime = Bin8(160);
inline constexpr Field PageFaults = Bin8(168);
inline constexpr std::uint32_t kSize = 200;
} // namespace JOBI0200

namespace JOBI0300
{
inline constexpr Field JobQueue = Char(62, 10);
inline constexpr Field JobQueueLibrary = Char(72, 10);
inline constexpr Field JobQueuePriority = Char(82, 2);
inline constexpr Field OutputQueue = Char(84, 10);
inline constexpr Field OutputQueueLibrary = Char(94, 10);
inline constexpr Field OutputQueuePriority = Char(104, 2);
inline constexpr Field PrinterDevice = Char(106, 10);
inline constexpr Field SubmitterJob = Char(116, 10);
inline constexpr Field SubmitterUser = Char(126, 10);
inline constexpr Field SubmitterNumber = Char(136, 6);
inline constexpr std::uint32_t kSize = 187;
} // namespace JOBI0300

namespace JOBI0500
{
inline constexpr Field EndSeverity = Bin4(64);
inline constexpr Field LogSeverity = Bin4(68);
inline constexpr Field LogLevel = Char(72, 1);
inline constexpr Field LogText = Char(73, 10);
inline constexpr std::uint32_t kSize = 83;
} // namespace JOBI0500

namespace JOBI0400
{
inline constexpr Field InquiryReply = Char(155, 10);
inline constexpr Field LogClPrograms = Char(165, 10);
inline constexpr Field Entered = Char(62, 13);
inline constexpr Field Started = Char(75, 13);
inline constexpr Field Ccsid = Bin4(300);
inline constexpr Field DefaultCcsid = Bin4(372);
inline constexpr std::uint32_t kSize = 564;
} // namespace JOBI0400

namespace JOBI0150
{
inline constexpr Field CpuUsed = Bin4(96);
inline constexpr Field MaximumCpu = Bin4(104);
inline constexpr Field TempStorageUsed = Bin4(108);
inline constexpr Field MaximumTempStorage = Bin4(112);
inline constexpr Field ThreadCount = Bin4(116);
inline constexpr Field MaximumThreads = Bin4(120);
inline constexpr Field TempStorageMb = Bin4(124);
inline constexpr Field PeakTempStorage = Bin4(132);
inline constexpr Field CpuUsedMs = Bin4(136);
inline constexpr std::uint32_t kSize = 144;
} // namespace JOBI0150

namespace JOBI0600
{
inline constexpr Field SubsystemDescription = Char(71, 10);
inline constexpr Field SubsystemDescriptionLibrary = Char(81, 10);
inline constexpr Field CurrentUser = Char(91, 10);
inline constexpr Field DbcsCapable = Char(101, 1);
inline constexpr Field ReturnCode = Bin4(112);
inline constexpr Field SpecialEnvironment = Char(116, 10);
inline constexpr Field Device = Char(126, 10);
inline constexpr Field GroupProfile = Char(136, 10);
inline constexpr Field JobUserIdentity = Char(296, 10);
inline constexpr std::uint32_t kSize = 306;
} // namespace JOBI0600

// QWCRSVAL: a count, an offset per value, then the values.
namespace SystemValues
{
inline constexpr Field Count = Bin4(0);
inline constexpr std::uint32_t kOffsetsStart = 4;
// One value, relative to its offset.
inline constexpr Field Name = Char(0, 10);
inline constexpr Field Type = Char(10, 1); // "C" character, "B" binary
inline constexpr Field Status = Char(11, 1);
inline constexpr Field Length = Bin4(12);
inline constexpr std::uint32_t kDataStart = 16;
} // namespace SystemValues

// QWCRDTAA.
namespace DataArea
{
inline constexpr Field BytesAvailable = Bin4(0);
inline constexpr Field BytesReturned = Bin4(4);
inline constexpr Field Type = Char(8, 10); // "*CHAR", "*DEC", "*LGL"
inline constexpr Field Library = Char(18, 10);
inline constexpr Field ValueLength = Bin4(28);
inline constexpr Field DecimalPositions = Bin4(32);
inline constexpr std::uint32_t kValueStart = 36;
} // namespace DataArea

// QUSRUSAT.
namespace SPCA0100
{
inline constexpr Field SpaceSize = Bin4(8);
inline constexpr Field Extendible = Char(12, 1);
inline constexpr Field InitialValue = Bytes(13, 1);
inline constexpr Field Library = Char(14, 10);
inline constexpr std::uint32_t kSize = 24;
} // namespace SPCA0100

// QLIRLIBD: a count of records, then per record its length, key, data size and data.
namespace LibraryKeyRecords
{
inline constexpr Field RecordsReturned = Bin4(8);
inline constexpr Field RecordsNotReturned = Bin4(12);
inline constexpr std::uint32_t kRecordsStart = 16;
// Relative to its record.
inline constexpr Field RecordLength = Bin4(0);
inline constexpr Field Key = Bin4(4);
inline constexpr Field DataSize = Bin4(8);
inline constexpr std::uint32_t kDataStart = 12;
inline constexpr std::int32_t kKeyType = 1;        // *PROD or *TEST, 10 characters
inline constexpr std::int32_t kKeyText = 6;        // the text description, 50 characters
} // namespace LibraryKeyRecords

// The attribute record of QUSCUSAT: a count, then key, length and data.
namespace UserSpaceChange
{
inline constexpr Field RecordCount = Bin4(0);
inline constexpr Field Key = Bin4(4);
inline constexpr Field DataLength = Bin4(8);
inline constexpr Field Data = Char(12, 1);
inline constexpr std::int32_t kKeyAutoExtend = 3;
inline constexpr std::uint32_t kSize = 50;
} // namespace UserSpaceChange

// QSQCHKS, the syntax check of SQL statements: the options record (a count of entries,
// then per entry a key, its data length and the data) and the statement information.
namespace SQLCheck
{
inline constexpr Field OptionCount = Bin4(0);
inline constexpr std::uint32_t kOptionsSize = 256;
inline constexpr int kKeyNaming = 1;   // "*SYS" or "*SQL", 10 characters
inline constexpr int kKeyDecimal = 2;  // the decimal point, 1 character
inline constexpr int kKeyCcsid = 8;    // the statement's CCSID, a 4-byte integer
inline constexpr Field RecordsProcessed = Bin4(0);
// 1-based character position of the first error; 0 when the statement is sound.
inline constexpr Field ErrorPosition = Bin4(48);
inline constexpr Field MessageId = Char(16, 7);
inline constexpr std::uint32_t kInformationSize = 512;
} // namespace SQLCheck
} // namespace hostfmt
