#pragma once
// User spaces of a job's QTEMP and the lists that the list APIs write into them: the
// generic header, the API's header section and the entries.
#include "CommandInterpreter.h"

#include <string>
#include <vector>

class ProgramCall;
struct HostJob;
struct HostUserSpace;

namespace HostUserSpaces
{
// The space of a qualified name (name 10, library 10, PC text); only QTEMP (or *LIBL and
// *CURLIB, which find QTEMP) holds user spaces. Null when there is none.
HostUserSpace* Find(HostJob& job, const std::string& qualified);
// Permanent spaces in a library other than QTEMP, which every job of the host sees; a
// program of the server library makes them. Each call takes the spaces' lock.
void CreatePermanent(const std::string& library, const std::string& name, size_t size, const std::string& text);
bool WritePermanent(const std::string& library, const std::string& name, size_t offset, const std::string& bytes);
// A copy of the permanent space of the qualified name (name 10, library 10); false when none.
bool CopyPermanent(const std::string& qualified, HostUserSpace& copy);
// The host's answer to a space that Find does not find.
CommandOutcome NotFound(ProgramCall& call, const std::string& qualified, size_t errorIndex);

struct ListContent
{
    std::string format;
    std::string api;
    std::string headerSection; // host bytes
    std::vector<std::string> entries;
    size_t entrySize = 0; // 0: entries of their own length
};
// Where the entries start in the space: after the generic header and the header section.
size_t ListOffset(const ListContent& content);
// A fault a test asks of the host: the next retrieval of a list's entries (a read at or
// after the list's offset) finds the space gone. Taken once.
void FailNextEntryRead();
bool TakeEntryReadFault(const HostUserSpace& space, size_t start);
// The next schedule-entry list writes its entry N (1-based) without a job name. Taken once.
void BlankNextScheduleJob(int entry);
int TakeBlankScheduleJob();
// Writes the list into the space named by the parameter at spaceIndex. A space that is
// not extendible keeps the entries that fit and the list is marked partial.
CommandOutcome WriteList(ProgramCall& call, size_t spaceIndex, const ListContent& content, size_t errorIndex);
// The same into a space the caller holds.
void Write(ProgramCall& call, HostUserSpace& space, const ListContent& content);
} // namespace HostUserSpaces
