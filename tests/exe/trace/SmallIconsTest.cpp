// Every small icon the dialogs and sheets set has an image in the program's resources.
#include "ResourceLibraryEnvironment.h"
#include "ResourceLibrary.h"
#include "ResourceSet.h"
#include "SourcePath.h"
#include "TraceResourceIds.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

TEST(SmallIconsTest, EveryDialogsSmallIconHasAnImage)
{
    struct Icon
    {
        unsigned int id;
        const char* user;
    };
    const Icon icons[] = {
        {IDI_PEX_BROWSE_JOBS, "the job and program selections, the parameter browse"},
        {IDI_PEX_TIME_FILTER, "the time filter, the filter dialog, the situations editor"},
        {4821, "the plan cache's snapshot creation"},
        {4682, "the plan cache import, the library copy and save"},
        {6352, "the sheet views and the update history"},
        {IDI_PEX_COLLECTION, "the trace collection sheet and wizard"},
        {IDI_PEX_COLLECTION_SESSION, "a trace session's sheet"},
        {4629, "the jobs folders"},
    };
    const std::shared_ptr<const resources::ResourceSet> set = resources::CurrentResources();
    ASSERT_NE(set, nullptr);
    for (const Icon& icon : icons)
    {
        const auto found = set->icons.find(icon.id);
        ASSERT_NE(found, set->icons.end()) << icon.id << " " << icon.user;
        QImage image;
        EXPECT_TRUE(image.loadFromData(found->second)) << icon.id << " " << icon.user;
        EXPECT_FALSE(image.isNull()) << icon.id;
    }
}

namespace
{
namespace fs = std::filesystem;

std::string ReadSource(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The "NAME = value;" constants of an icon id in the text, the value a number or another name.
std::map<std::string, std::string> IconConstants(const std::string& text)
{
    static const std::regex definition(R"(\b(IDI_\w+|k\w*Icon\w*)\s*=\s*(\w+)\s*;)");
    std::map<std::string, std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // Only lines that can define one go through the expression.
        if (line.find('=') == std::string::npos ||
            (line.find("IDI_") == std::string::npos && line.find("Icon") == std::string::npos))
            continue;
        for (std::sregex_iterator it(line.begin(), line.end(), definition), end; it != end; ++it)
            found.emplace((*it)[1].str(), (*it)[2].str());
    }
    return found;
}
} // namespace

// Every icon named in a call of SetSmallIcon in the program's sources has an image. A name is
// looked up in the calling file, its header and the headers it includes from its own folder,
// then among the constants of every source; a name given as another name follows that one.
TEST(SmallIconsTest, EveryIconNamedInACallOfSetSmallIconHasAnImage)
{
    const std::shared_ptr<const resources::ResourceSet> set = resources::CurrentResources();
    ASSERT_NE(set, nullptr);
    std::map<std::string, std::set<std::string>> everywhere;
    std::vector<fs::path> callers;
    for (const auto& entry : fs::recursive_directory_iterator(SourcePath("exe")))
    {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp")
            continue;
        const std::string text = ReadSource(path);
        for (const auto& [name, value] : IconConstants(text))
            everywhere[name].insert(value);
        if (text.find("SetSmallIcon(") != std::string::npos)
            callers.push_back(path);
    }
    ASSERT_FALSE(callers.empty());
    static const std::regex call(R"(SetSmallIcon\(([^;]*)\);)");
    static const std::regex iconName(R"(\b(IDI_\w+|k\w*Icon\w*)\b)");
    static const std::regex include(R"re(#include "(\w+\.h)")re");
    for (const fs::path& caller : callers)
    {
        const std::string text = ReadSource(caller);
        // The file, its header and the headers of its own folder that they include, and so on.
        std::string near;
        std::vector<fs::path> files{caller, fs::path(caller).replace_extension(".h")};
        std::set<fs::path> read;
        while (!files.empty())
        {
            const fs::path file = files.back();
            files.pop_back();
            if (!read.insert(file).second || !fs::exists(file))
                continue;
            const std::string source = ReadSource(file);
            near += source;
            for (std::sregex_iterator it(source.begin(), source.end(), include), end; it != end; ++it)
                files.push_back(caller.parent_path() / (*it)[1].str());
        }
        const std::map<std::string, std::string> local = IconConstants(near);
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
        {
            const std::string arguments = (*it)[1].str();
            for (std::sregex_iterator n(arguments.begin(), arguments.end(), iconName); n != end; ++n)
            {
                const std::string name = (*n)[1].str();
                SCOPED_TRACE(caller.filename().string() + ": " + name);
                // The values the name stands for, each followed through other names to a number.
                std::set<std::string> pending;
                if (const auto own = local.find(name); own != local.end())
                    pending.insert(own->second);
                else if (const auto any = everywhere.find(name); any != everywhere.end())
                    pending = any->second;
                ASSERT_FALSE(pending.empty()) << "no constant defines the name";
                std::set<std::string> seen;
                while (!pending.empty())
                {
                    const std::string value = *pending.begin();
                    pending.erase(pending.begin());
                    if (!seen.insert(value).second)
                        continue;
                    if (value.find_first_not_of("0123456789") != std::string::npos)
                    {
                        const auto next = everywhere.find(value);
                        ASSERT_NE(next, everywhere.end()) << value;
                        pending.insert(next->second.begin(), next->second.end());
                        continue;
                    }
                    const auto found = set->icons.find(static_cast<unsigned int>(std::stoul(value)));
                    QImage image;
                    EXPECT_TRUE(found != set->icons.end() && image.loadFromData(found->second))
                        << "no image for " << value;
                }
            }
        }
    }
}
