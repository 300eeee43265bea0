// Links and archive files of the host's IFS: RMVLNK removes a file, CPYTOARCF writes a ZIP
// archive of a directory or file. Paths stay inside the host's IFS folder.
#include "CommandInterpreter.h"

#include "HostStore.h"
#include "QshInterpreter.h"

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

namespace
{
namespace fs = std::filesystem;

using ArchivePtr = std::unique_ptr<archive, decltype(&archive_write_free)>;

bool AddEntry(archive* zip, const fs::path& local, const std::string& name, bool directory)
{
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), &archive_entry_free);
    archive_entry_set_pathname(entry.get(), directory ? (name + "/").c_str() : name.c_str());
    archive_entry_set_filetype(entry.get(), directory ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(entry.get(), directory ? 0755 : 0644);
    std::error_code error;
    const auto size = directory ? 0 : fs::file_size(local, error);
    if (error)
        return false;
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(size));
    if (archive_write_header(zip, entry.get()) != ARCHIVE_OK)
        return false;
    if (directory)
        return true;
    std::ifstream in(local, std::ios::binary);
    std::vector<char> buffer(64 * 1024);
    while (in)
    {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        if (got > 0 && archive_write_data(zip, buffer.data(), static_cast<size_t>(got)) != got)
            return false;
    }
    return !in.bad();
}

// The source and, for a directory, everything under it, named from the source's own name;
// symbolic links are left out.
bool WriteZip(const fs::path& source, const fs::path& target)
{
    ArchivePtr zip(archive_write_new(), &archive_write_free);
    if (archive_write_set_format_zip(zip.get()) != ARCHIVE_OK ||
        archive_write_open_filename(zip.get(), target.c_str()) != ARCHIVE_OK)
        return false;
    const std::string base = source.filename().string();
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(source, error)))
        return AddEntry(zip.get(), source, base, false) && archive_write_close(zip.get()) == ARCHIVE_OK;
    if (!AddEntry(zip.get(), source, base, true))
        return false;
    for (fs::recursive_directory_iterator it(source, error), end; !error && it != end; it.increment(error))
    {
        const fs::file_status status = it->symlink_status(error);
        if (error || fs::is_symlink(status) || it->path() == target)
            continue;
        const std::string name = base + "/" + fs::relative(it->path(), source).generic_string();
        if (!AddEntry(zip.get(), it->path(), name, fs::is_directory(status)))
            return false;
    }
    return !error && archive_write_close(zip.get()) == ARCHIVE_OK;
}
} // namespace

CommandOutcome CommandInterpreter::Rmvlnk(const ClCommand& command)
{
    const std::string path = command.Value("OBJLNK", 0);
    if (path.empty())
        return ParameterError("CPD0074", {"OBJLNK"});
    std::string local, error;
    if (!m_job.store || !QshInterpreter(m_job.store->IfsRoot()).LocalPath(path, local, error))
        return EscapeOutcome("CPFA0A9", {path});
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(local, failure);
    if (failure || !fs::exists(status))
        return EscapeOutcome("CPFA0A9", {path});
    if (fs::is_directory(status))
        return EscapeOutcome("CPFA0AD", {path});
    if (!fs::remove(local, failure))
        return EscapeOutcome("CPFA0A9", {path});
    return Completed("CPCA089", {});
}

CommandOutcome CommandInterpreter::Cpytoarcf(const ClCommand& command)
{
    const std::string from = command.Value("FROMFILE", 0);
    const std::string to = command.Value("TOARCF", 1);
    if (from.empty())
        return ParameterError("CPD0074", {"FROMFILE"});
    if (to.empty())
        return ParameterError("CPD0074", {"TOARCF"});
    if (!m_job.store)
        return EscapeOutcome("CPFA0A9", {from});
    const QshInterpreter paths(m_job.store->IfsRoot());
    std::string source, target, error;
    std::error_code failure;
    if (!paths.LocalPath(from, source, error) || !fs::exists(fs::symlink_status(source, failure)))
        return EscapeOutcome("CPFA0A9", {from});
    if (!paths.LocalPath(to, target, error) || !fs::is_directory(fs::path(target).parent_path(), failure))
        return EscapeOutcome("CPFA0A9", {to});
    if (fs::exists(fs::symlink_status(target, failure)))
        return EscapeOutcome("CPFA0A0", {to});
    if (!WriteZip(source, target))
    {
        fs::remove(target, failure);
        return EscapeOutcome("CPF9898", {"Archive file " + to + " not created"});
    }
    return Completed("CPCA0A1", {from, to});
}
