#include "ShellListing.h"

#include "FolderDQCore.h"
#include "NumberText.h"
#include "PartitionTexts.h"
#include "Quoting.h"
#include "TextHelpers.h"

namespace ShellListing
{
namespace
{
const std::vector<CString>& RowNames()
{
    static const std::vector<CString> names = {"AUTHORITIES", "LINKS",       "OWNER",       "GROUP",
                                               "SIZE",        "CHANGEDATE1", "CHANGEDATE2", "CHANGEDATE3",
                                               "FILENAME",    "FILENAME2",   "FILENAME3",   "FILENAME4"};
    return names;
}

// The record's value and whether the line had it.
bool Field(const KeyValueRecord& record, const char* name, CString& value)
{
    const auto found = record.find(name);
    if (found == record.end())
        return false;
    value = found->second;
    return true;
}
} // namespace

CString Command(const CString& directory, int limit, bool hidden, bool console)
{
    CString command = CString("ls -ltu") + (hidden ? "a" : "") + " " + ShellWord(directory);
    if (limit > 0)
        command += " | head -" + IntToString(limit);
    if (console)
        return command + " | sed -n 's/  */,/gp' | sed 's/$/,,,,,,,,,,/'";
    CString fields;
    for (int i = 1; i <= 14; ++i)
        fields += (i > 1 ? "\",\"$" : "$") + IntToString(i);
    return command + " | awk '{print " + fields + "}'";
}

std::vector<Entry> Parse(const CString& output)
{
    std::vector<KeyValueRecord> records;
    ParseKeyValueLines(output, &records, &RowNames(), 0, ",");
    std::vector<Entry> entries;
    for (const KeyValueRecord& record : records)
    {
        if (record.size() < 9)
            continue;
        Entry entry;
        CString size;
        CString date1;
        CString date2;
        CString date3;
        CString group;
        if (!Field(record, "FILENAME", entry.name) || !Field(record, "AUTHORITIES", entry.authorities) ||
            !Field(record, "SIZE", size) || !Field(record, "CHANGEDATE1", date1) ||
            !Field(record, "CHANGEDATE2", date2) || !Field(record, "CHANGEDATE3", date3) ||
            !Field(record, "OWNER", entry.owner) || !Field(record, "GROUP", group))
            continue;
        for (const char* more : {"FILENAME2", "FILENAME3", "FILENAME4"})
            if (CString part; Field(record, more, part) && !part.IsEmpty())
                entry.name += " " + part;
        if (entry.name.IsEmpty())
            continue;
        if (const int arrow = entry.name.Find("->"); arrow >= 0)
        {
            entry.linkTarget = entry.name.Mid(arrow + 3);
            entry.name = entry.name.Left(std::max(arrow - 1, 0));
        }
        if (entry.name.Right(1) == "'")
            entry.name = entry.name.Left(entry.name.GetLength() - 1);
        if (const int slash = entry.name.ReverseFind('/'); slash >= 0)
            entry.name = entry.name.Mid(slash + 1);
        if (entry.name == "." || entry.name == "..." || entry.name.IsEmpty())
            continue;
        const QChar kind = entry.authorities.IsEmpty() ? QChar() : entry.authorities.Q().front();
        if (kind == 'd')
            entry.node = IfsListing::Node::Directory;
        else if (kind == 'l' && entry.name.Right(1) == "/")
            entry.node = IfsListing::Node::Link;
        if (const int dot = entry.name.ReverseFind('.'); dot >= 0)
            entry.objectType = entry.name.Mid(dot + 1).MakeUpper();
        else if (!entry.authorities.IsEmpty() && kind != 'd' && kind != 'l')
            entry.objectType = "File";
        entry.sizeKb = FormatDouble(TextToDouble(size) / 1024.0, 2);
        entry.modified = date1 + " " + date2 + " " + date3;
        entry.owner += " " + group;
        entries.push_back(entry);
    }
    return entries;
}

void ParseFileSystems(const CString& output, std::vector<CString>& header, std::vector<std::vector<CString>>& lines)
{
    header.clear();
    lines.clear();
    bool first = true;
    for (const QString& line : output.Q().split('\n'))
    {
        if (CString(line).Trim().IsEmpty())
            continue;
        std::vector<CString> tokens;
        CFolderDQCore::SplitText(tokens, CString(line).TrimRight(), ":", 99);
        if (first)
            header = tokens;
        else
            lines.push_back(tokens);
        first = false;
    }
}

CString MakeDirectory(const CString& path)
{
    return "mkdir -p " + ShellWord(path);
}

CString ClearDirectory(const CString& directory)
{
    return "rm " + ShellWord(directory.Right(1) == "/" ? directory : directory + "/") + "*";
}

CString RemoveTree(const CString& path)
{
    return "rm -r " + ShellWord(path);
}

CString Move(const CString& from, const CString& to)
{
    return "mv -f " + ShellWord(from) + " " + ShellWord(to);
}
} // namespace ShellListing
