#include "ConsoleState.h"

#include <cctype>

#include <fstream>

namespace fs = std::filesystem;

namespace partsim
{
namespace
{
// A record's text on one line of the file: line feeds and backslashes escaped.
std::string EscapeConsoleText(const std::string& text)
{
    std::string escaped;
    for (char ch : text)
    {
        if (ch == '\\')
            escaped += "\\\\";
        else if (ch == '\n')
            escaped += "\\n";
        else if (ch == '\t')
            escaped += "\\t";
        else
            escaped += ch;
    }
    return escaped;
}

std::string UnescapeConsoleText(const std::string& text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\' || i + 1 == text.size())
        {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        plain += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return plain;
}

fs::path ConsoleFile(const fs::path& state, const std::string& name)
{
    return state / name / "console.txt";
}
} // namespace

std::vector<ConsoleRecord> ConsoleOfSeed(int seed)
{
    // Later seeds vary the sample rates only.
    const std::string rate = seed <= 1 ? "300" : std::to_string(60 * (1 + seed % 5));
    return {
        {"lstovk-v", "", "*TM 7042-cr9*SE 21abcde*PN 01AF123*SZ 2097152*"},
        {"lstovk-V", "",
         "Version: 10\nRelease: 2\nService Pack: 1\nTovk Build level 20261101.1\nMF70431 - Tovk V10R2 fix"},
        {"lstovk-b", "", "1.4"},
        {"lstovk-l", "", "en_US"},
        {"lstovk-n", "",
         "hostname=tovk1,domain=example.com,ipaddr=192.168.10.5,networkmask=255.255.255.0,gateway=192.168.10.1,"
         "nameserver=192.168.10.2,domainsuffix=example.com,ipv4addr_eth0=192.168.10.5,ipv4netmask_eth0=255.255.255.0,"
         "ipv4dhcp_eth0=off,ipv6auto_eth0=off,lparcomm_eth0=on,jumboframe_eth0=off,speed_eth0=auto,duplex_eth0=auto,"
         "tso_eth0=on,ipv4addr_eth1=10.0.0.5,ipv4netmask_eth1=255.0.0.0,lparcomm_eth1=off"},
        {"lstovk-r", "",
         "ssh=enabled,sshprotocol=2,remotewebui=enabled,xntp=enabled,xntpserver=ntp.example.com,syslogserver=,"
         "syslogtcpserver=,syslogtlsserver=,netboot=disabled,altdiskboot=disabled,ldap=disabled,kerberos=disabled,"
         "trace=disabled,legacytovkcomm=disabled,security=legacy,sol=disabled"},

        {"sys", "SYS1", "name=SYS1,type_model=9009-42A,serial_num=78A1B2C,ipaddr=192.168.10.20,state=Operating"},
        {"sys", "SYS2", "name=SYS2,type_model=9009-42A,serial_num=78A1B2D,ipaddr=192.168.10.21,state=Standby"},
        {"sys", "SYS3", "name=SYS3,type_model=9009-22A,serial_num=78A1B2E,ipaddr=192.168.10.22,state=Power Off"},
        {"util", "SYS1", "name=SYS1,type_model_serial_num=9009-42A*78A1B2C,sample_rate=" + rate},
        {"util", "SYS2", "name=SYS2,type_model_serial_num=9009-42A*78A1B2D,sample_rate=" + rate},
        {"util", "SYS3", "name=SYS3,type_model_serial_num=9009-22A*78A1B2E,sample_rate=0"},

        {"memsys", "SYS1",
         "installed_sys_mem=65536,cfg_sys_mem=65536,deconfig_sys_mem=0,curr_avail_sys_mem=16384,"
         "pend_avail_sys_mem=16384,sys_firmware_mem=2048,mem_region_size=256"},
        {"procsys", "SYS1",
         "installed_sys_proc_units=8.0,cfg_sys_proc_units=8.0,deconfig_sys_proc_units=0,curr_avail_sys_proc_units=4.0,"
         "pend_avail_sys_proc_units=4.0,max_shared_proc_pools=64,max_procs_per_lpar=8,max_vps_per_lpar=64"},
        {"syspower", "SYS1", "lic_type=syspower,ecnumber=01VL940,activated_level=123,installed_level=123"},
        {"lpar", "SYS1",
         "name=HALV1,lpar_id=1,lpar_env=Halvos,state=Running,os_version=Halvos 7.5,logical_serial_num=78A1B2C101,"
         "curr_profile=normal,allow_perf_collection=1,rmc_state=active,ipl_source=b,lpar_keylock=norm,auto_start=1"},
        {"lpar", "SYS1",
         "name=ZEB1,lpar_id=2,lpar_env=zebrunlinux,state=Running,os_version=Zebrun 7.3,logical_serial_num=78A1B2C201,"
         "curr_profile=normal,allow_perf_collection=0,rmc_state=active,ipl_source=a,lpar_keylock=norm,auto_start=1"},
        {"lpar", "SYS1",
         "name=VIOS1,lpar_id=3,lpar_env=pellorserver,state=Running,os_version=Pellor 3.1.4.10,"
         "logical_serial_num=78A1B2C301,curr_profile=default,allow_perf_collection=1,rmc_state=active,ipl_source=a,"
         "lpar_keylock=norm,auto_start=1,\"virtual_serial_adapters=0/server/1/any//any/1,1/server/1/any//any/1\""},
        {"memlpar", "SYS1", "lpar_name=HALV1,lpar_id=1,mem_mode=ded,curr_min_mem=4096,curr_mem=16384,curr_max_mem=32768"},
        {"memlpar", "SYS1", "lpar_name=ZEB1,lpar_id=2,mem_mode=ded,curr_min_mem=2048,curr_mem=8192,curr_max_mem=16384"},
        {"memlpar", "SYS1", "lpar_name=VIOS1,lpar_id=3,mem_mode=ded,curr_min_mem=2048,curr_mem=4096,curr_max_mem=8192"},
        {"proclpar", "SYS1",
         "lpar_name=HALV1,lpar_id=1,curr_proc_mode=shared,curr_min_procs=1,curr_procs=2,curr_max_procs=4,"
         "curr_proc_units=2.0,curr_sharing_mode=uncap,curr_uncap_weight=128,curr_shared_proc_pool_name=DefaultPool"},
        {"proclpar", "SYS1",
         "lpar_name=ZEB1,lpar_id=2,curr_proc_mode=shared,curr_min_procs=1,curr_procs=2,curr_max_procs=4,"
         "curr_proc_units=1.0,curr_sharing_mode=cap,curr_uncap_weight=0,curr_shared_proc_pool_name=BatchPool"},
        {"proclpar", "SYS1",
         "lpar_name=VIOS1,lpar_id=3,curr_proc_mode=shared,curr_min_procs=1,curr_procs=2,curr_max_procs=2,"
         "curr_proc_units=1.0,curr_sharing_mode=uncap,curr_uncap_weight=255,curr_shared_proc_pool_name=DefaultPool"},
        {"procpool", "SYS1", "name=DefaultPool,shared_proc_pool_id=0,\"lpar_names=HALV1,VIOS1\",\"lpar_ids=1,3\""},
        {"procpool", "SYS1", "name=BatchPool,shared_proc_pool_id=1,lpar_names=ZEB1,lpar_ids=2"},
        {"slot", "SYS1",
         "drc_index=21010010,drc_name=U78D3.001.C1-P1-C2,lpar_name=HALV1,lpar_id=1,bus_id=1,"
         "description=PCIe3 4-port 1GbE Adapter,feature_codes=EN0W,pci_vendor_id=14e4"},
        {"slot", "SYS1",
         "drc_index=21010011,drc_name=U78D3.001.C1-P1-C3,lpar_name=VIOS1,lpar_id=3,bus_id=1,"
         "description=PCIe3 SAS Adapter,feature_codes=EJ0J,pci_vendor_id=1014"},
        {"vswitch", "SYS1", "vswitch=ETHERNET0,switch_mode=VEB,\"vlan_ids=1,10\""},
        {"vscsi", "SYS1",
         "lpar_name=HALV1,lpar_id=1,slot_num=3,state=1,is_required=0,adapter_type=client,remote_lpar_id=3,"
         "remote_lpar_name=VIOS1,remote_slot_num=3"},
        {"vscsi", "SYS1",
         "lpar_name=VIOS1,lpar_id=3,slot_num=3,state=1,is_required=0,adapter_type=server,remote_lpar_id=1,"
         "remote_lpar_name=HALV1,remote_slot_num=3"},
        {"vfc", "SYS1",
         "lpar_name=HALV1,lpar_id=1,slot_num=5,adapter_type=client,state=1,is_required=0,remote_lpar_id=3,"
         "remote_lpar_name=VIOS1,remote_slot_num=5,\"wwpns=c0507609a1b20000,c0507609a1b20001\""},
        {"vfc", "SYS1",
         "lpar_name=VIOS1,lpar_id=3,slot_num=5,adapter_type=server,state=1,is_required=0,remote_lpar_id=1,"
         "remote_lpar_name=HALV1,remote_slot_num=5"},
        {"veth", "SYS1",
         "lpar_name=HALV1,lpar_id=1,slot_num=2,state=1,is_required=0,is_trunk=0,ieee_virtual_eth=0,port_vlan_id=1,"
         "addl_vlan_ids=,mac_addr=3A1B2C000102"},
        {"veth", "SYS1",
         "lpar_name=VIOS1,lpar_id=3,slot_num=2,state=1,is_required=0,is_trunk=1,ieee_virtual_eth=1,port_vlan_id=1,"
         "addl_vlan_ids=10,mac_addr=3A1B2C000302"},

        {"memsys", "SYS2",
         "installed_sys_mem=32768,cfg_sys_mem=32768,deconfig_sys_mem=0,curr_avail_sys_mem=28672,"
         "pend_avail_sys_mem=28672,sys_firmware_mem=1024,mem_region_size=256"},
        {"procsys", "SYS2",
         "installed_sys_proc_units=4.0,cfg_sys_proc_units=4.0,deconfig_sys_proc_units=0,curr_avail_sys_proc_units=3.5,"
         "pend_avail_sys_proc_units=3.5,max_shared_proc_pools=64,max_procs_per_lpar=4,max_vps_per_lpar=64"},
        {"syspower", "SYS2", "lic_type=syspower,ecnumber=01VL940,activated_level=120,installed_level=123"},
        {"lpar", "SYS2",
         "name=LNX1,lpar_id=1,lpar_env=zebrunlinux,state=Not Activated,os_version=Unknown,"
         "logical_serial_num=78A1B2D101,curr_profile=normal,allow_perf_collection=0,rmc_state=inactive,ipl_source=a,"
         "lpar_keylock=norm,auto_start=0"},
        {"memlpar", "SYS2", "lpar_name=LNX1,lpar_id=1,mem_mode=ded,curr_min_mem=1024,curr_mem=4096,curr_max_mem=8192"},
        {"proclpar", "SYS2",
         "lpar_name=LNX1,lpar_id=1,curr_proc_mode=shared,curr_min_procs=1,curr_procs=1,curr_max_procs=2,"
         "curr_proc_units=0.5,curr_sharing_mode=uncap,curr_uncap_weight=128,curr_shared_proc_pool_name=DefaultPool"},
        {"procpool", "SYS2", "name=DefaultPool,shared_proc_pool_id=0,lpar_names=LNX1,lpar_ids=1"},
        {"slot", "SYS2",
         "drc_index=21010020,drc_name=U78D3.002.C1-P1-C2,lpar_name=LNX1,lpar_id=1,bus_id=1,"
         "description=PCIe3 4-port 1GbE Adapter,feature_codes=EN0W,pci_vendor_id=14e4"},
        {"vswitch", "SYS2", "vswitch=ETHERNET0,switch_mode=VEB,vlan_ids=10"},
        {"veth", "SYS2",
         "lpar_name=LNX1,lpar_id=1,slot_num=2,state=0,is_required=0,is_trunk=0,ieee_virtual_eth=0,port_vlan_id=10,"
         "addl_vlan_ids=,mac_addr=3A1B2D000102"},
    };
}

bool RenameHalvosPartition(std::vector<ConsoleRecord>& records, const std::string& name)
{
    const std::string from = "HALV1";
    if (name.empty() || name.size() > 10 || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (const char ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            return false;
    const auto isNamePart = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
    for (ConsoleRecord& record : records)
    {
        std::string& line = record.line;
        // Whole names only: "HALV1" beside a letter or digit is another word.
        for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at))
        {
            const size_t end = at + from.size();
            if ((at > 0 && isNamePart(line[at - 1])) || (end < line.size() && isNamePart(line[end])))
            {
                at = end;
                continue;
            }
            line.replace(at, from.size(), name);
            at += name.size();
        }
    }
    return true;
}

std::optional<std::vector<ConsoleRecord>> ReadConsole(const fs::path& state, const std::string& name)
{
    std::ifstream file(ConsoleFile(state, name));
    if (!file)
        return std::nullopt;
    std::vector<ConsoleRecord> records;
    std::string line;
    while (std::getline(file, line))
    {
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos)
            continue;
        records.push_back(
            {line.substr(0, first), line.substr(first + 1, second - first - 1), UnescapeConsoleText(line.substr(second + 1))});
    }
    return records;
}

bool WriteConsole(const fs::path& state, const std::string& name, const std::vector<ConsoleRecord>& records)
{
    // Written beside and renamed: a session reading meanwhile sees the old state or the new.
    const fs::path target = ConsoleFile(state, name);
    const fs::path written = target.string() + ".new";
    {
        std::ofstream file(written, std::ios::trunc);
        for (const ConsoleRecord& record : records)
            file << record.resource << '\t' << record.system << '\t' << EscapeConsoleText(record.line) << '\n';
        file.close();
        if (!file)
            return false;
    }
    std::error_code failure;
    fs::rename(written, target, failure);
    return !failure;
}

ConsoleAttributes ParseConsoleLine(const std::string& line)
{
    ConsoleAttributes attributes;
    std::string field;
    bool quoted = false;
    const auto finish = [&]
    {
        const size_t equals = field.find('=');
        if (equals != std::string::npos && equals > 0)
            attributes.emplace_back(field.substr(0, equals), field.substr(equals + 1));
        field.clear();
    };
    for (char ch : line)
    {
        if (ch == '"')
            quoted = !quoted;
        else if (ch == ',' && !quoted)
            finish();
        else
            field += ch;
    }
    finish();
    return attributes;
}

std::string FormatConsoleLine(const ConsoleAttributes& attributes)
{
    std::string line;
    for (const auto& [name, value] : attributes)
    {
        const std::string field = name + "=" + value;
        line += (line.empty() ? "" : ",") +
                (value.find_first_of(",\"") != std::string::npos ? "\"" + field + "\"" : field);
    }
    return line;
}

std::string ConsoleValue(const ConsoleAttributes& attributes, const std::string& name)
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return value;
    return std::string();
}
} // namespace partsim
