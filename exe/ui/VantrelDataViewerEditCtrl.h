#pragma once
// The edit of the data viewer's record-position box: Enter moves the frame's active view
// to the typed record; balloon tips never show.
#include "CMFCToolBarEditCtrl.h"

class CVantrelDataViewerEditCtrl : public CMFCToolBarEditCtrl
{
    DECLARE_DYNAMIC(CVantrelDataViewerEditCtrl)
public:
    explicit CVantrelDataViewerEditCtrl(CMFCToolBarEditBoxButton& button) : CMFCToolBarEditCtrl(button) {}

    BOOL PreTranslateMessage(MSG* message) override;
    void SetFrame(CWnd* frame) { m_pFrame = frame; }
    CWnd* GetFrame() const { return m_pFrame; }

protected:
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // The frame that hosts the toolbar.
    CWnd* m_pFrame = nullptr;
};
