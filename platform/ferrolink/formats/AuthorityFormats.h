#pragma once
// Users authorized to an object (QSYLUSRA USRA0100): the header section's object, owner,
// primary group and authorization list, and one entry per user with the object authority
// and each specific authority as "Y" or blank.
#include "HostField.h"

namespace hostfmt
{
namespace USRA0100
{
inline constexpr Field HeaderObject = Char(0, 10);
inline constexpr Field HeaderLibrary = Char(10, 10);
inline constexpr Field HeaderType = Char(20, 10);
inline constexpr Field HeaderOwner = Char(30, 10);
inline constexpr Field HeaderPrimaryGroup = Char(40, 10);
inline constexpr Field HeaderAuthorizationList = Char(50, 10);
inline constexpr std::uint32_t kHeaderSize = 60;

inline constexpr Field User = Char(0, 10);
inline constexpr Field ObjectAuthority = Char(10, 10);
inline constexpr Field ListManagement = Char(20, 1);
inline constexpr Field ObjectOperational = Char(21, 1);
inline constexpr Field ObjectManagement = Char(22, 1);
inline constexpr Field ObjectExistence = Char(23, 1);
inline constexpr Field DataRead = Char(24, 1);
inline constexpr Field DataAdd = Char(25, 1);
inline constexpr Field DataUpdate = Char(26, 1);
inline constexpr Field DataDelete = Char(27, 1);
inline constexpr Field DataExecute = Char(28, 1);
inline constexpr Field ObjectAlter = Char(39, 1);
inline constexpr Field ObjectReference = Char(40, 1);
inline constexpr std::uint32_t kEntrySize = 64;
} // namespace USRA0100
} // namespace hostfmt
