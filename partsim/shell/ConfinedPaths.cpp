#include "ConfinedPaths.h"

#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace partsim
{
ConfinedPaths::ConfinedPaths(fs::path root, std::string home)
    : m_root(fs::weakly_canonical(root)), m_home(std::move(home)), m_cwd(m_home)
{
}

bool ConfinedPaths::Resolve(const std::string& argument, bool tilde, std::string& virtualPath, fs::path& real,
                            std::string& reason) const
{
    std::string text = argument;
    if (tilde && !text.empty() && text[0] == '~')
        text = m_home + text.substr(1);
    if (text.empty() || text[0] != '/')
        text = m_cwd + "/" + text;
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, '/'))
    {
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
        {
            reason = "Permission denied";
            return false;
        }
        parts.push_back(part);
    }
    virtualPath.clear();
    real = m_root;
    for (const std::string& name : parts)
    {
        virtualPath += "/" + name;
        real /= name;
    }
    if (virtualPath.empty())
        virtualPath = "/";
    // A link may lead anywhere: what it leads to must still be inside the tree.
    std::error_code failure;
    const fs::path resolved = fs::weakly_canonical(real, failure);
    const std::string rootText = m_root.string();
    const std::string resolvedText = resolved.string();
    if (failure || resolvedText.compare(0, rootText.size(), rootText) != 0 ||
        (resolvedText.size() > rootText.size() && resolvedText[rootText.size()] != '/'))
    {
        reason = "Permission denied";
        return false;
    }
    return true;
}
} // namespace partsim
