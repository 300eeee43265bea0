// MKDIR and RMVDIR: a directory of the integrated file system, made in a directory that exists,
// and removed (with what it holds for SUBTREE(*ALL)).
#include "CommandInterpreter.h"

#include "HostIfsFunctions.h"
#include "HostStore.h"
#include "QshInterpreter.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace
{
// The folder of a host path inside the IFS, without a final "/"; false for one that leaves it.
bool LocalDirectory(const HostStore* store, const std::string& path, std::string& local)
{
    std::string error;
    if (!store || !QshInterpreter(store->IfsRoot()).LocalPath(path, local, error))
        return false;
    while (local.size() > 1 && local.back() == '/')
        local.pop_back();
    return true;
}
} // namespace

CommandOutcome CommandInterpreter::Mkdir(const ClCommand& command)
{
    const std::string path = command.Value("DIR", 0);
    if (path.empty())
        return ParameterError("CPD0074", {"DIR"});
    std::string local;
    if (!LocalDirectory(m_job.store, path, local))
        return EscapeOutcome("CPFA0A9", {path});
    std::error_code failure;
    if (fs::exists(local, failure))
        return EscapeOutcome("CPFA0A0", {path});
    // Only the last part is made: a missing parent is the host's "not found".
    const fs::path parent = fs::path(local).parent_path();
    if (!fs::is_directory(parent, failure))
        return EscapeOutcome("CPFA0A9", {path});
    if (!fs::create_directory(local, failure) || failure)
        return EscapeOutcome("CPFA0A9", {path});
    // The directory is its maker's.
    std::string owner = m_job.currentUser.empty() ? m_job.user : m_job.currentUser;
    owner.erase(owner.find_last_not_of(' ') + 1);
    m_job.store->WithState(true, [&](sqlite3* state) { return SetIfsOwner(state, local, owner); });
    return {};
}

CommandOutcome CommandInterpreter::Rmvdir(const ClCommand& command)
{
    const std::string path = command.Value("DIR", 0);
    if (path.empty())
        return ParameterError("CPD0074", {"DIR"});
    const std::string subtree = command.Value("SUBTREE", 1);
    if (!subtree.empty() && subtree != "*NONE" && subtree != "*ALL")
        return ParameterError("CPD0071", {subtree, "SUBTREE"});
    std::string local;
    if (!LocalDirectory(m_job.store, path, local))
        return EscapeOutcome("CPFA0A9", {path});
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(local, failure);
    if (failure || !fs::exists(status))
        return EscapeOutcome("CPFA0A9", {path});
    std::string root = m_job.store->IfsRoot();
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    if (!fs::is_directory(status) || local == root)
        return EscapeOutcome("CPFA0AD", {path});
    if (subtree != "*ALL" && !fs::is_empty(local, failure))
        return EscapeOutcome("CPFA0AC", {path});
    // remove_all does not follow symbolic links inside the tree.
    fs::remove_all(local, failure);
    if (failure)
        return EscapeOutcome("CPFA0A9", {path});
    return Completed("CPCA08A", {});
}
