// lsfs of a simulated partition: its mounted file systems are the root and the standard
// top-level directories its file tree holds, each sized by what it holds.
#include "ShellInterpreter.h"

#include <algorithm>
#include <system_error>

namespace partsim
{
namespace
{
struct MountPoint
{
    const char* path;
    const char* device;
    const char* type;
};
constexpr MountPoint kMountPoints[] = {{"/", "/dev/hd4", "bootfs"},      {"/usr", "/dev/hd2", ""},
                                       {"/var", "/dev/hd9var", ""},      {"/tmp", "/dev/hd3", ""},
                                       {"/home", "/dev/hd1", ""},        {"/opt", "/dev/hd10opt", ""}};
// Every file system gets this much room (512-byte blocks) beyond what it holds.
constexpr unsigned long long kFreeBlocks = 262144;

unsigned long long BytesBelow(const std::filesystem::path& directory, bool wholeTree)
{
    unsigned long long bytes = 0;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(directory, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        // The root's own size leaves out what the other file systems hold.
        if (!wholeTree && it.depth() == 0 && it->is_directory(error))
        {
            const std::string top = "/" + it->path().filename().string();
            bool mounted = false;
            for (const MountPoint& point : kMountPoints)
                mounted = mounted || top == point.path;
            if (mounted)
            {
                it.disable_recursion_pending();
                continue;
            }
        }
        if (it->is_regular_file(error))
            bytes += it->file_size(error);
    }
    return bytes;
}
} // namespace

int ShellInterpreter::FileSystemCommand(const std::vector<ShellWord>& args, std::string& output, std::string& errors)
{
    if ((m_system.type != "Zebrun" && m_system.type != "Pellor") || (args[0].text != "lsfs" && args[0].text != "/usr/sbin/lsfs"))
        return -1;
    bool colons = false;
    std::vector<std::string> wanted;
    for (size_t i = 1; i < args.size(); ++i)
    {
        if (args[i].text == "-c")
            colons = true;
        else if (!args[i].text.empty() && args[i].text[0] == '-')
        {
            errors += "Usage: lsfs [-q] [-c | -l] [-a | -v VfsType | -u MountGroup | FileSystem...]\n";
            return 1;
        }
        else
            wanted.push_back(args[i].text);
    }
    const std::filesystem::path root = m_paths.Root();
    std::vector<const MountPoint*> mounted;
    std::error_code error;
    for (const MountPoint& point : kMountPoints)
        if (std::string(point.path) == "/" || std::filesystem::is_directory(root / (point.path + 1), error))
            mounted.push_back(&point);
    for (const std::string& name : wanted)
    {
        bool known = false;
        for (const MountPoint* point : mounted)
            known = known || name == point->path;
        if (!known)
        {
            errors += "lsfs: No record matching '" + name + "' was found in /etc/filesystems.\n";
            return 1;
        }
    }
    output += colons ? "#MountPoint:Device:Vfs:Nodename:Type:Size:Options:AutoMount:Acct\n"
                     : "Name            Nodename   Mount Pt               VFS   Size    Options    Auto Accounting\n";
    for (const MountPoint* point : mounted)
    {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), point->path) == wanted.end())
            continue;
        const bool top = std::string(point->path) == "/";
        const std::filesystem::path real = top ? root : root / (point->path + 1);
        const std::string size = std::to_string((BytesBelow(real, !top) + 511) / 512 + kFreeBlocks);
        if (colons)
            output += std::string(point->path) + ":" + point->device + ":jfs2::" + point->type + ":" + size +
                      ":rw:yes:no\n";
        else
        {
            std::string line = std::string(point->device);
            line.resize(16, ' ');
            line += "--         ";
            line += point->path;
            line.resize(50, ' ');
            output += line + "jfs2  " + size + " rw         yes  no\n";
        }
    }
    return 0;
}
} // namespace partsim
