#pragma once
// The base of the disk wizard's browse dialogs: one catalogue query of the wizard's host in
// an owner-data list; OK gives the first column of the picked rows joined by ", ".
#include "ListBrowseDlg.h"

class CQXStrWizData;

class CQXStrWizBrowseDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CQXStrWizBrowseDlg)
public:
    static constexpr int kHeader = 1770;
    static constexpr int kList = 2348;
    static constexpr UINT kIcon = 4650;

    CQXStrWizBrowseDlg(UINT templateId, const CString& system, CWnd* parent);

    // The preset result: the field's value, upper-cased; a pick replaces it.
    void SetSelection(const CString& text);
    const CString& GetSelection() const { return m_strSelection; }
    const CString& GetSQL() const { return m_strSQL; }

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    // Takes the picked rows; the subclasses check their pick rule first.
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // Clears the message line and reads the controls: the picked rows' count.
    int CountPicked();
    // The dialog's message line.
    void ShowMessage(const CString& text);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CString m_strSQL;
    CString m_strSelection;
};
