#pragma once
// Command ids of the job-wait menus and the bases of their catalogue ranges.
#include "Win32Types.h"

constexpr UINT kHolderGraphBase = 1000;
constexpr UINT kThreadGraphBase = 3000;
constexpr UINT kCallStackReportBase = 6000;
constexpr UINT kHolderReportBase = 49000;
// A system collection's job graphs, from its report tree.
constexpr UINT kSystemJobGraphBase = 40000;
// The last command of the drill-down ranges, holder reports included.
constexpr UINT kLastHolderReportCommand = 56899;

constexpr UINT ID_VK_DISPLAY_CALL_STACK = 32945;
constexpr UINT ID_VK_JOB_SIGNATURE = 32944;
constexpr UINT ID_VK_HOLDER_CALL_STACK = 33092;
constexpr UINT ID_VK_JOB_CALL_STACK = 33093;
constexpr UINT ID_VK_SPLIT_COLLECTION = 33099;
constexpr UINT ID_VK_SEARCH_COLLECTION = 33100;
constexpr UINT ID_VK_CREATE_JOB_SUMMARY = 33833;

// The "Properties" submenu of a job-wait row.
constexpr UINT ID_VK_PROP_WAITS = 32856;
constexpr UINT ID_VK_PROP_BUCKET_TOTALS = 32857;
constexpr UINT ID_VK_PROP_OBJECTS = 32858;
constexpr UINT ID_VK_PROP_HOLDERS = 32859;
constexpr UINT ID_VK_PROP_SQL = 32838;
constexpr UINT ID_VK_PROP_BAD_WAITS = 32826;
constexpr UINT ID_VK_PROP_SITUATIONS = 32820;
constexpr UINT ID_VK_PROP_DISK_IOS = 32846;
constexpr UINT ID_VK_PROP_LOGICAL_DB = 32847;
constexpr UINT ID_VK_PROP_IFS = 32836;
constexpr UINT ID_VK_PROP_OTHER = 32833;
