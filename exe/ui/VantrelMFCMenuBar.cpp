#include "VantrelMFCMenuBar.h"

#include "CDocTemplate.h"
#include "CDocument.h"
#include "CException.h"
#include "CFrameWnd.h"
#include "CFrameWndEx.h"
#include "CMDIChildWnd.h"
#include "CMDIClientWnd.h"
#include "CMDIFrameWndEx.h"
#include "CMenu.h"
#include "MainFrameLink.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

#include <algorithm>
#include <map>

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

std::vector<CMDIChildWnd*> CVantrelMFCMenuBar::GetFrameChildren() const
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(GetParentFrame());
    CMDIClientWnd* client = frame ? frame->GetMDIClientWnd() : nullptr;
    return client ? client->GetMDIChildren() : std::vector<CMDIChildWnd*>();
}

BOOL CVantrelMFCMenuBar::RestoreOriginalState()
{
    HMENU current = m_hMenu;
    const std::vector<CMDIChildWnd*> children = GetFrameChildren();
    // Every template the bar can show a menu of: those registered with it and those of
    // the frame's children.
    std::vector<CMultiDocTemplate*> templates = m_vecTemplates;
    for (CMDIChildWnd* child : children)
    {
        CDocument* document = child->GetActiveDocument();
        auto* multi = dynamic_cast<CMultiDocTemplate*>(document ? document->GetDocTemplate() : nullptr);
        if (multi && std::find(templates.begin(), templates.end(), multi) == templates.end())
            templates.push_back(multi);
    }
    std::map<HMENU, HMENU> renewed;
    for (CMultiDocTemplate* multi : templates)
    {
        if (!multi || !multi->m_hMenuShared || renewed.count(multi->m_hMenuShared))
            continue;
        HMENU fresh = LoadResourceMenu(multi->m_nIDResource);
        if (!fresh)
            continue;
        HMENU old = multi->m_hMenuShared;
        multi->m_hMenuShared = fresh;
        renewed[old] = fresh;
        // Children of the template may still hold the old menu: it goes with the bar.
        m_vecRetired.emplace_back(reinterpret_cast<CMenu*>(old));
    }
    // A child showing a menu of no template gets its own resource's menu again.
    for (CMDIChildWnd* child : children)
    {
        const HMENU shared = child->GetSharedMenu();
        if (!shared)
            continue;
        if (!renewed.count(shared) && child->m_nIDResource)
            if (HMENU fresh = LoadResourceMenu(child->m_nIDResource))
            {
                renewed[shared] = fresh;
                m_vecOwnMenus.emplace_back(reinterpret_cast<CMenu*>(fresh));
            }
        if (auto found = renewed.find(shared); found != renewed.end())
            child->SetSharedMenu(found->second);
    }
    if (auto found = renewed.find(current); found != renewed.end())
        current = found->second;
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(GetParentFrame()))
        if (CMDIChildWnd* active = frame->MDIGetActive(); active && active->GetSharedMenu())
            current = active->GetSharedMenu();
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
            if (auto* frame = dynamic_cast<CMDIFrameWndEx*>(GetParentFrame()))
                frame->m_Impl.SetDefaultMenu(fresh);
            else if (auto* single = dynamic_cast<CFrameWndEx*>(GetParentFrame()))
                single->m_Impl.SetDefaultMenu(fresh);
        }
    if (current)
        CreateFromMenu(current, FALSE, TRUE);
    if (auto* owner = dynamic_cast<CMainFrameLink*>(GetParentFrame()))
        owner->OnUpdateFrameMenu(current);
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParentFrame()))
        frame->RecalcLayout();
    Invalidate();
    return TRUE;
}
