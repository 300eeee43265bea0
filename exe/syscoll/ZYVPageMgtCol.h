#pragma once
// The management collection page of a *MGTCOL's properties: the object's text, size,
// retention, interval, times and flags, and its data categories with their periods.
#include "ColPage.h"
#include "SysCollResourceIds.h"
#include "VirtualListCtrl.h"

class CMgtColAttributes;

class CZYVPageMgtCol : public CColPage
{
    DECLARE_DYNAMIC(CZYVPageMgtCol)
public:
    static constexpr UINT kTemplate = IDD_ZYV_PAGE_MGTCOL;

    explicit CZYVPageMgtCol(CVantrelQueryDefinition* pDefinition);

    UINT GetTemplateID() const override { return kTemplate; }
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The description of a category keyword; "" for one the table does not know.
    static CString GetCategoryDescription(const CString& keyword);
    // The texts and the list from the attributes; without them only the two columns.
    void FillList(const CMgtColAttributes* attributes);

    CVirtualListCtrl m_list;
    CString m_strText;
    CString m_strSize;
    CString m_strRetention;
    CString m_strInterval;
    CString m_strSerialNumber;
    CString m_strRunning;
    CString m_strCreated;
    CString m_strSummary;
    CString m_strRepaired;
    CString m_strChanged;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void AddToolTips();
};
