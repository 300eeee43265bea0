#pragma once
// The data-viewer choice of the dialogs that open a report: "Use Preferences" (-1), "New
// Data Viewer" (-2), then each open data viewer by its number, the first selected.
class CComboBox;

void FillDataViewerChoices(CComboBox& combo);
