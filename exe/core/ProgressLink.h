#pragma once
// A progress window with a cancel button as the base layers see it: the user-interface
// layer registers how one is made, so that exports and copies of the data manager can
// show one over their owner window.
#include "CString.h"

#include <functional>
#include <memory>

class IVantrelWindow;

class IProgressWindow
{
public:
    virtual ~IProgressWindow() = default;
    virtual void SetRange(int low, int high) = 0;
    virtual void SetText(const CString& text) = 0;
    virtual void StepIt() = 0;
    // Handles the waiting messages, so that a click on cancel gets through.
    virtual void PumpMessages() = 0;
    virtual bool IsCancelled() const = 0;
    // Brings the window to the top and shows it.
    virtual void ShowOnTop() = 0;
};

using ProgressWindowFactory = std::function<std::unique_ptr<IProgressWindow>(IVantrelWindow* parent)>;
void SetProgressWindowFactory(ProgressWindowFactory factory);
// Null while no factory is registered (the work then runs without one).
std::unique_ptr<IProgressWindow> CreateProgressWindow(IVantrelWindow* parent);
