#pragma once
// Ids of the resource library's strings that the program loads.

constexpr unsigned int IDS_FORMAT_CSV = 87;
constexpr unsigned int IDS_FORMAT_HTML = 88;
constexpr unsigned int IDS_FORMAT_RTF = 89;
constexpr unsigned int IDS_GENERAL_SETTINGS_KEY = 95;
constexpr unsigned int IDS_FORMAT_TSV = 5425;
constexpr unsigned int IDS_SYSTEM_CONNECTION_KEY = 5729;
constexpr unsigned int IDS_OWN_CONNECTION_KEY = 5735;
