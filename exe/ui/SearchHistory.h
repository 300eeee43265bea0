#pragma once
// The stored history of a search dialog's drop-down: the entries in reverse order, each
// preceded by ";" (a list A then B is stored ";B;A").
#include "CString.h"

#include <vector>

class CComboBox;

// The entries as the drop-down shows them, newest first, at most limit of them; empty
// items are left out.
std::vector<CString> ParseSearchHistory(CString stored, int limit);
// The stored text of the drop-down's entries in list order.
CString StoreSearchHistory(const std::vector<CString>& entries);

// The drop-down's entries in list order.
std::vector<CString> SearchHistoryBoxEntries(CComboBox& box);
// The drop-down filled from the history stored under key, at most "DropDownListItems" entries.
void FillSearchHistoryBox(CComboBox& box, const CString& key);
// The drop-down's entries stored under key, with text put first when it is not among them.
void StoreSearchHistoryBox(CComboBox& box, const CString& key, const CString& text);
