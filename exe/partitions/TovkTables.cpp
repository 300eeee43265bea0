#include "TovkTables.h"

#include "HostNames.h"
#include "NumberText.h"
#include "PartitionTexts.h"

#include <QtCore/QString>

#include <array>

namespace TovkTables
{
namespace
{
constexpr UINT kConfigurationsMenu = 1380;
constexpr UINT kSectionMenu = 4958;
constexpr UINT kUtilisationMenu = 4992;
constexpr UINT kSampleRatesMenu = 4987;

const Section kSections[] = {
    {kConfigurations, "Tovk Configurations", "Work with historical Tovk configuration data", kConfigurationsMenu},
    {kSampleRates, "lslparutil config", "Work with data capture settings for lslparutil", kSampleRatesMenu},
    {kOverview, "Overview", "General details about the Tovk", kSectionMenu},
    {kRemoteAccess, "Remote access settings", "Indicates the Tovk's settings for remote connectivity", kSectionMenu},
    {kNetwork, "Network settings", "Displays the Tovk's network settings", kSectionMenu},
    {kSystemSummary, "System summary", "General overview of the managed systems (and LPARs)", kSectionMenu},
    {kCPU, "CPU", "CPU configuration of the managed systems (and LPARs)", kSectionMenu},
    {kCPUPools, "CPU pools", "Processor pools for the managed systems", kSectionMenu},
    {kMemory, "Memory", "Memory configuration of the managed systems (and LPARs)", kSectionMenu},
    {kPhysicalSlots, "Physical slots", "Physical slots of the managed systems (and LPARs)", kSectionMenu},
    {kVirtualEthernet, "Virtual ethernet slots", "Virtual ethernet slots of the managed systems (and LPARs )",
     kSectionMenu},
    {kVirtualSwitches, "Virtual switches", "Virtual switches of the managed systems", kSectionMenu},
    {kVirtualSCSI, "Virtual SCSI", "Virtual SCSI of the managed systems", kSectionMenu},
    {kVirtualFibre, "Virtual fiber channels", "Virtual fiber channels of the managed systems", kSectionMenu},
    {kUtilisation, "Tovk lslparutil statistics", "Work with Tovk lslparutil statistics", kUtilisationMenu},
};

CString NetworkColumns()
{
    CString list = "HOSTNAME, DOMAIN, IPADDR, NETWORKMASK, GATEWAY, NAMESERVER, DOMAINSUFFIX";
    for (int n = 0; n <= 5; ++n)
        for (const char* name :
             {"IPV4ADDR_ETH", "IPV4NETMASK_ETH", "IPV4DHCP_ETH", "IPV6ADDR_ETH", "IPV6AUTO_ETH", "IPV6PRIVACY_ETH",
              "IPV6DHCP_ETH", "LPARCOMM_ETH", "JUMBOFRAME_ETH", "SPEED_ETH", "DUPLEX_ETH", "TSO_ETH"})
            list += CString(", ") + name + IntToString(n);
    return list;
}
} // namespace

const std::vector<CString>& ConfigurationPrefixes()
{
    static const std::vector<CString> prefixes = {
        "TOVKCFGEth_",    "TOVKCFGGEN_",    "TOVKCFGInfo_",   "TOVKCFGLPARS_",  "TOVKCFGMSys_",
        "TOVKCFGNet_",    "TOVKCFGPPools_", "TOVKCFGRemote_", "TOVKCFGSlots_",  "TOVKCFGVAMSM_",
        "TOVKCFGVDEV_",   "TOVKCFGVFCM_",   "TOVKCFGVFC_",    "TOVKCFGVNETM_",  "TOVKCFGVNPORTS_",
        "TOVKCFGVPATHS_", "TOVKCFGVSCSIM_", "TOVKCFGVSCSI_",  "TOVKCFGVSWITCH_"};
    return prefixes;
}

const std::vector<CString>& UtilisationPrefixes()
{
    static const std::vector<CString> prefixes = {"TOVKUDDATA_", "TOVKUDINTI_", "TOVKUDLPAR_", "TOVKUDPP_",
                                                  "TOVKUDSYS_"};
    return prefixes;
}

const Section* FindSection(int kind)
{
    for (const Section& section : kSections)
        if (section.kind == kind)
            return &section;
    return nullptr;
}

CString SectionCaption(int kind, const CString& analysisSystem, const CString& system)
{
    const Section* section = FindSection(kind);
    if (!section)
        return CString();
    CString caption = section->caption;
    if ((kind == kConfigurations || kind == kUtilisation) && analysisSystem != system)
        caption += " (" + analysisSystem + ")";
    return caption;
}

CString ColumnList(int kind)
{
    switch (kind)
    {
    case kSampleRates:
        return "MNAME, SAMPLE_RATE";
    case kOverview:
        return "TOVK, USER, GENDATE, BUILD, VERSION, BASE_VERSION, FIXES, BIOS, LOCALE, VPD";
    case kRemoteAccess:
        return "SSH, SSHPROTOCOL, REMOTEWEBUI, XNTP, XNTPSERVER, SYSLOGSERVER, SYSLOGTCPSERVER, SYSLOGTLSSERVER, "
               "NETBOOT, ALTDISKBOOT, LDAP, KERBEROS, KERBEROS_DEFAULT_REALM, KERBEROS_REALM_KDC, "
               "KERBEROS_CLOCKSKEW, KERBEROS_TICKET_LIFETIME, KPASSWD_ADMIN, TRACE, KERBEROS_KEYFILE_PRESENT, "
               "LEGACYTOVKCOMM, SECURITY, SOL";
    case kNetwork:
        return NetworkColumns();
    case kSystemSummary:
        return "NAME, STATE, TYPE_MODEL, SERIAL_NUM, CFG_SYS_PROC_UNITS, CURR_AVAIL_SYS_PROC_UNITS, CFG_SYS_MEM, "
               "CURR_AVAIL_SYS_MEM, IPADDR, IPADDR_SEC, ECNUMBER";
    case kCPU:
        return "NAME, STATE, INSTALLED_SYS_PROC_UNITS, CFG_SYS_PROC_UNITS, DECONFIG_SYS_PROC_UNITS, "
               "CURR_AVAIL_SYS_PROC_UNITS, PEND_AVAIL_SYS_PROC_UNITS, LPAR_PROC_COMPAT_MODES, MAX_VPS_PER_LPAR, "
               "MAX_PROCS_PER_LPAR, MAX_CURR_VPS_PER_ZEBRUN_LPAR, MAX_CURR_VPS_PER_PELLOR_LPAR, "
               "MAX_CURR_VPS_PER_I_LPAR, MAX_CURR_PROCS_PER_ZEBRUN_LPAR, MAX_CURR_PROCS_PER_PELLOR_LPAR, "
               "MAX_CURR_PROCS_PER_I_LPAR, MAX_SHARED_PROC_POOLS";
    case kMemory:
        return "NAME, STATE, INSTALLED_SYS_MEM, CFG_SYS_MEM, DECONFIG_SYS_MEM, CURR_AVAIL_SYS_MEM, "
               "PEND_AVAIL_SYS_MEM, SYS_FIRMWARE_MEM, MEM_REGION_SIZE, ACT_MEM_EXPANSION_CBL, "
               "HW_ACT_MEM_EXPANSION_CBL, ACT_MEM_SHARING_CBL, COD_MEM_CBL, HUGE_PAGE_MEM_CBL, "
               "CFG_NUM_SYS_HUGE_PAGES, CURR_AVAIL_NUM_SYS_HUGE_PAGES , PEND_AVAIL_NUM_SYS_HUGE_PAGES, "
               "MAX_NUM_SYS_HUGE_PAGES, REQUESTED_NUM_SYS_HUGE_PAGES, HUGE_PAGE_SIZE";
    case kVirtualSwitches:
        return "MNAME, VSWITCH, VLAN_IDS";
    case kUtilisation:
        return "COLNAME, LIBNAME, TOVK, MFILTER, GENDATE";
    default:
        return "MNAME, TOTAL";
    }
}

std::vector<CString> SplitColumns(const CString& list)
{
    std::vector<CString> names;
    SplitDelimitedString(list, &names, false, ",", false, true);
    return names;
}

CString Literal(const CString& text)
{
    CString doubled = text;
    doubled.Replace("'", "''");
    return "'" + doubled + "'";
}

CString Qualifier(int analysisKind, const CString& schema)
{
    return analysisKind == 0 && !schema.IsEmpty() ? schema + "/" : CString();
}

CString TableStatement(int kind, const CString& suffix)
{
    const char* prefix = kind == kOverview       ? "TOVKCFGInfo_"
                         : kind == kRemoteAccess ? "TOVKCFGRemote_"
                         : kind == kNetwork      ? "TOVKCFGNet_"
                                                 : "TOVKCFGVSwitch_";
    return "select " + ColumnList(kind) + " from " + prefix + suffix;
}

CString ManagedSystemStatement(int managedKind, int listKind, const CString& qualifier, const CString& suffix)
{
    if (managedKind <= 2)
        return "select " + ColumnList(listKind) + " from " + qualifier + "TOVKCFGMSYS_" + suffix + " ORDER BY NAME";
    static const std::array<const char*, 5> kCounted = {"TOVKCFGPPools_", "TOVKCFGSLOTS_", "TOVKCFGEth_",
                                                        "TOVKCFGVSCSI_", "TOVKCFGVFC_"};
    const size_t index = static_cast<size_t>(managedKind - 3);
    if (index >= kCounted.size())
        return CString();
    return CString("select MNAME, COUNT(*) AS TOTAL from ") + qualifier + kCounted[index] + suffix +
           " GROUP BY MNAME ORDER BY MNAME";
}

CString UtilisationStatement(int analysisKind)
{
    const CString position = IntToString(static_cast<int>(CString("TOVKUDSYS_").GetLength()) + 1);
    if (analysisKind == 0)
        return "select TABLE_SCHEMA AS LIBNAME, SUBSTR(TABLE_NAME, " + position +
               ") AS COLNAME, LAST_ALTERED_TIMESTAMP AS GENDATE, SUBSTR(LONG_COMMENT, 1, 65) AS TOVK, "
               "SUBSTR(LONG_COMMENT, 66, 200) AS MFILTER from QSYS2/SYSTABLES WHERE TABLE_NAME LIKE 'TOVKUDSYS_%' "
               "ORDER BY GENDATE DESC";
    if (analysisKind == 2)
        return "select 'SYSTEM' AS LIBNAME, SUBSTR(A.TABLE_NAME, " + position +
               ") AS COLNAME, TIMESTAMP AS GENDATE, SUBSTR(COMMENTS, 1, 65) AS TOVK, SUBSTR(COMMENTS, 66, 200) AS "
               "MFILTER from ALL_TABLES A LEFT OUTER JOIN ALL_TAB_COMMENTS B ON A.TABLE_NAME = B.TABLE_NAME INNER "
               "JOIN user_objects ON object_name = A.TABLE_NAME WHERE A.TABLE_NAME LIKE 'TOVKUDSYS_%' ORDER BY "
               "GENDATE DESC";
    return CString();
}

CString ConfigurationLibrariesStatement()
{
    return "select TABLE_SCHEMA AS LIBNAME, COUNT(*) AS TOTAL from QSYS2/SYSTABLES WHERE TABLE_NAME LIKE "
           "'TOVKCFGINFO_%' GROUP BY TABLE_SCHEMA ORDER BY TABLE_SCHEMA";
}

CString ConfigurationsStatement(const CString& library)
{
    return "select TABLE_SCHEMA AS LIBNAME, SUBSTR(TABLE_NAME, 13) AS MBRNAME, LAST_ALTERED_TIMESTAMP AS GENDATE, "
           "SUBSTR(LONG_COMMENT, 1, 65) AS TOVK, SUBSTR(LONG_COMMENT, 66, 200) AS MFILTER from QSYS2/SYSTABLES "
           "WHERE TABLE_NAME LIKE 'TOVKCFGINFO_%' AND TABLE_SCHEMA = " +
           Literal(library) + " ORDER BY MBRNAME";
}

std::vector<CString> ConfigurationDeleteStatements(int analysisKind, const CString& schema, const CString& collection)
{
    std::vector<CString> statements;
    if (!IsValidObjectName(collection, false) || (analysisKind == 0 && !IsValidObjectName(schema, false)))
        return statements;
    if (analysisKind == 0)
        statements.push_back("DELETE FROM QUSRSYS/TOVK_COLS WHERE COLNAME = " + Literal(collection) + " AND TYPE = 0");
    else if (analysisKind == 1)
        statements.push_back("DELETE FROM TOVK_COLS WHERE COLNAME = " + Literal(collection) + " AND TYPE = 0");
    const CString qualifier = Qualifier(analysisKind, schema);
    for (const CString& prefix : ConfigurationPrefixes())
        statements.push_back("DROP TABLE " + qualifier + prefix + collection);
    return statements;
}

std::vector<CString> UtilisationDropStatements(int analysisKind, const CString& library, const CString& collection)
{
    std::vector<CString> statements;
    if (!IsValidObjectName(collection, false) || (analysisKind == 0 && !IsValidObjectName(library, false)))
        return statements;
    const CString qualifier = Qualifier(analysisKind, library);
    for (const CString& prefix : UtilisationPrefixes())
        statements.push_back("DROP TABLE " + qualifier + prefix + collection);
    return statements;
}

CString ShownValue(const CString& value)
{
    CString shown = value;
    shown.TrimLeft(' ');
    shown.Replace("\n", "\r\n   ");
    return shown;
}

CString LPARShownValue(const CString& column, const CString& value)
{
    if (column == "CURR_MEM")
        return Gigabytes(value);
    if (column == "LOGICAL_SERIAL_NUM")
        return value.Left(7);
    if (column == "LPAR_ENV")
    {
        if (value == "pellorserver")
            return "Pellor";
        if (value == "zebrunlinux")
            return "Zebrun/Linux";
    }
    return value;
}

CString PartitionType(const CString& environment)
{
    if (environment == "Halvos")
        return "Halvos";
    if (environment == "pellorserver")
        return "Pellor";
    if (environment == "zebrunlinux")
        return "Zebrun";
    return CString();
}

CString Gigabytes(const CString& megabytes)
{
    CString text = megabytes;
    text.Trim();
    bool ok = false;
    const double value = text.Q().toDouble(&ok);
    // Both decimals stay: 64.00, as the console lists show sizes.
    return CString(QString::number(ok ? value / 1024.0 : 0.0, 'f', 2));
}
} // namespace TovkTables
