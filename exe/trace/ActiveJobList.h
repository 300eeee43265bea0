#pragma once
// The live list of the host's active jobs, or of the jobs on job queues, behind a list
// control of a dialog. Its rows come from the source registered in the trace links;
// without one the list stays empty and every fill fails with the list's error text.
#include "CString.h"

class CListCtrl;

class CActiveJobList
{
public:
    static constexpr const char* kBuildError =
        "Unable to build list.  Check the Vantrel Message View for more details.";
    static constexpr const char* kNoListError = "CActiveJobList::FillList() failed - pList is NULL";

    explicit CActiveJobList(const CString& system, CListCtrl* list = nullptr);
    CActiveJobList(const CActiveJobList&) = delete;
    CActiveJobList& operator=(const CActiveJobList&) = delete;

    // Binds the list when it is a window, else none.
    void SetListCtrl(CListCtrl* list);
    // The filters stored in the preferences and the list filled anew: job name, user and
    // number ("*ALL" when empty), current user and subsystem. FALSE with the error text set.
    BOOL FillList(BOOL reset, BOOL fromJobQueues, CString jobName, CString jobUser, CString jobNumber,
                  CString currentUser, CString subsystem);
    void Release();

    CString m_strError = kBuildError;

private:
    CString m_strSystem;
    CListCtrl* m_pList = nullptr;
};
