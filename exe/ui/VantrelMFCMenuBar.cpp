#include "VantrelMFCMenuBar.h"

#include "CDocTemplate.h"
#include "CException.h"
#include "CFrameWnd.h"
#include "CMenu.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CVantrelMFCMenuBar, CMFCMenuBar)

namespace
{
// A fresh copy of the resource menu; null when the library has none.
HMENU LoadResourceMenu(UINT id)
{
    auto* menu = new CMenu;
    if (!menu->LoadMenu(id))
    {
        delete menu;
        return nullptr;
    }
    return menu->GetSafeHmenu();
}
} // namespace

CVantrelMFCMenuBar::~CVantrelMFCMenuBar() = default;

BOOL CVantrelMFCMenuBar::CreateEx(CWnd* parent, DWORD controlStyle, DWORD style, CRect borders, UINT id)
{
    if (!CMFCMenuBar::CreateEx(parent, controlStyle, style, borders, id))
        return FALSE;
    LOGFONT font{};
    if (CVantrelFont* program = CVantrelPreferences::GetFont(); program && program->GetLogFont(&font))
    {
        SetMenuFont(&font, TRUE);
        SetMenuFont(&font, FALSE);
    }
    CString caption;
    if (!caption.LoadString(kCaptionString))
        throw CInvalidArgException();
    SetWindowText(caption);
    m_dwBarStyle |= kHideInPlace;
    return TRUE;
}

BOOL CVantrelMFCMenuBar::RestoreOriginalState()
{
    HMENU current = m_hMenu;
    for (CMultiDocTemplate* multi : m_vecTemplates)
    {
        if (!multi || !multi->m_hMenuShared)
            continue;
        HMENU fresh = LoadResourceMenu(multi->m_nIDResource);
        if (!fresh)
            continue;
        HMENU old = multi->m_hMenuShared;
        multi->m_hMenuShared = fresh;
        if (current == old)
            current = fresh;
        // Children of the template may still hold the old menu: it goes with the bar.
        m_vecRetired.emplace_back(reinterpret_cast<CMenu*>(old));
    }
    if (m_nDefaultMenuId)
        if (HMENU fresh = LoadResourceMenu(m_nDefaultMenuId))
        {
            const bool defaultShown = current == m_hDefaultMenu || !current;
            CreateFromMenu(fresh, TRUE, TRUE);
            if (defaultShown)
                current = fresh;
            // The bar owns the default menus it loads; the frame keeps its own.
            if (m_pOwnDefault)
                m_vecRetired.push_back(std::move(m_pOwnDefault));
            m_pOwnDefault.reset(reinterpret_cast<CMenu*>(fresh));
        }
    if (current)
        CreateFromMenu(current, FALSE, TRUE);
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParentFrame()))
        frame->RecalcLayout();
    Invalidate();
    return TRUE;
}
