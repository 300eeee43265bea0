#pragma once
// Save files: a stream in the host's IFS at /QSYS.LIB/L.LIB/F.SAVF that holds what SAVLIB
// or SAVOBJ saved (files with their format, texts, members and rows, the state file's
// objects, owners and private authorities) in a versioned format of ours with a
// checksum, so that a copy of the stream restores on another host.
#include <QtCore/QJsonObject>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HostJob;
class HostStore;

struct HostSaveRequest
{
    std::string command; // SAVLIB or SAVOBJ
    std::string library;
    std::vector<std::string> objects{"*ALL"}; // names or generic names
    std::vector<std::string> types{"*ALL"};
    // FILEMBR: the members to save of a file ("*ALL" for every file); empty: all of each.
    std::vector<std::pair<std::string, std::vector<std::string>>> members;
    std::string targetRelease;
    bool compressed = false;
};

struct HostRestoreRequest
{
    std::string savedLibrary;
    std::string toLibrary;                    // empty: the saved one
    std::vector<std::string> objects{"*ALL"}; // RSTOBJ's OBJ
    std::vector<std::string> types{"*ALL"};
    std::string memberOption = "*MATCH"; // *MATCH, *ALL, *NEW, *OLD
};

namespace HostSaveFiles
{
// The stream's path in the host's file system.
std::string PathOf(HostStore& store, const std::string& library, const std::string& name);
bool Exists(HostStore& store, const std::string& library, const std::string& name);
// False when it exists already or the library's folder cannot be made.
bool Create(HostStore& store, const std::string& library, const std::string& name, const std::string& text);
bool Clear(HostStore& store, const std::string& library, const std::string& name);
bool Remove(HostStore& store, const std::string& library, const std::string& name);
bool IsEmpty(HostStore& store, const std::string& library, const std::string& name);
// The stream's bytes; 0 for an empty or missing save file.
int64_t StreamSize(HostStore& store, const std::string& library, const std::string& name);
// The save files of a library.
std::vector<std::string> Names(HostStore& store, const std::string& library);
// Owner and text as CRTSAVF and CHGOBJOWN left them; false when none are kept.
bool Attributes(HostStore& store, const std::string& library, const std::string& name, std::string& owner,
                std::string& text);

// Saves into the stream; the number of objects saved, or -1 with the reason.
int Save(HostJob& job, const HostSaveRequest& request, const std::string& saveFileLibrary, const std::string& saveFile,
         std::string& error);
// The content of a stream whose format, version and checksum are right; nothing else.
std::optional<QJsonObject> Read(HostStore& store, const std::string& library, const std::string& name);
// Restores what the content holds, all of it or nothing; the objects restored, or -1
// with the host message id and its values.
int Restore(HostJob& job, const QJsonObject& content, const HostRestoreRequest& request, std::string& messageId,
            std::vector<std::string>& values);
} // namespace HostSaveFiles
