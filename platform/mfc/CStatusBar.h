#pragma once
// A status bar with panes by id; panes with a command id take their text from the
// frame's update handlers on the idle timer. Panes show their text plain; a bar that
// draws its panes itself switches the shown texts off and keeps the panes' places.
#include "CControlBar.h"

#include <vector>

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(m_ids.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    BOOL SetPaneText(int index, const char* text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    CString GetWindowClassName() const override { return "msctls_statusbar32"; }

protected:
    // The bar paints the pane texts itself; the panes keep only their frames.
    void SetOwnerDrawnPanes(BOOL on);
    QWidget* CreateWidget(QWidget* parent) override;
    DWORD DefaultAlignment() const override { return CBRS_ALIGN_BOTTOM; }

private:
    std::vector<UINT> m_ids;
    BOOL m_bOwnerDrawnPanes = FALSE;
};
