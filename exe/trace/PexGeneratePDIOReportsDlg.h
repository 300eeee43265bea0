#pragma once
// The options of the physical disk I/O analysis (QZKMGVPIO3): the response-time bucket
// mapping of QUSRSYS/QAZKMDBKT (new and changed through the mapping editor), the range
// size and the time range.
#include "PexTimeRange.h"
#include "VantrelDlg.h"

#include <vector>

class CPexGeneratePDIOReportsDlg : public CVantrelDlg, public CPexTimeRange
{
    DECLARE_DYNAMIC(CPexGeneratePDIOReportsDlg)
public:
    static constexpr UINT kTemplate = 762;
    // Also the mapping of a run that does not ask.
    static constexpr const char* kMappingPreference = "PDIODBKT";
    static constexpr int kMappingList = 1717;
    static constexpr int kRangeSize = 1718;
    static constexpr UINT kNew = 1126;
    static constexpr UINT kEdit = 1092;
    static constexpr const char* kNoTable =
        "The Vantrel disk response time bucket file does not exist yet in QUSRSYS.  Run the analysis 'Rebuild the "
        "disk response times mapping' then try this option again.";

    CPexGeneratePDIOReportsDlg(const CString& system, const CString& start, const CString& end, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNew();
    void OnEdit();
    // The mapping keys from the host into the list, the remembered one selected.
    BOOL LoadMappings();

    CString m_strDescription;
    CString m_strMapping;
    int m_iTimeRangeSize = 0;
    std::vector<CString> m_vecMappings;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void RunEditor(const CString& mapping, const char* method);
};
