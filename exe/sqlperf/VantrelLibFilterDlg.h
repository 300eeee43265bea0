#pragma once
// The library filter of one system's component, edited in a modeless dialog: the
// libraries box offers the filters the component's filter file remembers and shows the
// selected one; OK checks the value and saves it as the selected filter, the others
// remembered after it. Dialogs that show the filter read it again when they are activated.
#include "CComboBox.h"
#include "VantrelDlg.h"

#include <memory>
#include <vector>

class CUtil;

class CVantrelLibFilterDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelLibFilterDlg)
public:
    static constexpr int kMaxValueLength = 2500;
    static constexpr int kRememberedEntries = 22;
    static constexpr const char* kTooLong = "Libraries value cannot exceed 2500 characters.";
    static constexpr const char* kBadName = "Libraries value contains an invalid name.  It must be blank (*ALL), or "
                                            "a comma separated list of specific or generic names.";

    CVantrelLibFilterDlg(const CString& system, int componentType, CWnd* owner);
    ~CVantrelLibFilterDlg() override;

    // The box's entries from a filter file: "*ALL", then each value in the file's order,
    // once; selected is the value of the first line flagged "1" ("*ALL" without one).
    static std::vector<CString> FilterEntries(const CString& fileText, CString& selected);
    // The value as saved: trimmed and upper-cased, blank as "*ALL", its items without blanks
    // around them; empty with the refusal's text in error when too long or a name is bad.
    static CString CheckedValue(const CString& typed, CString& error);
    // The file text: "1" + the selected value, then "0" + each of the first 22 entries that
    // differs from it, every line ended by LF.
    static CString FilterFileText(const CString& selected, const std::vector<CString>& entries);

    CString m_strLibraries;
    CString m_strComponentCode;
    CComboBox m_cbLibraries;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    std::unique_ptr<CUtil> m_pUtil;
    std::vector<CString> m_vecEntries;
};
