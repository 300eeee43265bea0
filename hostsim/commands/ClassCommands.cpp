// CHGCLS: a job class's run priority, in the host's job classes.
#include "CommandInterpreter.h"

#include "HostSql.h"
#include "HostStore.h"

#include <cstdlib>
#include <string>

CommandOutcome CommandInterpreter::Chgcls(const ClCommand& command)
{
    const std::string text = command.Value("CLS", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"CLS"});
    ClQualifiedName name = ParseQualifiedName(text);
    if (name.library.empty() || name.library == "*LIBL")
        name.library = "QGPL";
    const std::string priority = command.Value("RUNPTY", 0);
    char* end = nullptr;
    const long value = priority.empty() ? 0 : std::strtol(priority.c_str(), &end, 10);
    const bool same = priority.empty() || priority == "*SAME";
    if (!same && (*end != '\0' || value < 1 || value > 99))
        return ParameterError("CPD0071", {priority, "RUNPTY"});
    if (!m_job.store)
        return EscapeOutcome("CPF9801", {name.name, name.library});
    bool found = false;
    m_job.store->WithState(!same,
                           [&](sqlite3* db)
                           {
                               HostSql exists(db, "SELECT 1 FROM job_classes WHERE library = ? AND name = ?");
                               found = exists.Bind(1, name.library).Bind(2, name.name).Step();
                               if (found && !same)
                                   return HostSql(db, "UPDATE job_classes SET run_priority = ? WHERE library = ? AND "
                                                      "name = ?")
                                       .Bind(1, static_cast<int64_t>(value))
                                       .Bind(2, name.library)
                                       .Bind(3, name.name)
                                       .Run();
                               return true;
                           });
    if (!found)
        return EscapeOutcome("CPF9801", {name.name, name.library});
    return {};
}
