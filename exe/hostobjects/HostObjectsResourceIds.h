#pragma once
// The host object explorer's menus in the resource library.

constexpr unsigned int IDR_HALVOS_EXPLORER_MENU = 5321;
constexpr unsigned int IDR_BASE_LIBRARIES_MENU = 4894;
constexpr unsigned int IDR_BASE_LIBRARY_MENU = 4888;
