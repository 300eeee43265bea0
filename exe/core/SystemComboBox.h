#pragma once
// The system combo boxes' fill from the system cache.
#include "CString.h"

class CComboBox;

// Fills the combo box with the system cache's systems, cut as SystemComboBoxEntry cuts
// them, and selects the first; FALSE, leaving it untouched, without a box or system list.
BOOL FillSystemComboBox(CComboBox* comboBox, BOOL keepRelease);
