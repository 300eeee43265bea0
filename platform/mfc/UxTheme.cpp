#include "UxTheme.h"

#include "CDC.h"
#include "Gdi.h"
#include "QtColors.h"

#include <QtCore/QString>
#include <QtGui/QPainter>

namespace
{
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057);

enum class ThemeClass
{
    Window,
    ToolTip
};

struct Theme
{
    ThemeClass kind;
};

Theme g_window{ThemeClass::Window};
Theme g_toolTip{ThemeClass::ToolTip};

const Theme* ThemeOf(HTHEME theme)
{
    auto* found = reinterpret_cast<const Theme*>(theme);
    return found == &g_window || found == &g_toolTip ? found : nullptr;
}

constexpr COLORREF kCloseHot = RGB(232, 17, 35);
constexpr COLORREF kClosePushed = RGB(241, 112, 122);
constexpr COLORREF kButtonHot = RGB(229, 229, 229);
constexpr COLORREF kButtonPushed = RGB(204, 204, 204);

bool IsClosePart(int part)
{
    return part == WP_CLOSEBUTTON || part == WP_SMALLCLOSEBUTTON || part == WP_MDICLOSEBUTTON;
}

// A caption button: its state's fill, then the glyph centred, in proportion to the
// button (the small close button's glyph is the smaller one).
void DrawCaptionButton(QPainter* painter, int part, int state, const QRect& rect)
{
    const bool close = IsClosePart(part);
    if (state == CBS_HOT || state == CBS_PUSHED)
    {
        const COLORREF fill =
            close ? (state == CBS_HOT ? kCloseHot : kClosePushed) : (state == CBS_HOT ? kButtonHot : kButtonPushed);
        painter->fillRect(rect, QColorFromColorRef(fill));
    }
    QColor ink = QColorFromColorRef(GetSysColor(state == CBS_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    if (close && state == CBS_HOT)
        ink = Qt::white;
    const int side = std::min(rect.width(), rect.height());
    const int glyph = std::max(4, part == WP_SMALLCLOSEBUTTON ? side * 2 / 5 : side / 2);
    const QRect box(rect.center().x() - glyph / 2, rect.center().y() - glyph / 2, glyph, glyph);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, close);
    painter->setPen(QPen(ink, part == WP_SMALLCLOSEBUTTON ? 1.0 : 1.5));
    painter->setBrush(Qt::NoBrush);
    switch (part)
    {
    case WP_CLOSEBUTTON:
    case WP_SMALLCLOSEBUTTON:
    case WP_MDICLOSEBUTTON:
        painter->drawLine(box.topLeft(), box.bottomRight());
        painter->drawLine(box.topRight(), box.bottomLeft());
        break;
    case WP_MINBUTTON:
    case WP_MDIMINBUTTON:
        painter->drawLine(box.left(), box.center().y(), box.right(), box.center().y());
        break;
    case WP_MAXBUTTON:
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        break;
    case WP_RESTOREBUTTON:
    case WP_MDIRESTOREBUTTON:
    {
        const int step = std::max(2, glyph / 4);
        painter->drawRect(box.adjusted(0, step, -step - 1, -1));
        painter->drawLine(box.left() + step, box.top(), box.right(), box.top());
        painter->drawLine(box.right(), box.top(), box.right(), box.bottom() - step);
        break;
    }
    default:
        painter->drawText(box, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    painter->restore();
}
} // namespace

BOOL IsThemeActive()
{
    return TRUE;
}

HTHEME OpenThemeData(HWND, const char* classList)
{
    if (!classList)
        return nullptr;
    for (const QString& name : QString::fromUtf8(classList).split(QLatin1Char(';')))
    {
        const QString trimmed = name.trimmed();
        if (trimmed.compare(QLatin1String("WINDOW"), Qt::CaseInsensitive) == 0)
            return reinterpret_cast<HTHEME>(&g_window);
        if (trimmed.compare(QLatin1String("TOOLTIP"), Qt::CaseInsensitive) == 0)
            return reinterpret_cast<HTHEME>(&g_toolTip);
    }
    return nullptr;
}

HRESULT CloseThemeData(HTHEME theme)
{
    return ThemeOf(theme) ? S_OK : E_HANDLE;
}

HRESULT DrawThemeBackground(HTHEME theme, HDC hdc, int part, int state, const RECT* rect, const RECT* clip)
{
    const Theme* found = ThemeOf(theme);
    auto* dc = reinterpret_cast<CDC*>(hdc);
    if (!found)
        return E_HANDLE;
    if (!dc || !rect)
        return kInvalidArg;
    const bool windowPart = found->kind == ThemeClass::Window && part >= WP_MINBUTTON && part <= WP_MDIHELPBUTTON;
    const bool tipPart = found->kind == ThemeClass::ToolTip && part == TTP_STANDARD;
    if (!windowPart && !tipPart)
        return kInvalidArg;
    QPainter* painter = dc->Painter();
    if (!painter)
        return S_OK;
    const QRect area(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    painter->save();
    if (clip)
        painter->setClipRect(QRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top),
                             Qt::IntersectClip);
    if (tipPart)
    {
        painter->fillRect(area, QColorFromColorRef(GetSysColor(COLOR_INFOBK)));
        painter->setPen(QColorFromColorRef(GetSysColor(COLOR_BTNSHADOW)));
        painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
    else
        DrawCaptionButton(painter, part, state, area);
    painter->restore();
    return S_OK;
}

HRESULT GetThemeColor(HTHEME theme, int, int, int property, COLORREF* color)
{
    if (!ThemeOf(theme))
        return E_HANDLE;
    if (!color)
        return kInvalidArg;
    switch (property)
    {
    case TMT_TEXTCOLOR:
        *color = GetSysColor(COLOR_INFOTEXT);
        return S_OK;
    case TMT_EDGELIGHTCOLOR:
    case TMT_EDGEHIGHLIGHTCOLOR:
        *color = RGB(255, 255, 255);
        return S_OK;
    case TMT_EDGESHADOWCOLOR:
        *color = GetSysColor(COLOR_BTNSHADOW);
        return S_OK;
    case TMT_EDGEDKSHADOWCOLOR:
        *color = RGB(118, 118, 118);
        return S_OK;
    default:
        return kInvalidArg;
    }
}
