#pragma once
// Ids of the sample resource library the tests build.

constexpr unsigned int IDD_SAMPLE = 9100;
constexpr unsigned int IDC_SAMPLE_NAME = 9101;
constexpr unsigned int IDC_SAMPLE_NOTES = 9102;
constexpr unsigned int IDC_SAMPLE_ENABLED = 9103;
constexpr unsigned int IDC_SAMPLE_KIND = 9104;
constexpr unsigned int IDC_SAMPLE_LIST = 9105;
constexpr unsigned int IDC_SAMPLE_APPLY = 9106;
constexpr unsigned int IDC_SAMPLE_LABEL = 9107;
constexpr unsigned int IDC_SAMPLE_COUNT = 9108;
constexpr unsigned int IDR_SAMPLE_MENU = 9200;
constexpr unsigned int IDR_SAMPLE_ACCEL = 9201;
constexpr unsigned int IDR_SAMPLE_TOOLBAR = 9202;
constexpr unsigned int ID_SAMPLE_OPEN = 9301;
constexpr unsigned int ID_SAMPLE_SAVE = 9302;
constexpr unsigned int ID_SAMPLE_REFRESH = 9303;
constexpr unsigned int ID_SAMPLE_DELETE = 9304;
constexpr unsigned int IDS_SAMPLE_TITLE = 9400;
constexpr unsigned int IDI_SAMPLE = 9500;
constexpr unsigned int IDD_SAMPLE_PAGE1 = 9110;
constexpr unsigned int IDD_SAMPLE_PAGE2 = 9111;
constexpr unsigned int IDD_SAMPLE_PAGE3 = 9112;
constexpr unsigned int IDC_PAGE_VALUE = 9120;
constexpr unsigned int IDR_SAMPLE_FRAME = 9210;
constexpr unsigned int IDD_SAMPLE_MINIMIZE = 9113;
constexpr unsigned int IDS_SAMPLE_MENU_BAR_CAPTION = 16006;
