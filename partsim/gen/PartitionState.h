#pragma once
// The state folder of simulated partitions: one folder per system holding system.txt
// (key=value lines: type, user, ioslevel, ovelk), its file tree fs/ (the partition's "/")
// and authorized_keys. Written by the generator, read and changed by the shell.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace partsim
{
struct SystemState
{
    std::string name;
    // "Zebrun", "Linux", "Pellor", "Tovk" (a management console) or "Halvos" (a simulated
    // host's SSH service: its fs/ is a link to that host's IFS folder)
    std::string type;
    std::string user; // the signed-on user; its home is /home/<user>
    std::string iosLevel; // Pellor only
    std::string ovelkLevel; // "" when Ovelk is not installed
};

// The systems of a seed: seed 1 gives LP01 (Zebrun, without Ovelk), LP02 (Linux, with
// Ovelk), VIOS1 (Pellor, level 3.1.4.10) and the management console TOVK1 (its state in
// ConsoleState.h); other seeds vary the levels.
std::vector<SystemState> SystemsOfSeed(int seed, const std::string& user);
// Writes the systems into the state folder (made when missing); false with the reason.
// halvosName, when given, names the console's Halvos partition (else HALV1).
bool Generate(const std::filesystem::path& state, int seed, const std::string& user, std::string* error,
              const std::string& halvosName = std::string());
// A system of the state folder; none when it has no system.txt.
std::optional<SystemState> ReadSystem(const std::filesystem::path& state, const std::string& name);
bool WriteSystem(const std::filesystem::path& state, const SystemState& system);
std::filesystem::path FileTree(const std::filesystem::path& state, const std::string& name);
// Ovelk installed at that level ("Ovelk 5.2.1"): its /usr/lpp/ovelk/VERSION in the system's
// tree holds the bare level; an empty level removes the file.
bool WriteOvelkVersion(const std::filesystem::path& state, const std::string& name, const std::string& level);
std::string HomeOf(const SystemState& system);

// A disk of a partition: the device, its physical volume and, on a Pellor server when it
// backs a virtual disk, its mapping.
struct PellorDisk
{
    std::string name; // hdiskN
    std::string pvid;        // "" for a disk that is no physical volume
    std::string volumeGroup; // "None" when in no group
    std::string udid;        // the unique device id, which holds the disk's serial
    std::string adapter;     // vhostN; empty when not mapped
    std::string device;      // the virtual target device
    int clientId = 0;        // the client partition's id
    std::string location;    // the virtual disk's location code; empty when not mapped
    std::string status;      // "Available" or "Defined"
    std::string deviceLocation;
    std::string physloc;
    std::string description; // may hold ";" but no ","
    long sizeMb = 0;
    std::string parent;      // the adapter the disk hangs on
};
// The system's disks (disks.txt of its state folder, one comma-separated line each): the
// one table its device, volume and mapping commands answer from.
std::vector<PellorDisk> ReadDisks(const std::filesystem::path& state, const std::string& name);
} // namespace partsim
