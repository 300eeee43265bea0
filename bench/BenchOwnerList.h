#pragma once
// The owner-data list the list benchmarks walk: a real list control on the dialog it needs,
// bound as its data manager's own list to a manager with no connection, whose rows the
// benchmark caches itself.
#include "BenchDialogHost.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VirtualListCtrl.h"

#include <QtWidgets/QApplication>

#include <cstdio>

// A manager of `rows` rows in columns named C0, C1, ….
class BenchListManager : public CODBCDataManager
{
public:
    BenchListManager(CVantrelQueryDefinition* definition, long rows, int columns)
        : CODBCDataManager(definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE)
    {
        m_lRecordCount = rows;
        for (int column = 0; column < columns; ++column)
            m_vecColumnNames.push_back(CString::Formatted("C%d", column));
    }
};

// The list filling a 1200 x 800 dialog, its columns C0 (right-aligned), C1, … `width` wide,
// showing the manager's rows; false, with the reason printed, when a window was not made.
inline bool BenchMakeOwnerList(BenchDialogHost& host, CVirtualListCtrl& list, CODBCDataManager& manager,
                               const char* name, long rows, int columns, int width)
{
    if (!host.CreateEx(0, nullptr, name, WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 800), nullptr, 0) ||
        !list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 1200, 800), &host,
                     2348))
    {
        std::fprintf(stderr, "%s: the list window was not made\n", name);
        return false;
    }
    for (int column = 0; column < columns; ++column)
        list.InsertColumn(column, CString::Formatted("C%d", column).GetString(),
                          column == 0 ? LVCFMT_RIGHT : LVCFMT_LEFT, width);
    list.ModifyStyle(0, LVS_OWNERDATA);
    list.AttachListWindow(&list);
    list.SetDataManager(&manager);
    list.SetColumnsSized(TRUE);
    list.SetItemCountEx(static_cast<int>(rows), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    QApplication::processEvents();
    return true;
}
