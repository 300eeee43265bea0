#pragma once
// The "Graph Definition Properties" sheet: edits one graph definition with the report
// that owns it, in memory; storing them is the opener's business. OK saves the pages in
// order, then has the opening graph view redraw, or run its report again when the
// flattening changed.
#include "AppPropertySheet.h"
#include "graphDefPageGen.h"
#include "graphDefPageTipFields.h"
#include "graphDefPageXFields.h"
#include "graphDefPageY1Fields.h"
#include "graphDefPageY2Fields.h"
#include "VantrelUserDefinedQryPageSQL.h"

class CVantrelGraphDefinition;
class CVantrelQueryDefinition;
class CVirtualDataManager;
struct CReportCatalogEntry;

class CGraphDefSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CGraphDefSheet)
public:
    // Page indexes openers choose the first page by.
    enum PageIndex
    {
        kGeneralPage,
        kXAxisPage,
        kPrimaryPage,
        kSecondaryPage,
        kFlyoverPage,
        kSQLPage
    };

    CGraphDefSheet(CWnd* opener, CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph,
                   CVirtualDataManager* manager, CReportCatalogEntry* entry);
    ~CGraphDefSheet() override;

    void AddPages() override;
    void ApplyAndClose() override;
    BOOL IsReadOnly() const { return m_bReadOnly; }
    CWnd* GetGraphView() const;

    CGraphDefPageGen m_pageGen;
    CGraphDefPageXFields m_pageX;
    CGraphDefPageY1Fields m_pageY1;
    CGraphDefPageY2Fields m_pageY2;
    CGraphDefPageTipFields m_pageTips;
    CVantrelUserDefinedQryPageSQL m_pageSQL;
    CVantrelQueryDefinition* m_pQueryDef;
    BOOL m_bReadOnly;
    CVirtualDataManager* m_pGraphDataManager;
    CVantrelGraphDefinition* m_pGraphDef;
    BOOL m_bOrigFlattened;
    CString m_strOrigStackedField;
    CString m_strOrigStackedFilter;
    CWnd* m_pGraphView = nullptr;
    HWND m_hGraphView = nullptr;
};

// The sheet's pages read their editing values from the sheet they belong to.
class CAppPropertyPage;
CGraphDefSheet* GraphDefSheetOf(const CAppPropertyPage* page);
