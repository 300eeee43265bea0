#pragma once
// The wait-bucket sheet's "Colors" page: every row of the bucket colour table, the fill
// colour and hatch pattern of the selected one, and the reset to the shipped values. It
// writes only when the user changed something.
#include "VantrelPreferencesPage.h"
#include "VirtualListCtrl.h"
#include "WaitBucketTables.h"

class CVantrelPreferencesPageBuckets1 : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageBuckets1)
public:
    CVantrelPreferencesPageBuckets1();
    UINT GetTemplateID() const override;
    // The rows as the list holds them; a failed write is shown on the page and refuses.
    BOOL SaveChanges() override;
    void RefreshControlStates() override { DrawSample(); }

    // The list's rows as bucket rows.
    std::vector<CWaitBucket> ListedBuckets();
    void DrawSample();

    CVirtualListCtrl m_list;
    CString m_strColor;
    COLORREF m_clrColor = 0;
    int m_nPattern = 0;
    bool m_bChanged = false;

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    void OnSelectionChanged(NMHDR*, LRESULT* result);
    void OnColorChange();
    void OnPatternChange();
    void OnResetDefaults();

    CWaitBucketTables m_tables;

    DECLARE_MESSAGE_MAP()
};
