#pragma once
// A status bar with panes by id; panes with a command id take their text from the
// frame's update handlers on the idle timer. A pane text "value\nlabel" shows as the
// label in bold, a colon and a blank, then the value in the bar's font.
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
    // The label and value a pane shows; FALSE when its text is not a two-part one.
    BOOL GetPaneParts(int index, CString& label, CString& value) const;
    // Splits "value\nlabel" (a "\r" before the break is dropped); FALSE when the text has
    // no break or no label.
    static BOOL SplitPaneText(const CString& text, CString& label, CString& value);
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    CString GetWindowClassName() const override { return "msctls_statusbar32"; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    DWORD DefaultAlignment() const override { return CBRS_ALIGN_BOTTOM; }

private:
    std::vector<UINT> m_ids;
};
