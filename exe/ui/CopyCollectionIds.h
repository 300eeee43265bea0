#pragma once
// Templates, controls and icon of the copy and move collection dialog.

constexpr unsigned int IDD_COPY_COLLECTION = 3312;
constexpr unsigned int IDD_MOVE_COLLECTION = 4753;
constexpr unsigned int IDI_COPY_COLLECTION = 6356;

constexpr unsigned int IDC_CC_TEXT = 1770;
constexpr unsigned int IDC_CC_LIBRARY_LABEL = 3573;
constexpr unsigned int IDC_CC_LIBRARY = 1237;
constexpr unsigned int IDC_CC_NAME_LABEL = 1851;
constexpr unsigned int IDC_CC_NAME = 1788;
constexpr unsigned int IDC_CC_MOVE_OPTION = 1675;
constexpr unsigned int IDC_CC_LINE = 3542;
constexpr unsigned int IDC_CC_LIST = 2348;
constexpr unsigned int IDC_CC_REFRESH = 7432;
