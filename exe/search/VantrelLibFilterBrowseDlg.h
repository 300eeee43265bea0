#pragma once
// The filter pane's Browse: the host's libraries that a library filter lists, up to five of
// which become the pane's filter, and the description of one of them changed on the host.
#include "ListBrowseDlg.h"

#include <vector>

class CVantrelLibFilterBrowseDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CVantrelLibFilterBrowseDlg)
public:
    static constexpr UINT kTemplate = 4652;
    static constexpr int kMaxSelected = 5;

    CVantrelLibFilterBrowseDlg(const CString& system, int componentType, const CString& filter, CWnd* parent);

    const CString& GetFilter() const { return m_strFilter; }
    // A refresh's rows have not reached the list yet.
    bool IsAwaitingRows() const { return m_bAwaitingRows; }
    // The host command that sets the library's description: the library a host object
    // name, the description in apostrophes (its own doubled) and cut to 50 characters;
    // empty for a name that is not valid.
    static CString DescriptionCommand(const CString& library, const CString& description);
    // The selected rows' names in list order, empty names skipped, at most five, joined by
    // ", ".
    static CString FilterOfNames(const std::vector<CString>& names);

    CString m_strFilter;
    CString m_strDescription;

protected:
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnRefresh();
    void OnUpdate();
    void UpdateControls();
    BOOL OnListNotify(UINT id, NMHDR* header, LRESULT* result);
    void OnListRowsArrived() override;
    DECLARE_MESSAGE_MAP()

private:
    // A cell of the list, trimmed.
    CString Cell(int row, int column);
    // The selected rows, in list order.
    std::vector<int> SelectedRows() const;
    // The start of a handler: the line cleared; true when the dialog has no window or is busy.
    bool Refuses(const char* handler);
    // The selected library's description set on the host; false with the reason shown.
    bool ChangeDescription();

    int m_iComponentType;
    // The list's definition, which the base owns.
    CVantrelQueryDefinition* m_pDefinition = nullptr;
    bool m_bAwaitingRows = false;
};

// Opens the dialog for the filter pane; IDOK with the chosen filter and description.
INT_PTR RunLibFilterBrowse(CWnd* parent, const CString& system, int componentType, CString& filter,
                           CString& description);
