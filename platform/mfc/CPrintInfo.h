#pragma once
// Printing from a view: the print dialog (Qt's, to a printer or a PDF file), the chosen
// printer's settings as the program reads them (the orientation of its DEVMODE) and the
// state one print job carries through the view's print steps.
#include "CString.h"
#include "Win32Types.h"

#include <memory>

class CWnd;
class QPrinter;

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

struct DEVMODE
{
    short dmOrientation = DMORIENT_PORTRAIT;
};
using LPDEVMODE = DEVMODE*;

class CPrintDialog
{
public:
    explicit CPrintDialog(CWnd* parent);
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // The dialog, modal over the parent's window: IDOK once a printer or file is chosen,
    // else IDCANCEL.
    INT_PTR DoModal();
    // The chosen printer's settings, read from the printer at each call.
    LPDEVMODE GetDevMode();
    QPrinter& Printer() { return *m_printer; }

private:
    CWnd* m_pParent;
    std::unique_ptr<QPrinter> m_printer;
    DEVMODE m_devMode;
};

struct CPrintInfo
{
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    std::unique_ptr<CPrintDialog> m_pPD;
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    // The pages the last print put out.
    UINT m_nPagesPrinted = 0;
};
