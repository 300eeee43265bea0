#include "VantrelPreferencesPageBuckets1.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CColorDialog.h"
#include "CDC.h"
#include "CoreMessages.h"
#include "CBitmap.h"
#include "GdiObjects.h"
#include "NumberText.h"
#include "PatternBrush.h"
#include "PreferencesIds.h"
#include "VantrelPatternSelectionDlg.h"
#include "VantrelPreferencesBucketsSheet.h"

#include <cstdlib>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageBuckets1, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageBuckets1, CVantrelPreferencesPage)
ON_WM_PAINT()
ON_BN_CLICKED(kBucketColor, OnColorChange)
ON_BN_CLICKED(kBucketPattern, OnPatternChange)
ON_BN_CLICKED(kBucketReset, OnResetDefaults)
ON_NOTIFY(LVN_ITEMCHANGED, kBucketList, OnSelectionChanged)
END_MESSAGE_MAP()

namespace
{
// "red,green,blue" of a colour.
CString ColorText(COLORREF color)
{
    return CString::Formatted("%d,%d,%d", GetRValue(color), GetGValue(color), GetBValue(color));
}
} // namespace

CVantrelPreferencesPageBuckets1::CVantrelPreferencesPageBuckets1()
    : CVantrelPreferencesPage(kBucketColorsTemplate, "CVantrelPreferencesPageBuckets1"), m_tables(GetAppWnd())
{
}

UINT CVantrelPreferencesPageBuckets1::GetTemplateID() const
{
    return kBucketColorsTemplate;
}

BOOL CVantrelPreferencesPageBuckets1::OnInitDialog()
{
    CVantrelPreferencesPage::OnInitDialog();
    if (!m_list.GetSafeHwnd() && GetDlgItem(kBucketList))
        m_list.SubclassDlgItem(kBucketList, this);
    if (!m_list.GetSafeHwnd())
        return TRUE;
    m_list.Init(this);
    for (const char* heading : {"OS VRM", "Description", "Fill color", "Fill pattern"})
        m_list.AddColumn(heading, LVCFMT_LEFT);
    std::vector<CWaitBucket> buckets;
    m_tables.LoadAllBuckets(buckets);
    m_list.BeginFill();
    for (size_t i = 0; i < buckets.size(); ++i)
    {
        const int row = m_list.InsertItem(static_cast<int>(i), buckets[i].m_strRelease.GetString());
        m_list.SetItemText(row, 1, buckets[i].m_strDescription.GetString());
        m_list.SetItemText(row, 2, buckets[i].m_strColor.GetString());
        m_list.SetItemText(row, 3, CString::Formatted("%d", buckets[i].m_iPattern).GetString());
    }
    m_list.EndFill(TRUE);
    if (m_list.GetItemCount() > 0)
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Only a change marks the page to be written.
    m_bChanged = false;
    DrawSample();
    return TRUE;
}

std::vector<CWaitBucket> CVantrelPreferencesPageBuckets1::ListedBuckets()
{
    std::vector<CWaitBucket> buckets;
    for (int row = 0; m_list.GetSafeHwnd() && row < m_list.GetItemCount(); ++row)
    {
        CWaitBucket bucket;
        bucket.m_strRelease = m_list.GetItemText(row, 0);
        bucket.m_strDescription = m_list.GetItemText(row, 1);
        bucket.m_strColor = m_list.GetItemText(row, 2);
        bucket.m_iPattern = std::atoi(m_list.GetItemText(row, 3).GetString());
        buckets.push_back(bucket);
    }
    return buckets;
}

void CVantrelPreferencesPageBuckets1::OnSelectionChanged(NMHDR*, LRESULT* result)
{
    const int row = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row >= 0)
    {
        m_strColor = m_list.GetItemText(row, 2);
        m_clrColor = RGBFromText(m_strColor);
        m_nPattern = std::atoi(m_list.GetItemText(row, 3).GetString());
        DrawSample();
    }
    if (result)
        *result = 0;
}

void CVantrelPreferencesPageBuckets1::DrawSample()
{
    if (GetSafeHwnd() && GetDlgItem(kBucketColor))
        Invalidate(FALSE);
}

void CVantrelPreferencesPageBuckets1::OnPaint()
{
    CPaintDC dc(this);
    CWnd* sample = GetDlgItem(kBucketSample);
    if (!sample)
        return;
    CRect rect;
    sample->GetWindowRect(&rect);
    ScreenToClient(&rect);
    CBrush brush;
    CBitmap bitmap;
    if (!CreatePatternBrushFromIndex(&brush, &bitmap, m_nPattern))
        return;
    dc.SetTextColor(m_clrColor);
    CBrush* previous = dc.SelectObject(&brush);
    dc.Rectangle(&rect);
    dc.SelectObject(previous);
}

void CVantrelPreferencesPageBuckets1::OnColorChange()
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "VantrelPreferencesPageBuckets1", __LINE__,
                          "CVantrelPreferencesPageBuckets1::OnColorChange");
    CColorDialog dialog(m_clrColor, 0, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_clrColor = dialog.GetColor();
    m_strColor = ColorText(m_clrColor);
    const int row = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0)
        return;
    m_list.SetItemText(row, 2, m_strColor.GetString());
    m_bChanged = true;
    DrawSample();
}

void CVantrelPreferencesPageBuckets1::OnPatternChange()
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "VantrelPreferencesPageBuckets1", __LINE__,
                          "CVantrelPreferencesPageBuckets1::OnPatternChange");
    CVantrelPatternSelectionDlg dialog(m_nPattern, m_clrColor, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_nPattern = dialog.m_nPattern;
    const int row = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0)
        return;
    m_list.SetItemText(row, 3, CString::Formatted("%d", m_nPattern).GetString());
    m_bChanged = true;
    DrawSample();
}

void CVantrelPreferencesPageBuckets1::OnResetDefaults()
{
    const int answer = ShowMessageBox(
        GetSafeHwnd(),
        "This action will restore all colors and waits of interest to the KVD shipped defaults.  Continue?", MB_YESNO,
        CString(), 0, 0, TRUE);
    if (answer != ID_MESSAGE_BAR_YES)
        return;
    if (auto* sheet = dynamic_cast<CVantrelPreferencesBucketsSheet*>(GetPropertySheet()))
        sheet->ResetToDefaults();
}

BOOL CVantrelPreferencesPageBuckets1::SaveChanges()
{
    if (!m_bChanged)
        return TRUE;
    CString error;
    return m_tables.SaveAllBuckets(ListedBuckets(), error) ? TRUE : RefuseSave(0, error, true);
}
