// The object list (QUSLOBJ, formats OBJL0100, 0200 and 0700), from the object directory and
// what the host keeps of its ILE programs.
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostIlePrograms.h"
#include "HostObjectDirectory.h"
#include "HostProgramTable.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "ProgramCall.h"
#include "ProgramListFormats.h"

namespace
{
using namespace hostfmt;

bool IsSpecialLibrary(const std::string& library)
{
    return library == "*ALL" || library == "*LIBL" || library == "*CURLIB" || library == "*USRLIBL" ||
           library == "*ALLUSR";
}

uint32_t EntrySize(const std::string& format)
{
    if (format == "OBJL0100")
        return OBJL0100::kEntrySize;
    return format == "OBJL0200" ? OBJL0200::kEntrySize : OBJL0700::kEntrySize;
}

// The system and release an object was made on and its size: units of 4096 bytes once
// the bytes no longer fit the 4-byte count.
void PutFullAttributes(ProgramCall& call, const HostObjectInfo& object, std::string& entry)
{
    constexpr int64_t kLargestCount = 0x7fffffff;
    constexpr int64_t kLargeUnit = 4096;
    const int64_t unit = object.size > kLargestCount ? kLargeUnit : 1;
    HostBytes::Put(entry, OBJL0700::SystemName, call.Store().SystemName());
    HostBytes::Put(entry, OBJL0700::Release, call.Store().Release());
    HostBytes::Put(entry, OBJL0700::ObjectSize, (object.size + unit - 1) / unit);
    HostBytes::Put(entry, OBJL0700::SizeMultiplier, unit);
}

CommandOutcome ListObjects(ProgramCall& call)
{
    // User space, format, qualified object, type [, error code].
    if (call.Count() != 4 && call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = call.Count() == 5 ? 4 : call.Count();
    const std::string format = call.Text(1);
    if (format != "OBJL0100" && format != "OBJL0200" && format != "OBJL0700")
        return call.Error(errorCode, "CPF3C21", {format});
    const ClQualifiedName qualified = call.QualifiedName(2);
    const std::string name = qualified.name.empty() ? std::string("*ALL") : qualified.name;
    std::string library = qualified.library.empty() ? std::string("*LIBL") : qualified.library;
    const std::string type = call.Text(3).empty() ? std::string("*ALL") : call.Text(3);
    if (type != "*ALL" && !HostObjectDirectory::IsType(type))
        return call.Error(errorCode, "CPF3C31", {type});
    if (!IsSpecialLibrary(library) && library != "QSYS" && library != "QTEMP" &&
        !HostCatalog::LibraryExists(call.Job().db, library))
        return call.Error(errorCode, "CPF9810", {library});
    std::vector<HostObjectInfo> objects;
    if (library == "*LIBL" || library == "*CURLIB")
        for (const std::string& listed : call.Job().libraryList)
            for (HostObjectInfo& object : HostObjectDirectory::List(call.Job(), listed, name, type))
                objects.push_back(std::move(object));
    else
        objects = HostObjectDirectory::List(call.Job(), library == "*ALLUSR" || library == "*USRLIBL" ? "*ALL" : library,
                                            name, type);
    HostUserSpaces::ListContent list{format, "QUSLOBJ", std::string(), {}, EntrySize(format)};
    for (const HostObjectInfo& object : objects)
    {
        std::string entry(list.entrySize, '\0');
        HostBytes::Put(entry, OBJL0100::Object, object.name);
        HostBytes::Put(entry, OBJL0100::Library, object.library);
        HostBytes::Put(entry, OBJL0100::Type, object.type);
        if (format != "OBJL0100")
        {
            const auto described =
                HostIlePrograms::DescriptionOf(call.Job().db, object.library, object.name, object.type);
            HostBytes::Put(entry, OBJL0200::InformationStatus, "");
            HostBytes::Put(entry, OBJL0200::ExtendedAttribute, described ? described->attribute : object.attribute);
            HostBytes::Put(entry, OBJL0200::Text, described ? described->text : object.text);
            HostBytes::Put(entry, OBJL0200::UserAttribute, "");
        }
        if (format == "OBJL0700")
            PutFullAttributes(call, object, entry);
        list.entries.push_back(std::move(entry));
    }
    return HostUserSpaces::WriteList(call, 0, list, errorCode);
}

} // namespace

void RegisterProgramListPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QUSLOBJ", ListObjects);
}
