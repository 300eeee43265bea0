#pragma once
// The base of the graph definition sheet's pages: the report and graph they edit, whether
// the page was shown, and its controls placed in rows below the page's button row.
#include "AppPropertyPage.h"

#include <initializer_list>

class CComboBox;
class CVantrelGraphDefinition;
class CVantrelQueryDefinition;

// Fills an empty box with the lines of a string resource, one entry each.
void FillComboFromString(CComboBox* box, UINT stringId);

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

// A tooltip of a page: on its label and on its control, either 0 for none.
struct CGraphDefTip
{
    int label;
    int control;
    const char* text;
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
    // The control's tip names its label as the related control.
    template <size_t N> void AddTips(const CGraphDefTip (&tips)[N])
    {
        for (const CGraphDefTip& tip : tips)
        {
            if (tip.label)
                AddToolTip(tip.label, tip.text, 0);
            if (tip.control)
                AddToolTip(tip.control, tip.text, tip.label);
        }
    }
    // The system colour dialog on the text's colour; at OK the text and the value take the
    // chosen one ("r,g,b"). The source and function name the caller in the log.
    BOOL ChooseColor(CString& text, COLORREF& value, const char* source, int line, const char* function);
    // A rectangle the size of the button beside it, right of it or left of it.
    CRect SwatchRect(int buttonId, bool rightOfButton);
};
