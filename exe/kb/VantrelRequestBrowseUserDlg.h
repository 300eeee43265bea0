#pragma once
// Picks one user or several from the host's user list (QUSRSYS/QAZKMUSERS): the names the
// current text holds are selected when it opens; OK gives the chosen names joined by "; ".
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

class CVantrelRequestBrowseUserDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelRequestBrowseUserDlg)
public:
    static constexpr UINT kTemplate = 4692;
    static constexpr int kListId = 2348;
    static constexpr const char* kNothingSelected = "Nothing selected";

    CVantrelRequestBrowseUserDlg(const CString& system, BOOL multiple, const CString& current, CWnd* parent);
    // Registers the dialog as the knowledge base's user picker.
    static void Install();

    // The names of a field's text: split at "," and ";", trimmed, empty ones dropped.
    static std::vector<CString> NamesOf(const CString& text);

    BOOL m_bMultiple;
    CString m_strCurrent;
    CString m_strChosen;
    CVirtualListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
