#pragma once
// The host object explorer's menus in the resource library.

constexpr unsigned int IDR_HALVOS_EXPLORER_MENU = 5321;
