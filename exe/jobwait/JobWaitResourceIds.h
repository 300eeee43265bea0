#pragma once
// Resource ids of the job-wait windows in the resource library.

// The row menu of the job-wait analysis tables (files QAZKMVKAJ...).
constexpr unsigned int IDR_VK_ANALYSIS_CONTEXT_MENU = 6386;

// The context menu of a job-wait collection's row in the explorer list and tree; the
// collection adds its catalogue's graphs and reports to it.
constexpr unsigned int IDR_MENU_VK_COLLECTION = 4924;

// The job-wait component root's menu in the explorer tree.
constexpr unsigned int IDR_VK_ROOT_MENU = 6390;
