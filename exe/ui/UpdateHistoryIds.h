#pragma once
// The update history page's template, its controls and the icons of the sheet and page.

constexpr unsigned int IDD_UPDATE_HISTORY = 992;
constexpr unsigned int IDC_UPDATE_HISTORY_HIDE = 1410;
constexpr unsigned int IDC_UPDATE_HISTORY_OLDER = 1411;
constexpr unsigned int IDC_UPDATE_HISTORY_COPY = 2546;
constexpr unsigned int IDC_UPDATE_HISTORY_COUNT = 7293;
constexpr unsigned int IDC_UPDATE_HISTORY_COUNT_LABEL = 1770;
constexpr unsigned int IDC_UPDATE_HISTORY_FIND = 7401;
constexpr unsigned int IDC_UPDATE_HISTORY_TEXT = 4388;
constexpr unsigned int IDI_UPDATE_HISTORY_SHEET = 6352;
constexpr unsigned int IDI_UPDATE_HISTORY_PAGE = 4585;
