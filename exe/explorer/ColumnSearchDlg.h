#pragma once
// The column descriptions of every local component database found by name and description,
// moved into the UI database or deleted from their own.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CColumnSearchDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CColumnSearchDlg)
public:
    static constexpr UINT kTemplate = 4600;
    static constexpr UINT kIcon = 5116;

    explicit CColumnSearchDlg(CWnd* parent);
    // Registers the dialog for the main window's column-search command.
    static void Install();

    // The WHERE part of the search: RCNAM equal to the name, RCDESC holding the text.
    static CString SearchCondition(const CString& name, const CString& description);
    // The data sources searched, the UI database first.
    static const std::vector<CString>& DataSources();

    CString m_strName;
    CString m_strDescription;
    CVirtualListCtrl m_listCtrl;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnSearch();
    void OnMoveToUI();
    void OnDeleteRows();
    DECLARE_MESSAGE_MAP()
};
