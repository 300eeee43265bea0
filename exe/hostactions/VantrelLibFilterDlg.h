#pragma once
// The library filter of a system, once for all components or per component: the generic
// library names in use with a description each, the names used before, and the owner of
// the libraries to show. OK saves them as the 61-character records that
// LibraryFilterRecords.h reads; Cancel keeps what was saved.
#include "Hook.h"
#include "VantrelComboBox.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

// The dialog that browses the system for libraries matching a generic name: true after OK,
// with the chosen name and its description. Unset, Browse says it is not available.
using LibFilterBrowseDialog = bool(CWnd* parent, const CString& system, int componentType, CString& name,
                                   CString& description);
platform::Hook<LibFilterBrowseDialog>& LibFilterBrowseDialogLink();

class CVantrelLibFilterDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelLibFilterDlg)
public:
    static constexpr const char* kAllLibraries = "All libraries";
    static constexpr const char* kBadName =
        "The filter specified is not valid.  Generic names should be entered with a * at the end.";
    static constexpr const char* kBadOwner = "The library owner specified is not a valid user profile name.";
    static constexpr const char* kSelectForUpdate = "An item in the list must be selected before using the Update option.";
    static constexpr const char* kNoBrowse = "Browsing the system for libraries is not available.";

    CVantrelLibFilterDlg(const CString& system, int componentType, CWnd* parent);

    // The import dialog's filter button opens this dialog.
    static void Install();

    BOOL PreTranslateMessage(MSG* message) override;

    int m_nComponentType = 0;
    CString m_strComponentCode;
    BOOL m_bAllComponents = TRUE;
    CString m_strName;
    CString m_strDescription;
    CString m_strOwner;
    std::vector<CString> m_vecHistory;
    // True while the name group is hidden: no generic name is being edited.
    bool m_bNoFilter = true;
    CVantrelComboBox m_cbName;
    CVirtualListCtrl m_listCtrl;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnAdd();
    void OnRemove();
    void OnUpdate();
    void OnBrowse();
    void OnNameChosen();
    void OnListNotify(NMHDR* header, LRESULT* result);
    // From the list: the first selected row's texts, -1 without one; from the combo box:
    // the chosen name's group shown or hidden.
    int UpdateFilterControls(bool fromList);
    DECLARE_MESSAGE_MAP()

private:
    enum class NameKind
    {
        Generic,
        NoFilter,
        Invalid
    };
    // Trimmed and upper-cased; an invalid name is refused on the message line.
    NameKind CheckName(CString& name);
    // The name field checked and the description without trailing blanks; true for a
    // generic name. A no-filter text shows "All libraries"; other text is refused.
    bool TakeGenericName(CString& name, CString& description);
    int RowOf(const CString& name) const;
    // The first history record whose name, trimmed and upper-cased, is the name; -1 without one.
    int HistoryOf(const CString& name) const;
    void AddComboName(const CString& name);
    bool m_bUpdating = false;
};
