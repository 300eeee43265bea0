#pragma once
// The editor of one disk response-time bucket mapping of QUSRSYS/QAZKMDBKT: a name and ten
// ascending thresholds G1 to GA. OK replaces the mapping's row; a row the host refuses
// leaves the previous one in place.
#include "VantrelDlg.h"

#include <array>

struct LookupRows;

class CPexGeneratePDIOReportsEditDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexGeneratePDIOReportsEditDlg)
public:
    static constexpr UINT kTemplate = 4624;
    static constexpr int kIntroduction = 1770;
    static constexpr int kName = 7075;
    static constexpr int kFirstThreshold = 7081;
    static constexpr const char* kCaption = "KVD Vantrel for Halvos";
    static constexpr const char* kTable = "QUSRSYS/QAZKMDBKT";
    static constexpr const char* kColumns[10] = {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9", "GA"};

    CPexGeneratePDIOReportsEditDlg(const CString& system, const CString& mapping, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The INSERT of the row: the name, G1, G3, G5, G7 and G9 in thousands with three
    // decimals, then the ten thresholds.
    static CString InsertStatement(const CString& name, const std::array<CString, 10>& thresholds);
    // The message of the first threshold that is not a whole number above 0; -1 when all are.
    static int FirstInvalidThreshold(const std::array<CString, 10>& thresholds);

    CString m_strDescription;
    CString m_strName;
    std::array<CString, 10> m_strThresholds;
    CString m_strHostSystem;
    // Whether the mapping's row was read.
    bool m_bRead = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ReadMapping();
    // The mapping's row; before the dialog has a window the reader has no owner.
    bool ReadRow(const CString& name, LookupRows& rows, bool shown);
};
