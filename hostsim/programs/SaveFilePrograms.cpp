// QSRLSAVF: what a save file holds, as the libraries, objects or members it saved.
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostObjectDirectory.h"
#include "HostProgramTable.h"
#include "HostSaveFiles.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "ProgramCall.h"
#include "SaveFileFormats.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QTimeZone>

namespace
{
using namespace hostfmt;

// Seconds since 1970 as a system timestamp (*DTS): microseconds since its epoch in the
// upper 52 bits.
std::string SystemTimestamp(qint64 seconds)
{
    const QDateTime epoch(QDate(1928, 8, 23), QTime(12, 3, 6, 314), QTimeZone::utc());
    const qint64 microseconds = epoch.msecsTo(QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())) * 1000 - 752;
    const auto value = static_cast<quint64>(microseconds) << 12;
    std::string bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(value >> (56 - 8 * i) & 0xFF);
    return bytes;
}

void PutBytes(std::string& entry, const Field& field, const std::string& bytes)
{
    entry.replace(field.offset, std::min<size_t>(field.length, bytes.size()), bytes.substr(0, field.length));
}

CommandOutcome ListSaveFile(ProgramCall& call)
{
    // User space, format, qualified save file, object filter, type filter, continuation, error code.
    if (call.Count() != 7)
        return call.WrongCount();
    const size_t errorCode = 6;
    const std::string format = call.Text(1);
    if (format != "SAVF0100" && format != "SAVF0200" && format != "SAVF0300")
        return call.Error(errorCode, "CPF3C21", {format});
    const ClQualifiedName name = call.QualifiedName(2);
    std::string objectFilter = call.Text(3);
    std::string typeFilter = call.Text(4);
    if (objectFilter.empty())
        objectFilter = "*ALL";
    if (typeFilter.empty())
        typeFilter = "*ALL";
    HostStore& store = call.Store();
    std::string library = name.library;
    if (library == "*LIBL" || library == "*CURLIB")
        for (const std::string& candidate : call.Job().libraryList)
            if (HostSaveFiles::Exists(store, candidate, name.name))
            {
                library = candidate;
                break;
            }
    if (!HostSaveFiles::Exists(store, library, name.name))
        return call.Error(errorCode, HostCatalog::FindFile(call.Job().db, library, name.name) ? "CPF3793" : "CPF9812",
                          {name.name, library});
    HostUserSpaces::ListContent list{format,
                                     "QSRLSAVF",
                                     std::string(),
                                     {},
                                     format == "SAVF0100"   ? SAVF0100::kEntrySize
                                     : format == "SAVF0200" ? SAVF0200::kEntrySize
                                                            : SAVF0300::kEntrySize};
    // A cleared save file holds nothing to list.
    if (!HostSaveFiles::IsEmpty(store, library, name.name))
    {
        const auto content = HostSaveFiles::Read(store, library, name.name);
        if (!content)
            return call.Error(errorCode, "CPF3743", {name.name, library});
        const std::string saved = content->value("library").toString().toStdString();
        const std::string timestamp = SystemTimestamp(content->value("saved").toInteger());
        const QJsonArray objects = content->value("objects").toArray();
        if (format == "SAVF0100")
        {
            int64_t records = 0;
            bool authorities = false;
            for (const QJsonValue& object : objects)
            {
                for (const QJsonValue& member : object["file"].toObject()["members"].toArray())
                    records += member.toObject()["rows"].toArray().size();
                authorities = authorities || !object["authorities"].toArray().isEmpty();
            }
            std::string entry(list.entrySize, '\0');
            HostBytes::Put(entry, SAVF0100::Library, saved);
            HostBytes::Put(entry, SAVF0100::Command, content->value("command").toString().toStdString());
            PutBytes(entry, SAVF0100::Saved, timestamp);
            HostBytes::Put(entry, SAVF0100::Asp, 1);
            HostBytes::Put(entry, SAVF0100::Records, records);
            HostBytes::Put(entry, SAVF0100::Objects, static_cast<int64_t>(objects.size()));
            HostBytes::Put(entry, SAVF0100::AccessPaths, 0);
            HostBytes::Put(entry, SAVF0100::SaveActive, "*NO");
            HostBytes::Put(entry, SAVF0100::Release, content->value("release").toString().toStdString());
            HostBytes::Put(entry, SAVF0100::Compressed, "0");
            HostBytes::Put(entry, SAVF0100::Serial, store.SystemValue("QSRLNBR"));
            HostBytes::Put(entry, SAVF0100::PrivateAuthorities, authorities ? "YES" : "NO");
            list.entries.push_back(std::move(entry));
        }
        for (const QJsonValue& value : objects)
        {
            if (format == "SAVF0100")
                break;
            const QJsonObject object = value.toObject();
            // A file with a long SQL name is listed by its system name, as the catalogue names it.
            std::string objectName = object["name"].toString().toStdString();
            if (objectName.size() > 10)
                objectName = HostCatalog::SystemNameOf(call.Job().db, saved, objectName);
            const std::string type = object["type"].toString().toStdString();
            if (!HostObjectDirectory::MatchesName(objectFilter, objectName) ||
                (typeFilter != "*ALL" && typeFilter != type))
                continue;
            if (format == "SAVF0200")
            {
                std::string entry(list.entrySize, '\0');
                HostBytes::Put(entry, SAVF0200::Object, objectName);
                HostBytes::Put(entry, SAVF0200::Library, saved);
                HostBytes::Put(entry, SAVF0200::Type, type);
                HostBytes::Put(entry, SAVF0200::Attribute, object["attribute"].toString().toStdString());
                // The size in units of its multiplier: a size past 4 bytes counts in larger units.
                int64_t size = static_cast<int64_t>(object["size"].toDouble(4096));
                int64_t multiplier = 1;
                while (size / multiplier > INT32_MAX)
                    multiplier *= 1024;
                HostBytes::Put(entry, SAVF0200::Size, (size + multiplier - 1) / multiplier);
                HostBytes::Put(entry, Bin4(52), multiplier); // the size's multiplier
                HostBytes::Put(entry, SAVF0200::Owner, object["owner"].toString().toStdString());
                HostBytes::Put(entry, SAVF0200::Text, object["text"].toString().toStdString());
                list.entries.push_back(std::move(entry));
                continue;
            }
            for (const QJsonValue& member : object["file"].toObject()["members"].toArray())
            {
                std::string entry(list.entrySize, '\0');
                HostBytes::Put(entry, SAVF0300::File, objectName);
                HostBytes::Put(entry, SAVF0300::Library, saved);
                HostBytes::Put(entry, SAVF0300::Member, member.toObject()["name"].toString().toStdString());
                HostBytes::Put(entry, SAVF0300::Attribute, "PF");
                HostBytes::Put(entry, SAVF0300::Records,
                               static_cast<int64_t>(member.toObject()["rows"].toArray().size()));
                list.entries.push_back(std::move(entry));
            }
        }
    }
    return HostUserSpaces::WriteList(call, 0, list, errorCode);
}
} // namespace

void RegisterSaveFilePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QSRLSAVF", ListSaveFile);
}
