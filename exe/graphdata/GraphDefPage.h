#pragma once
// The base of the graph definition sheet's pages: the report and graph they edit, whether
// the page was shown, and its controls placed in rows below the page's button row.
#include "AppPropertyPage.h"

#include <initializer_list>

class CVantrelGraphDefinition;
class CVantrelQueryDefinition;

// A control's cell: its left and right as shares of the width, its first row and its
// height in rows; a height of 0 reaches the page's bottom.
struct CGraphDefCell
{
    int id;
    double left;
    double right;
    double top;
    double height;
};

class CGraphDefPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CGraphDefPage)
public:
    CGraphDefPage(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph, UINT templateId,
                  const CString& className);

    CVantrelQueryDefinition* m_pQueryDef;
    CVantrelGraphDefinition* m_pGraphDef;
    BOOL m_bShown = FALSE;

protected:
    void PlaceCells(std::initializer_list<CGraphDefCell> cells, BOOL bFirstPass);
    BOOL IsReadOnlySheet() const;
};
