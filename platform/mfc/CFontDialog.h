#pragma once
// The font dialog: a face box (1136), a size box (1138), a script box (1140) and a
// sample (1092), from the caller's template (CF_ENABLETEMPLATE) or the layer's own.
// The faces are the desktop's font families. A hook (CF_ENABLEHOOK) sees each message
// of the dialog before the dialog's own handling, WM_INITDIALOG once the boxes are
// filled; a non-zero answer ends the dialog's handling of that message. OK builds the
// LOGFONT from the boxes.
#include "CDialog.h"
#include "Gdi.h"

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_ENABLEHOOK = 0x00000008;
constexpr DWORD CF_ENABLETEMPLATE = 0x00000010;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_LIMITSIZE = 0x00002000;
constexpr DWORD CF_FIXEDPITCHONLY = 0x00004000;

constexpr int IDC_FONT_FACE = 1136;
constexpr int IDC_FONT_SIZE = 1138;
constexpr int IDC_FONT_SCRIPT = 1140;
constexpr int IDC_FONT_SAMPLE = 1092;

using LPCFHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSEFONT
{
    DWORD lStructSize = sizeof(CHOOSEFONT);
    HWND hwndOwner = nullptr;
    LOGFONT* lpLogFont = nullptr;
    INT iPointSize = 0; // tenths of a point
    DWORD Flags = 0;
    COLORREF rgbColors = 0;
    LPARAM lCustData = 0;
    LPCFHOOKPROC lpfnHook = nullptr;
    UINT nTemplateId = 0; // the resource library's template with CF_ENABLETEMPLATE
    INT nSizeMin = 0;
    INT nSizeMax = 0;
};

class CFontDialog : public CDialog
{
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(const LOGFONT* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* printer = nullptr, CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    // The font chosen at OK (the initial one before).
    void GetCurrentFont(LPLOGFONT font) const;
    CString GetFaceName() const { return CString(m_lf.lfFaceName); }
    // Tenths of a point.
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }

    // The character set of a script name ("Western", "Greek", "Russian", …), compared
    // without regard to case; DEFAULT_CHARSET for a name it does not know.
    static BYTE CharSetOfScript(const CString& name);

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    // The text a box shows: its edit text, else its selected entry, else its first
    // entry, else the fallback.
    CString ComboText(int id, const CString& fallback) const;

private:
    void FillControls();
};
