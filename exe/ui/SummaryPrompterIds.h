#pragma once
// The analysis prompter's template and controls in the resource library.

constexpr unsigned int IDD_SUMMARY_PROMPTER = 833;
constexpr unsigned int IDI_SUMMARY_PROMPTER = 4842;
constexpr unsigned int IDC_SUMMARY_COLLECTION = 6402;
constexpr unsigned int IDC_SUMMARY_ANALYSES = 2348;
constexpr unsigned int IDC_SUMMARY_CLEAR = 1113;
constexpr unsigned int IDC_SUMMARY_TOGGLE = 1561;
constexpr unsigned int IDC_SUMMARY_SCHEDULE = 1146;
constexpr unsigned int IDC_SUMMARY_RUN_AS_JOB = 2687;
constexpr unsigned int IDC_SUMMARY_HIGH_PRIORITY = 1446;
constexpr unsigned int IDC_SUMMARY_SCHEDULE_TEXT = 3763;
constexpr unsigned int IDC_SUMMARY_BATCH = 1654;
