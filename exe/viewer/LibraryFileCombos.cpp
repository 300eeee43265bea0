#include "LibraryFileCombos.h"

#include "CComboBox.h"
#include "CodeLookups.h"

bool FillLibrariesWithFileCombo(const CString& system, const CString& file, IVantrelWindow* owner,
                                std::initializer_list<CComboBox*> combos)
{
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(system,
                                     "SELECT DISTINCT TABLE_SCHEMA FROM QSYS2/SYSTABLES WHERE TABLE_NAME = ? "
                                     "ORDER BY TABLE_SCHEMA",
                                     {file}, 10000, owner, rows))
        return false;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        CString library = rows.Value(row, "TABLE_SCHEMA");
        library.Trim();
        for (CComboBox* combo : combos)
            combo->AddString(library.GetString());
    }
    return true;
}

int SelectEntryNoCase(CComboBox& combo, const CString& text)
{
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        CString entry;
        combo.GetLBText(i, entry);
        if (entry.CompareNoCase(text) == 0)
            return combo.SetCurSel(i);
    }
    return -1;
}
