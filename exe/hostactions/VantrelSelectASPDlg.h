#pragma once
// One auxiliary storage pool of a host picked from its list: the system pool, user pools and
// independent pools, with their size, use and threshold. The caller reads the chosen pool
// back as text, its number or an independent pool's device name.
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CVantrelSelectASPDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSelectASPDlg)
public:
    static constexpr const char* kNoneSelected = "You must select an ASP from this list before closing this window.";

    CVantrelSelectASPDlg(const CString& system, CWnd* parent);
    // Opens the list for the tree's transfer dialog.
    static void Install();

    // The seven cells of a YASP0200 record (raw view for binary fields, text view for texts).
    static std::vector<CString> UsageRowCells(const BYTE* raw, const BYTE* text);
    // Column 1 of an independent pool of YASP0100's status.
    static CString IndependentStatusText(int status);
    // "Percent used" of capacity and available megabytes; 0 unless both are above 0.
    static double PercentUsed(int capacity, int available);

    CVirtualListCtrl m_list;
    CString m_strSelectedASP;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The pools of the usage list, then the independent pools' names and statuses; FALSE when
    // the first list cannot be opened.
    BOOL FillASPList();

private:
    // Names and statuses of the independent pools over the rows the usage list made.
    void ApplyIndependentPools(class CHostListAPI& api);
};
