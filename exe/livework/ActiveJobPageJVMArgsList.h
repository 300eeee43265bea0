#pragma once
// The JVM list pages of a live job's sheet: the JVM's creation options ("*CRTOPT") as type,
// name and value, or PASE variables ("*PASEENVVAR") as name and value.
#include "ActiveJobPageJVMArgs.h"
#include "VirtualListCtrl.h"

#include <vector>

class CActiveJobPageJVMArgsList : public CActiveJobPageJVMArgs
{
    DECLARE_DYNAMIC(CActiveJobPageJVMArgsList)
public:
    CActiveJobPageJVMArgsList(const CString& system, const CActiveJobRecord* record, const CString& option);

    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The report's lines without headings and job lines, trimmed.
    static std::vector<CString> ContentLines(const std::vector<ReportLine>& lines);
    // "*CRTOPT" rows: type, name, value.
    static std::vector<std::vector<CString>> ParseOptions(const std::vector<CString>& lines);
    // Entries closed by a line "-": name and value; an entry without its "-" is left out.
    static std::vector<std::pair<CString, CString>> ParseEntries(const std::vector<CString>& lines);

    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnListChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
