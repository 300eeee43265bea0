#pragma once
// The collection wizard's advanced options: the collection job's queue, the trace filter,
// the form the data ends in, the end job's priority and threads and three trace options.
// The dialog edits a copy and writes it into the record only when every check passes.
#include "VantrelDlg.h"

class CPexWizCollectionData;

class CPexWizCollectionOptionsAdvDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexWizCollectionOptionsAdvDlg)
public:
    CPexWizCollectionOptionsAdvDlg(CPexWizCollectionData& data, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strJobQueue;
    CString m_strJobQueueLib;
    CString m_strPriority;
    CString m_strThreads;
    int m_iCollectSystemInfo = 0;
    int m_iWrapTrace = 0;
    int m_iPMCOFormat = 0;
    int m_iEndData = 0;
    CString m_strFilter;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnViewFilter();
    DECLARE_MESSAGE_MAP()

    CPexWizCollectionData& m_data;
};
