#pragma once
// The family of the restore-from-save-file dialogs: the library restored into and its ASP.
// On OK that library exists on the host (created, or deleted and created again when the
// user asks for a clean one), and the opener queues the command GetRestoreCommand builds.
#include "VantrelDlg.h"

#include <utility>
#include <vector>

class CVantrelRestoreDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelRestoreDlg)
public:
    // How a member of the family differs from the other.
    struct Family
    {
        UINT templateId;
        UINT restoreToId;
        // The library dialog clears the object-existence checks around its OK.
        bool clearsObjectChecks;
        const char* sameLibraryMessage;
    };

    virtual CString GetRestoreCommand() const = 0;

    CString m_strSavedLibrary;
    CString m_strSaveFile;
    CString m_strRestoreLibrary;
    CString m_strASP;
    int m_iDeleteFirst = 0;

    // " RSTASP(n) " for an ASP number from 1 to 32, else " RSTASPDEV(name) ".
    static CString RestoreAspPart(const CString& asp);
    // The CRTLIB of the restore-to library in the ASP, with no public authority.
    static CString CreateLibraryCommand(const CString& library, const CString& asp);

protected:
    CVantrelRestoreDlg(const Family& family, const CString& system, const CString& savedLibrary,
                       const CString& saveFile, CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The label and field of each row, top down; the delete check box, OK and Cancel follow.
    virtual std::vector<std::pair<UINT, UINT>> FieldRows() const = 0;
    // The ASP as the commands take it: a number, or a device name as one CL word.
    CString AspWord() const;
    // The ASP list dialog of the system; its choice goes into the ASP field.
    void OnBrowseLocalASP();
    DECLARE_MESSAGE_MAP()

private:
    // TRUE when the library is ready and the dialog may close.
    BOOL PrepareLibrary(CVantrelRPC* session);
    BOOL CreateLibrary(CVantrelRPC* session);

    const Family m_family;
};
