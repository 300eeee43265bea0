#pragma once
// Template and controls of the remote text file's page.

constexpr unsigned int IDD_FTP_REPORT_QUICK_VIEW = 871;
constexpr unsigned int IDC_FTP_REPORT_STATUS = 3635;
constexpr unsigned int IDC_FTP_REPORT_TEXT = 4030;
