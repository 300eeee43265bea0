#pragma once
// A window that records the messages it receives, for message and routing tests.
#include "MessageCore.h"

#include <functional>
#include <mutex>
#include <vector>

class TestWindow : public platform::IWindowTarget
{
public:
    struct Received
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        DWORD thread;
    };

    TestWindow();
    ~TestWindow() override;
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    void Destroy();
    int Count(UINT message) const;
    std::vector<Received> Messages() const;

    // Called for every message after it was recorded; its result is the message's result.
    std::function<LRESULT(UINT, WPARAM, LPARAM)> onMessage;

    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND m_hWnd = nullptr;
    mutable std::mutex m_mutex;
    std::vector<Received> m_received;
};
