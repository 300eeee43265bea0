#pragma once
// Resources of the report sections, report folders and user-defined reports folders: their
// context menus, the report menus they hand to the main window and the open commands.
constexpr unsigned int IDR_SECTION_MENU = 5162;
constexpr unsigned int IDR_USER_SECTION_MENU = 5243;
constexpr unsigned int IDR_COLUMN_OVERRIDE_MENU = 5244;
constexpr unsigned int IDR_USER_REPORT_MENU = 5153;
constexpr unsigned int IDR_USER_GRAPH_MENU = 5145;
constexpr unsigned int IDR_USER_REPORT_VARIANT = 5155;
constexpr unsigned int IDR_REPORT_FOLDER_PLAIN_MENU = 5284;
constexpr unsigned int IDR_OUTPUT_FILE_DELETE_MENU = 5180;
constexpr unsigned int IDR_PRODUCT_REPORT_MENU = 5142;
constexpr unsigned int IDR_PRODUCT_GRAPH_REPORT_MENU = 5029;
constexpr unsigned int IDR_PRODUCT_TABLE_REPORT_MENU = 5030;
constexpr unsigned int IDR_PRODUCT_REPORT_VARIANT = 5147;
constexpr unsigned int IDR_OUTPUT_FILE_MENU = 5149;
constexpr unsigned int IDR_OUTPUT_FILE_VARIANT = 5152;
// The first column caption of a product report's list.
constexpr unsigned int IDS_REPORT_FOLDER_COLUMN = 637;

// The open commands that report folders take as their default items.
constexpr unsigned int ID_SECTION_OPEN_TABLES = 33836;
constexpr unsigned int ID_SECTION_OPEN_GRAPHS = 33837;
