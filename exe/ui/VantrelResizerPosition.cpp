// Saved window positions of the resizer's owner.
#include "CWnd.h"
#include "DrawingObjects.h"
#include "Screen.h"
#include "VantrelPreferences.h"
#include "VantrelResizer.h"

namespace
{
constexpr int kCentreBelowHeight = 500;
constexpr int kCentreBelowWidth = 200;

const char* const kWindowValues[] = {"WndPositionTop", "WndPositionLeft", "WndPositionBottom", "WndPositionRight"};
const char* const kDesktopValues[] = {"DesktopTop", "DesktopLeft", "DesktopBottom", "DesktopRight"};

void WriteRect(const char* const names[4], const RECT& rect, const CString& section)
{
    const LONG values[] = {rect.top, rect.left, rect.bottom, rect.right};
    for (int i = 0; i < 4; ++i)
        CVantrelPreferences::SetDWORD(names[i], static_cast<DWORD>(values[i]), TRUE, HKEY_CURRENT_USER, section);
}

RECT ReadRect(const char* const names[4], const CString& section)
{
    LONG values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = static_cast<LONG>(CVantrelPreferences::GetDWORD(names[i], 0, HKEY_CURRENT_USER, section));
    RECT rect;
    rect.top = values[0];
    rect.left = values[1];
    rect.bottom = values[2];
    rect.right = values[3];
    return rect;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

const RECT* MonitorAt(const std::vector<platform::MonitorInfo>& monitors, POINT point)
{
    for (const platform::MonitorInfo& info : monitors)
        if (CRect(info.monitor).PtInRect(point))
            return &info.monitor;
    return nullptr;
}
} // namespace

CString CVantrelResizer::GetPositionName() const
{
    const CWnd* owner = GetOwnerWnd();
    return owner ? CString(owner->GetRuntimeClass()->m_lpszClassName) : CString();
}

CString CVantrelResizer::GetPositionSection() const
{
    CString dpi;
    dpi.Format("%d", GetScreenDPI());
    return CVantrelPreferences::GeneralSettingsPath() + "\\" + dpi + "\\" + GetPositionName() + "2";
}

bool CVantrelResizer::MustCentreOnRestore(const RECT& saved, const RECT& savedDesktop, const RECT& desktop,
                                          const CSize& currentSize, const RECT* monitor)
{
    const bool desktopZero = CRect(savedDesktop).IsRectNull();
    const bool desktopChanged =
        !(saved.left >= 0 && saved.top >= 0 && (desktopZero || SameRect(savedDesktop, desktop)));
    if (desktopChanged || currentSize.cy < kCentreBelowHeight || currentSize.cx < kCentreBelowWidth)
        return true;
    return !monitor || CRect(saved).IsRectNull() || saved.right > monitor->right || saved.top < 0 || saved.left < 0;
}

void CVantrelResizer::SaveWindowPosition()
{
    CWnd* owner = GetOwnerWnd();
    if (!owner || !owner->GetSafeHwnd() || owner->IsIconic())
        return;
    // A sheet in an MDI child frame is saved with its real size, so that it keeps
    // that size over repeated opening and closing.
    CRect window;
    owner->GetWindowRect(&window);
    const CString section = GetPositionSection();
    WriteRect(kWindowValues, window, section);
    WriteRect(kDesktopValues, platform::Screen().Desktop(), section);
}

void CVantrelResizer::RestoreWindowPosition()
{
    CWnd* owner = GetOwnerWnd();
    if (!owner || !owner->GetSafeHwnd())
        return;
    const CString section = GetPositionSection();
    const RECT saved = ReadRect(kWindowValues, section);
    const RECT savedDesktop = ReadRect(kDesktopValues, section);
    CRect current;
    owner->GetWindowRect(&current);
    const std::vector<platform::MonitorInfo> monitors = platform::Screen().Monitors();
    const RECT* monitor = MonitorAt(monitors, current.TopLeft());
    if (MustCentreOnRestore(saved, savedDesktop, platform::Screen().Desktop(), current.Size(), monitor))
    {
        owner->CenterWindow();
        return;
    }
    // Positions are kept in screen coordinates; a window hosted in a frame is moved in
    // its parent's client coordinates.
    CRect target(saved);
    if (CWnd* parent = owner->GetParent(); parent && (owner->GetStyle() & WS_CHILD))
        parent->ScreenToClient(&target);
    owner->MoveWindow(&target, TRUE);
}
