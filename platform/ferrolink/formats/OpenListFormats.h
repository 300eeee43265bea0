#pragma once
// The open-list APIs (jobs, threads, ASPs) and the hardware resource list: their
// selection and sort records, the list information they return and their records.
#include "HostField.h"

namespace hostfmt
{
// Returned by every open-list call.
namespace ListInformation
{
inline constexpr Field TotalRecords = Bin4(0);
inline constexpr Field RecordsReturned = Bin4(4);
inline constexpr Field RequestHandle = Bytes(8, 4);
inline constexpr Field RecordLength = Bin4(12);
inline constexpr Field InformationComplete = Char(16, 1);
inline constexpr Field Created = Char(17, 13);
inline constexpr Field ListStatus = Char(30, 1); // "2" built completely
inline constexpr Field InformationLength = Bin4(32);
inline constexpr Field FirstRecord = Bin4(36);
inline constexpr std::uint32_t kSize = 80;
} // namespace ListInformation

namespace SortInformation
{
inline constexpr Field KeyCount = Bin4(0);
inline constexpr Field KeyStart = Bin4(4); // 1-based in the record
inline constexpr Field KeyLength = Bin4(8);
inline constexpr Field KeyType = Bin2(12);  // 9 binary, 17 date-time, 5 character
inline constexpr Field Order = Char(14, 1); // "1" ascending, "2" descending
inline constexpr std::uint32_t kSize = 16;
} // namespace SortInformation

// Job identification of the thread, lock and open-file APIs.
namespace JIDF0100
{
inline constexpr Field QualifiedJob = Char(0, 26);
inline constexpr Field InternalId = Char(26, 16);
inline constexpr Field ThreadIndicator = Bin4(44);
inline constexpr Field ThreadId = Bytes(48, 8);
inline constexpr std::uint32_t kSize = 56;
} // namespace JIDF0100

// QGYOLJOB job selection, OLJS0100 and its extension OLJS0200.
namespace JobSelection
{
inline constexpr Field QualifiedJob = Char(0, 26);
inline constexpr Field JobType = Char(26, 1);
inline constexpr Field PrimaryStatusOffset = Bin4(28);
inline constexpr Field PrimaryStatusCount = Bin4(32);
inline constexpr Field ActiveStatusOffset = Bin4(36);
inline constexpr Field ActiveStatusCount = Bin4(40);
inline constexpr Field JobQueueStatusOffset = Bin4(44);
inline constexpr Field JobQueueStatusCount = Bin4(48);
inline constexpr Field JobQueueOffset = Bin4(52);
inline constexpr Field JobQueueCount = Bin4(56);
inline constexpr Field CurrentUserOffset = Bin4(60);
inline constexpr Field CurrentUserCount = Bin4(64);
inline constexpr Field SubsystemOffset = Bin4(76);
inline constexpr Field SubsystemCount = Bin4(80);
inline constexpr std::uint32_t kArraysStart = 110;
inline constexpr std::uint32_t kSize = 500;
} // namespace JobSelection

// One job of the list; OLJB0200 and OLJB0300 add the requested keyed fields.
namespace OLJB0100
{
inline constexpr Field JobName = Char(0, 10);
inline constexpr Field UserName = Char(10, 10);
inline constexpr Field JobNumber = Char(20, 6);
inline constexpr Field InternalId = Bytes(26, 16);
inline constexpr Field Status = Char(42, 10);
inline constexpr Field JobType = Char(52, 1);
inline constexpr Field JobSubtype = Char(53, 1);
inline constexpr std::uint32_t kSize = 56;
} // namespace OLJB0100

namespace OLJB0200
{
inline constexpr Field InformationStatus = Char(56, 1);
inline constexpr Field FieldCount = Bin4(60);
inline constexpr std::uint32_t kFieldsStart = 64;
} // namespace OLJB0200

// A keyed field of a job or thread record, relative to its start.
namespace KeyedField
{
inline constexpr Field InformationLength = Bin4(0);
inline constexpr Field Key = Bin4(4);
inline constexpr Field DataType = Char(8, 1); // "C" character, "B" binary
inline constexpr Field DataLength = Bin4(12);
inline constexpr std::uint32_t kDataStart = 16;
} // namespace KeyedField

// The keys of the job and thread lists that the host fills in.
namespace JobKey
{
inline constexpr std::int32_t kActiveStatus = 101; // 4 characters
inline constexpr std::int32_t kCurrentUser = 305;  // 10 characters
inline constexpr std::int32_t kEndCode = 418;      // decimal text, 2 characters
inline constexpr std::int32_t kFunctionName = 601; // 10 characters
inline constexpr std::int32_t kFunctionType = 602; // 1 character
inline constexpr std::int32_t kJobQueue = 1004;    // qualified, 20 characters
inline constexpr std::int32_t kSubsystem = 1906;   // qualified, 20 characters
inline constexpr std::int32_t kThreadCount = 2008; // binary
} // namespace JobKey

// QWCOLTHD.
namespace OLTH0100
{
inline constexpr Field ThreadId = Bytes(0, 8);
inline constexpr Field ThreadHandle = Bytes(8, 4);
inline constexpr Field Status = Char(12, 10);
inline constexpr Field FieldCount = Bin4(24);
inline constexpr std::uint32_t kFieldsStart = 28;
// The entry of a list that asked for the thread keys: each key's value at a place of its own,
// the counters 8 bytes wide (the list reads their low 4 bytes).
inline constexpr Field CurrentUser = Char(20, 12);
inline constexpr Field CpuTotal = Bin8(32);
inline constexpr Field DbCpuTotal = Bin8(40);
inline constexpr Field CpuPercent = Bin4(48);
inline constexpr Field CpuElapsed = Bin8(52);
inline constexpr Field DbCpuPercent = Bin4(60);
inline constexpr Field DbCpuElapsed = Bin8(64);
inline constexpr Field IoElapsed = Bin8(72);
inline constexpr Field IoTotal = Bin8(80);
inline constexpr Field AsyncIoElapsed = Bin8(88);
inline constexpr Field SyncIoElapsed = Bin8(96);
inline constexpr Field FaultsElapsed = Bin8(104);
inline constexpr Field RunPriority = Bin4(112);
inline constexpr Field ThreadStatus = Char(116, 4);
inline constexpr Field ThreadType = Char(120, 4);
inline constexpr std::uint32_t kKeyedSize = 124;
} // namespace OLTH0100

// QYASPOL.
namespace YASP0100
{
inline constexpr Field AspNumber = Bin4(0);
inline constexpr Field ResourceName = Char(4, 10);
inline constexpr Field DeviceDescription = Char(14, 10);
inline constexpr Field Version = Bin4(24);
inline constexpr Field Usage = Bin4(28);
inline constexpr Field Status = Bin4(32);
inline constexpr Field DatabaseName = Char(36, 18);
inline constexpr Field PrimaryAsp = Char(54, 10);
inline constexpr std::uint32_t kSize = 64;
} // namespace YASP0100

// QYASPOL's space of a pool, in megabytes, and its storage threshold percentage.
namespace YASP0200
{
inline constexpr Field AspNumber = Bin4(0);
inline constexpr Field DiskUnits = Bin4(4);
inline constexpr Field Capacity = Bin4(8);
inline constexpr Field Available = Bin4(12);
inline constexpr Field ProtectedCapacity = Bin4(16);
inline constexpr Field ProtectedAvailable = Bin4(20);
inline constexpr Field Threshold = Bin4(60);
// "00" the system pool, "10" a user pool without libraries, "11" one with them, "20" a
// primary independent pool.
inline constexpr Field AspType = Char(64, 2);
inline constexpr std::uint32_t kSize = 68;
} // namespace YASP0200

// QYASPOL's disk units of a pool, with their activity counters.
namespace YASP0300
{
inline constexpr Field AspNumber = Bin4(0);
inline constexpr Field DiskType = Char(4, 4);
inline constexpr Field DiskModel = Char(8, 4);
inline constexpr Field SerialNumber = Char(12, 10);
inline constexpr Field ResourceName = Char(22, 10);
inline constexpr Field UnitNumber = Bin4(32);
inline constexpr Field Capacity = Bin4(36);
inline constexpr Field Available = Bin4(40);
inline constexpr Field Reserved = Bin4(44);
inline constexpr Field MirroredProtected = Char(48, 1);
inline constexpr Field MirroredReported = Char(49, 1);
inline constexpr Field MirroredStatus = Char(50, 1);
inline constexpr Field RaidType = Char(51, 1);
inline constexpr Field BlocksRead = Bin4(56);
inline constexpr Field BlocksWritten = Bin4(60);
inline constexpr Field ReadRequests = Bin4(64);
inline constexpr Field WriteRequests = Bin4(68);
inline constexpr Field SampleCount = Bin4(80);
inline constexpr Field NotBusyCount = Bin4(84);
inline constexpr Field CompressionStatus = Char(88, 1);
inline constexpr Field ProtectionType = Char(89, 1);
inline constexpr std::uint32_t kSize = 96;
} // namespace YASP0300

namespace AspFilter
{
inline constexpr Field EntrySize = Bin4(0);
inline constexpr Field Key = Bin4(4); // 1: ASP number, -1 for all
inline constexpr Field DataSize = Bin4(8);
inline constexpr Field Data = Bin4(12);
inline constexpr std::uint32_t kSize = 16;
} // namespace AspFilter

// QGYRHRL: a count and entry length, then the entries.
namespace RHRL0100
{
inline constexpr Field ResourceCount = Bin4(8);
inline constexpr Field EntryLength = Bin4(12);
inline constexpr std::uint32_t kEntriesStart = 16;
inline constexpr Field Category = Bin4(0);
inline constexpr Field FamilyLevel = Bin4(4);
inline constexpr Field LineType = Bin4(8);
inline constexpr Field ResourceName = Char(12, 10);
inline constexpr Field TypeNumber = Char(22, 4);
inline constexpr Field ModelNumber = Char(26, 3);
inline constexpr Field Status = Char(29, 1);
inline constexpr Field SystemAttached = Char(30, 8);
inline constexpr Field SerialNumber = Char(38, 12);
inline constexpr Field Description = Char(50, 50);
inline constexpr Field ResourceKind = Char(100, 24);
inline constexpr std::uint32_t kEntrySize = 124;
} // namespace RHRL0100
} // namespace hostfmt
