#pragma once
// The program's font picker: the font dialog on the program's template, titled "Set
// Font", its face list cut down to upright faces of normal weight and of one kind
// (only fixed-pitch faces, or only proportional ones), a sample that follows each
// change, and OK only for whole sizes from 6 to 20. One font dialog at a time: its
// hook finds the dialog through the process-wide pointer.
#include "CFontDialog.h"
#include "VantrelCaptionBar.h"
#include "VantrelResizer.h"

class CVantrelCStatic;

class CVantrelFontDlg : public CFontDialog, public CVantrelResizer
{
    DECLARE_DYNAMIC(CVantrelFontDlg)
public:
    static constexpr int kMinSize = 6;
    static constexpr int kMaxSize = 20;
    // Face filters: fixed-pitch faces only, proportional faces only.
    static constexpr int kFixedPitchFaces = 4;
    static constexpr int kProportionalFaces = 8;

    // What the dialog measures of a font.
    struct Measurement
    {
        bool fixedPitch = false; // "W" as wide as "!", never for the symbol set
        bool italic = false;
        int weight = 0;
        int height = 0;
        BYTE charSet = 0;
        BYTE pitchAndFamily = 0;
    };

    CVantrelFontDlg(const LOGFONT* font, CWnd* parent, BOOL fixedPitch);
    ~CVantrelFontDlg() override;

    INT_PTR DoModal() override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // FALSE for a font without a face.
    static bool MeasureFont(const LOGFONT& font, Measurement& measurement);
    // Whether the face list keeps a face so measured under the filter.
    static bool KeepsFace(const Measurement& measurement, int filter);
    // Whether OK takes the size text: a whole number from 6 to 20.
    static bool IsAcceptedSize(const CString& size);
    // The sample's font as the boxes give it: script (else "Western"), size (else "10"),
    // face (else "Courier New").
    LOGFONT SampleLogFont() const;

    CString m_strTitle = "Set Font";
    CString m_strSample = "AaBbCcZz 0123456789";
    int m_nFilter;
    BYTE m_nCharSet = 0;
    BYTE m_nPitchAndFamily = 0;
    int m_nHeight = 0;
    int m_bFixedPitch;
    CString m_strFaceName;
    CString m_strSize;
    CVantrelMFCCaptionBar m_wndCaptionBar{CVantrelMFCCaptionBar::kOwnerDialog, this};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    // The note beside the face box is blue.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    DECLARE_MESSAGE_MAP()

private:
    static UINT_PTR HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnHookInitDialog();
    void CreateCaptionBar();
    // Lays the controls out and keeps the caption bar as wide as the window less 16 px;
    // maximised, the window fills its monitor's work area less 2 px at the bottom.
    void OnHookSize();
    void FilterFaces();
    void MakeSampleFont();
    void ShowSample();
    void ClearMeasurements();
    void MeasureChosenFont();

    CVantrelCStatic* m_pMessageBar = nullptr;
};

// Makes the program's font objects open this dialog (once, at start).
void InstallFontDialog();
