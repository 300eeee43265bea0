#include "VantrelFontDlg.h"

#include "DrawingObjects.h"
#include "MessageRouting.h"
#include "UiIds.h"
#include "UiResourceIds.h"
#include "VantrelCStatic.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

#include "CComboBox.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "FontConversion.h"
#include "FramelessWindow.h"
#include "MessageCore.h"
#include "Cursor.h"
#include "Screen.h"

#include <vector>

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CVantrelFontDlg, CFontDialog)

BEGIN_MESSAGE_MAP(CVantrelFontDlg, CFontDialog)
ON_WM_CTLCOLOR()
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

namespace
{
constexpr UINT_PTR kSampleTimer = 1;
constexpr UINT kSampleDelay = 50;
constexpr LONG kMaxUprightWeight = 500;
constexpr BYTE kSymbolCharSet = 2;
constexpr int kFontCaptionInset = 16;
constexpr int kFontMaximizedBottomGap = 2;

// The dialog being shown, for the hook; one font dialog at a time.
CVantrelFontDlg* g_pFontDialog = nullptr;
// The sample's font, made again for each sample.
CFont g_sampleFont;
} // namespace

CVantrelFontDlg::CVantrelFontDlg(const LOGFONT* font, CWnd* parent, BOOL fixedPitch)
    : CFontDialog(font, CF_SCREENFONTS | CF_LIMITSIZE, nullptr, parent), CVantrelResizer(this, 0),
      m_nFilter(fixedPitch ? kFixedPitchFaces : kProportionalFaces), m_bFixedPitch(fixedPitch)
{
    m_cf.nSizeMin = kMinSize;
    m_cf.nSizeMax = kMaxSize;
    g_pFontDialog = this;
}

CVantrelFontDlg::~CVantrelFontDlg()
{
    g_sampleFont.DeleteObject();
    delete m_pMessageBar;
    if (g_pFontDialog == this)
        g_pFontDialog = nullptr;
}

INT_PTR CVantrelFontDlg::DoModal()
{
    m_cf.Flags |= CF_ENABLEHOOK | CF_ENABLETEMPLATE;
    m_cf.nTemplateId = IDD_VANTREL_FONT;
    m_cf.lpfnHook = &CVantrelFontDlg::HookProc;
    g_pFontDialog = this;
    return CFontDialog::DoModal();
}

BOOL CVantrelFontDlg::OnInitDialog()
{
    // The font dialog fills its boxes itself; the members are read back at OK.
    return TRUE;
}

void CVantrelFontDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    GetMinTrackSize(info);
}

HBRUSH CVantrelFontDlg::OnCtlColor(CDC* dc, CWnd* control, UINT)
{
    if (control && control->GetDlgCtrlID() == static_cast<int>(IDC_FONT_NOTE))
        dc->SetTextColor(RGB(0, 0, 255));
    return nullptr;
}

void CVantrelFontDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_FONT_FACE, m_strFaceName);
    DDX_Text(dx, IDC_FONT_SIZE, m_strSize);
}

bool CVantrelFontDlg::MeasureFont(const LOGFONT& font, Measurement& measurement)
{
    if (font.lfFaceName[0] == '\0')
        return false;
    const QFont qfont = QFontFromLogFont(font);
    const QFontMetrics metrics(qfont);
    const QFontInfo info(qfont);
    measurement.fixedPitch =
        metrics.horizontalAdvance(QLatin1Char('W')) == metrics.horizontalAdvance(QLatin1Char('!')) &&
        font.lfCharSet != kSymbolCharSet;
    measurement.italic = info.italic();
    measurement.weight = info.weight();
    measurement.height = metrics.height();
    measurement.charSet = font.lfCharSet;
    measurement.pitchAndFamily = measurement.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH;
    return true;
}

bool CVantrelFontDlg::KeepsFace(const Measurement& measurement, int filter)
{
    if (measurement.italic || measurement.weight > kMaxUprightWeight)
        return false;
    if (filter == kFixedPitchFaces && !measurement.fixedPitch)
        return false;
    return !(filter == kProportionalFaces && measurement.fixedPitch);
}

UINT_PTR CVantrelFontDlg::HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CVantrelFontDlg* dialog = g_pFontDialog;
    if (!dialog || !dialog->GetSafeHwnd() || dialog->GetSafeHwnd() != hWnd)
        return 0;
    switch (message)
    {
    case WM_INITDIALOG:
        dialog->OnHookInitDialog();
        break;
    case WM_SIZE:
        dialog->OnHookSize();
        break;
    case WM_COMMAND:
        // A selection change of any of the boxes renews the sample.
        if (HIWORD(wParam) == CBN_SELCHANGE && lParam != 0)
            dialog->SetTimer(kSampleTimer, kSampleDelay, nullptr);
        else if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED)
            dialog->MeasureChosenFont();
        else if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == BN_CLICKED)
        {
            dialog->ClearMeasurements();
            dialog->m_bFixedPitch = 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        dialog->SetError("", 1, 0, 0, FALSE, FALSE);
        break;
    case WM_TIMER:
        if (wParam == kSampleTimer)
        {
            dialog->KillTimer(kSampleTimer);
            dialog->ShowSample();
        }
        break;
    default:
        break;
    }
    // The font dialog goes on with its own handling of every message.
    return 0;
}

void CVantrelFontDlg::OnHookInitDialog()
{
    ModifyStyle(WS_CAPTION, 0);
    // The caption bar is the dialog's caption: the frameless window draws none beside it.
    platform::SetFramelessMetrics(this, platform::kFramelessBorder, 0);
    CreateCaptionBar();
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SetWindowText(m_strTitle);
    if (m_wndCaptionBar.GetSafeHwnd())
        m_wndCaptionBar.SetText(m_strTitle);
    InitResizer();
    CRect window;
    GetWindowRect(&window);
    const int captionHeight = m_wndCaptionBar.GetSafeHwnd() ? m_wndCaptionBar.CalcFixedLayout(FALSE, TRUE).cy : 0;
    if (m_wndCaptionBar.GetSafeHwnd())
    {
        m_wndCaptionBar.SetWindowPos(nullptr, 0, 0, window.Width() - kFontCaptionInset, captionHeight,
                                     SWP_NOZORDER | SWP_NOACTIVATE);
        m_wndCaptionBar.RecalcLayout();
    }
    CFont* font = CVantrelPreferences::GetFont();
    SetFont(font, FALSE);
    for (CWnd* child : GetChildren())
        if (child != &m_wndCaptionBar)
            child->SetFont(font, FALSE);
    MoveControlsBelowBar(captionHeight + m_nLineHeight);
    CRect client;
    GetClientRect(&client);
    if (!m_pMessageBar)
        m_pMessageBar = new CVantrelCStatic;
    if (!m_pMessageBar->GetSafeHwnd() &&
        m_pMessageBar->Create("Static", "", WS_CHILD | SS_LEFT | SS_NOPREFIX,
                              CRect(kMessageBarLeft, captionHeight, client.Width(), captionHeight + m_nLineHeight),
                              this, ID_MESSAGE_BAR))
    {
        m_pMessageBar->SetBkColor(g_crGrey);
        m_pMessageBar->SetTextColor(g_crBlack);
        m_pMessageBar->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
        SetMessageBar(m_pMessageBar);
    }
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    FilterFaces();
    if (auto* faces = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_FACE)); faces && faces->GetCount() > 0)
    {
        if (faces->GetCurSel() < 0)
        {
            faces->SetCurSel(0);
            SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDC_FONT_FACE), CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(faces->GetSafeHwnd()));
        }
    }
    MakeSampleFont();
    SetTimer(kSampleTimer, kSampleDelay, nullptr);
    RepositionControls(TRUE);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void CVantrelFontDlg::CreateCaptionBar()
{
    if (m_wndCaptionBar.GetSafeHwnd() ||
        !m_wndCaptionBar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, this, ID_CAPTION_BAR, -1, FALSE))
        return;
    // The resizer shows its loading state until the first layout is done.
    m_bShowingLoadingText = TRUE;
    m_wndCaptionBar.SetCaptionButton(0, "   ", IDCANCEL, CMFCCaptionBar::ALIGN_RIGHT);
    int element = 1;
    if (GetStyle() & WS_MAXIMIZEBOX)
        m_wndCaptionBar.SetCaptionButton(element++, "   ", ID_TOGGLE_MAXIMIZE, CMFCCaptionBar::ALIGN_RIGHT);
    if (GetStyle() & WS_MINIMIZEBOX)
        m_wndCaptionBar.SetCaptionButton(element, "   ", ID_TOGGLE_MINIMIZE, CMFCCaptionBar::ALIGN_RIGHT);
}

void CVantrelFontDlg::OnHookSize()
{
    RepositionControls(TRUE);
    CRect window;
    GetWindowRect(&window);
    if (m_wndCaptionBar.GetSafeHwnd())
        m_wndCaptionBar.SetWindowPos(nullptr, 0, 0, window.Width() - kFontCaptionInset,
                                     m_wndCaptionBar.CalcFixedLayout(FALSE, TRUE).cy,
                                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!IsZoomed() && !(GetStyle() & WS_MAXIMIZE))
        return;
    CRect area;
    const std::vector<platform::MonitorInfo> monitors = platform::Screen().Monitors();
    for (const platform::MonitorInfo& monitor : monitors)
        if (CRect(monitor.monitor).PtInRect(window.CenterPoint()))
            area = CRect(monitor.work);
    if (area.IsRectEmpty())
        area = CRect(platform::Screen().WorkArea());
    area.bottom -= kFontMaximizedBottomGap;
    if (window != area)
        MoveWindow(area.left, area.top, area.Width(), area.Height(), TRUE);
}

void CVantrelFontDlg::FilterFaces()
{
    auto* faces = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_FACE));
    if (!faces)
        return;
    for (int i = faces->GetCount() - 1; i >= 0; --i)
    {
        CString name;
        faces->GetLBText(i, name);
        if (name.IsEmpty())
            continue;
        LOGFONT font;
        font.lfWeight = FW_NORMAL;
        font.lfCharSet = DEFAULT_CHARSET;
        SetLogFontFace(font, name.Q());
        Measurement measurement;
        // A face that cannot be measured stays.
        if (MeasureFont(font, measurement) && !KeepsFace(measurement, m_nFilter))
            faces->DeleteString(static_cast<UINT>(i));
    }
}

LOGFONT CVantrelFontDlg::SampleLogFont() const
{
    const CString script = ComboText(IDC_FONT_SCRIPT, "Western");
    const int size = std::atoi(ComboText(IDC_FONT_SIZE, "10").GetString());
    LOGFONT font;
    font.lfHeight = -MulDiv(size, platform::Screen().LogicalDpiY(), 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = CharSetOfScript(script);
    SetLogFontFace(font, ComboText(IDC_FONT_FACE, "Courier New").Q());
    return font;
}

void CVantrelFontDlg::MakeSampleFont()
{
    g_sampleFont.DeleteObject();
    const LOGFONT font = SampleLogFont();
    g_sampleFont.CreateFontIndirect(&font);
}

void CVantrelFontDlg::ShowSample()
{
    MakeSampleFont();
    if (CWnd* sample = GetDlgItem(IDC_FONT_SAMPLE))
    {
        sample->SetWindowText(m_strSample);
        sample->SetFont(&g_sampleFont, TRUE);
    }
}

void CVantrelFontDlg::ClearMeasurements()
{
    m_nCharSet = 0;
    m_nPitchAndFamily = 0;
    m_nHeight = 0;
}

void CVantrelFontDlg::MeasureChosenFont()
{
    ClearMeasurements();
    auto* faces = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_FACE));
    if (!faces || faces->GetCurSel() < 0)
        return;
    MakeSampleFont();
    LOGFONT font;
    Measurement measurement;
    if (!g_sampleFont.GetLogFont(&font) || !MeasureFont(font, measurement))
        return;
    m_nCharSet = measurement.charSet;
    m_nPitchAndFamily = measurement.pitchAndFamily;
    m_nHeight = measurement.height;
    m_bFixedPitch = measurement.fixedPitch ? 1 : 0;
}

bool CVantrelFontDlg::IsAcceptedSize(const CString& size)
{
    // Read as an integer the way the size box's text starts; a number too long for an
    // int is out of range, not wrapped into it.
    const long long value = std::strtoll(size.GetString(), nullptr, 10);
    return value >= kMinSize && value <= kMaxSize && size.Find('.') < 0;
}

void CVantrelFontDlg::OnOK()
{
    UpdateData(TRUE);
    if (IsAcceptedSize(m_strSize))
    {
        CFontDialog::OnOK();
        return;
    }
    SetError(CString::Formatted("Size must be between %d - %d", kMinSize, kMaxSize), 0, 0, 0, FALSE, TRUE);
}

int CVantrelFontDlg::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    if (!platform::IsMainThread())
    {
        PostMessageBarText(text, nullptr, kind);
        return 0;
    }
    CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
    if (!m_pMessageBar || !m_pMessageBar->GetSafeHwnd())
        return 0;
    CString shown = text;
    shown.Replace("\r\n", " ");
    CRect client;
    GetClientRect(&client);
    CRect bar;
    m_pMessageBar->GetWindowRect(&bar);
    ScreenToClient(&bar);
    m_pMessageBar->MoveWindow(bar.left, bar.top, client.Width() - bar.left, bar.Height());
    m_pMessageBar->SetWindowText(shown);
    m_pMessageBar->SetBkColor(MessageBarKindColor(kind));
    m_pMessageBar->ShowWindow(shown.IsEmpty() ? SW_HIDE : SW_SHOW);
    if (!shown.IsEmpty())
        m_pMessageBar->BringWindowToTop();
    return 0;
}

void CVantrelFontDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 10;
    constexpr double columns = 5;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelResizer::InitResizeLayout(bFirstPass);
    const auto place = [&](int id, int firstColumn, int lastColumn, double row) {
        PlaceControl(id, firstColumn / columns, row / rows, (lastColumn + 1) / columns, (row + 1) / rows, bFirstPass,
                     row);
    };
    place(static_cast<int>(IDC_FONT_FACE_LABEL), 0, 0, 0);
    place(static_cast<int>(IDC_FONT_NOTE), 1, 1, 0);
    place(static_cast<int>(IDC_FONT_SIZE_LABEL), 2, 2, 0);
    place(IDC_FONT_FACE, 0, 1, 1);
    place(IDC_FONT_SIZE, 2, 2, 1);
    place(IDOK, 3, 3, 1);
    place(IDCANCEL, 3, 3, 2);
}

void InstallFontDialog()
{
    CVantrelFont::SetFontDialog(
        [](CWnd* parent, BOOL fixedPitchOnly, LOGFONT& font, int& pointSizeTenths, COLORREF& color) -> BOOL
        {
            CVantrelFontDlg dialog(&font, parent, fixedPitchOnly);
            // The template has no colour box: the font keeps its colour.
            dialog.m_cf.rgbColors = color;
            if (dialog.DoModal() != IDOK)
                return FALSE;
            dialog.GetCurrentFont(&font);
            pointSizeTenths = dialog.GetSize();
            color = dialog.GetColor();
            return TRUE;
        });
}
