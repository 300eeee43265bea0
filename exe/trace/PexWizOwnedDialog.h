#pragma once
// The modeless add dialog a trace wizard's selection page owns: made on first use, shown
// restored and on top on every opening, hidden rather than closed by the user, and
// destroyed with the page.
#include "WindowStyles.h"

#include <functional>

template <typename Dialog> class CPexWizOwnedDialog
{
public:
    explicit CPexWizOwnedDialog(std::function<Dialog*()> make) : m_make(std::move(make)) {}
    ~CPexWizOwnedDialog()
    {
        if (m_pDialog && m_pDialog->GetSafeHwnd())
            m_pDialog->DestroyWindow();
        delete m_pDialog;
    }
    CPexWizOwnedDialog(const CPexWizOwnedDialog&) = delete;
    CPexWizOwnedDialog& operator=(const CPexWizOwnedDialog&) = delete;

    // Null when the window cannot be made.
    Dialog* Open()
    {
        if (!m_pDialog)
            m_pDialog = m_make();
        if (!m_pDialog || (!m_pDialog->GetSafeHwnd() && !m_pDialog->DoModeless()))
            return nullptr;
        m_pDialog->ShowWindow(SW_RESTORE);
        m_pDialog->ShowWindowAndNotify(SW_SHOW);
        m_pDialog->BringWindowToTop();
        return m_pDialog;
    }
    Dialog* Get() const { return m_pDialog; }

private:
    std::function<Dialog*()> m_make;
    Dialog* m_pDialog = nullptr;
};
