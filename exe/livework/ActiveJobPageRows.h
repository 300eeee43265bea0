#pragma once
// The worker run and the showing of its rows that the list pages of a live job's sheet share.
#include "ActiveJobPage.h"
#include "BusyGuard.h"
#include "ListCtrlRow.h"
#include "RedrawLock.h"
#include "TimedTryLock.h"
#include "VantrelRPC.h"
#include "VirtualListCtrl.h"

#include <memory>
#include <vector>

template <class Row, class Read>
UINT CActiveJobPage::RunWorker(LPVOID parameter, const char* name, Read read)
{
    std::unique_ptr<CActiveJobWorkerParams> params(static_cast<CActiveJobWorkerParams*>(parameter));
    if (IsShuttingDown())
        return 1;
    auto payload = std::make_unique<std::vector<Row>>();
    {
        // The receiver is the session's until its next call: decoded before another thread calls.
        CTimedTryLock use(&params->m_pConnection->m_useLock, 120000, 100, name);
        if (use.m_bLocked)
            *payload = read(*params);
    }
    if (PostPayload(*params, payload.get()))
        payload.release();
    return 0;
}

template <class Row, class Texts>
LRESULT CActiveJobPage::ShowPayloadRows(WPARAM wParam, LPARAM lParam, CVirtualListCtrl& list, const char* name,
                                        Texts texts)
{
    CActiveJobPage::OnDataReady(wParam, lParam);
    std::unique_ptr<std::vector<Row>> payload(reinterpret_cast<std::vector<Row>*>(lParam));
    if (!payload || RefuseWhenBusy(name))
        return -1;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    CRedrawLock redraw(&list);
    list.DeleteAllItems();
    std::vector<ListCtrlRow> rows(payload->size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].texts = texts((*payload)[i]);
    list.InsertItems(0, std::move(rows));
    return 0;
}
