#pragma once
// Icons of the main window's host check dialogs.
constexpr int IDI_QUEXIL_CHECK = 4660;
constexpr int IDI_VORSKER_CHECK = 4774;
constexpr int IDI_GAVREX_CHECK = 4813;
constexpr int IDI_PTFS_MISSING = 4828;
