#include "DemoTovkConsole.h"

#include "DemoSituations.h"
#include "HostCatalog.h"

#include <QtCore/QDateTime>

#include <utility>
#include <vector>

namespace
{
using TovkRow = std::vector<std::string>;

struct Table
{
    const char* prefix;
    std::vector<std::string> columns;
    std::vector<TovkRow> rows;
};

std::vector<std::string> NetworkColumns()
{
    std::vector<std::string> columns = {"HOSTNAME", "DOMAIN",     "IPADDR",      "NETWORKMASK",
                                        "GATEWAY",  "NAMESERVER", "DOMAINSUFFIX"};
    for (int n = 0; n <= 5; ++n)
        for (const char* name :
             {"IPV4ADDR_ETH", "IPV4NETMASK_ETH", "IPV4DHCP_ETH", "IPV6ADDR_ETH", "IPV6AUTO_ETH", "IPV6PRIVACY_ETH",
              "IPV6DHCP_ETH", "LPARCOMM_ETH", "JUMBOFRAME_ETH", "SPEED_ETH", "DUPLEX_ETH", "TSO_ETH"})
            columns.push_back(name + std::to_string(n));
    return columns;
}

TovkRow NetworkRow(size_t count)
{
    TovkRow row = {"tovk1", "example.com", "192.168.10.5", "255.255.255.0", "192.168.10.1", "192.168.10.2", "example.com"};
    while (row.size() < count)
        row.push_back(row.size() == 7 ? "192.168.10.5" : "");
    return row;
}

const std::vector<std::string> kRemoteColumns = {"SSH",
                                                 "SSHPROTOCOL",
                                                 "REMOTEWEBUI",
                                                 "XNTP",
                                                 "XNTPSERVER",
                                                 "SYSLOGSERVER",
                                                 "SYSLOGTCPSERVER",
                                                 "SYSLOGTLSSERVER",
                                                 "NETBOOT",
                                                 "ALTDISKBOOT",
                                                 "LDAP",
                                                 "KERBEROS",
                                                 "KERBEROS_DEFAULT_REALM",
                                                 "KERBEROS_REALM_KDC",
                                                 "KERBEROS_CLOCKSKEW",
                                                 "KERBEROS_TICKET_LIFETIME",
                                                 "KPASSWD_ADMIN",
                                                 "TRACE",
                                                 "KERBEROS_KEYFILE_PRESENT",
                                                 "LEGACYTOVKCOMM",
                                                 "SECURITY",
                                                 "SOL"};

TovkRow RemoteRow()
{
    TovkRow row = {"enabled", "2", "enabled", "enabled", "ntp.example.com"};
    while (row.size() < kRemoteColumns.size())
        row.push_back(row.size() == 10 ? "disabled" : "");
    return row;
}

// Every column the system summary, CPU and memory lists read, in one table.
const std::vector<std::string> kManagedSystemColumns = {"NAME",
                                                        "STATE",
                                                        "TYPE_MODEL",
                                                        "SERIAL_NUM",
                                                        "IPADDR",
                                                        "IPADDR_SEC",
                                                        "ECNUMBER",
                                                        "INSTALLED_SYS_PROC_UNITS",
                                                        "CFG_SYS_PROC_UNITS",
                                                        "DECONFIG_SYS_PROC_UNITS",
                                                        "CURR_AVAIL_SYS_PROC_UNITS",
                                                        "PEND_AVAIL_SYS_PROC_UNITS",
                                                        "LPAR_PROC_COMPAT_MODES",
                                                        "MAX_VPS_PER_LPAR",
                                                        "MAX_PROCS_PER_LPAR",
                                                        "MAX_CURR_VPS_PER_ZEBRUN_LPAR",
                                                        "MAX_CURR_VPS_PER_PELLOR_LPAR",
                                                        "MAX_CURR_VPS_PER_I_LPAR",
                                                        "MAX_CURR_PROCS_PER_ZEBRUN_LPAR",
                                                        "MAX_CURR_PROCS_PER_PELLOR_LPAR",
                                                        "MAX_CURR_PROCS_PER_I_LPAR",
                                                        "MAX_SHARED_PROC_POOLS",
                                                        "INSTALLED_SYS_MEM",
                                                        "CFG_SYS_MEM",
                                                        "DECONFIG_SYS_MEM",
                                                        "CURR_AVAIL_SYS_MEM",
                                                        "PEND_AVAIL_SYS_MEM",
                                                        "SYS_FIRMWARE_MEM",
                                                        "MEM_REGION_SIZE",
                                                        "ACT_MEM_EXPANSION_CBL",
                                                        "HW_ACT_MEM_EXPANSION_CBL",
                                                        "ACT_MEM_SHARING_CBL",
                                                        "COD_MEM_CBL",
                                                        "HUGE_PAGE_MEM_CBL",
                                                        "CFG_NUM_SYS_HUGE_PAGES",
                                                        "CURR_AVAIL_NUM_SYS_HUGE_PAGES",
                                                        "PEND_AVAIL_NUM_SYS_HUGE_PAGES",
                                                        "MAX_NUM_SYS_HUGE_PAGES",
                                                        "REQUESTED_NUM_SYS_HUGE_PAGES",
                                                        "HUGE_PAGE_SIZE"};

TovkRow ManagedSystemRow(const char* name, const char* state, const char* serial, const char* units, const char* memory,
                     const char* freeMemory)
{
    TovkRow row = {name, state, "9009-42A", serial, "192.168.10.20", "", "01VL940"};
    while (row.size() < kManagedSystemColumns.size())
    {
        const std::string& column = kManagedSystemColumns[row.size()];
        if (column == "CFG_SYS_PROC_UNITS" || column == "INSTALLED_SYS_PROC_UNITS")
            row.push_back(units);
        else if (column == "CFG_SYS_MEM" || column == "INSTALLED_SYS_MEM")
            row.push_back(memory);
        else if (column == "CURR_AVAIL_SYS_MEM")
            row.push_back(freeMemory);
        else
            row.push_back("0");
    }
    return row;
}

std::vector<std::string> SplitColumns(const std::string& list)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start < list.size())
    {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos)
            comma = list.size();
        std::string name = list.substr(start, comma - start);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        names.push_back(name);
        start = comma + 1;
    }
    return names;
}

// A row of the named values; the table's other columns stay empty.
TovkRow Named(const std::vector<std::string>& columns, const std::vector<std::pair<std::string, std::string>>& values)
{
    TovkRow row(columns.size());
    for (const auto& [name, value] : values)
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == name)
                row[i] = value;
    return row;
}

const char* const kLparColumns =
    "MNAME, NAME, LPAR_ID, LPAR_ENV, STATE, CURR_PROC_UNITS, CURR_MEM, CURR_UNCAP_WEIGHT, OS_VERSION, "
    "LOGICAL_SERIAL_NUM, CURR_LPAR_PROC_COMPAT_MODE, CURR_PROFILE, ALLOW_PERF_COLLECTION, WORK_GROUP_ID, "
    "ELECTRONIC_ERR_REPORTING, SUSPEND_CAPABLE, AFFINITY_GROUP_ID, VTPM_ENABLED, RMC_IPADDR, RMC_STATE, "
    "CURR_PROC_MODE, CURR_MIN_PROCS, CURR_PROCS, CURR_MAX_PROCS, CURR_MIN_PROC_UNITS, CURR_MAX_PROC_UNITS, "
    "CURR_SHARING_MODE, CURR_SHARED_PROC_POOL_NAME, MEM_MODE, CURR_MIN_MEM, CURR_MAX_MEM, PEND_MIN_MEM, PEND_MEM, "
    "PEND_MAX_MEM, RUN_MIN_MEM, RUN_MEM, IPL_SOURCE, LPAR_KEYLOCK, AUTO_START, REDUNDANT_ERR_PATH_REPORTING";
const char* const kAdapterColumns =
    "MNAME, LPAR_NAME, LPAR_ID, SLOT_NUM, STATE, IS_REQUIRED, IS_TRUNK, MAC_ADDR, IEEE_VIRTUAL_ETH, PORT_VLAN_ID, "
    "ADDL_VLAN_IDS, ADAPTER_TYPE, REMOTE_LPAR_ID, REMOTE_LPAR_NAME, REMOTE_SLOT_NUM, WWPNS";

Table Lpars()
{
    const std::vector<std::string> c = SplitColumns(kLparColumns);
    auto lpar = [&](const char* system, const char* name, const char* id, const char* env, const char* state,
                    const char* units, const char* memory, const char* pool)
    {
        return Named(c, {{"MNAME", system},
                         {"NAME", name},
                         {"LPAR_ID", id},
                         {"LPAR_ENV", env},
                         {"STATE", state},
                         {"CURR_PROC_UNITS", units},
                         {"CURR_PROCS", "2"},
                         {"CURR_MEM", memory},
                         {"CURR_SHARED_PROC_POOL_NAME", pool},
                         {"ALLOW_PERF_COLLECTION", "1"},
                         {"CURR_PROC_MODE", "shared"},
                         {"MEM_MODE", "ded"},
                         {"LOGICAL_SERIAL_NUM", std::string("78A1B2C") + id + "01"},
                         {"IPL_SOURCE", "b"},
                         {"LPAR_KEYLOCK", "norm"},
                         {"AUTO_START", "1"}});
    };
    return {"TOVKCFGLPARS_",
            c,
            {lpar("SYS1", "HALV1", "1", "Halvos", "Running", "2.0", "16384", "DefaultPool"),
             lpar("SYS1", "ZEB1", "2", "zebrunlinux", "Running", "1.0", "8192", "BatchPool"),
             lpar("SYS1", "VIOS1", "3", "pellorserver", "Running", "1.0", "4096", "DefaultPool"),
             lpar("SYS2", "LNX1", "1", "zebrunlinux", "Not Activated", "0.5", "4096", "DefaultPool")}};
}

Table Adapters(const char* prefix, const std::vector<std::vector<std::pair<std::string, std::string>>>& rows)
{
    const std::vector<std::string> c = SplitColumns(kAdapterColumns);
    Table table{prefix, c, {}};
    for (const auto& values : rows)
        table.rows.push_back(Named(c, values));
    return table;
}

std::vector<Table> ConfigurationTables()
{
    const std::vector<std::string> network = NetworkColumns();
    const std::vector<std::string> pools = SplitColumns("MNAME, NAME, SHARED_PROC_POOL_ID, LPAR_NAMES, LPAR_IDS");
    const std::vector<std::string> slotColumns = SplitColumns(
        "MNAME, LPAR_ID, DESCRIPTION, DRC_NAME, DRC_INDEX, PARENT_SLOT_DRC_INDEX, VPD_TYPE, VPD_MODEL, "
        "VPD_SERIAL_NUM, BUS_ID, SLOT_IO_POOL_ID, FEATURE_CODES, PCI_VENDOR_ID, PCI_DEVICE_ID, PCI_SUBS_VENDOR_ID, "
        "PCI_SUBS_DEVICE_ID, PCI_CLASS, PCI_REVISION_ID, VPD_STALE, BUS_GROUPING, IOP");
    return {
        Adapters(
            "TOVKCFGEth_",
            {{{"MNAME", "SYS1"}, {"LPAR_NAME", "HALV1"}, {"LPAR_ID", "1"}, {"SLOT_NUM", "2"}, {"PORT_VLAN_ID", "1"}},
             {{"MNAME", "SYS1"}, {"LPAR_NAME", "VIOS1"}, {"LPAR_ID", "3"}, {"SLOT_NUM", "2"}, {"PORT_VLAN_ID", "1"}},
             {{"MNAME", "SYS2"}, {"LPAR_NAME", "LNX1"}, {"LPAR_ID", "1"}, {"SLOT_NUM", "2"}, {"PORT_VLAN_ID", "10"}}}),
        {"TOVKCFGGEN_", {"MNAME", "NAME", "VALUE"}, {}},
        {"TOVKCFGInfo_",
         {"TOVK", "USER", "GENDATE", "BUILD", "VERSION", "BASE_VERSION", "FIXES", "BIOS", "LOCALE", "VPD"},
         {{"TOVK1", "hscroot", "2026-12-01-10.00.00", "20261101.1",
           "Version: 10\nRelease: 2\nService Pack: 1\nTovk Build level 20261101.1\nMF70431 - Tovk V10R2 fix\n", "V10R2",
           "MF70431", "1.4", "en_US", "*TM 7042-cr9*SE 21abcde*PN 01AF123*SZ 2097152*"}}},
        Lpars(),
        {"TOVKCFGMSys_",
         kManagedSystemColumns,
         {ManagedSystemRow("SYS1", "Operating", "78A1B2C", "8.0", "65536", "16384"),
          ManagedSystemRow("SYS2", "Standby", "78A1B2D", "4.0", "32768", "32768")}},
        {"TOVKCFGNet_", network, {NetworkRow(network.size())}},
        {"TOVKCFGPPools_",
         pools,
         {{"SYS1", "DefaultPool", "0", "HALV1,VIOS1", "1,3"},
          {"SYS1", "BatchPool", "1", "ZEB1", "2"},
          {"SYS2", "DefaultPool", "0", "LNX1", "1"}}},
        {"TOVKCFGRemote_", kRemoteColumns, {RemoteRow()}},
        {"TOVKCFGSlots_",
         slotColumns,
         {Named(slotColumns, {{"MNAME", "SYS1"},
                              {"LPAR_ID", "1"},
                              {"DESCRIPTION", "PCIe3 4-port 1GbE Adapter"},
                              {"DRC_NAME", "U78D3.001.C1-P1-C2"}}),
          Named(slotColumns, {{"MNAME", "SYS1"},
                              {"LPAR_ID", "3"},
                              {"DESCRIPTION", "PCIe3 SAS Adapter"},
                              {"DRC_NAME", "U78D3.001.C1-P1-C3"}}),
          Named(slotColumns, {{"MNAME", "SYS2"},
                              {"LPAR_ID", "1"},
                              {"DESCRIPTION", "PCIe3 4-port 1GbE Adapter"},
                              {"DRC_NAME", "U78D3.002.C1-P1-C2"}})}},
        {"TOVKCFGVAMSM_", {"MNAME", "LPAR_NAME"}, {}},
        {"TOVKCFGVDEV_", {"MNAME", "LPAR_NAME"}, {}},
        {"TOVKCFGVFCM_", {"MNAME", "LPAR_NAME"}, {}},
        Adapters("TOVKCFGVFC_", {{{"MNAME", "SYS1"},
                                  {"LPAR_NAME", "HALV1"},
                                  {"LPAR_ID", "1"},
                                  {"SLOT_NUM", "5"},
                                  {"ADAPTER_TYPE", "client"},
                                  {"REMOTE_LPAR_NAME", "VIOS1"}},
                                 {{"MNAME", "SYS1"},
                                  {"LPAR_NAME", "VIOS1"},
                                  {"LPAR_ID", "3"},
                                  {"SLOT_NUM", "5"},
                                  {"ADAPTER_TYPE", "server"},
                                  {"REMOTE_LPAR_NAME", "HALV1"}}}),
        {"TOVKCFGVNETM_", {"MNAME", "LPAR_NAME"}, {}},
        {"TOVKCFGVNPORTS_", {"MNAME", "LPAR_NAME"}, {}},
        {"TOVKCFGVPATHS_", {"MNAME", "LPAR_NAME"}, {}},
        {"TOVKCFGVSCSIM_", {"MNAME", "LPAR_NAME"}, {}},
        Adapters("TOVKCFGVSCSI_", {{{"MNAME", "SYS1"},
                                    {"LPAR_NAME", "HALV1"},
                                    {"LPAR_ID", "1"},
                                    {"SLOT_NUM", "3"},
                                    {"ADAPTER_TYPE", "client"}},
                                   {{"MNAME", "SYS1"},
                                    {"LPAR_NAME", "VIOS1"},
                                    {"LPAR_ID", "3"},
                                    {"SLOT_NUM", "3"},
                                    {"ADAPTER_TYPE", "server"}}}),
        {"TOVKCFGVSWITCH_",
         {"MNAME", "VSWITCH", "VLAN_IDS"},
         {{"SYS1", "ETHERNET0", "1,10"}, {"SYS2", "ETHERNET0", "10"}}},
    };
}

std::vector<Table> UtilisationTables()
{
    return {
        {"TOVKUDDATA_", {"MNAME", "TIME", "EVENT_TYPE"}, {{"SYS1", "2026-12-01-10.00.00", "sample"}}},
        {"TOVKUDINTI_", {"MNAME", "TIME", "INTERVAL"}, {{"SYS1", "2026-12-01-10.00.00", "300"}}},
        {"TOVKUDLPAR_",
         {"MNAME", "TIME", "LPAR_NAME", "ENTITLED_CYCLES"},
         {{"SYS1", "2026-12-01-10.00.00", "HALV1", "1000"}}},
        {"TOVKUDPP_", {"MNAME", "TIME", "SHARED_PROC_POOL_ID"}, {{"SYS1", "2026-12-01-10.00.00", "0"}}},
        {"TOVKUDSYS_", {"MNAME", "TIME", "CONFIGURABLE_SYS_PROC_UNITS"}, {{"SYS1", "2026-12-01-10.00.00", "8.0"}}},
    };
}

// Unquoted names: the host keeps them in capitals whatever the spelling.
std::string TovkUpper(std::string text)
{
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

bool AddTovkTable(sqlite3* db, const std::string& mixed, const Table& table, std::string& error)
{
    const std::string name = TovkUpper(mixed);
    const std::string library = DemoTovkConsole::kLibrary;
    const std::string sqliteTable = HostCatalog::TableNameFor(library, name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(sqliteTable);
    std::string columns;
    std::string markers;
    for (const std::string& column : table.columns)
    {
        columns += (columns.empty() ? "" : ", ") + column + " VARCHAR(256)";
        markers += markers.empty() ? "?" : ", ?";
    }
    if (!RunDemoStatement(db, "CREATE TABLE " + reference + "(" + columns + ")", {}, error) ||
        !HostCatalog::AddObject(db, {library, name, "", "TABLE", reference, sqliteTable}, error))
        return false;
    HostCatalog::MarkSqlTable(db, library, name);
    for (const TovkRow& row : table.rows)
        if (!RunDemoStatement(db, "INSERT INTO " + reference + " VALUES(" + markers + ")", row, error))
            return false;
    return true;
}

// The console in the first 65 characters, the managed-system filter in the next 200.
std::string ConsoleComment(const std::string& filter)
{
    std::string text = DemoTovkConsole::kConsole;
    text.resize(65, ' ');
    return text + filter;
}
} // namespace

namespace DemoTovkConsole
{
std::vector<TableLayout> ConfigurationLayout()
{
    std::vector<TableLayout> layout;
    for (const Table& table : ConfigurationTables())
        layout.push_back({TovkUpper(table.prefix), table.columns});
    return layout;
}

bool Generate(sqlite3* libraries, int64_t now, std::string& error)
{
    if (!HostCatalog::AddLibrary(libraries, kLibrary, "*PROD", "Tovk console configurations", error))
        return false;
    for (const Table& table : ConfigurationTables())
        if (!AddTovkTable(libraries, std::string(table.prefix) + "CFG1", table, error))
            return false;
    HostCatalog::SetComment(libraries, kLibrary, "TOVKCFGINFO_CFG1", "", "COMMENT", ConsoleComment("SYS1,SYS2"));
    for (const Table& table : UtilisationTables())
        if (!AddTovkTable(libraries, std::string(table.prefix) + "UTIL1", table, error))
            return false;
    HostCatalog::SetComment(libraries, kLibrary, "TOVKUDSYS_UTIL1", "", "COMMENT", ConsoleComment(""));

    const std::string catalogue = HostCatalog::TableNameFor("QUSRSYS", "TOVK_COLS");
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(catalogue);
    const std::string stamp =
        QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
    if (!RunDemoStatement(libraries,
                          "CREATE TABLE IF NOT EXISTS " + reference +
                              "(TOVK CHAR(50), COLNAME CHAR(50), TYPE INTEGER, GENDATE TIMESTAMP)",
                          {}, error) ||
        !HostCatalog::AddObject(libraries, {"QUSRSYS", "TOVK_COLS", "", "TABLE", reference, catalogue}, error))
        return false;
    HostCatalog::MarkSqlTable(libraries, "QUSRSYS", "TOVK_COLS");
    return RunDemoStatement(libraries, "INSERT INTO " + reference + " VALUES(?, 'CFG1', 0, ?)", {kConsole, stamp},
                            error);
}
} // namespace DemoTovkConsole
