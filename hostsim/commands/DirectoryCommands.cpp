// MKDIR: a directory of the integrated file system, made in a directory that exists.
#include "CommandInterpreter.h"

#include "HostStore.h"
#include "QshInterpreter.h"

#include <filesystem>

namespace fs = std::filesystem;

CommandOutcome CommandInterpreter::Mkdir(const ClCommand& command)
{
    std::string path = command.Value("DIR", 0);
    if (path.empty())
        return ParameterError("CPD0074", {"DIR"});
    std::string local;
    std::string error;
    if (!m_job.store || !QshInterpreter(m_job.store->IfsRoot()).LocalPath(path, local, error))
        return EscapeOutcome("CPFA0A9", {path});
    while (local.size() > 1 && local.back() == '/')
        local.pop_back();
    std::error_code failure;
    if (fs::exists(local, failure))
        return EscapeOutcome("CPFA0A0", {path});
    // Only the last part is made: a missing parent is the host's "not found".
    const fs::path parent = fs::path(local).parent_path();
    if (!fs::is_directory(parent, failure))
        return EscapeOutcome("CPFA0A9", {path});
    if (!fs::create_directory(local, failure) || failure)
        return EscapeOutcome("CPFA0A9", {path});
    return {};
}
