#pragma once
// Resource ids of the job-wait windows in the resource library.

// The row menu of the job-wait analysis tables (files QAZKMVKAJ...).
constexpr unsigned int IDR_VK_ANALYSIS_CONTEXT_MENU = 6386;

// The job-wait component root's menu in the explorer tree.
constexpr unsigned int IDR_VK_ROOT_MENU = 6390;
