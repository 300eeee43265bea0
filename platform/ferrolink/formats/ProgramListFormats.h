#pragma once
// The object and ILE program lists: objects by name and type (QUSLOBJ), the modules bound
// into a program or service program (QBNLPGMI, QBNLSPGM) and the procedures of a module
// (QBNLMODI, entries of their own length).
#include "HostField.h"

namespace hostfmt
{
// QUSLOBJ.
namespace OBJL0100
{
inline constexpr Field Object = Char(0, 10);
inline constexpr Field Library = Char(10, 10);
inline constexpr Field Type = Char(20, 10);
inline constexpr std::uint32_t kEntrySize = 30;
} // namespace OBJL0100

namespace OBJL0200
{
inline constexpr Field InformationStatus = Char(30, 1);
inline constexpr Field ExtendedAttribute = Char(31, 10);
inline constexpr Field Text = Char(41, 50);
inline constexpr Field UserAttribute = Char(91, 10);
inline constexpr std::uint32_t kEntrySize = 108;
} // namespace OBJL0200

// OBJL0100's and OBJL0200's fields, then the system the object was saved or made on, its
// release ("V7R5M0") and its size as a count of units of the multiplier's bytes.
namespace OBJL0700
{
inline constexpr Field ExtendedAttribute = OBJL0200::ExtendedAttribute;
inline constexpr Field Text = OBJL0200::Text;
inline constexpr Field SystemName = Char(225, 8);
inline constexpr Field Release = Char(233, 9);
inline constexpr Field ObjectSize = Bin4(576);
inline constexpr Field SizeMultiplier = Bin4(580);
inline constexpr std::uint32_t kEntrySize = 592;
} // namespace OBJL0700

// QBNLPGMI's PGML0100 and QBNLSPGM's SPGL0100 share these fields.
namespace PGML0100
{
inline constexpr Field Program = Char(0, 10);
inline constexpr Field ProgramLibrary = Char(10, 10);
inline constexpr Field Module = Char(20, 10);
inline constexpr Field ModuleLibrary = Char(30, 10);
inline constexpr Field SourceFile = Char(40, 10);
inline constexpr Field SourceLibrary = Char(50, 10);
inline constexpr Field SourceMember = Char(60, 10);
inline constexpr Field ModuleAttribute = Char(70, 10);
inline constexpr Field Created = Char(80, 13);
inline constexpr std::uint32_t kEntrySize = 508;
} // namespace PGML0100

// QBNLMODI: each entry says its own length; the name lies where its offset from the start
// of the user space points.
namespace MODL0300
{
inline constexpr Field EntryLength = Bin4(0);
inline constexpr Field Module = Char(4, 10);
inline constexpr Field ModuleLibrary = Char(14, 10);
inline constexpr Field ProcedureType = Char(24, 1); // blank: a regular procedure
inline constexpr Field NameOffset = Bin4(28);
inline constexpr Field NameLength = Bin4(32);
inline constexpr Field ArgumentOptimization = Char(36, 10);
inline constexpr std::uint32_t kFixedSize = 48;
} // namespace MODL0300
} // namespace hostfmt
