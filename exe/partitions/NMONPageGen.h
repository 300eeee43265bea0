#pragma once
// The General page of an nmon collection's properties: the collection's attributes from its
// attribute record, the CPU summary (Avg, Max and Max:Avg of the intervals) and the disk
// totals. The queries run once, when the page starts; what a query does not give stays empty.
#include "AppPropertyPage.h"
#include "VirtualListCtrl.h"

#include <map>

class CVantrelQueryDefinition;

class CNMONPageGen : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CNMONPageGen)
public:
    // analysisDBType 1: the local analysis database; anything else the host's.
    CNMONPageGen(const CString& system, const CString& library, const CString& collection, int analysisDBType);
    ~CNMONPageGen() override;

    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The attribute of that column of the record ("" when the record had none).
    CString Attribute(const char* column) const;

    CString m_strLibrary;
    CString m_strCollection;
    int m_iAnalysisDBType = 0;
    // Average and maximum transfers, (unused), megabytes read and written, read/write ratio.
    CString m_strDisk[6];
    CVirtualListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ReadAttributes();
    void ReadDiskTotals();
    void Release();

    std::map<CString, CString> m_attributes;
    CVantrelQueryDefinition* m_pDiskDefinition = nullptr;
};
