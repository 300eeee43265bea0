#pragma once
// Resource ids of the table-metrics tree: the folders' context menus.
// "Table Metrics" (651) uses the sub-root menu 4958.

constexpr unsigned int IDR_SQ_LIBRARY_MENU = 5166;
constexpr unsigned int IDR_SQ_LIBRARIES_MENU = 5167;
constexpr unsigned int IDR_SQ_HALVOS_MENU = 5168;
constexpr unsigned int IDR_SQ_TABLE_MENU = 5199;
constexpr unsigned int IDR_SQ_MEMBER_MENU = 5200;
constexpr unsigned int IDR_SQ_COLLECTION_MENU = 5165;
constexpr unsigned int IDR_SQ_SNAPSHOTS_MENU = 1399;
constexpr unsigned int IDR_SQ_ADVISOR_MENU = 5269;
