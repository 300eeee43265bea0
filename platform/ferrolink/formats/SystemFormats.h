#pragma once
// Records of the host's spooled-file, printer-file, lock, product and licence APIs and
// the header section of the server library's PTF group space.
#include "HostField.h"

namespace hostfmt
{
constexpr Field Packed(std::uint32_t offset, std::uint32_t length)
{
    return {offset, length, Kind::Packed};
}

// QUSRSPLA, spooled file attributes.
namespace SPLA0200
{
inline constexpr Field JobName = Char(40, 10);
inline constexpr Field UserName = Char(50, 10);
inline constexpr Field JobNumber = Char(60, 6);
inline constexpr Field FileName = Char(66, 10);
inline constexpr Field FileNumber = Bin4(76);
inline constexpr Field FormType = Char(88, 10);
inline constexpr Field UserData = Char(98, 10);
inline constexpr Field Status = Char(108, 10);
inline constexpr Field TotalPages = Bin4(148);
inline constexpr Field OutputQueue = Char(190, 10);
inline constexpr Field OutputQueueLibrary = Char(200, 10);
inline constexpr Field DateOpened = Char(210, 7);
inline constexpr Field TimeOpened = Char(217, 6);
inline constexpr Field PrinterFile = Char(223, 10);
inline constexpr Field PrinterFileLibrary = Char(233, 10);
// -1 when the file has no fixed record length (*SCS data).
inline constexpr Field RecordLength = Bin4(308);
inline constexpr Field PrinterDeviceType = Char(326, 10);
// The buffers of the print data (QSPGETSP reads them); a page is one buffer.
inline constexpr Field BufferCount = Bin4(996);
inline constexpr Field FileAvailable = Char(118, 10);
inline constexpr Field HoldBeforeWritten = Char(128, 10);
inline constexpr Field SaveAfterWritten = Char(138, 10);
inline constexpr Field CurrentPage = Bin4(152);
inline constexpr Field StartingPage = Bin4(156);
inline constexpr Field EndingPage = Bin4(160);
inline constexpr Field LastPagePrinted = Bin4(164);
inline constexpr Field RestartPrinting = Bin4(168);
inline constexpr Field TotalCopies = Bin4(172);
inline constexpr Field CopiesLeft = Bin4(176);
inline constexpr Field LinesPerInch = Bin4(180);
inline constexpr Field CharactersPerInch = Bin4(184);
inline constexpr Field OutputPriority = Char(188, 2);
inline constexpr Field OpeningProgram = Char(243, 10);
inline constexpr Field OpeningProgramLibrary = Char(253, 10);
inline constexpr Field MaximumRecords = Bin4(312);
inline constexpr Field DeviceType = Char(316, 10);
inline constexpr Field PrintFidelity = Char(420, 10);
inline constexpr Field ReplaceUnprintable = Char(430, 1);
inline constexpr Field ReplacementCharacter = Char(431, 1);
inline constexpr Field PageLength = Bin4(432);
inline constexpr Field PageWidth = Bin4(436);
inline constexpr Field Separators = Bin4(440);
inline constexpr Field OverflowLine = Bin4(444);
inline constexpr Field DbcsData = Char(448, 10);
inline constexpr Field DbcsExtension = Char(458, 10);
inline constexpr Field DbcsSpacing = Char(468, 10);
inline constexpr Field DbcsRotation = Char(478, 10);
inline constexpr Field CharacterSet = Char(492, 10);
inline constexpr Field CodePage = Char(502, 10);
inline constexpr Field FormDefinition = Char(512, 10);
inline constexpr Field SourceDrawer = Bin4(532);
inline constexpr Field PrinterFont = Char(536, 10);
inline constexpr Field PageRotation = Bin4(552);
inline constexpr Field Justification = Bin4(556);
inline constexpr Field Duplex = Char(560, 10);
inline constexpr Field FoldRecords = Char(570, 10);
inline constexpr Field ControlCharacter = Char(580, 10);
inline constexpr Field AlignForms = Char(590, 10);
inline constexpr Field PrintQuality = Char(600, 10);
inline constexpr Field FormFeed = Char(610, 10);
inline constexpr Field TotalRecords = Bin4(728);
inline constexpr Field MultipleUp = Bin4(732);
inline constexpr Field FrontOverlay = Char(736, 10);
inline constexpr Field FrontOverlayDown = Packed(756, 8);
inline constexpr Field FrontOverlayAcross = Packed(764, 8);
inline constexpr Field BackOverlay = Char(772, 10);
inline constexpr Field BackOverlayDown = Packed(792, 8);
inline constexpr Field BackOverlayAcross = Packed(800, 8);
inline constexpr Field UnitOfMeasure = Char(808, 10);
inline constexpr Field PageDefinition = Char(818, 10);
inline constexpr Field LineSpacing = Char(838, 10);
inline constexpr Field PointSize = Packed(848, 8);
// One "0" or "1" a device requirement, from the first to the last.
inline constexpr std::uint32_t kFirstRequirement = 1023;
inline constexpr std::uint32_t kLastRequirement = 1061;
inline constexpr std::uint32_t kScsDataRequirement = 1048;
inline constexpr Field DateLastUsed = Char(2869, 7);
inline constexpr Field UserDefinedFile = Char(3291, 10);
inline constexpr Field CreatingSystem = Char(3420, 8);
inline constexpr Field CreatingNetwork = Char(3428, 8);
inline constexpr Field CreatingUser = Char(3436, 10);
inline constexpr Field Asp = Bin4(3772);
inline constexpr std::uint32_t kSize = 3776;
} // namespace SPLA0200

// QSPGETSP: the space's header, then the print data of the buffers read.
namespace SPFR0300
{
inline constexpr Field PrintDataOffset = Bin4(92);
inline constexpr Field PrintDataSize = Bin4(96);
inline constexpr Field BuffersReturned = Bin4(100);
inline constexpr std::uint32_t kHeaderSize = 132;
} // namespace SPFR0300

// QDFRPRTA, printer file attributes.
namespace PRTF0100
{
inline constexpr Field FileName = Char(8, 10);
inline constexpr Field Library = Char(18, 10);
inline constexpr Field DeviceType = Char(28, 10);
inline constexpr Field PageLength = Packed(48, 8); // 15 digits, 5 decimals
inline constexpr Field PageWidth = Packed(56, 8);
inline constexpr std::uint32_t kDecimals = 5;
inline constexpr std::uint32_t kSize = 64;
} // namespace PRTF0100

// QWCRLCKI: the object identification, the lock filter and the answer.
namespace LOBJ0100
{
inline constexpr Field Length = Bin4(0); // of the block: 64
inline constexpr Field ObjectName = Char(4, 10);
inline constexpr Field Library = Char(14, 10);
inline constexpr Field ObjectType = Char(24, 10);
inline constexpr Field Member = Char(34, 10);
inline constexpr Field AspDevice = Char(44, 10);
inline constexpr std::uint32_t kTextStart = 4;
inline constexpr std::uint32_t kTextLength = 52;
inline constexpr std::uint32_t kSize = 64;
} // namespace LOBJ0100

// LOBJ0100's fields and the ASP group; all text after the length.
namespace LOBJ0200
{
inline constexpr Field AspGroup = Char(54, 10);
inline constexpr std::uint32_t kTextLength = 64;
inline constexpr std::uint32_t kSize = 68;
} // namespace LOBJ0200

namespace LKFL0100
{
// 1 held, 2 waited for, 3 requested, 4 every lock.
inline constexpr Field Selection = Bin4(0);
inline constexpr std::int32_t kEveryLock = 4;
inline constexpr std::uint32_t kSize = 18;
} // namespace LKFL0100

namespace LCKI0100
{
// The header as the host publishes it: the lock holders' entries are found at 104.
inline constexpr Field EntriesOffset = Bin4(104);
inline constexpr Field EntriesReturned = Bin4(108);
inline constexpr Field EntryLength = Bin4(112);
inline constexpr Field EntriesAvailable = Bin4(116);
inline constexpr std::uint32_t kHeaderSize = 120;
// One lock, relative to its entry.
inline constexpr Field LockState = Char(0, 10);
inline constexpr Field LockStatus = Bin4(12); // as the filter's selection
inline constexpr Field LockType = Bin4(16);   // 1 object, 2 member
inline constexpr Field Member = Char(20, 10);
inline constexpr Field LockScope = Char(30, 1); // "0" job, "1" thread, "2" lock space
// 0: a job holds the lock, named at 144 by its 26 characters; else the 20-character holder.
inline constexpr Field HolderType = Bin4(136);
inline constexpr Field JobName = Char(144, 10);
inline constexpr Field JobUser = Char(154, 10);
inline constexpr Field JobNumber = Char(164, 6);
inline constexpr Field HolderName = Char(144, 20);
inline constexpr std::uint32_t kEntrySize = 172;
} // namespace LCKI0100

// QSZRTVPR: the 27 characters that name a product load, and the answer.
namespace ProductLoad
{
inline constexpr Field ProductId = Char(0, 7);
inline constexpr Field Release = Char(7, 6); // "*ONLY", "*CUR" or VxRyMz
inline constexpr Field Option = Char(13, 4);
inline constexpr Field Load = Char(17, 10); // "*CODE" or a language
inline constexpr std::uint32_t kSize = 27;
} // namespace ProductLoad

namespace PRDR0100
{
inline constexpr Field ProductId = Char(12, 7);
inline constexpr Field Release = Char(19, 6);
inline constexpr Field Option = Char(25, 4);
inline constexpr Field LoadId = Char(29, 4);
inline constexpr Field LoadType = Char(33, 10);
inline constexpr Field SymbolicLoadState = Char(43, 10);
inline constexpr Field LoadErrorIndicator = Char(53, 10);
inline constexpr Field LoadState = Char(63, 2);
inline constexpr Field Supported = Char(65, 1);
inline constexpr Field MinimumTargetRelease = Char(92, 6);
inline constexpr Field Level = Char(105, 3);
inline constexpr std::uint32_t kSize = 108;
} // namespace PRDR0100

// QLZARTV: product, licence term and feature in, the usage and processor group out.
namespace LicenseProduct
{
inline constexpr Field ProductId = Char(0, 7);
inline constexpr Field Term = Char(7, 6); // "*ONLY" or a term such as V7
inline constexpr Field Feature = Char(13, 4);
inline constexpr std::uint32_t kSize = 17;
} // namespace LicenseProduct

namespace LICR0100
{
inline constexpr Field ProductId = Char(8, 7);
inline constexpr Field Term = Char(15, 6);
inline constexpr Field Feature = Char(21, 4);
inline constexpr Field UsageLimit = Bin4(25);
inline constexpr Field UsageCount = Bin4(29);
inline constexpr Field PeakUsage = Bin4(33);
inline constexpr Field ComplianceType = Char(37, 10);
inline constexpr std::uint32_t kSize = 47;
} // namespace LICR0100

namespace LICR0200
{
inline constexpr Field ProcessorGroup = Char(47, 3);
inline constexpr std::uint32_t kSize = 50;
} // namespace LICR0200
} // namespace hostfmt
