#pragma once
// The entries of a save file's list (QSRLSAVF): its libraries (SAVF0100), objects
// (SAVF0200) and members (SAVF0300).
#include "HostField.h"

namespace hostfmt
{
namespace SAVF0100
{
inline constexpr Field Library = Char(0, 10);
inline constexpr Field Command = Char(10, 10);
inline constexpr Field Saved = Bytes(20, 8); // a system timestamp (*DTS)
inline constexpr Field Asp = Bin4(28);
inline constexpr Field Records = Bin4(32);
inline constexpr Field Objects = Bin4(36);
inline constexpr Field AccessPaths = Bin4(40);
inline constexpr Field SaveActive = Char(44, 10);
inline constexpr Field Release = Char(54, 6);
inline constexpr Field Compressed = Char(60, 1);
inline constexpr Field Serial = Char(61, 8);
inline constexpr Field PrivateAuthorities = Char(69, 3);
inline constexpr std::uint32_t kEntrySize = 72;
} // namespace SAVF0100

namespace SAVF0200
{
inline constexpr Field Object = Char(0, 10);
inline constexpr Field Library = Char(10, 10);
inline constexpr Field Type = Char(20, 10);
inline constexpr Field Attribute = Char(30, 10);
inline constexpr Field Size = Bin4(48);
inline constexpr Field Owner = Char(61, 10);
inline constexpr Field Text = Char(154, 50);
inline constexpr std::uint32_t kEntrySize = 204;
} // namespace SAVF0200

namespace SAVF0300
{
inline constexpr Field File = Char(0, 10);
inline constexpr Field Library = Char(10, 10);
inline constexpr Field Member = Char(20, 10);
inline constexpr Field Attribute = Char(30, 10);
inline constexpr Field Records = Bin4(48);
inline constexpr std::uint32_t kEntrySize = 52;
} // namespace SAVF0300
} // namespace hostfmt
