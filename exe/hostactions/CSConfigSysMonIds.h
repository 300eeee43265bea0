#pragma once
// The system monitor configuration dialog's template and controls.
constexpr unsigned int IDD_CS_CONFIG_SYSMON = 4646;
constexpr unsigned int IDC_SYSMON_TEXT = 1770;
constexpr unsigned int IDC_SYSMON_RETENTION = 1223;
constexpr unsigned int IDC_SYSMON_RETENTION_LABEL = 2135;
constexpr unsigned int IDC_SYSMON_RETENTION_UNIT = 7356;
constexpr unsigned int IDC_SYSMON_LIST = 2348;
constexpr unsigned int IDC_SYSMON_CATEGORY = 1746;
constexpr unsigned int IDC_SYSMON_CATEGORY_LABEL = 1745;
constexpr unsigned int IDC_SYSMON_INTERVAL = 1222;
constexpr unsigned int IDC_SYSMON_INTERVAL_LABEL = 2166;
constexpr unsigned int IDC_SYSMON_INTERVAL_UNIT = 3609;
constexpr unsigned int IDC_SYSMON_DELETE = 1071;
constexpr unsigned int IDC_SYSMON_ADD = 4;
constexpr unsigned int IDC_SYSMON_UPDATE = 1164;
