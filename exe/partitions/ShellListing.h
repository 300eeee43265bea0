#pragma once
// A partition's directory listed by one shell command over SSH: the command, whose output
// format the parser relies on, the parse of its lines into entries, and the shell commands
// that change an entry. Every path is one quoted shell word.
#include "CString.h"
#include "IfsListing.h"

#include <vector>

namespace ShellListing
{
// ls -ltu[a] of the directory, at most limit lines (none above 0: all), each line's fields
// joined by commas: by awk, or on a management console by sed (blank runs to commas, ten
// commas appended).
CString Command(const CString& directory, int limit, bool hidden, bool console);

struct Entry
{
    CString name;
    CString linkTarget;
    IfsListing::Node node = IfsListing::Node::File;
    CString authorities;
    CString owner;      // owner and group
    CString sizeKb;     // the size in kilobytes, two decimals
    CString modified;   // the three date fields
    CString objectType; // the name's extension upper-cased, "File" for a file without one
};
// The entries of the listing's lines, in order: lines with fewer than nine fields or without
// the name, owner, group, size or date fields are skipped, as are "." and "...". A name keeps
// up to three blanks; "name -> target" is a link.
std::vector<Entry> Parse(const CString& output);

// The file systems' listing (lsfs -c): the header's captions, then each line's fields, split
// at ":" and trimmed.
void ParseFileSystems(const CString& output, std::vector<CString>& header, std::vector<std::vector<CString>>& lines);

CString MakeDirectory(const CString& path);
CString ClearDirectory(const CString& directory);
CString RemoveTree(const CString& path);
CString Move(const CString& from, const CString& to);
} // namespace ShellListing
