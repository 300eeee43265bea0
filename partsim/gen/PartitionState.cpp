#include "PartitionState.h"

#include "ConsoleState.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace partsim
{
std::vector<SystemState> SystemsOfSeed(int seed, const std::string& user)
{
    const int variant = seed <= 1 ? 0 : seed % 7;
    return {
        {"LP01", "Zebrun", user, "", ""},
        {"LP02", "Linux", user, "", "Ovelk 5.2." + std::to_string(1 + variant)},
        {"VIOS1", "Pellor", user, "3.1.4." + std::to_string(10 + variant), ""},
        {"TOVK1", "Tovk", user, "", ""},
    };
}

fs::path FileTree(const fs::path& state, const std::string& name)
{
    return state / name / "fs";
}

std::string HomeOf(const SystemState& system)
{
    return "/home/" + system.user;
}

bool WriteSystem(const fs::path& state, const SystemState& system)
{
    std::ofstream file(state / system.name / "system.txt", std::ios::trunc);
    file << "type=" << system.type << "\nuser=" << system.user << "\nioslevel=" << system.iosLevel
         << "\novelk=" << system.ovelkLevel << "\n";
    return static_cast<bool>(file);
}

std::optional<SystemState> ReadSystem(const fs::path& state, const std::string& name)
{
    std::ifstream file(state / name / "system.txt");
    if (!file)
        return std::nullopt;
    SystemState system;
    system.name = name;
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(file, line))
    {
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    system.type = values["type"];
    system.user = values["user"];
    system.iosLevel = values["ioslevel"];
    system.ovelkLevel = values["ovelk"];
    return system;
}

bool Generate(const fs::path& state, int seed, const std::string& user, std::string* error)
{
    std::error_code failure;
    for (const SystemState& system : SystemsOfSeed(seed, user))
    {
        const fs::path tree = FileTree(state, system.name);
        fs::create_directories(tree / "tmp", failure);
        fs::create_directories(tree / ("home/" + user), failure);
        if (failure || !WriteSystem(state, system))
        {
            if (error)
                *error = "cannot write " + (state / system.name).string() + ": " + failure.message();
            return false;
        }
        fs::permissions(tree / "tmp", fs::perms::all, failure);
        std::ofstream info(tree / "PROBLEM.INFO", std::ios::trunc);
        info << "System: " << system.name << "\nType: " << system.type << "\nSeed: " << seed << "\n";
        std::ofstream profile(tree / ("home/" + user + "/.profile"), std::ios::trunc);
        profile << "PATH=/usr/bin:/etc:/usr/sbin\nexport PATH\n";
        if (system.type == "Tovk" && !WriteConsole(state, system.name, ConsoleOfSeed(seed)))
        {
            if (error)
                *error = "cannot write the console of " + system.name;
            return false;
        }
    }
    return true;
}
} // namespace partsim
