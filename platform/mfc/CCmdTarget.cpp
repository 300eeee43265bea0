#include "CCmdTarget.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const
{
    const bool byCode = message == WM_COMMAND || message == WM_NOTIFY;
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry && entry->pfn; ++entry)
        {
            if (entry->nMessage != message)
                continue;
            if (!byCode)
                return entry;
            // Notification codes travel in the low word of OnCmdMsg's code.
            const bool codeMatches = message == WM_NOTIFY ? LOWORD(entry->nCode) == LOWORD(code) : entry->nCode == code;
            if (codeMatches && id >= entry->nID && id <= entry->nLastID)
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const UINT code = static_cast<UINT>(nCode);
    const bool notify = nCode != CN_UPDATE_COMMAND_UI && HIWORD(code) == WM_NOTIFY;
    const AFX_MSGMAP_ENTRY* entry =
        notify ? FindMessageEntry(WM_NOTIFY, LOWORD(code), nID) : FindMessageEntry(WM_COMMAND, code, nID);
    if (!entry)
        return FALSE;
    if (pHandlerInfo)
    {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    if (notify)
    {
        auto* info = static_cast<AFX_NOTIFY*>(pExtra);
        return entry->pfn(this, reinterpret_cast<WPARAM>(info ? info->pResult : nullptr),
                          reinterpret_cast<LPARAM>(info ? info->pNMHDR : nullptr)) != 0;
    }
    return entry->pfn(this, nID, reinterpret_cast<LPARAM>(pExtra)) != 0;
}

void CCmdTarget::BeginWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
void CCmdTarget::EndWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

namespace
{
std::vector<AFX_MSGMAP_LISTING>& Listing()
{
    static std::vector<AFX_MSGMAP_LISTING> listing;
    return listing;
}
} // namespace

bool AfxListMessageMap(const char* className, AFX_PMSGMAP_GETTER getMap)
{
    Listing().push_back(AFX_MSGMAP_LISTING{className, getMap});
    return true;
}

std::vector<AFX_MSGMAP_LISTING> AfxListedMessageMaps()
{
    return Listing();
}
