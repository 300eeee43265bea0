#pragma once
// The host object explorer's menus in the resource library.

constexpr unsigned int IDR_HALVOS_EXPLORER_MENU = 5321;
constexpr unsigned int IDR_BASE_LIBRARIES_MENU = 4894;
constexpr unsigned int IDR_BASE_LIBRARY_MENU = 4888;
constexpr unsigned int IDR_BASE_OBJECTS_MENU = 5254;
constexpr unsigned int IDR_WORK_MGMT_MENU = 5301;
// Shared by the object-lock, output-queue and spooled-file lists.
constexpr unsigned int IDR_LIVE_WORK_LIST_MENU = 5285;
constexpr unsigned int IDR_JOB_MENU = 4998;
constexpr unsigned int IDR_JVM_JOB_MENU = 5255;
// A job waiting on a job queue, and an ended job with its output kept.
constexpr unsigned int IDR_QUEUED_JOB_MENU = 5303;
constexpr unsigned int IDR_ENDED_JOB_MENU = 5276;
// Shared by the subsystem and job queue lists.
constexpr unsigned int IDR_WORK_QUEUES_MENU = 4960;
constexpr unsigned int IDR_SUBSYSTEM_MENU = 5179;
constexpr unsigned int IDR_JOB_QUEUE_MENU = 5278;
constexpr unsigned int IDR_HELD_JOB_QUEUE_MENU = 5279;
// The indexes search (shared with the table search) and one index row.
constexpr unsigned int IDR_INDEXES_MENU = 5268;
constexpr unsigned int IDR_INDEX_MENU = 6387;
// The system folder (the sub-root's menu), its pool and disk-unit lists and their rows.
constexpr unsigned int IDR_SYSTEM_MENU = 4958;
constexpr unsigned int IDR_ASPS_MENU = 4950;
constexpr unsigned int IDR_ASP_MENU = 4885;
constexpr unsigned int IDR_DISK_UNITS_MENU = 4953;
constexpr unsigned int IDR_DISK_UNIT_MENU = 4941;
// The user profiles list and one profile.
constexpr unsigned int IDR_USER_PROFILES_MENU = 5237;
constexpr unsigned int IDR_USER_MENU = 5238;
// The system status and memory pools lists.
constexpr unsigned int IDR_SYSTEM_STATS_MENU = 5299;
// A message queue row and one message of a queue.
constexpr unsigned int IDR_MESSAGE_QUEUE_MENU = 5280;
constexpr unsigned int IDR_MESSAGE_MENU = 5302;
// The find collections results list.
constexpr unsigned int IDR_FIND_RESULTS_MENU = 6503;
// A found graph and a found report of the Graphs folder.
constexpr unsigned int IDR_GRAPH_ENTRY_MENU = 5246;
constexpr unsigned int IDR_REPORT_ENTRY_MENU = 5247;
// A message row of the operator messages and the history log: its sending job.
constexpr unsigned int IDR_JOB_MESSAGE_MENU = 5317;
// The operator messages and history log lists.
constexpr unsigned int IDR_SYSTEM_MESSAGES_MENU = 5300;
// One thread of a job.
constexpr unsigned int IDR_THREAD_MENU = 5186;
