#pragma once
// The to-library drop-down of the copy and move dialogs: the host's libraries (QUSLOBJ
// over QSYS), those beginning with the typed text when there is one, loaded on the
// drop-down and again only when the typed text changes or the box is empty.
#include "CString.h"

class CComboBox;
class CDataExchange;
class CVantrelDlg;

class CLibraryDropDown
{
public:
    // The progress text for a filter (stars already removed).
    static CString ProgressText(const CString& filter);
    // Loads the combo box for the dialog's host; progress and failures in its error line.
    void Load(CVantrelDlg& dialog, CComboBox& combo);
    // The box's text to or from the text, exactly: an entry is selected only when it is
    // the whole text.
    static void ExchangeText(CDataExchange* dx, CComboBox& combo, CString& text);
    // The keyboard focus is on the box or its edit field.
    static bool HasFocus(const CComboBox& combo);
    // How many times the host list was asked for.
    int GetLoadCount() const { return m_nLoads; }

private:
    CString m_strLastFilter;
    int m_nLoads = 0;
};
