#pragma once
// Template and controls of the spooled-file attributes page.

constexpr unsigned int IDD_SPOOL_PAGE_GENERAL = 4502;
constexpr unsigned int IDC_SPOOL_NAME_LABEL = 1851;
constexpr unsigned int IDC_SPOOL_NAME = 1788;
constexpr unsigned int IDC_SPOOL_NUMBER_LABEL = 1615;
constexpr unsigned int IDC_SPOOL_NUMBER = 1786;
constexpr unsigned int IDC_SPOOL_JOB_LABEL = 1770;
constexpr unsigned int IDC_SPOOL_JOB_SPACE = 1914;
constexpr unsigned int IDC_SPOOL_JOB = 1787;
constexpr unsigned int IDC_SPOOL_ATTRIBUTES = 2348;
