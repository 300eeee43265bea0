#include "VantrelPatternSelectionDlg.h"

#include "CBitmap.h"
#include "GdiObjects.h"
#include "PatternBrush.h"
#include "UiColors.h"

#include "CDC.h"
#include "CListCtrl.h"
#include "FillPatterns.h"
#include "UiResourceIds.h"

#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

BEGIN_MESSAGE_MAP(CVantrelPatternSelectionDlg, CVantrelDlg)
ON_WM_PAINT()
ON_NOTIFY(LVN_ITEMCHANGED, IDC_PATTERN_LIST, OnListChanged)
ON_NOTIFY(NM_CLICK, IDC_PATTERN_LIST, OnListChanged)
END_MESSAGE_MAP()

namespace
{

// The pattern brush's own bitmap: 0-bits in the pattern colour, 1-bits in the background.
QBrush PatternBrush(int index, const QColor& colour, const QColor& background)
{
    CBrush brush;
    CBitmap bitmap;
    if (!CreatePatternBrushFromIndex(&brush, &bitmap, index))
        return QBrush(colour);
    QImage image = bitmap.GetImage().convertToFormat(QImage::Format_Mono);
    image.setColorTable({colour.rgb(), background.rgb()});
    return QBrush(image.convertToFormat(QImage::Format_RGB32));
}
} // namespace

CVantrelPatternSelectionDlg::CVantrelPatternSelectionDlg(int pattern, COLORREF colour, CWnd* parent)
    : CVantrelDlg(IDD_PATTERN, CString(), parent, FALSE), m_nPattern(pattern), m_clrPattern(colour)
{
}

CListCtrl* CVantrelPatternSelectionDlg::GetPatternList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(IDC_PATTERN_LIST));
}

BOOL CVantrelPatternSelectionDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PATTERN);
    CVantrelDlg::OnInitDialog();
    CListCtrl* list = GetPatternList();
    if (list)
    {
        list->InsertColumn(0, "Description", LVCFMT_LEFT, 300);
        std::vector<CString> names;
        fill_patterns::GetPatternNames(names);
        for (size_t i = 0; i < names.size(); ++i)
            list->InsertItem(static_cast<int>(i), names[i].GetString());
        if (m_nPattern < 0 || m_nPattern >= list->GetItemCount())
            m_nPattern = 0;
        list->SetItemState(m_nPattern, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list->EnsureVisible(m_nPattern, FALSE);
    }
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelPatternSelectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInRows(IDC_PATTERN_LABEL, 0, Break(2), r, r + 1, bFirstPass);
    PlaceInRows(IDC_PATTERN_PREVIEW, Break(2), Break(5), r, r + 1, bFirstPass);
    PlaceInRows(IDOK, Break(5), Break(7), r, r + 1, bFirstPass);
    PlaceInRows(IDCANCEL, Break(5), Break(7), r + 1, r + 2, bFirstPass);
    PlaceControl(IDC_PATTERN_LIST, 0, (r + 2) / m_grid.m_dRows, 1, 1, bFirstPass, r + 2, nullptr, 1);
}

void CVantrelPatternSelectionDlg::UpdatePreview()
{
    CListCtrl* list = GetPatternList();
    const int selected = list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
    if (selected < 0)
        return;
    m_nPattern = selected;
    // The preview is drawn in the paint event, so that it survives the next repaint.
    if (CWnd* preview = GetDlgItem(IDC_PATTERN_PREVIEW))
    {
        CRect rect;
        preview->GetWindowRect(&rect);
        ScreenToClient(&rect);
        InvalidateRect(&rect, TRUE);
    }
    UpdateData(FALSE);
}

void CVantrelPatternSelectionDlg::OnPaint()
{
    Default();
    CWnd* preview = GetDlgItem(IDC_PATTERN_PREVIEW);
    if (!preview)
        return;
    CPaintDC dc(this);
    QPainter* painter = dc.Painter();
    if (!painter)
        return;
    CRect rect;
    preview->GetWindowRect(&rect);
    ScreenToClient(&rect);
    const QColor background = GetWidget() ? GetWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
    painter->setBrush(PatternBrush(m_nPattern, ColorRefToQColor(m_clrPattern), background));
    painter->setPen(Qt::black);
    painter->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
}

void CVantrelPatternSelectionDlg::OnListChanged(NMHDR*, LRESULT* result)
{
    UpdatePreview();
    if (result)
        *result = 0;
}

void CVantrelPatternSelectionDlg::OnOK()
{
    ResetMessageBar();
    CVantrelDlg::OnOK();
}
