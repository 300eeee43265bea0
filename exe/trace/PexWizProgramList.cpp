#include "PexWizProgramList.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "PexWizAddPgmsDlg.h"

namespace
{
const char* const kProgramColumns[] = {"Program", "Library", "Type", "Module", "Procedure", "Pane Size"};
constexpr int kProgramColumnCount = 6;
constexpr int kKeyPart = 10;

CString TrimmedRight(CString text)
{
    text.TrimRight();
    return text;
}
} // namespace

CPexWizProgramList::CPexWizProgramList(const PexWizPgmRules& rules, DialogMaker makeDialog)
    : m_rules(rules),
      m_keys([](const CListCtrl& list, int row)
             {
                 return Key(list.GetItemText(row, 0), list.GetItemText(row, 1), list.GetItemText(row, 2),
                            list.GetItemText(row, 3), list.GetItemText(row, 4), list.GetItemText(row, 5));
             }),
      m_dialog(std::move(makeDialog))
{
}

CString CPexWizProgramList::Key(const CString& program, const CString& library, const CString& type,
                                const CString& module, const CString& procedure, const CString& paneSize)
{
    // A stored definition keeps its procedures quoted: 'calc' and calc are one entry.
    CString name = procedure;
    if (name.GetLength() >= 2 && name.Left(1) == "'" && name.Right(1) == "'")
        name = name.Mid(1, name.GetLength() - 2);
    return PadOrTruncate(program, kKeyPart) + PadOrTruncate(library, kKeyPart) + PadOrTruncate(type, kKeyPart) +
           PadOrTruncate(module, kKeyPart) + PadOrTruncate(paneSize, kKeyPart) + name;
}

void CPexWizProgramList::Setup(CListCtrl* list, const std::vector<CProgramData>& loaded)
{
    m_pList = list;
    if (!m_pList)
        return;
    m_pList->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    for (int column = 0; column < kProgramColumnCount; ++column)
        m_pList->InsertColumn(column, kProgramColumns[column], LVCFMT_LEFT, -1);
    for (const CProgramData& entry : loaded)
    {
        Append(entry);
        m_keys.Enter(Key(TrimmedRight(entry.m_strProgram), TrimmedRight(entry.m_strLibrary),
                         TrimmedRight(entry.m_strType), TrimmedRight(entry.m_strModule),
                         TrimmedRight(entry.m_strProcedure), TrimmedRight(entry.m_strPaneSize)));
    }
    SelectFirstRow();
}

void CPexWizProgramList::Append(const CProgramData& entry)
{
    const int row = m_pList->InsertItem(m_pList->GetItemCount(), TrimmedRight(entry.m_strProgram).GetString());
    const CString cells[] = {entry.m_strLibrary, entry.m_strType, entry.m_strModule, entry.m_strProcedure,
                             entry.m_strPaneSize};
    for (int column = 1; column < kProgramColumnCount; ++column)
        m_pList->SetItemText(row, column, TrimmedRight(cells[column - 1]).GetString());
}

void CPexWizProgramList::SizeColumns()
{
    for (int column = 0; m_pList && column < kProgramColumnCount; ++column)
        m_pList->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
}

BOOL CPexWizProgramList::Add(const CString& program, const CString& library, const CString& type,
                             const CString& module, const CString& procedure, const CString& paneSize)
{
    if (!m_pList)
        return FALSE;
    const CString key = Key(program, library, type, module, procedure, paneSize);
    if (m_keys.Has(key))
        return FALSE;
    Append({program, library, type, module, procedure, paneSize});
    SizeColumns();
    m_keys.Enter(key);
    return TRUE;
}

BOOL CPexWizProgramList::RemoveSelected()
{
    if (!m_keys.RemoveSelected(m_pList))
        return FALSE;
    SelectFirstRow();
    return TRUE;
}

BOOL CPexWizProgramList::RemoveAll()
{
    if (!m_keys.RemoveAll(m_pList))
        return FALSE;
    SelectFirstRow();
    return TRUE;
}

void CPexWizProgramList::SelectFirstRow()
{
    if (m_pList && m_pList->GetItemCount() > 0)
        m_pList->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SizeColumns();
}

std::vector<CProgramData> CPexWizProgramList::Rows() const
{
    std::vector<CProgramData> rows;
    for (int row = 0; m_pList && row < m_pList->GetItemCount(); ++row)
        rows.push_back({m_pList->GetItemText(row, 0), m_pList->GetItemText(row, 1), m_pList->GetItemText(row, 2),
                        m_pList->GetItemText(row, 3), m_pList->GetItemText(row, 4), m_pList->GetItemText(row, 5)});
    return rows;
}

int CPexWizProgramList::Count() const
{
    return m_pList ? m_pList->GetItemCount() : 0;
}

void CPexWizProgramList::ShowSelected()
{
    CPexWizAddPgmsDlg* dialog = m_dialog.Get();
    if (!m_pList || !dialog || !dialog->GetSafeHwnd())
        return;
    const int row = m_pList->GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    dialog->SetProgramFields(m_pList->GetItemText(row, 0), m_pList->GetItemText(row, 1),
                             m_pList->GetItemText(row, 2), m_pList->GetItemText(row, 3),
                             m_pList->GetItemText(row, 4), m_pList->GetItemText(row, 5));
}
