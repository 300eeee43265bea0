// The dialog base's small services: owners' maps of modeless dialogs, the system name
// in texts, control handles and the target-release combo box.
#include "VantrelDlg.h"

#include "CComboBox.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

void CVantrelDlg::CleanupMap(OpenedDialogMap* map)
{
    if (!map || map->empty())
        return;
    std::vector<HWND> handles;
    for (const auto& [handle, dialog] : *map)
        handles.push_back(handle);
    // Only this thread's windows are looked up, so a worker touches none.
    for (HWND handle : handles)
        if (CWnd* window = CWnd::FromHandle(handle))
            window->DestroyWindow();
    map->clear();
}

CString CVantrelDlg::AppendSystemName(const CString& text) const
{
    if (m_strSystemName.IsEmpty() || CVantrelPreferences::GetInt("ExcludeSystemNames", 0))
        return text;
    return text + " - " + m_strSystemName;
}

HWND CVantrelDlg::GetDlgItemHandle(int id) const
{
    CWnd* control = GetDlgItem(id);
    return control && IsWindow(control->GetSafeHwnd()) ? control->GetSafeHwnd() : nullptr;
}

CString CVantrelDlg::GetSystemVRM()
{
    return CSystemCache::GetOSVRMForSystem(m_strSystemName, this);
}

std::vector<CString> CVantrelDlg::ReleaseComboEntries(int release)
{
    struct Band
    {
        int upTo;
        const char* releases[3];
    };
    static constexpr Band kBands[] = {
        {720, {"V7R2M0", "V7R1M0", "V6R1M0"}}, {730, {"V7R3M0", "V7R2M0", "V7R1M0"}},
        {740, {"V7R4M0", "V7R3M0", "V7R2M0"}}, {750, {"V7R5M0", "V7R4M0", "V7R3M0"}},
        {760, {"V7R6M0", "V7R5M0", "V7R4M0"}},
    };
    std::vector<CString> entries;
    if (release < 710)
        return entries;
    entries.emplace_back("*CURRENT");
    for (const Band& band : kBands)
        if (release <= band.upTo)
        {
            entries.insert(entries.end(), std::begin(band.releases), std::end(band.releases));
            break;
        }
    return entries;
}

void CVantrelDlg::FillReleaseCombo(int id, const CString& select)
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!combo)
        return;
    const std::vector<CString> entries = ReleaseComboEntries(TextToInt(GetSystemVRM()));
    if (entries.empty())
        return;
    for (const CString& entry : entries)
        combo->AddString(entry.GetString());
    combo->SelectString(-1, select.GetString());
}
