#pragma once
// The interval summary sheet's disk page of a system collection: the disk units of the
// interval, filtered by the storage pool (ASP) they belong to.
#include "CComboBox.h"
#include "SWIntervalSumReportPage.h"

class CSWIntervalSumReportPageDisks : public CSWIntervalSumReportPage
{
    DECLARE_DYNAMIC(CSWIntervalSumReportPageDisks)
public:
    static constexpr UINT kTemplateID = kDisksTemplateID;
    static constexpr const char* kReportID = "6";
    // The item data of the item that lists every ASP.
    static constexpr int kAllAsps = 999999;

    explicit CSWIntervalSumReportPageDisks(CODBCDataManager* pDataManager);

    BOOL DoInit() override;
    BOOL Refresh() override;
    // The ASPs of the collection's disk units, each once and in order, as the filter items.
    void FillAspList(const std::vector<CString>& asps);
    // The catalogue statement with the interval, the ASP text and the sort column.
    CString SubstituteStatement(const CString& asp) const;
    // "6 DESC" without a sort column, else its position from 1, " DESC" unless ascending.
    static CString FieldNumber(int sortColumn, bool ascending);

    CComboBox m_aspList;
    CString m_strLastDSASPRun;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFilterChanged();
    DECLARE_MESSAGE_MAP()

private:
    // The collection's ASPs, read once from its disk file.
    std::vector<CString> ReadAsps();
};
