#pragma once
// The choice of the watched job (template 669), or of a job and its thread (671), of a
// job-wait user report: the distinct rows of the library's watched jobs file. A single
// row is taken at once, no rows or no file cancel.
#include "JobWaitResourceIds.h"
#include "ListBrowseDlg.h"

class CVorskerSelectJobDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CVorskerSelectJobDlg)
public:
    static constexpr const char* kJobFile = "QPYRTSWLG2";
    static constexpr const char* kMissingFile = "Unable to open this graph because this collection is missing file ";
    static constexpr const char* kSelectItem = "You must select an item from this list before closing this window.";

    CVorskerSelectJobDlg(CWnd* parent, const CString& system, const CString& library, const CString& collection,
                         UINT templateId);

    // "SELECT DISTINCT NAME" (and THREADID for the job and thread) of the library's file.
    static CString BuildJobListStatement(const CString& library, bool withThread);

    bool WithThread() const { return m_nTemplateId == IDD_VK_SELECT_JOB_THREAD; }

    CString m_strLibrary;
    CString m_strCollection;
    CString m_strSelectedJob;
    CString m_strSelectedThread;
    UINT m_nTemplateId;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The first row is chosen until the analyst chooses another.
    void OnListRowsArrived() override;
};
