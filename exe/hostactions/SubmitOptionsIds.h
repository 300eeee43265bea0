#pragma once
// Template and controls of the submit-job options dialog.

constexpr unsigned int IDD_SBMJOB_OPTIONS = 4557;
constexpr unsigned int IDC_SBMJOB_USER = 2799;
constexpr unsigned int IDC_SBMJOB_JOBD = 1608;
constexpr unsigned int IDC_SBMJOB_JOBD_LIB = 4165;
constexpr unsigned int IDC_SBMJOB_JOBQ = 1617;
constexpr unsigned int IDC_SBMJOB_JOBQ_LIB = 4167;
constexpr unsigned int IDC_SBMJOB_SYSLIBL = 2801;
constexpr unsigned int IDC_SBMJOB_CURLIB = 2802;
constexpr unsigned int IDC_SBMJOB_INLLIBL = 2800;
constexpr unsigned int IDC_SBMJOB_ALWMLTTHD = 2804;
constexpr unsigned int IDC_SBMJOB_SPLFACN = 2805;
constexpr unsigned int IDC_SBMJOB_RESET = 2402;
// The labels, one a row in the order of the fields above.
constexpr unsigned int IDC_SBMJOB_LABEL_FIRST = 3801;
