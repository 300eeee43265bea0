#pragma once
// The style of a data item, a group or a display: kinds packed as the kit keeps them
// (label mode, explode distance, frame kind, fill kind in four bits each, the object
// type in eight), the alternative kinds with their selector, colours, widths, the
// gradient angle, an image name, the pie style, the line kind and the widget (marker
// symbol) drawn on lines.
#include "CString.h"
#include "Win32Types.h"

// Object types: lines draw as line points, bars as bars, anything else draws nothing.
constexpr int SRG_OBJECT_LINE = 2;
constexpr int SRG_OBJECT_LINE_MARKER = 3;
constexpr int SRG_OBJECT_LINE_STEP = 4;
constexpr int SRG_OBJECT_BAR = 5;
constexpr int SRG_OBJECT_BAR_FLAT = 6;
constexpr int SRG_OBJECT_BAR_OTHER = 10;
constexpr int SRG_OBJECT_MARKERS_ONLY = 11;

// Primary fill kinds: 1 the kit's automatic colour of the current group, 2 the fill
// colour, 8 and up the hatch pattern of the series.
constexpr int SRG_FILL_AUTO = 1;
constexpr int SRG_FILL_SOLID = 2;
constexpr int SRG_FILL_HATCH = 8;

class SRGraphStyle
{
public:
    SRGraphStyle() = default;
    SRGraphStyle(const SRGraphStyle&) = default;
    SRGraphStyle& operator=(const SRGraphStyle&) = default;
    virtual ~SRGraphStyle() = default;

    // No kinds and no object type set: the item takes its group's style.
    bool IsEmpty() const { return m_dwKinds == 0 && m_dwAltKinds == 0; }

    int GetLabelMode() const { return static_cast<int>(m_dwKinds & 0xF); }
    void SetLabelMode(int mode) { SetBits(m_dwKinds, 0, 4, mode); }
    int GetExplode() const { return static_cast<int>((m_dwKinds >> 4) & 0xF); }
    void SetExplode(int distance) { SetBits(m_dwKinds, 4, 4, distance); }
    int GetFrameKind() const { return static_cast<int>((m_dwKinds >> 8) & 0xF); }
    void SetFrameKind(int kind) { SetBits(m_dwKinds, 8, 4, kind); }
    int GetFillKind() const { return static_cast<int>((m_dwKinds >> 12) & 0xF); }
    void SetFillKind(int kind) { SetBits(m_dwKinds, 12, 4, kind); }
    int GetObjectType() const { return static_cast<int>((m_dwKinds >> 16) & 0xFF); }
    void SetObjectType(int type) { SetBits(m_dwKinds, 16, 8, type); }
    bool IsLineType() const;
    bool IsBarType() const;

    // The alternative kinds apply when the selector is 1; the word's top bit stretches images.
    int GetSelector() const { return m_nSelector; }
    void SetSelector(int selector) { m_nSelector = selector; }
    int GetAltFrameKind() const { return static_cast<int>(m_dwAltKinds & 0xF); }
    void SetAltFrameKind(int kind) { SetBits(m_dwAltKinds, 0, 4, kind); }
    int GetAltFillKind() const { return static_cast<int>((m_dwAltKinds >> 4) & 0xF); }
    void SetAltFillKind(int kind) { SetBits(m_dwAltKinds, 4, 4, kind); }
    bool GetStretch() const { return (m_dwAltKinds & 0x80000000u) != 0; }
    void SetStretch(bool stretch);
    // The kind in force: the alternative one when the selector is 1.
    int EffectiveFrameKind() const { return m_nSelector == 1 ? GetAltFrameKind() : GetFrameKind(); }
    int EffectiveFillKind() const { return m_nSelector == 1 ? GetAltFillKind() : GetFillKind(); }

    COLORREF GetFrameColor() const { return m_crFrame; }
    void SetFrameColor(COLORREF color) { m_crFrame = color; }
    int GetFrameWidth() const { return m_nFrameWidth; }
    void SetFrameWidth(int width) { m_nFrameWidth = width; }
    COLORREF GetFillColor() const { return m_crFill; }
    void SetFillColor(COLORREF color) { m_crFill = color; }
    COLORREF GetSecondFillColor() const { return m_crFill2; }
    void SetSecondFillColor(COLORREF color) { m_crFill2 = color; }
    double GetGradientAngle() const { return m_dGradientAngle; }
    void SetGradientAngle(double degrees) { m_dGradientAngle = degrees; }
    const CString& GetImageName() const { return m_strImage; }
    void SetImageName(const CString& name) { m_strImage = name; }

    int GetPieStyle() const { return m_nPieStyle; }
    void SetPieStyle(int style) { m_nPieStyle = style; }
    // The line kind is the frame kind: 0 no line, 1 automatic, 2 and 4 solid, 5 dashed,
    // 6 dotted, 7 dash-dot, 8 dash-dot-dot, 9 and above the display's custom pen.
    int GetLineKind() const { return GetFrameKind(); }
    void SetLineKind(int kind) { SetFrameKind(kind); }
    int GetMarkerKind() const { return m_nMarkerKind; }
    void SetMarkerKind(int kind) { m_nMarkerKind = kind; }

    // The widget: a symbol name of the legend's table ("TRI", "SQUARE", …), its fill
    // colour and its size in pixels.
    const CString& GetWidget() const { return m_strWidget; }
    void SetWidget(const CString& name) { m_strWidget = name; }
    COLORREF GetWidgetColor() const { return m_crWidget; }
    void SetWidgetColor(COLORREF color) { m_crWidget = color; }
    double GetWidgetSize() const { return m_dWidgetSize; }
    void SetWidgetSize(double size) { m_dWidgetSize = size; }

    // The label style's flag word (bit 31 the top flag) and its colour set (144 or 160).
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD flags) { m_dwFlags = flags; }
    int GetColorSet() const { return m_nColorSet; }
    void SetColorSet(int set) { m_nColorSet = set; }

private:
    static void SetBits(DWORD& word, int shift, int bits, int value);

    DWORD m_dwKinds = 0;
    DWORD m_dwAltKinds = 0;
    int m_nSelector = 0;
    COLORREF m_crFrame = 0;
    int m_nFrameWidth = 1;
    COLORREF m_crFill = RGB(255, 255, 255);
    COLORREF m_crFill2 = 0;
    double m_dGradientAngle = 0;
    CString m_strImage;
    int m_nPieStyle = 0;
    int m_nMarkerKind = 0;
    CString m_strWidget;
    COLORREF m_crWidget = 0;
    double m_dWidgetSize = 0;
    DWORD m_dwFlags = 0;
    int m_nColorSet = 144;
};
