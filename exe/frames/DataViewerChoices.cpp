#include "DataViewerChoices.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "MainFrm.h"
#include "NumberText.h"

void FillDataViewerChoices(CComboBox& combo)
{
    combo.ResetContent();
    combo.SetItemData(combo.AddString("Use Preferences"), static_cast<DWORD_PTR>(-1));
    combo.SetItemData(combo.AddString("New Data Viewer"), static_cast<DWORD_PTR>(-2));
    CVantrelAppWndLink* app = GetAppWnd();
    for (CMainFrameLink* link : app ? app->GetDataViewerFrames() : std::vector<CMainFrameLink*>())
    {
        auto* viewer = dynamic_cast<CMainFrame*>(link);
        if (!viewer || !IsWindow(viewer->GetSafeHwnd()) || viewer->m_nFrameNumber <= 0)
            continue;
        combo.SetItemData(combo.AddString(IntToString(viewer->m_nFrameNumber).GetString()),
                          static_cast<DWORD_PTR>(viewer->m_nFrameNumber));
    }
    combo.SetCurSel(0);
}
