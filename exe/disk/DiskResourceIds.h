#pragma once
// Context menus of the disk-collection folders in the resource library.

constexpr unsigned int IDR_MENU_QX_COLLECTION = 4943;
constexpr unsigned int IDR_MENU_QX_DEFINITION = 4944;
constexpr unsigned int IDR_MENU_QX_LIBRARY = 4946;
constexpr unsigned int IDR_MENU_QX_ROOT = 4947;
constexpr unsigned int IDR_MENU_QX_LIBRARIES = 4951;
constexpr unsigned int IDR_MENU_QX_DEFINITIONS = 4952;
constexpr unsigned int IDR_MENU_QX_ROOT_OLD = 5287;
// SQL table and index rows of a collection library keep the report menus.
constexpr unsigned int IDR_MENU_QX_SQL_TABLE = 5169;
constexpr unsigned int IDR_MENU_QX_SQL_INDEX = 5245;

// Summarises the selected disk collection.
constexpr unsigned int ID_QX_SUMMARIZE = 33533;

// The pages of a disk collection's properties sheet and their controls.
constexpr unsigned int IDD_QX_PAGE_GENERAL = 3252;
constexpr unsigned int IDD_QX_PAGE_CREATION = 3343;
constexpr unsigned int IDD_QX_PAGE_SYSTEM = 3342;
constexpr unsigned int IDC_QX_PROPERTIES_LIST = 2348;
constexpr unsigned int IDC_QX_JOB_LOG = 1115;
constexpr unsigned int IDC_QX_REFRESH = 1767;
constexpr unsigned int IDC_QX_CREATION_TEXT = 2134;
constexpr unsigned int IDI_QX_ACTIVE_COLLECTION = 4653;
constexpr unsigned int IDI_QX_COLLECTION = 5962;

// The disk-collection wizard from the folders' menus: a start, a new definition, a change.
constexpr unsigned int ID_QX_START_COLLECTION = 33183;
constexpr unsigned int ID_QX_ADD_DEFINITION = 33184;
constexpr unsigned int ID_QX_CHANGE_DEFINITION = 33185;
