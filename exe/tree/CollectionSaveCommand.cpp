#include "CollectionSaveCommand.h"

#include <cctype>

namespace
{
struct FilePattern
{
    const char* code;
    const char* pattern;
    const char* presence;
};
// The collector files of each component, and how the list is seen to hold them already.
const FilePattern kFilePatterns[] = {{"VK", " QAPYVK*", "QAPYVK"},
                                     {"QX", " QAPYQX*", "QAPYQX*"},
                                     {"CS", " QAPM*", "QAPM*"},
                                     {"GV", " QAYPE*", "QAYPE*"}};

const FilePattern* PatternOf(const CString& code)
{
    for (const FilePattern& pattern : kFilePatterns)
        if (code == pattern.code)
            return &pattern;
    return nullptr;
}

// The one library every collection comes from.
bool SameLibrary(CString& saved, const CString& library)
{
    if (saved.IsEmpty())
        saved = library;
    return saved == library;
}

CString Doubled(CString text)
{
    text.Replace("'", "''");
    return text;
}
} // namespace

namespace CollectionSave
{
std::vector<CString> MonitorCollections(const CString& monitor, const std::vector<CString>& members)
{
    std::vector<CString> found;
    for (CString member : members)
    {
        member.Trim();
        if (member.GetLength() != monitor.GetLength() + 3 || member.Left(monitor.GetLength()) != monitor)
            continue;
        const std::string digits = member.Right(3).ToStdString();
        bool number = true;
        for (const char c : digits)
            number = number && std::isdigit(static_cast<unsigned char>(c));
        if (number && std::atoi(digits.c_str()) >= 1)
            found.push_back(member);
    }
    return found;
}

CString MonitorRunFile(const CString& code)
{
    if (code == "VK")
        return "QAPYVKRUNI";
    if (code == "QX")
        return "QAPYQXRUNI";
    return "QAYPERUNI";
}

CString RecordText(const CString& command)
{
    CString text = Doubled(command);
    if (text.GetLength() > kRecordCommandLength)
        text = text.Left(kRecordCommandLength - 3) + "...";
    return text;
}

BOOL Build(const std::vector<CollectionSaveItem>& items, BOOL includeAll, BOOL files, const CString& saveLibrary,
           const CString& saveFile, const CString& release, const CString& compression, CollectionSaveCommand& out,
           CString& error)
{
    out = CollectionSaveCommand();
    if (items.empty())
        return FALSE;
    CString verb = "SAVOBJ";
    CString objects;
    CString managementCollections;
    CString members;
    const auto addPattern = [&objects](const FilePattern& pattern)
    {
        if (objects.Find(pattern.presence) < 0)
            objects += pattern.pattern;
    };
    for (const CollectionSaveItem& item : items)
    {
        if (item.kind == CollectionSaveItem::Kind::SaveFile)
        {
            out.nothingToPack = true;
            return TRUE;
        }
        if (item.kind == CollectionSaveItem::Kind::PartitionPath && files)
        {
            verb = "SAV";
            objects += "'" + Doubled(item.path) + "' ";
            continue;
        }
        if (item.kind == CollectionSaveItem::Kind::Collection)
        {
            if (!SameLibrary(out.savedLibrary, item.library))
            {
                error = kMultipleLibraries;
                return FALSE;
            }
            if (item.managementCollection)
                managementCollections += " " + item.name;
            else
            {
                members += " " + item.name;
                if (const FilePattern* pattern = PatternOf(item.code))
                    addPattern(*pattern);
                else if (item.code == "ZR")
                {
                    // Partition data lives in tables of its own, saved whole.
                    objects += " " + item.saveObjectList;
                    members.Empty();
                }
                else
                    objects += " " + item.name;
            }
            if (includeAll)
            {
                members.Empty();
                break;
            }
            continue;
        }
        if (item.kind == CollectionSaveItem::Kind::Monitor)
        {
            if (!SameLibrary(out.savedLibrary, item.library))
            {
                error = kMultipleLibraries;
                return FALSE;
            }
            for (const CString& member : MonitorCollections(item.name, item.runMembers))
            {
                if (const FilePattern* pattern = PatternOf(item.code))
                {
                    members += " " + member;
                    addPattern(*pattern);
                }
                else
                    objects += " " + member;
            }
        }
    }
    const CString target = saveLibrary + "/" + saveFile;
    if (verb == "SAV")
    {
        out.command = "QSYS/SAV DEV('/QSYS.LIB/" + saveLibrary + ".LIB/" + saveFile + ".FILE') OBJ(" + objects +
                      (objects.IsEmpty() ? "" : " ") + ")";
        return TRUE;
    }
    if (out.savedLibrary.IsEmpty() || (objects.IsEmpty() && managementCollections.IsEmpty()))
    {
        error = "Nothing selected can be saved to a save file.";
        return FALSE;
    }
    CString command = "QSYS/SAVOBJ LIB(" + out.savedLibrary + ") DEV(*SAVF) OBJ(" + objects;
    if (!objects.IsEmpty())
        command += " ";
    command += managementCollections + ") OBJTYPE(" + (managementCollections.IsEmpty() ? "*FILE" : "*MGTCOL ") + ") ";
    if (!members.IsEmpty())
        command += "FILEMBR((*ALL (" + members + "))) ";
    command += "SAVF(" + target + ") TGTRLS(" + release + ") DTACPR(" + compression + ") ";
    out.command = command;
    return TRUE;
}
} // namespace CollectionSave
