#pragma once
// Strings of the resource library that the host layer shows.
constexpr unsigned int IDS_CREATE_LIBRARY_QUESTION = 631; // "%s" is the library
constexpr unsigned int IDS_CREATE_LIBRARY_FAILED = 633;
