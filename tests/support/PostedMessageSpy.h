#pragma once
// Counts one message as it reaches a live window, then hands the window back to its own
// receiver and passes the message on, so that it is handled as without the spy. Windows
// are found by handle through their receiver, so the spy stays in place only until the
// message comes (or the spy ends).
#include "MessageCore.h"

class PostedMessageSpy final : public platform::IWindowTarget
{
public:
    PostedMessageSpy(HWND window, UINT message)
        : m_hWnd(window), m_nMessage(message), m_pOwn(platform::GetWindowTarget(window))
    {
        m_bInstalled = m_pOwn && platform::ReplaceWindowTarget(window, this);
    }
    ~PostedMessageSpy() override { Restore(); }
    PostedMessageSpy(const PostedMessageSpy&) = delete;
    PostedMessageSpy& operator=(const PostedMessageSpy&) = delete;

    bool Installed() const { return m_bInstalled; }
    int Seen() const { return m_iSeen; }

    LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        platform::IWindowTarget* own = m_pOwn;
        if (message == m_nMessage)
        {
            ++m_iSeen;
            Restore();
        }
        return own->HandleWindowMessage(window, message, wParam, lParam);
    }

private:
    void Restore()
    {
        if (m_bInstalled && IsWindow(m_hWnd))
            platform::ReplaceWindowTarget(m_hWnd, m_pOwn);
        m_bInstalled = false;
    }

    HWND m_hWnd;
    UINT m_nMessage;
    platform::IWindowTarget* m_pOwn;
    bool m_bInstalled = false;
    int m_iSeen = 0;
};
