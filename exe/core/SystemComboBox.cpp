#include "SystemComboBox.h"

#include "SystemCache.h"
#include "WindowRouting.h"

#include "CComboBox.h"

BOOL FillSystemComboBox(CComboBox* comboBox, BOOL keepRelease)
{
    if (!comboBox)
        return FALSE;
    const std::vector<CString>* systems = CSystemCache::GetCache(FALSE);
    if (!systems)
        return FALSE;
    for (const CString& entry : *systems)
    {
        const CString text = SystemComboBoxEntry(entry, keepRelease);
        if (!text.IsEmpty())
            comboBox->AddString(text.GetString());
    }
    comboBox->SetCurSel(0);
    return TRUE;
}
