#pragma once
// Template and controls of the copy spooled file dialog.

constexpr unsigned int IDD_COPY_SPOOL_FILE = 678;
constexpr unsigned int IDI_COPY_SPOOL_FILE = 4836;
constexpr unsigned int IDC_CPYSPLF_TO_PC = 3082;
constexpr unsigned int IDC_CPYSPLF_TO_STREAM = 2729;
constexpr unsigned int IDC_CPYSPLF_TO_DATABASE = 2675;
constexpr unsigned int IDC_CPYSPLF_FRAME = 3086;
constexpr unsigned int IDC_CPYSPLF_PDF = 3087;
constexpr unsigned int IDC_CPYSPLF_OPEN = 1538;
constexpr unsigned int IDC_CPYSPLF_LIBRARY_LABEL = 3573;
constexpr unsigned int IDC_CPYSPLF_LIBRARY = 4182;
constexpr unsigned int IDC_CPYSPLF_DIRECTORY_LABEL = 3419;
constexpr unsigned int IDC_CPYSPLF_DIRECTORY = 4105;
constexpr unsigned int IDC_CPYSPLF_BROWSE = 1300;
