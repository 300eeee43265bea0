#pragma once
// The columns of a folder's list with a "Show?" check each: OK stores the ticked ones as
// the folder's current column choice under its column-set key; Defaults stores the
// default choice at once.
#include "VantrelDlg.h"
#include "VirtualCheckBoxListCtrl.h"

class CFolder;

class CVantrelFieldSelectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelFieldSelectionDlg)
public:
    static constexpr UINT kTemplate = 869;
    static constexpr UINT kIcon = 6353;
    enum Column
    {
        kShowColumn = 0,
        kFieldColumn = 1,
        kDescriptionColumn = 2
    };

    explicit CVantrelFieldSelectionDlg(CFolder* folder);

    // Registers the dialog as the folders' field selection.
    static void Install();

    CVirtualCheckBoxListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnDefaults();
    void OnToggle();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();

    CFolder* m_pFolder = nullptr;
    CString m_strNameCaption;
    CString m_strColumnSetKey;
    CString m_strFolderName;
};
