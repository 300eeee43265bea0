#include "MainFrameLink.h"

#include "MessageRouting.h"

#include "MessageCore.h"

void CMainFrameLink::ShowMessageBarText(const CString& text, HWND window, int kind)
{
    SendMessageBarText(text, window ? window : GetWindowHandle(), kind);
}

void CMainFrameLink::ReplaceMessageBarText(const CString& shown, const CString& text, HWND window, int kind)
{
    ::ReplaceMessageBarText(shown, text, window ? window : GetWindowHandle(), kind);
}

LRESULT CMainFrameLink::OnMessageBarText(LPARAM lParam)
{
    auto record = TakeMessageBarText(lParam);
    if (!record || !IsFrameReady())
        return -1;
    // A waiting question stays answerable: a text posted before it or while it waits (a
    // worker's report) cannot stand for its answer, so it is shown once it is answered.
    if (IsQuestionWaiting())
    {
        m_vecHeldBarTexts.push_back(std::move(record));
        return 0;
    }
    if (!record->m_strReplaces.IsEmpty() && !ShowsMessageBarText(record->m_strReplaces))
        return 0;
    SetError(record->m_strText, record->m_iKind, 0, 0, TRUE, TRUE);
    return 0;
}

void CMainFrameLink::ShowHeldMessageBarTexts()
{
    std::vector<std::unique_ptr<CMessageBarText>> held;
    held.swap(m_vecHeldBarTexts);
    for (const auto& record : held)
        if (record->m_strReplaces.IsEmpty() || ShowsMessageBarText(record->m_strReplaces))
            SetError(record->m_strText, record->m_iKind, 0, 0, TRUE, TRUE);
}

LRESULT CMainFrameLink::OnOpenReport(LPARAM lParam)
{
    const auto record = TakeOpenReportRequest(lParam);
    if (!record)
        return -1;
    if (!IsValidFrame())
    {
        DisposeReportDefinition(record->m_pDefinition);
        return -1;
    }
    m_queReportRequests.push_back(record->m_pDefinition);
    if (m_bOpeningReports)
        return 0; // the loop further up the stack takes it
    const std::weak_ptr<int> alive = m_lifetime;
    m_bOpeningReports = true;
    while (!m_queReportRequests.empty())
    {
        CreateReportWindow(m_queReportRequests.front());
        m_queReportRequests.pop_front();
        // Pumping, so that requests arriving meanwhile join the queue; the frame may
        // be destroyed meanwhile, and then its destructor has disposed of the rest.
        platform::PumpEvents(nullptr, 250);
        if (alive.expired())
            return 0;
        if (!IsValidFrame())
        {
            DiscardQueuedReports();
            break;
        }
    }
    m_bOpeningReports = false;
    return 0;
}

void CMainFrameLink::DiscardQueuedReports()
{
    for (CVantrelQueryDefinition* definition : m_queReportRequests)
        DisposeReportDefinition(definition);
    m_queReportRequests.clear();
}

CMainFrameLink::~CMainFrameLink()
{
    DiscardQueuedReports();
}

void CMainFrameLink::RegisterModalDialog(HWND dialog, CVantrelDlg* object)
{
    if (IsWindow(dialog))
        m_mapModalDialogs[dialog] = object;
}

void CMainFrameLink::UnregisterModalDialog(HWND dialog)
{
    m_mapModalDialogs.erase(dialog);
}
