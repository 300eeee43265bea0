#include "CFontDialog.h"

#include "CComboBox.h"
#include "FontConversion.h"
#include "ResourceLibrary.h"
#include "ResourceSet.h"
#include "Screen.h"

#include <QtGui/QFontDatabase>

#include <cstdlib>
#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

namespace
{
struct ScriptCharSet
{
    const char* name;
    BYTE charSet;
};

// First match wins: "OEM" before "OEM/DOS" does not matter, both are 255.
constexpr ScriptCharSet kScripts[] = {
    {"Ansi", 0},        {"Western", 0},   {"Default", 1},      {"Symbol", 2},           {"MAC", 77},
    {"Shift Jis", 128}, {"Hangul", 129},  {"Johab", 130},      {"Gb2312", 134},         {"Chinese Big5", 136},
    {"Greek", 161},     {"Turkish", 162}, {"Vietnamese", 163}, {"Hebrew", 177},         {"Arabic", 178},
    {"Baltic", 186},    {"Russian", 204}, {"Thai", 222},       {"Eastern Europe", 238}, {"OEM", 255},
    {"OEM/DOS", 255},
};

// The scripts a face offers, by the names of the table.
struct WritingSystemName
{
    QFontDatabase::WritingSystem system;
    const char* name;
};
constexpr WritingSystemName kWritingSystems[] = {
    {QFontDatabase::Latin, "Western"},         {QFontDatabase::Greek, "Greek"},   {QFontDatabase::Cyrillic, "Russian"},
    {QFontDatabase::Hebrew, "Hebrew"},         {QFontDatabase::Arabic, "Arabic"}, {QFontDatabase::Thai, "Thai"},
    {QFontDatabase::Vietnamese, "Vietnamese"}, {QFontDatabase::Symbol, "Symbol"},
};

constexpr int kStandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The layer's own template: the four boxes, the sample and the two buttons.
const resources::DialogTemplate& StandardTemplate()
{
    static const resources::DialogTemplate dialog = []
    {
        resources::DialogTemplate t;
        t.rect = RECT{0, 0, 230, 120};
        t.caption = QStringLiteral("Font");
        t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
        auto add = [&t](UINT id, const char* className, const char* text, DWORD style, RECT rect)
        {
            t.controls.push_back(resources::DialogControlTemplate{
                id, QString::fromLatin1(className), QString::fromLatin1(text), WS_CHILD | WS_VISIBLE | style, 0, rect});
        };
        add(1088, "Static", "&Font:", SS_LEFT, RECT{7, 7, 107, 15});
        add(IDC_FONT_FACE, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWN, RECT{7, 17, 127, 100});
        add(1090, "Static", "&Size:", SS_LEFT, RECT{132, 7, 172, 15});
        add(IDC_FONT_SIZE, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWN, RECT{132, 17, 172, 100});
        add(1094, "Static", "Sc&ript:", SS_LEFT, RECT{7, 35, 107, 43});
        add(IDC_FONT_SCRIPT, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWNLIST, RECT{7, 45, 127, 100});
        add(IDC_FONT_SAMPLE, "Static", "AaBbYyZz", SS_LEFT, RECT{7, 65, 172, 100});
        add(IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, RECT{178, 17, 223, 31});
        add(IDCANCEL, "Button", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, RECT{178, 35, 223, 49});
        return t;
    }();
    return dialog;
}

int PointsOfHeight(LONG height)
{
    const int dpi = platform::Screen().LogicalDpiY();
    if (height == 0 || dpi <= 0)
        return 10;
    return std::max(1, MulDiv(static_cast<int>(std::abs(height)), 72, dpi));
}
} // namespace

CFontDialog::CFontDialog(const LOGFONT* initial, DWORD flags, CDC*, CWnd* parent) : CDialog(0, parent)
{
    m_cf.Flags = flags;
    m_cf.lpLogFont = &m_lf;
    if (initial)
    {
        m_lf = *initial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
}

BYTE CFontDialog::CharSetOfScript(const CString& name)
{
    for (const ScriptCharSet& script : kScripts)
        if (name.CompareNoCase(script.name) == 0)
            return script.charSet;
    return DEFAULT_CHARSET;
}

INT_PTR CFontDialog::DoModal()
{
    m_cf.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    const bool created = (m_cf.Flags & CF_ENABLETEMPLATE)
                             ? CreateFromTemplate(m_cf.nTemplateId, m_pParentWnd, true) != FALSE
                             : CreateFromTemplate(StandardTemplate(), m_pParentWnd, true) != FALSE;
    if (!created)
        return -1;
    return RunModalLoop();
}

void CFontDialog::GetCurrentFont(LPLOGFONT font) const
{
    if (font)
        *font = m_lf;
}

LRESULT CFontDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        FillControls();
    if ((m_cf.Flags & CF_ENABLEHOOK) && m_cf.lpfnHook)
        if (const UINT_PTR handled = m_cf.lpfnHook(m_hWnd, message, wParam, lParam))
            return static_cast<LRESULT>(handled);
    return CDialog::WindowProc(message, wParam, lParam);
}

void CFontDialog::FillControls()
{
    auto* faces = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_FACE));
    auto* sizes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_SIZE));
    auto* scripts = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_SCRIPT));
    const QString initialFace = QString::fromUtf8(m_lf.lfFaceName);
    if (faces)
    {
        faces->ResetContent();
        for (const QString& family : QFontDatabase::families())
        {
            if (QFontDatabase::isPrivateFamily(family))
                continue;
            if ((m_cf.Flags & CF_FIXEDPITCHONLY) && !QFontDatabase::isFixedPitch(family))
                continue;
            faces->AddString(family.toUtf8().constData());
        }
        if ((m_cf.Flags & CF_INITTOLOGFONTSTRUCT) && !initialFace.isEmpty())
            faces->SetCurSel(faces->FindStringExact(-1, initialFace.toUtf8().constData()));
    }
    if (sizes)
    {
        sizes->ResetContent();
        for (int size : kStandardSizes)
        {
            if ((m_cf.Flags & CF_LIMITSIZE) && (size < m_cf.nSizeMin || (m_cf.nSizeMax > 0 && size > m_cf.nSizeMax)))
                continue;
            sizes->AddString(CString::Formatted("%d", size).GetString());
        }
        if (m_cf.Flags & CF_INITTOLOGFONTSTRUCT)
        {
            const CString size = CString::Formatted("%d", PointsOfHeight(m_lf.lfHeight));
            const int index = sizes->FindStringExact(-1, size.GetString());
            if (index >= 0)
                sizes->SetCurSel(index);
            if (sizes->GetDlgItem(kComboEditId))
                sizes->SetWindowText(size);
        }
    }
    if (scripts)
    {
        scripts->ResetContent();
        const QList<QFontDatabase::WritingSystem> systems =
            initialFace.isEmpty() ? QList<QFontDatabase::WritingSystem>{} : QFontDatabase::writingSystems(initialFace);
        for (const WritingSystemName& entry : kWritingSystems)
            if (entry.system == QFontDatabase::Latin || systems.contains(entry.system))
                scripts->AddString(entry.name);
        int selected = 0;
        for (int i = 0; i < scripts->GetCount(); ++i)
        {
            CString name;
            scripts->GetLBText(i, name);
            if (CharSetOfScript(name) == m_lf.lfCharSet)
            {
                selected = i;
                break;
            }
        }
        scripts->SetCurSel(selected);
    }
}

CString CFontDialog::ComboText(int id, const CString& fallback) const
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!combo)
        return fallback;
    CString text;
    if (combo->GetDlgItem(kComboEditId))
        combo->GetWindowText(text);
    if (!text.IsEmpty())
        return text;
    const int selected = combo->GetCurSel();
    if (combo->GetCount() > 0)
        combo->GetLBText(selected >= 0 ? selected : 0, text);
    return text.IsEmpty() ? fallback : text;
}

void CFontDialog::OnOK()
{
    const CString face = ComboText(IDC_FONT_FACE, CString());
    const double points = std::atof(ComboText(IDC_FONT_SIZE, "10").ToStdString().c_str());
    if (face.IsEmpty() || points <= 0)
        return;
    LOGFONT font;
    font.lfHeight = -MulDiv(static_cast<int>(points * 10 + 0.5), platform::Screen().LogicalDpiY(), 720);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = CharSetOfScript(ComboText(IDC_FONT_SCRIPT, "Western"));
    SetLogFontFace(font, face.Q());
    m_lf = font;
    m_cf.iPointSize = static_cast<INT>(points * 10 + 0.5);
    EndDialog(IDOK);
}
