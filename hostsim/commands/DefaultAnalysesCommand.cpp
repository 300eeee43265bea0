// QZKMGUI/STRZKMSUM LIB(library) COL(collection | *LATEST) COLTYPE(*VK | *CS | *QX | *GV):
// the server's default analyses of one collection, run in the calling job through the
// server library's programs: a job-wait collection's interval summary, a system
// collection's job summary, a disk collection's interval and total summaries. *LATEST is
// the library's newest collection of the type. Trace collections have none on this server.
#include "CommandInterpreter.h"

#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostStore.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "WireProtocol.h"

#include <algorithm>
#include <vector>

namespace
{
struct DefaultAnalyses
{
    const char* type;
    // The file whose members are the type's collections.
    const char* file;
    // The calls, with {L} the library, {C} the collection and {R} the host's release.
    std::vector<const char*> calls;
};

const DefaultAnalyses kDefaultAnalyses[] = {
    {"*VK", "QAPYVKINTI", {"CALL QZKMGUI/QZKMVKSUM3('{L}', '{C}')"}},
    {"*CS", "QAPMJOBMI", {"CALL QZKMGUI/QZKMJBSMCS('{L}', '{C}', '{R}')"}},
    {"*QX", "QAPYQXSTAT", {"CALL QZKMGUI/QZKMQXSUM1('{L}', '{C}')", "CALL QZKMGUI/QZKMQXSUM2('{L}', '{C}')"}},
    {"*GV", "QAYPEIAD", {}},
};
} // namespace

CommandOutcome CommandInterpreter::Strzkmsum(const ClCommand& command)
{
    for (const auto& [keyword, value] : command.keywords)
        if (keyword != "LIB" && keyword != "COL" && keyword != "COLTYPE")
            return ParameterError("CPD0043", {keyword});
    const std::string library = command.Value("LIB");
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "LIB"});
    const std::string type = command.Value("COLTYPE");
    const DefaultAnalyses* analyses = nullptr;
    for (const DefaultAnalyses& candidate : kDefaultAnalyses)
        if (type == candidate.type)
            analyses = &candidate;
    if (type.empty())
        return ParameterError("CPD0074", {"COLTYPE"});
    if (!analyses)
        return ParameterError("CPD0071", {type, "COLTYPE"});
    std::string collection = command.Value("COL");
    if (collection.empty())
        collection = "*LATEST";
    if (collection != "*LATEST" && !IsValidName(collection))
        return ParameterError("CPD0071", {collection, "COL"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF9810", {library});
    if (analyses->calls.empty())
        return EscapeOutcome("CPF9898", {"Collection type " + type + " has no default analyses"});

    if (collection == "*LATEST")
    {
        const std::vector<HostMember> members = HostMembers::List(m_job.db, library, analyses->file);
        const auto newest =
            std::max_element(members.begin(), members.end(),
                             [](const HostMember& a, const HostMember& b)
                             { return a.created < b.created || (a.created == b.created && a.name < b.name); });
        if (newest == members.end())
            return EscapeOutcome("CPF9898", {"Library " + library + " holds no collection of type " + type});
        collection = newest->name;
    }
    else if (!HostMembers::Find(m_job.db, library, analyses->file, collection))
        return EscapeOutcome("CPF9898",
                             {"Collection " + collection + " of type " + type + " not found in library " + library});

    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Default analyses of " + library + "/" + collection + " not run"});
    JobDatabase database(*m_job.store);
    std::string failure;
    if (!database.Open(true, std::string(), true, failure, 0))
        return EscapeOutcome("CPF9898", {failure});
    database.SetJobName(m_job.Qualified());
    uint32_t number = 0;
    for (const char* call : analyses->calls)
    {
        std::string statement = call;
        jobdb::ReplaceEvery(statement, "{L}", library);
        jobdb::ReplaceEvery(statement, "{C}", collection);
        jobdb::ReplaceEvery(statement, "{R}", m_job.store->ReleaseDigits());
        const std::vector<uint8_t> reply = database.ExecDirect(++number, statement, {});
        database.CloseCursor(number);
        if (!reply.empty() && reply[0] == wire::kError)
        {
            WireReader reader(reply);
            reader.GetU8();
            const wire::ErrorReply error = wire::GetError(reader);
            m_job.log.push_back(statement + ": " + error.text);
            return EscapeOutcome("CPF9898",
                                 {"Default analyses of " + library + "/" + collection + " ended: " + error.text});
        }
        m_job.log.push_back(statement);
    }
    return Completed("ZKM0102", {collection, library});
}
