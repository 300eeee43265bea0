#pragma once
// What the connection dialogs fill alike: a drop list's fixed entries, the transfer
// methods in method order, the sign-on and SSL protocol lists, and tooltips shared by a
// control and its label.
#include "CString.h"
#include "Win32Types.h"

#include <initializer_list>

class CComboBox;
class CVantrelDlg;

// The entries of the sign-on mode list, in the order of the stored mode.
inline constexpr std::initializer_list<const char*> kSignonModeEntries = {"Use Windows ID", "Set specific user ID",
                                                                          "Prompt every time"};
inline constexpr std::initializer_list<const char*> kSSLProtocolEntries = {"Ssl2", "Ssl3", "Tls", "Tls11", "Tls12"};

// Appends the entries to the dialog's combo box of that id, when it has one.
void FillComboEntries(CVantrelDlg& dialog, UINT id, std::initializer_list<const char*> entries);
// The display texts of the transfer methods 0 to 5 that have one, in method order.
void FillTransferMethods(CComboBox& combo);

struct ControlTip
{
    UINT field;
    UINT label; // 0: the field has no label of its own
    CString tip;
};
// Each tip on its field and on its label.
void AddControlTips(CVantrelDlg& dialog, std::initializer_list<ControlTip> tips);
