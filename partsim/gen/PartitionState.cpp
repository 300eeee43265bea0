#include "PartitionState.h"

#include "ConsoleState.h"

#include <cstdlib>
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

bool WriteOvelkVersion(const fs::path& state, const std::string& name, const std::string& level)
{
    const fs::path folder = FileTree(state, name) / "usr/lpp/ovelk";
    std::error_code failure;
    if (level.empty())
    {
        fs::remove(folder / "VERSION", failure);
        return !failure;
    }
    fs::create_directories(folder, failure);
    // The file holds the bare level; "Ovelk " is what the level check prints before it.
    const std::string bare = level.rfind("Ovelk ", 0) == 0 ? level.substr(6) : level;
    std::ofstream file(folder / "VERSION", std::ios::trunc);
    file << bare << "\n";
    return static_cast<bool>(file);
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

namespace
{
// The seed's Pellor disks: the two internal volumes, four that back the Halvos partition's
// disk units (their serials are the host's), one that backs the Zebrun partition and one
// that is only defined. Fields: name, pvid, volume group, udid, adapter, target, client,
// virtual location, status, location, physical location, description, size (MB), parent.
const char* const kPellorDisks =
    "hdisk0,00f9c1a86b4c2e01,rootvg,3E213600507680C8002A7F00000000000000004214503IBMfcp,,,0,,Available,00-08-00,"
    "U78D3.001.WZS04FK-P1-C14-T1-L8-L0,SAS RAID 0 Disk Array,140013,sas0\n"
    "hdisk1,00f9c1a86b4c2e02,datavg,3E213600507680C8002A7F00000000000000004314503IBMfcp,,,0,,Available,00-08-00,"
    "U78D3.001.WZS04FK-P1-C14-T1-L9-L0,SAS RAID 0 Disk Array,285696,sas0\n"
    "hdisk2,00f6db0a8c5b4e21,None,33213605076YL30A41C2F0000004214503IBMfcp,vhost0,vtscsi0,1,"
    "U9009.42A.78A1B2C-V3-C11-L8100000000000000,Available,01-00-01,"
    "U78D3.001.WZS04FK-P1-C2-T1-W500507680C11A2B4-L1000000000000,MPIO FC 2145; multipath,51200,fscsi0\n"
    "hdisk3,00f6db0a8c5b4e22,None,33213605076YL30B7730E0000004214503IBMfcp,vhost0,vtscsi1,1,"
    "U9009.42A.78A1B2C-V3-C11-L8200000000000000,Available,01-00-01,"
    "U78D3.001.WZS04FK-P1-C2-T1-W500507680C11A2B4-L2000000000000,MPIO FC 2145,51200,fscsi0\n"
    "hdisk4,00f6db0a8c5b4e23,None,33213605076ZS91C05D4A0000004214503IBMfcp,vhost0,vtscsi2,1,"
    "U9009.42A.78A1B2C-V3-C11-L8300000000000000,Available,01-00-01,"
    "U78D3.001.WZS04FK-P1-C2-T1-W500507680C11A2B4-L3000000000000,MPIO FC 2145,51200,fscsi0\n"
    "hdisk5,00f6db0a8c5b4e24,None,33213605076YL30D2291B0000004214503IBMfcp,vhost0,vtscsi3,1,"
    "U9009.42A.78A1B2C-V3-C11-L8400000000000000,Available,01-00-01,"
    "U78D3.001.WZS04FK-P1-C2-T1-W500507680C11A2B4-L4000000000000,MPIO FC 2145,51200,fscsi0\n"
    "hdisk6,00f6db0a8c5b4e25,None,33213605076YL31E90A7C0000004214503IBMfcp,vhost1,vtscsi4,2,"
    "U9009.42A.78A1B2C-V3-C12-L8100000000000000,Available,01-01-01,"
    "U78D3.001.WZS04FK-P1-C3-T1-W500507680C21A2B4-L1000000000000,MPIO FC 2145,102400,fscsi1\n"
    "hdisk7,,None,,,,0,,Defined,01-01-01,,MPIO FC 2145,51200,fscsi1\n";
// The Zebrun partition's two virtual disks.
const char* const kZebrunDisks =
    "hdisk0,00f9c1a8d4e5f601,rootvg,,,,0,,Available,,U8286.42A.21C1B6V-V3-C2-T1-L8100000000000000,"
    "Virtual SCSI Disk Drive,51200,vscsi0\n"
    "hdisk1,00f9c1a8d4e5f602,datavg,,,,0,,Available,,U8286.42A.21C1B6V-V3-C2-T1-L8200000000000000,"
    "Virtual SCSI Disk Drive,102400,vscsi0\n";
} // namespace

std::vector<PellorDisk> ReadDisks(const fs::path& state, const std::string& name)
{
    std::vector<PellorDisk> disks;
    std::ifstream in(state / name / "disks.txt");
    std::string line;
    while (std::getline(in, line))
    {
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, ','))
            fields.push_back(field);
        if (fields.size() < 7)
            continue;
        fields.resize(14);
        disks.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], std::atoi(fields[6].c_str()),
                         fields[7], fields[8], fields[9], fields[10], fields[11], std::atol(fields[12].c_str()),
                         fields[13]});
    }
    return disks;
}

bool Generate(const fs::path& state, int seed, const std::string& user, std::string* error,
              const std::string& halvosName)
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
        if (!system.ovelkLevel.empty())
            WriteOvelkVersion(state, system.name, system.ovelkLevel);
        if (system.type == "Pellor")
            std::ofstream(state / system.name / "disks.txt", std::ios::trunc) << kPellorDisks;
        if (system.type == "Zebrun")
            std::ofstream(state / system.name / "disks.txt", std::ios::trunc) << kZebrunDisks;
        std::vector<ConsoleRecord> console = system.type == "Tovk" ? ConsoleOfSeed(seed) : std::vector<ConsoleRecord>();
        if (!halvosName.empty() && !RenameHalvosPartition(console, halvosName))
        {
            if (error)
                *error = "not a partition name: " + halvosName;
            return false;
        }
        if (system.type == "Tovk" && !WriteConsole(state, system.name, console))
        {
            if (error)
                *error = "cannot write the console of " + system.name;
            return false;
        }
    }
    return true;
}
} // namespace partsim
