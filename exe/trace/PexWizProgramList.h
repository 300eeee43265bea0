#pragma once
// The rows of a trace wizard's program selection page and the add-programs dialog it owns,
// shared by both wizards' pages: the six-column list, the keys of the rows added on the
// page, adding, removing, the selected row shown in the dialog, and the rows read back as
// program entries.
#include "PexDfnData.h"
#include "PexWizKeyedRows.h"
#include "PexWizOwnedDialog.h"
#include "PexWizAddPgmsDlg.h"
#include "PexWizPgmIds.h"

#include <functional>
#include <vector>

class CListCtrl;

class CPexWizProgramList
{
public:
    using DialogMaker = std::function<CPexWizAddPgmsDlg*()>;

    CPexWizProgramList(const PexWizPgmRules& rules, DialogMaker makeDialog);

    // The list's columns; the rows loaded, their keys entered too so that a loaded entry is
    // never added twice, and the first selected.
    void Setup(CListCtrl* list, const std::vector<CProgramData>& loaded);
    BOOL Add(const CString& program, const CString& library, const CString& type, const CString& module,
             const CString& procedure, const CString& paneSize);
    // FALSE when no row is selected.
    BOOL RemoveSelected();
    BOOL RemoveAll();
    std::vector<CProgramData> Rows() const;
    int Count() const;
    CPexWizAddPgmsDlg* OpenDialog() { return m_dialog.Open(); }
    CPexWizAddPgmsDlg* Dialog() const { return m_dialog.Get(); }
    // The first selected row into the dialog, when both are there.
    void ShowSelected();

    // Program, library, type, module and pane size blank-padded or cut to 10, then the
    // procedure without the quotes a stored one has.
    static CString Key(const CString& program, const CString& library, const CString& type, const CString& module,
                       const CString& procedure, const CString& paneSize);

    const PexWizPgmRules& Rules() const { return m_rules; }

private:
    void Append(const CProgramData& entry);
    void SizeColumns();
    void SelectFirstRow();

    const PexWizPgmRules& m_rules;
    CListCtrl* m_pList = nullptr;
    CPexWizKeyedRows m_keys;
    CPexWizOwnedDialog<CPexWizAddPgmsDlg> m_dialog;
};
