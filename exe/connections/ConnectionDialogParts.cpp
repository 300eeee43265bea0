#include "ConnectionDialogParts.h"

#include "TransferMethods.h"
#include "VantrelDlg.h"

#include "CComboBox.h"

namespace
{
constexpr int kDialogTransferMethods = 6;
} // namespace

void FillComboEntries(CVantrelDlg& dialog, UINT id, std::initializer_list<const char*> entries)
{
    if (auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(id))))
        for (const char* entry : entries)
            combo->AddString(entry);
}

void FillTransferMethods(CComboBox& combo)
{
    for (int method = 0; method < kDialogTransferMethods; ++method)
    {
        const CString name = GetTransferMethodName(method);
        if (!name.IsEmpty())
            combo.AddString(name.GetString());
    }
}

void AddControlTips(CVantrelDlg& dialog, std::initializer_list<ControlTip> tips)
{
    for (const ControlTip& tip : tips)
    {
        dialog.AddToolTip(static_cast<int>(tip.field), tip.tip, 0);
        if (tip.label)
            dialog.AddToolTip(static_cast<int>(tip.label), tip.tip, 0);
    }
}
