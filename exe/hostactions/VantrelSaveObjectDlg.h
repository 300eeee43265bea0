#pragma once
// The save of chosen objects of one library: the queued SAVOBJ names them and their types.
#include "VantrelSaveDlg.h"

class CVantrelSaveObjectDlg : public CVantrelSaveDlg
{
    DECLARE_DYNAMIC(CVantrelSaveObjectDlg)
public:
    CVantrelSaveObjectDlg(const CString& system, const CString& library, const CString& objects, const CString& types,
                          CWnd* parent);

    // The explorer list's save-objects command opens this dialog.
    static void Install();

    CString GetSaveCommand() const override;

    CString m_strObjects;
    CString m_strTypes;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    std::vector<std::pair<UINT, UINT>> FieldRows() const override;
};
