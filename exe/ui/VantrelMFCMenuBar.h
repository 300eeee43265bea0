#pragma once
// The frames' menu bar: the program's font and caption, and a reset that reloads the
// menus of the document templates and the default menu from the resource library,
// keeping the menu the bar showed.
#include "CMFCMenuBar.h"

#include <memory>
#include <vector>

class CMenu;
class CMultiDocTemplate;

class CVantrelMFCMenuBar : public CMFCMenuBar
{
    DECLARE_DYNAMIC(CVantrelMFCMenuBar)
public:
    static constexpr UINT kCaptionString = 16006;
    static constexpr UINT kBarId = 59398;
    static constexpr DWORD kHideInPlace = 0x0008;

    // The library's creation, then the program's font, the caption (string 16006; a missing
    // string is an invalid argument) and the hide-in-place style.
    BOOL CreateEx(CWnd* parent, DWORD controlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                  CRect borders = CRect(1, 1, 1, 1), UINT id = kBarId) override;
    BOOL RestoreOriginalState() override;
    ~CVantrelMFCMenuBar() override;

    // The templates whose shared menus the reset reloads, and the default menu's id.
    void AddDocTemplate(CMultiDocTemplate* pTemplate) { m_vecTemplates.push_back(pTemplate); }
    void SetDefaultMenuId(UINT nID) { m_nDefaultMenuId = nID; }

private:
    std::vector<CMultiDocTemplate*> m_vecTemplates;
    std::unique_ptr<CMenu> m_pOwnDefault;
    std::vector<std::unique_ptr<CMenu>> m_vecRetired;
    UINT m_nDefaultMenuId = 0;
};
