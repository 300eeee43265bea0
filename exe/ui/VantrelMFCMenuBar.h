#pragma once
// The frames' menu bar: the program's font and caption, and a reset that reloads from the
// resource library every menu the bar can show (the templates' menus, the MDI children's
// and the default menu), keeping the menu the bar showed.
#include "CMFCMenuBar.h"

#include <memory>
#include <vector>

class CMDIChildWnd;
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

    // Templates whose shared menus the reset reloads besides those of the frame's MDI
    // children, and the default menu's id.
    void AddDocTemplate(CMultiDocTemplate* pTemplate) { m_vecTemplates.push_back(pTemplate); }
    void SetDefaultMenuId(UINT nID) { m_nDefaultMenuId = nID; }

private:
    std::vector<CMDIChildWnd*> GetFrameChildren() const;
    std::vector<CMultiDocTemplate*> m_vecTemplates;
    // Menus reloaded for children whose menu is no template's.
    std::vector<std::unique_ptr<CMenu>> m_vecOwnMenus;
    std::unique_ptr<CMenu> m_pOwnDefault;
    std::vector<std::unique_ptr<CMenu>> m_vecRetired;
    UINT m_nDefaultMenuId = 0;
};
