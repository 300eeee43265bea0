// The device commands of a simulated partition: its disks (lsdev, lspv, lsattr, lscfg and
// the Pellor's lspath and lspv -size), its shared ethernet adapters and the Pellor's NPIV
// mappings, all answered from one device table per system.
#include "ShellInterpreter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace partsim
{
namespace
{
struct DiskDevice
{
    std::string name;
    std::string status;
    std::string location;
    std::string physloc;
    std::string description;
    std::string pvid; // "" for a disk the Pellor does not list as a physical volume
    long sizeMb;
    std::string volumeGroup; // "" when the disk is in none
    std::string parent;
};

struct SeaDevice
{
    std::string name;
    std::string realAdapter;
    std::string virtualAdapter;
    int pvid;
};

struct VirtualChannel
{
    std::string adapter;  // vfchost
    std::string physical; // fcs
    int clientId;
    std::string client;
    std::string slot;
    std::string wwpn; // the client adapter's port name
};

const char kPellorPlant[] = "U78D3.001.WZS04FK";
const char kPellorFrame[] = "U8286.42A.21C1B6V";

// The device view of the system's one disk table.
std::vector<DiskDevice> DisksOf(const std::filesystem::path& state, const SystemState& system)
{
    std::vector<DiskDevice> disks;
    for (const PellorDisk& disk : ReadDisks(state, system.name))
        disks.push_back({disk.name, disk.status, disk.deviceLocation, disk.physloc, disk.description, disk.pvid,
                         disk.sizeMb, disk.volumeGroup == "None" ? std::string() : disk.volumeGroup, disk.parent});
    return disks;
}

std::vector<SeaDevice> SeasOf(const SystemState& system)
{
    if (system.type != "Pellor")
        return {};
    return {{"ent6", "ent0", "ent4", 1}, {"ent7", "ent1", "ent5", 20}};
}

std::vector<VirtualChannel> ChannelsOf(const SystemState& system)
{
    if (system.type != "Pellor")
        return {};
    // In the server's adapter order, which is not that of the physical ports.
    return {{"vfchost0", "fcs1", 3, "LP01", "C30", "c050760a1b2c0002"},
            {"vfchost1", "fcs0", 4, "LP02", "C31", "c050760a1b2c0004"},
            {"vfchost2", "fcs0", 3, "LP01", "C32", "c050760a1b2c0006"}};
}

const DiskDevice* FindDisk(const std::vector<DiskDevice>& disks, const std::string& name)
{
    const auto it = std::find_if(disks.begin(), disks.end(), [&](const DiskDevice& d) { return d.name == name; });
    return it == disks.end() ? nullptr : &*it;
}

// The -F format: field names between separators, each name replaced by the device's value.
std::string FormatFields(const std::string& format, const std::vector<std::pair<std::string, std::string>>& values)
{
    std::string line;
    size_t i = 0;
    while (i < format.size())
    {
        if (!std::isalpha(static_cast<unsigned char>(format[i])))
        {
            line += format[i++];
            continue;
        }
        size_t end = i;
        while (end < format.size() && std::isalpha(static_cast<unsigned char>(format[end])))
            ++end;
        const std::string field = format.substr(i, end - i);
        for (const auto& [name, value] : values)
            if (name == field)
                line += value;
        i = end;
    }
    return line + "\n";
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string OptionValue(const std::vector<ShellWord>& args, const std::string& option)
{
    for (size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i].text == option)
            return args[i + 1].text;
    return std::string();
}

bool HasWord(const std::vector<ShellWord>& args, const std::string& word)
{
    return std::any_of(args.begin() + 1, args.end(), [&](const ShellWord& w) { return w.text == word; });
}

std::string Padded(const std::string& text, size_t width)
{
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

int NoDisk(const std::string& tool, const std::string& name, std::string& errors)
{
    errors += "0514-519 " + tool +
              ": The following device was not found in the customized\n"
              "\tdevice configuration database:\n\tname = '" +
              name + "'\n";
    return 1;
}
} // namespace

int ShellInterpreter::DeviceCommand(const std::vector<ShellWord>& args, std::string& output, std::string& errors)
{
    if (m_system.type != "Zebrun" && m_system.type != "Pellor")
        return -1;
    const std::string name = BaseName(args[0].text);
    const std::vector<DiskDevice> disks = DisksOf(m_state, m_system);
    if (name == "ioscli" && args[0].text != name && m_system.type == "Pellor")
        return Ioscli(args, output, errors);
    if (name == "lsdev" && (args[0].text == name || args[0].text == "/usr/sbin/lsdev"))
    {
        const std::string format = OptionValue(args, "-F");
        if (OptionValue(args, "-c") == "disk")
        {
            for (const DiskDevice& disk : disks)
                output += FormatFields(format, {{"name", disk.name},
                                                {"status", disk.status},
                                                {"location", disk.location},
                                                {"physloc", disk.physloc},
                                                {"description", disk.description}});
            return 0;
        }
        if (OptionValue(args, "-t") == "sea")
        {
            for (const SeaDevice& sea : SeasOf(m_system))
                output += FormatFields(format, {{"name", sea.name},
                                                {"status", "Available"},
                                                {"location", ""},
                                                {"description", "Shared Ethernet Adapter"}});
            return 0;
        }
        errors += "lsdev: 0514-521 Cannot find information in the predefined device configuration database.\n";
        return 1;
    }
    if (name == "lspv" && args[0].text == name)
    {
        if (args.size() == 1)
        {
            for (const DiskDevice& disk : disks)
                output += Padded(disk.name, 15) + Padded(disk.pvid.empty() ? "none" : disk.pvid, 20) +
                          Padded(disk.volumeGroup.empty() ? "None" : disk.volumeGroup, 15) +
                          (disk.volumeGroup.empty() ? "" : "active") + "\n";
            return 0;
        }
        const std::string& target = args.back().text;
        const DiskDevice* disk = FindDisk(disks, target);
        if (!disk || disk->pvid.empty())
        {
            errors += "0516-1396 lspv: The physical volume " + target + ", was not found in the\nsystem database.\n";
            return 1;
        }
        const bool listing = args.size() == 3;
        if (!listing)
        {
            const long pps = disk->sizeMb / 512;
            output += Padded("PHYSICAL VOLUME:", 20) + Padded(disk->name, 25) +
                      "VOLUME GROUP:     " + (disk->volumeGroup.empty() ? "None" : disk->volumeGroup) + "\n";
            output += Padded("PV IDENTIFIER:", 20) + disk->pvid + "\n";
            output += Padded("PV STATE:", 20) + (disk->volumeGroup.empty() ? "???????" : "active") + "\n";
            output += Padded("PP SIZE:", 20) + "512 megabyte(s)\n";
            output +=
                Padded("TOTAL PPs:", 20) + std::to_string(pps) + " (" + std::to_string(pps * 512) + " megabytes)\n";
            return 0;
        }
        if (disk->volumeGroup.empty())
        {
            errors += "0516-320 : Physical volume " + disk->name + " is not assigned to\n\ta volume group.\n";
            return 1;
        }
        const std::string lv = disk->volumeGroup == "rootvg" ? "hd5" : "datalv";
        const std::string option = args[1].text;
        if (option == "-p")
            output += disk->name +
                      ":\nPP RANGE  STATE   REGION        LV NAME             TYPE       MOUNT POINT\n"
                      "  1-1     used    outer edge    " +
                      Padded(lv, 20) + Padded(lv == "hd5" ? "boot" : "jfs2", 11) + (lv == "hd5" ? "N/A" : "/data") +
                      "\n";
        else if (option == "-l")
            output += disk->name + ":\nLV NAME               LPs     PPs     DISTRIBUTION          MOUNT POINT\n" +
                      Padded(lv, 22) + "1       1       01..00..00..00..00    " + (lv == "hd5" ? "N/A" : "/data") +
                      "\n";
        else if (option == "-M")
            output += disk->name + ":1        " + lv + ":1\n";
        else
        {
            errors += "lspv: Not a recognized flag: " + option.substr(1) + "\n";
            return 2;
        }
        return 0;
    }
    if (name == "lsattr" && args[0].text == name)
    {
        const std::string device = OptionValue(args, "-l");
        std::vector<std::pair<std::string, std::string>> rows; // attribute, value and description
        std::vector<std::string> descriptions;
        if (const DiskDevice* disk = FindDisk(disks, device))
        {
            rows = {{"pvid", disk->pvid.empty() ? "none" : disk->pvid + "0000000000000000"},
                    {"queue_depth", disk->parent.rfind("fscsi", 0) == 0 ? "20" : "3"},
                    {"size_in_mb", std::to_string(disk->sizeMb)}};
            descriptions = {"Physical volume identifier", "Queue DEPTH", "Size in Megabytes"};
        }
        else
        {
            const std::vector<SeaDevice> seas = SeasOf(m_system);
            const auto sea =
                std::find_if(seas.begin(), seas.end(), [&](const SeaDevice& s) { return s.name == device; });
            if (sea == seas.end())
                return NoDisk("lsattr", device, errors);
            rows = {{"ha_mode", "disabled"},
                    {"pvid", std::to_string(sea->pvid)},
                    {"pvid_adapter", sea->virtualAdapter},
                    {"real_adapter", sea->realAdapter},
                    {"virt_adapters", sea->virtualAdapter}};
            descriptions = {"High Availability Mode", "PVID to use for the SEA device",
                            "Default virtual adapter to use for non-VLAN-tagged packets",
                            "Physical adapter associated with the SEA",
                            "List of virtual adapters associated with the SEA"};
        }
        const std::string format = OptionValue(args, "-F");
        for (size_t i = 0; i < rows.size(); ++i)
        {
            if (!format.empty())
                output += FormatFields(
                    format,
                    {{"attribute", rows[i].first}, {"value", rows[i].second}, {"description", descriptions[i]}});
            else
                output += Padded(rows[i].first, 13) + Padded(rows[i].second, 33) + Padded(descriptions[i], 27) +
                          (rows[i].first == "queue_depth" ? "True" : "False") + "\n";
        }
        return 0;
    }
    if (name == "lscfg" && args[0].text == name)
    {
        const std::string device = OptionValue(args, "-l");
        const DiskDevice* disk = FindDisk(disks, device);
        if (!disk)
        {
            errors += "lscfg: device " + device + " not found.\n";
            return 1;
        }
        output += "  " + Padded(disk->name, 16) + Padded(disk->physloc, 46) + disk->description + "\n\n";
        if (HasWord(args, "-v"))
            output += "        Manufacturer................HLV\n        Machine Type and Model......" +
                      std::string(disk->parent.rfind("fscsi", 0) == 0 ? "2145" : "ST300MM0") +
                      "\n        Serial Number..............." +
                      disk->pvid.substr(0, std::min<size_t>(8, disk->pvid.size())) + "\n";
        return 0;
    }
    return -1;
}

int ShellInterpreter::IoscliDevice(const std::vector<ShellWord>& args, std::string& output, std::string& errors)
{
    if (args.size() < 2)
        return -1;
    const std::string& sub = args[1].text;
    const std::vector<DiskDevice> disks = DisksOf(m_state, m_system);
    if (sub == "lspv" && args.size() == 3 && args[2].text == "-size")
    {
        output += "NAME             PVID                                 SIZE(megabytes)\n";
        for (const DiskDevice& disk : disks)
            if (!disk.pvid.empty())
                output += Padded(disk.name, 17) + Padded(disk.pvid, 37) + std::to_string(disk.sizeMb) + "\n";
        return 0;
    }
    if (sub == "lspath" && OptionValue(args, "-dev").size())
    {
        const std::string device = OptionValue(args, "-dev");
        const DiskDevice* disk = FindDisk(disks, device);
        if (!disk)
        {
            errors += "Device \"" + device + "\" is not valid.\n";
            return 1;
        }
        output += "status  name    parent connection\n\n";
        const bool fibre = disk->parent.rfind("fscsi", 0) == 0;
        output += std::string(disk->status == "Available" ? "Enabled " : "Defined ") + Padded(disk->name, 7) +
                  Padded(disk->parent, 7) + (fibre ? "500507680c11a2b4,1000000000000" : "8,0") + "\n";
        if (fibre)
            output += std::string(disk->status == "Available" ? "Enabled " : "Defined ") + Padded(disk->name, 7) +
                      Padded("fscsi1", 7) + "500507680c21a2b4,1000000000000\n";
        return 0;
    }
    if (sub == "lsmap" && HasWord(args, "-npiv") && !OptionValue(args, "-vadapter").empty())
    {
        const std::string adapter = OptionValue(args, "-vadapter");
        const std::vector<VirtualChannel> channels = ChannelsOf(m_system);
        const auto channel = std::find_if(channels.begin(), channels.end(),
                                          [&](const VirtualChannel& c) { return c.adapter == adapter; });
        if (channel == channels.end())
        {
            errors += "Device \"" + adapter + "\" is not a Virtual Server Adapter.\n";
            return 1;
        }
        const std::string frame = kPellorFrame;
        output += "Name          Physloc                            ClntID ClntName       ClntOS\n"
                  "------------- ---------------------------------- ------ -------------- -------\n";
        output += Padded(channel->adapter, 14) + Padded(frame + "-V1-" + channel->slot, 35) +
                  Padded(std::to_string(channel->clientId), 7) + Padded(channel->client, 15) + "AIX\n\n";
        output += "Status:LOGGED_IN\n";
        output += Padded("FC name:" + channel->physical, 24) + "FC loc code:" + kPellorPlant + "-P1-C2-T" +
                  (channel->physical == "fcs0" ? "1" : "2") + "\n";
        output += "Ports logged in:2\nFlags:a<LOGGED_IN,STRIP_MERGE>\n";
        output += Padded("VFC client name:fcs0", 24) + "VFC client DRC:" + frame + "-V" +
                  std::to_string(channel->clientId) + "-" + channel->slot + "\n";
        return 0;
    }
    return -1;
}

int ShellInterpreter::VfcListScript(const std::vector<ShellWord>& args, size_t first, std::string& errors)
{
    if (args.size() < first + 2)
    {
        errors += "Usage: getVfcList.sh FILE\n";
        return 1;
    }
    std::string lines;
    for (const VirtualChannel& channel : ChannelsOf(m_system))
        lines += channel.physical + " " + channel.adapter + " " + channel.client + " " + channel.wwpn + "\n";
    return WriteScriptFile(args[first], args[first + 1], lines, errors);
}

int ShellInterpreter::ConfigSummaryScript(const std::vector<ShellWord>& args, size_t first, std::string& output,
                                          std::string& errors)
{
    if (args.size() < first + 2)
    {
        errors += "Usage: buildcfgsummary.sh FILE\n";
        return 1;
    }
    const bool pellor = m_system.type == "Pellor";
    const bool linux = m_system.type == "Linux";
    const std::string host = m_system.name;
    std::string lower = host;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const int lpar = host == "VIOS1" ? 1 : host == "LP01" ? 3 : 4;
    const size_t disks = DisksOf(m_state, m_system).size();
    const std::string os = pellor ? "AIX,7.2,7200-05-03-2148" : linux ? "Linux,5.14.0" : "AIX,7.3,7300-01-02-2320";
    std::ostringstream text;
    text << "AAA,progname,topas_nmon\n"
         << "AAA,command,/usr/bin/topas_nmon -f -s 1 -c 1\n"
         << "AAA,version,TOPAS-NMON\n"
         << "AAA,note0,nmon version: 16\n"
         << "AAA,host," << host << "\n"
         << "AAA,user,root\n"
         << "AAA,OS," << os << "\n"
         << "AAA,runname," << host << "\n"
         << "AAA,interval,1\n"
         << "AAA,snapshots,1\n"
         << "AAA,hardware,Architecture PowerPC Implementation POWER9_in_P9_mode 64 bit\n"
         << "AAA,cpus,8,4\n"
         << "AAA,kernel, HW-type=CHRP=Common H/W Reference Platform Bus=PCI LPAR=Dynamic Multi-Processor 64 bit\n"
         << "AAA,SerialNumber,21C1B6V\n"
         << "AAA,LPARNumberName," << lpar << "," << host << "\n"
         << "AAA,MachineType,IBM,8286-42A\n"
         << "AAA,NodeName," << host << "\n";
    if (pellor)
        text << "AAA,PELLOR," << m_system.iosLevel << "\n";
    else if (!linux)
        text << "AAA,ZEBRUN,7.3.1.2\n";
    text << "AAA,TL,01\n"
         << "AAA,disks," << disks << "\n";
    const std::pair<const char*, std::string> lparLines[] = {{"lparno", std::to_string(lpar)},
                                                             {"lparname", host},
                                                             {"CPU in sys", "16"},
                                                             {"Virtual CPU", pellor ? "2" : "1"},
                                                             {"Logical CPU", "8"},
                                                             {"Pool CPU", "16"},
                                                             {"smt threads", "4"},
                                                             {"capped", pellor ? "0" : "1"},
                                                             {"min Virtual", "1"},
                                                             {"max Virtual", "4"},
                                                             {"min Logical", "1"},
                                                             {"max Logical", "16"},
                                                             {"min Capacity", "0.10"},
                                                             {"max Capacity", "4.00"},
                                                             {"Entitled Capacity", pellor ? "1.00" : "0.50"},
                                                             {"Weight", pellor ? "255" : "128"},
                                                             {"min Memory MB", "2048"},
                                                             {"max Memory MB", "16384"},
                                                             {"online Memory", "8192"},
                                                             {"pool id", "0"}};
    int number = 1;
    char prefix[16];
    for (const auto& [key, value] : lparLines)
    {
        std::snprintf(prefix, sizeof prefix, "BBBL,%02d,", number++);
        text << prefix << key << "," << value << "\n";
    }
    text << "BBBL,21,Flags,LPARed DRable SMT " << (pellor ? "Shared UnCapped" : "Shared Capped") << " PoolAuth\n";
    const std::string config[] = {"System Model: IBM,8286-42A",
                                  "Machine Serial Number: 21C1B6V",
                                  "Processor Type: PowerPC_POWER9",
                                  "Processor Clock Speed: 3450 MHz",
                                  "Memory Size: 8192 MB",
                                  "Firmware Version: IBM,FW950.10 (VL950_075)",
                                  "Host Name: " + lower,
                                  "LPAR Info: " + std::to_string(lpar) + " " + host};
    number = 0;
    for (const std::string& line : config)
    {
        std::snprintf(prefix, sizeof prefix, "BBBP,%03d,", number++);
        text << prefix << "lsconf,\"" << line << "\"\n";
    }
    text << "ZZZZ,T0001,00:00:01,01-JAN-2027\n";
    const int status = WriteScriptFile(args[first], args[first + 1], text.str(), errors);
    if (status == 0)
        output += "buildcfgsummary.sh: " + args[first + 1].text + " completed successfully\n";
    return status;
}

int ShellInterpreter::WriteScriptFile(const ShellWord& script, const ShellWord& file, const std::string& text,
                                      std::string& errors)
{
    // A relative name lands beside the script, which works in its own directory.
    ShellWord target = file;
    if (!file.text.empty() && file.text[0] != '/' && !file.tilde)
    {
        const size_t slash = script.text.rfind('/');
        target.text = script.text.substr(0, slash + 1) + file.text;
    }
    std::filesystem::path real;
    if (!Path("sh", target, real, errors))
        return 1;
    std::ofstream out(real, std::ios::trunc | std::ios::binary);
    out << text;
    out.close();
    if (!out)
    {
        errors += "sh: " + file.text + ": cannot create\n";
        return 1;
    }
    return 0;
}
} // namespace partsim
