#pragma once
// Template and controls of the scheduling options dialog.

constexpr unsigned int IDD_SCHEDULING_OPTIONS = 4500;
constexpr unsigned int IDC_SCHED_ENABLE = 1604;
constexpr unsigned int IDC_SCHED_CALENDAR = 2367;
constexpr unsigned int IDC_SCHED_TIME = 2368;
constexpr unsigned int IDC_SCHED_HOST_CLOCK = 2369;
constexpr unsigned int IDC_SCHED_DATE_LABEL = 2374;
constexpr unsigned int IDC_SCHED_HEADING = 2375;
constexpr unsigned int IDC_SCHED_TIME_LABEL = 2378;
constexpr unsigned int IDC_SCHED_CLOCK_LABEL = 3433;
constexpr unsigned int IDC_SCHED_FREQUENCY_LABEL = 3859;
constexpr unsigned int IDC_SCHED_SYSTEM = 3823;
constexpr unsigned int IDC_SCHED_FREQUENCY = 2554;
constexpr unsigned int IDC_SCHED_DAY = 2555;
