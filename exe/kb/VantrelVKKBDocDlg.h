#pragma once
// What the analyst looks at, saved as a knowledge-base document with the job-wait context
// it came from (system, library, collection, task count, interval, procedures, job,
// blocking wait) in QUSRSYS/QAZKMKBVK. Every save-to-knowledge-base command opens it for
// a new document with the window's copy on the clipboard as its body.
#include "VantrelKBDocDlg.h"

class CVantrelVKKBDocDlg : public CVantrelKBDocDlg
{
    DECLARE_DYNAMIC(CVantrelVKKBDocDlg)
public:
    static constexpr UINT kTemplate = 666;
    static constexpr UINT kInfoEdit = 1770;
    static constexpr UINT kSmallIcon = 4845;
    static constexpr const char* kContextFailed = "Unable to update QUSRSYS/QAZKMKBVK table. ";
    static constexpr const char* kNotImplemented = "This function not yet implemented.";

    CVantrelVKKBDocDlg(const CKBDocInfo* info, int mode, CWnd* parent);
    // Registers the dialog as the knowledge base's document opener.
    static void Install();

    // The statement that writes the context row: an update in mode 0, else an insert.
    CString ContextStatement() const;

    CString m_strInfo;
    BOOL m_bSituationsFolder = FALSE;
    BOOL m_bCallStacksFolder = FALSE;

protected:
    BOOL Save(BOOL forMail) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnFolderChange();
    void OnNotImplemented();
    void ApplyFolderRule();
    DECLARE_MESSAGE_MAP()
};
