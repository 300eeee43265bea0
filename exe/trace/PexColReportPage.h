#pragma once
// The base of the trace collection pages that show one catalogue report of the collection
// (component "GV", category "COL") in a list: each refresh makes the report's definition
// and data manager again and binds the list to it, reconnecting once after a lost link.
#include "ColPage.h"
#include "PexColData.h"
#include "VirtualListCtrl.h"

class CPexDataDefinition;

class CPexColReportPage : public CColPage
{
    DECLARE_DYNAMIC(CPexColReportPage)
public:
    static constexpr const char* kNoStatement = "The SQL statement for this UI could not be loaded";

    CPexColReportPage(const CPexColData& record, CPexDataDefinition* pDefinition, UINT nTemplate, int nListID);
    ~CPexColReportPage() override;

    UINT GetTemplateID() const override { return m_nTemplate; }
    BOOL OnInitDialog() override;
    // A refresh that fails still ends the initialisation, so that the page shows its error.
    BOOL DoInit() override
    {
        Refresh();
        return TRUE;
    }
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The catalogue report the page shows.
    virtual CString ReportName() const = 0;
    // The header texts above the list.
    virtual void SetHeaderTexts() {}
    // The library page: the base's refresh is not run, a missing report is reported and the
    // statement goes unchanged through the page's SQL.
    virtual bool IsLibraryPage() const { return false; }
    // Wait cursor, redraw lock and an emptied list around the refresh.
    virtual bool LocksRedraw() const { return false; }
    virtual bool EmptiesList() const { return false; }

    CPexDataDefinition* GetReportDefinition() const;

    CPexColData m_record;
    CVirtualListCtrl m_list;
    int m_nListID;

protected:
    // The headers' own values, as number text when asked.
    static CString Number(const CString& text);
    void ReleaseReport();
    BOOL RunReport();

    UINT m_nTemplate;
    int m_nRetries = 0;
};
