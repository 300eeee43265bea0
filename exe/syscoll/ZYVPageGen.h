#pragma once
// The General page of a system collection's properties: the collection's identity and time
// span from the sheet's collection information record, and the optional collection files
// that the collection's report-version filter names.
#include "ColPage.h"
#include "SysCollResourceIds.h"
#include "VirtualListCtrl.h"

#include <vector>

class CZYVColInfo;

class CZYVPageGen : public CColPage
{
    DECLARE_DYNAMIC(CZYVPageGen)
public:
    static constexpr UINT kTemplate = IDD_ZYV_PAGE_GENERAL;

    struct OptionalFile
    {
        const char* description;
        const char* file;
        int number;
    };
    static const std::vector<OptionalFile>& OptionalFiles();
    // The optional files a report-version filter names: a blank, the number, then "," or ")".
    static std::vector<const OptionalFile*> FilesOfFilter(const CString& filter);

    explicit CZYVPageGen(CVantrelQueryDefinition* pDefinition);

    UINT GetTemplateID() const override { return kTemplate; }
    BOOL DoInit() override;
    void RefreshList() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CVirtualListCtrl m_list;
    CString m_strTextDescription;
    CString m_strFilter;
    // The system name the collection records.
    CString m_strHostName;
    CString m_strVersion;
    CString m_strOS;
    CString m_strFileLevel;
    CString m_strDuration;
    CString m_strIntervalMinutes;
    CString m_strStart;
    CString m_strEnd;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString ReadTextDescription(CVantrelRPC* connection) const;
    void TakeRecordValues();

    CVantrelQueryDefinition* m_pCollectionDefinition;
    bool m_bMgtCol = false;
    bool m_bRMember = false;
};
