#pragma once
// The keys of the rows a trace wizard's selection list holds (jobs, tasks, programs), so
// that an entry is listed once: a row removed takes its key with it.
#include "CString.h"

#include <functional>
#include <set>

class CListCtrl;

class CPexWizKeyedRows
{
public:
    // The key of a row from its cells.
    using KeyOfRow = std::function<CString(const CListCtrl& list, int row)>;

    explicit CPexWizKeyedRows(KeyOfRow keyOfRow) : m_keyOfRow(std::move(keyOfRow)) {}

    bool Has(const CString& key) const { return m_keys.count(key) > 0; }
    void Enter(const CString& key) { m_keys.insert(key); }
    void Clear() { m_keys.clear(); }
    // The selected rows and their keys gone; FALSE, with nothing done, when none is selected.
    BOOL RemoveSelected(CListCtrl* list);
    // Every row selected, then removed as above.
    BOOL RemoveAll(CListCtrl* list);

private:
    KeyOfRow m_keyOfRow;
    std::set<CString> m_keys;
};
