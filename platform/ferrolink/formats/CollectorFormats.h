#pragma once
// The always-on performance collector: its attributes (SCAI1000, a directory of
// sections) and the attributes of its management collection objects (MCOA).
#include "HostField.h"

namespace hostfmt
{
namespace SCAI1000
{
inline constexpr Field SectionCount = Bin4(8);
inline constexpr std::uint32_t kDirectoryStart = 16;
// A directory entry.
inline constexpr Field SectionFormat = Char(0, 8);
inline constexpr Field SectionOffset = Bin4(8);
inline constexpr std::uint32_t kDirectoryEntrySize = 12;
} // namespace SCAI1000

// Sections; each starts with its bytes returned and available. Offsets are relative
// to the section.
namespace SCAI0010 // the running collection
{
inline constexpr Field CollectionActive = Bin4(8);
inline constexpr Field CollectionStarted = Char(12, 14); // YYYYMMDDHHMMSS
inline constexpr Field ProfileInUse = Char(26, 10);
inline constexpr Field CollectionObject = Char(36, 10);
inline constexpr Field CurrentLibrary = Char(46, 10);
inline constexpr std::uint32_t kSize = 56;
} // namespace SCAI0010

namespace SCAI0100 // the defaults of the next collection
{
inline constexpr Field DefaultInterval = Bin4(8);  // seconds; 0 for none
inline constexpr Field RetentionPeriod = Bin4(12); // hours the collection objects are kept; -1 for ever
inline constexpr Field CycleTime = Bin4(16);       // minutes after midnight; a change of -2 keeps it
inline constexpr Field CycleInterval = Bin4(20);   // hours
inline constexpr Field CreateDatabaseFiles = Bin4(24);
inline constexpr Field NextLibrary = Char(28, 10);
inline constexpr Field DefaultProfile = Char(38, 10);
inline constexpr Field CollectMoreOften = Bin4(48);
inline constexpr Field GraphHistory = Bin4(52); // a change of -2 keeps it
inline constexpr std::uint32_t kSize = 56;
inline constexpr std::uint32_t kChangeSize = 100;
} // namespace SCAI0100

namespace SCAI0200 // database files
{
inline constexpr Field FileRetention = Bin4(8); // days; -1 for ever
inline constexpr Field CreateSummary = Bin4(12);
inline constexpr Field FileInterval = Bin4(16);
inline constexpr std::uint32_t kSize = 20;
inline constexpr std::uint32_t kChangeSize = 16;
} // namespace SCAI0200

namespace SCAI0300 // collection object limits
{
inline constexpr Field Limit1 = Bin4(8);
inline constexpr Field Limit2 = Bin4(12);
inline constexpr Field Limit3 = Bin4(16);
inline constexpr Field Limit4 = Bin4(20);
inline constexpr std::uint32_t kSize = 24;
} // namespace SCAI0300

namespace SCAI0400 // the system monitor's data categories
{
inline constexpr Field Retention = Bin4(8); // days the system-monitoring files are kept; -1 for ever
inline constexpr Field CategoryOffset = Bin4(12);
inline constexpr Field CategoryCount = Bin4(16);
inline constexpr Field CategoryLength = Bin4(20);
inline constexpr std::uint32_t kCategoriesStart = 32;
inline constexpr Field CategoryName = Char(0, 10);
inline constexpr Field CategoryInterval = Bin4(10);
inline constexpr std::uint32_t kCategorySize = 14;
inline constexpr std::uint32_t kChangeSize = 200;
inline constexpr std::uint32_t kMostCategories = 10;
} // namespace SCAI0400

namespace MCOA0100
{
inline constexpr Field SizeKilobytes = Bin8(8);
inline constexpr Field RetentionHours = Bin4(16);
inline constexpr Field IntervalSeconds = Bin4(20);
inline constexpr Field RepositorySets = Bin4(24);
inline constexpr Field Started = Char(28, 14); // YYYYMMDDHHMMSS
inline constexpr Field Ended = Char(42, 14);
inline constexpr Field Collector = Char(56, 7);
inline constexpr Field Active = Bytes(66, 1); // 1 while the collector writes to it
inline constexpr std::uint32_t kSize = 100;
} // namespace MCOA0100

namespace MCOA0200
{
inline constexpr Field RepositoryCount = Bin4(72);
inline constexpr std::uint32_t kDirectoryStart = 80;
inline constexpr std::uint32_t kDirectoryEntrySize = 8;
// A repository, relative to its offset.
inline constexpr Field RepositoryName = Char(0, 10);
inline constexpr Field RepositoryCategory = Char(10, 10);
inline constexpr Field IntervalCount = Bin4(20);
inline constexpr std::uint32_t kIntervalsStart = 32;
// An interval entry, relative to its start.
inline constexpr Field IntervalEntryLength = Bin4(0);
inline constexpr Field IntervalStart = Char(4, 14);
inline constexpr Field IntervalEnd = Char(18, 14);
inline constexpr Field IntervalRecords = Bin4(32);
inline constexpr std::uint32_t kIntervalSize = 36;
inline constexpr std::uint32_t kMaximumSize = 4000;
} // namespace MCOA0200
} // namespace hostfmt
