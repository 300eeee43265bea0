#pragma once
// A browse dialog of the collections' values answered by real events: once its statement's
// rows are in, a click on the chosen row and on OK.
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "VirtualListCtrl.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>
#include <vector>

struct BrowseRowPick
{
    bool shown = false;
    int listed = -1;
    // The first three cells of the row clicked.
    std::vector<CString> cells;
};

// Runs the call, which opens the browse dialog modally; choose gives the row to click from
// the number of rows listed. Polled, never waited on inside the dialog: one still setting
// itself up is left alone. A dialog without rows after the time-out is cancelled.
template <class Browse>
BrowseRowPick PickBrowseRowDuring(const std::function<int(int rows)>& choose, const std::function<void()>& call,
                                  int timeoutMs = 30000)
{
    BrowseRowPick pick;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* top : QApplication::topLevelWidgets())
                             if (auto* browse = dynamic_cast<Browse*>(CWnd::FromWidget(top));
                                 browse && top->isVisible() && browse->m_bInitDone)
                             {
                                 pick.shown = true;
                                 CODBCDataManager* manager = browse->GetListDataManager();
                                 if (!manager || manager->IsRunning() || browse->m_list.GetItemCount() == 0)
                                     return;
                                 poll.stop();
                                 pick.listed = browse->m_list.GetItemCount();
                                 const int row = choose(pick.listed);
                                 ListRowMouse::ClickRow(browse->m_list, row);
                                 for (int column = 0; column < 3; ++column)
                                     pick.cells.push_back(GetListCellText(&browse->m_list, row, column).Trim());
                                 ClickDialogControl(*browse, IDOK);
                                 return;
                             }
                     });
    // Tied to the poll, so that it goes with it when the call returns.
    QTimer::singleShot(timeoutMs, &poll,
                       [&poll]
                       {
                           if (!poll.isActive())
                               return;
                           poll.stop();
                           for (QWidget* top : QApplication::topLevelWidgets())
                               if (auto* browse = dynamic_cast<Browse*>(CWnd::FromWidget(top)))
                                   browse->EndDialog(IDCANCEL);
                       });
    poll.start();
    call();
    poll.stop();
    return pick;
}
