#include "WindowFont.h"

#include "CWnd.h"
#include "GdiObjects.h"

namespace
{
void SendFontToDescendants(CWnd* window, WPARAM font)
{
    for (CWnd* child : window->GetChildren())
    {
        child->SendMessage(WM_SETFONT, font, FALSE);
        SendFontToDescendants(child, font);
    }
}
} // namespace

void SendFontToWindowTree(CWnd* window, CFont* font)
{
    if (!window || !window->GetSafeHwnd() || !font || !font->GetSafeHandle())
        return;
    const auto handle = reinterpret_cast<WPARAM>(font->GetSafeHandle());
    window->SendMessage(WM_SETFONT, handle, TRUE);
    SendFontToDescendants(window, handle);
    window->Invalidate(TRUE);
}
