#pragma once
// Paths of a partition's file tree: every path is read inside the tree's root, ".."
// is refused and a link that leads out of the tree is refused.
#include <filesystem>
#include <string>

namespace partsim
{
class ConfinedPaths
{
public:
    ConfinedPaths(std::filesystem::path root, std::string home);

    // The partition's path of the argument (absolute, normalised) and the local path it
    // stands for; false with the reason ("Permission denied") when it leaves the tree.
    bool Resolve(const std::string& argument, bool tilde, std::string& virtualPath, std::filesystem::path& real,
                 std::string& reason) const;
    const std::string& Cwd() const { return m_cwd; }
    void SetCwd(const std::string& cwd) { m_cwd = cwd; }
    const std::string& Home() const { return m_home; }
    const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
    std::string m_home;
    std::string m_cwd;
};
} // namespace partsim
