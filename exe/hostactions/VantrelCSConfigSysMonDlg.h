#pragma once
// The host collector's system monitor: the data categories it collects with the interval
// of each, and how many days its database files are kept. Read from the host on opening;
// OK writes them back in one SCAI0400 change.
#include "VantrelComboBox.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CVantrelCSConfigSysMonDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCSConfigSysMonDlg)
public:
    CVantrelCSConfigSysMonDlg(const CString& system, CWnd* parent);

    // The configuration dialog's system monitor button opens this dialog.
    static void Install();

    struct Category
    {
        CString code;
        int interval = 0;
    };
    // The 200-byte SCAI0400 change of the retention (-1 for ever) and the categories in order.
    static std::vector<BYTE> ChangeBuffer(CVantrelRPC* session, int retention, const std::vector<Category>& categories);
    // The category choices of a host release (three digits): code padded to 18, then its text.
    static std::vector<CString> CategoryChoices(int release);

    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;

    CString m_strRetention;
    CString m_strCategory;
    CString m_strInterval;
    CVirtualListCtrl m_listCtrl;
    CVantrelComboBox m_cbRetention;
    CVantrelComboBox m_cbCategory;
    CComboBox m_cbInterval;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnAdd();
    void OnDelete();
    void OnUpdate();
    // With fromList, one selected row gives the category and interval texts.
    void UpdateButtons(bool fromList);
    void OnListChanged(NMHDR* header, LRESULT* result);
    void OnTextChanged();
    DECLARE_MESSAGE_MAP()

private:
    // The category text's code: the part before its first blank.
    CString ChosenCode() const;
    int RowOf(const CString& code) const;
    // The interval text is plain digits; else the refusal on the message line.
    bool IntervalIsNumber();
    // The retention as read: "Permanent" stands for the host's -1.
    CString m_strReadRetention;
};
