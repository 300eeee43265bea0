#pragma once
// The caption bar of the program's dialogs, in its small form: the title, the icon, the
// background colour and the buttons with their commands. The frame chrome completes it.
#include "CWnd.h"

#include <vector>

class CVantrelMFCCaptionBar : public CWnd
{
    DECLARE_DYNAMIC(CVantrelMFCCaptionBar)
public:
    struct Button
    {
        CString m_strText;
        UINT m_nCommand = 0;
    };

    static constexpr int kLayoutHeight = 25;

    BOOL CreateBar(CWnd* parent, UINT id);
    void SetText(const CString& text);
    CString GetText() const { return m_strText; }
    void SetIcon(UINT iconId) { m_nIconId = iconId; }
    UINT GetIcon() const { return m_nIconId; }
    void SetBackColor(COLORREF color);
    COLORREF GetBackColor() const { return m_crBackground; }
    // Adds a button in the next slot; a click sends its command to the parent.
    void AddButton(const CString& text, UINT command);
    const std::vector<Button>& GetButtons() const { return m_vecButtons; }
    int GetLayoutHeight() const { return kLayoutHeight; }
    // Clicks the button of the slot as the user would.
    void ClickButton(size_t slot);
    CString GetWindowClassName() const override { return "AfxControlBar"; }

private:
    CString m_strText;
    UINT m_nIconId = 0;
    COLORREF m_crBackground = 0xFFFFFF;
    std::vector<Button> m_vecButtons;
};
