#pragma once
// The host's integrated file system listed by SQL: the statement over the host's object
// statistics of one directory, and how its rows become the directory's entries.
#include "CString.h"

namespace IfsListing
{
// *DIR, *FLR, *LIB and *DDIR.
bool IsDirectoryType(const CString& objectType);

// The entries of the directory (one level), its own row first among them, the root's row
// left out; the condition (a WHERE term of the caller's) after the path's. typeFirst orders
// by OBJECT_TYPE before the folder's own order; an empty order adds no ORDER BY of its own.
CString Statement(const CString& directory, const CString& condition, const CString& orderBy, bool typeFirst);

// The last part of a listed path, without a final "/".
CString EntryName(const CString& path);
// The directory above a directory path: the path up to and including the "/" before its last
// character; empty for "/" and for a path without one.
CString ParentDirectory(const CString& directory);
// The row of the listed directory itself: the same path, a final "/" aside.
bool IsSameDirectory(const CString& path, const CString& directory);

// What a listed row becomes.
enum class Node
{
    Directory, // 463
    Link,      // 464, a link opened as a directory
    File       // 465
};
// A *SYMLNK is a directory link unless its target is shorter than three characters or a
// database member (ending in "MBR").
Node NodeFor(const CString& objectType, const CString& linkTarget);
} // namespace IfsListing

// Host CL commands on IFS objects: each path a CL literal, the shell's paths quoted as shell
// words inside QSH's CMD literal.
namespace IfsCommands
{
// QSH rm of the directory's entries ("dir/" then an unquoted "*").
CString ClearDirectory(const CString& directory);
CString RemoveDirectory(const CString& directory);
CString RemoveLink(const CString& path);
CString Move(const CString& from, const CString& to);
CString MakeDirectory(const CString& directory);
} // namespace IfsCommands

// The host objects behind paths of the library file system.
namespace QsysPaths
{
// "/QSYS.LIB/MYLIB.LIB/PGM1.PGM": MYLIB and PGM1; a path without ".LIB" names a program of QSYS.
// False unless both are object names.
bool ProgramOf(const CString& path, CString& library, CString& program);
// "/QSYS.LIB/MYLIB.LIB/MYFILE.FILE/MBR1.MBR": MYLIB, MYFILE and MBR1. False unless all three
// are object names.
bool MemberOf(const CString& path, CString& library, CString& file, CString& member);
// The member's alias in QTEMP, file_library_member, and the select of all of its rows over it.
CString MemberAliasStatement(const CString& library, const CString& file, const CString& member);
CString MemberSelectStatement(const CString& library, const CString& file, const CString& member);
} // namespace QsysPaths
