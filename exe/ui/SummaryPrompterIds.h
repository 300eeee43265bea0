#pragma once
// The analysis chooser's template and controls in the resource library.

constexpr unsigned int IDD_SUMMARY_PROMPTER = 6401;
constexpr unsigned int IDC_SUMMARY_COLLECTION = 6402;
constexpr unsigned int IDC_SUMMARY_ANALYSES = 6403;
constexpr unsigned int IDC_SUMMARY_BATCH = 6404;
constexpr unsigned int IDC_SUMMARY_COMBINE = 6405;
