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
constexpr unsigned int ID_QX_SUMMARIZE = 33298;
