// The client area's saved layout: the tab parameters, the group alignment and margins,
// and each child window's record, written to and read from an archive.
#include "CMDIClientAreaWnd.h"

#include "AfxMessages.h"
#include "CArchive.h"
#include "CMDIChildWndEx.h"
#include "CMDIFrameWndEx.h"
#include "CMFCMenuBar.h"
#include "FlagScope.h"

#include <QtWidgets/QWidget>
#include <algorithm>
#include <memory>
#include <set>

namespace
{
struct WindowRecord
{
    CString name;
    // What the window's document needs to be made again, as its child gave it.
    std::unique_ptr<CObject> object;
    CRect rect;
    int active = 0;
    int id = 0;
};
// An empty name, the object flag, four coordinates, the active flag and the id.
constexpr qsizetype kWindowRecordSize = 4 + 7 * 4;

void WriteRecord(CArchive& archive, const WindowRecord& record)
{
    archive << record.name << static_cast<int>(record.object ? 1 : 0);
    if (record.object)
        archive << record.object.get();
    archive << static_cast<int>(record.rect.left) << static_cast<int>(record.rect.top)
            << static_cast<int>(record.rect.right) << static_cast<int>(record.rect.bottom) << record.active
            << record.id;
}

WindowRecord ReadRecord(CArchive& archive)
{
    WindowRecord record;
    int object = 0, left = 0, top = 0, right = 0, bottom = 0;
    archive >> record.name >> object;
    if (object < 0 || object > 1)
        AfxThrowArchiveException(CArchiveException::badIndex);
    if (object)
    {
        record.object.reset(archive.ReadObject());
        if (!record.object)
            AfxThrowArchiveException(CArchiveException::badClass);
    }
    archive >> left >> top >> right >> bottom >> record.active >> record.id;
    record.rect = CRect(left, top, right, bottom);
    return record;
}

std::vector<WindowRecord> ReadRecords(CArchive& archive)
{
    int count = 0;
    archive >> count;
    archive.CheckCount(count, kWindowRecordSize);
    std::vector<WindowRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        records.push_back(ReadRecord(archive));
    return records;
}
} // namespace

void CMDIClientAreaWnd::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        m_mdiTabParams.Serialize(archive);
        archive << static_cast<int>(m_bTabIsEnabled ? 1 : 0) << static_cast<int>(m_bIsMDITabbedGroup ? 1 : 0)
                << static_cast<int>(m_bTabIsVisible ? 1 : 0) << static_cast<int>(m_groupAlignment) << m_nResizeMargin
                << m_nExtraResizeMargin;
        auto records = [this](const std::vector<CMDIChildWnd*>& children)
        {
            std::vector<WindowRecord> kept;
            for (CMDIChildWnd* child : children)
            {
                auto* childEx = dynamic_cast<CMDIChildWndEx*>(child);
                WindowRecord record;
                CObject* object = nullptr;
                record.name = childEx ? childEx->GetDocumentName(&object) : child->GetFrameText();
                // The child's object is the caller's; one the archive cannot hold is dropped.
                record.object.reset(object);
                if (record.object && !record.object->IsSerializable())
                    record.object.reset();
                if (record.name.IsEmpty())
                    continue;
                if (auto saved = m_standardRects.find(child->GetSafeHwnd()); saved != m_standardRects.end())
                    record.rect = saved->second;
                else
                {
                    const QRect geometry = child->GetWidget()->geometry();
                    record.rect = CRect(geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                                        geometry.top() + geometry.height());
                }
                record.active = child->GetSafeHwnd() == m_hWndActive ? 1 : 0;
                record.id = child->GetDlgCtrlID();
                kept.push_back(std::move(record));
            }
            return kept;
        };
        auto write = [&archive](const std::vector<WindowRecord>& kept)
        {
            archive << static_cast<int>(kept.size());
            for (const WindowRecord& record : kept)
                WriteRecord(archive, record);
        };
        if (m_bIsMDITabbedGroup)
        {
            archive << static_cast<int>(m_lstTabbedGroups.size());
            for (CMFCTabCtrl* group : m_lstTabbedGroups)
            {
                std::vector<CMDIChildWnd*> children;
                for (int i = 0; i < group->GetTabsNum(); ++i)
                    if (auto* child = dynamic_cast<CMDIChildWnd*>(group->GetTabWnd(i)))
                        children.push_back(child);
                archive << m_groupExtents[group];
                write(records(children));
            }
        }
        else
            write(records(GetChildrenInTabOrder()));
        return;
    }

    CMDITabInfo params;
    params.Serialize(archive);
    int strip = 0, groups = 0, visible = 0, alignment = 0, margin = 0, extra = 0;
    archive >> strip >> groups >> visible >> alignment >> margin >> extra;
    std::vector<std::pair<int, std::vector<WindowRecord>>> saved;
    if (groups)
    {
        int count = 0;
        archive >> count;
        archive.CheckCount(count, 8);
        for (int i = 0; i < count; ++i)
        {
            int extent = 0;
            archive >> extent;
            saved.emplace_back(extent, ReadRecords(archive));
        }
    }
    else
        saved.emplace_back(0, ReadRecords(archive));

    auto* frame = dynamic_cast<CMDIFrameWndEx*>(GetParent());
    if (!frame)
        return;
    // The state replaces every window.
    if (m_bIsMDITabbedGroup)
        EnableMDITabbedGroups(FALSE, m_mdiTabParams);
    if (m_bTabIsEnabled)
        EnableMDITabs(FALSE, m_mdiTabParams);
    for (CMDIChildWnd* child : GetMDIChildren())
        child->DestroyWindow();
    m_nResizeMargin = std::max(0, margin);
    m_nExtraResizeMargin = std::max(0, extra);
    m_bDisableUpdateTabs = TRUE;
    std::vector<std::vector<HWND>> made;
    HWND active = nullptr;
    for (const auto& [extent, records] : saved)
    {
        made.emplace_back();
        for (const WindowRecord& record : records)
        {
            CMDIChildWndEx* child = frame->CreateDocumentWindow(record.name.GetString(), record.object.get());
            if (!child || !child->GetSafeHwnd())
                continue;
            child->MoveWindow(record.rect);
            made.back().push_back(child->GetSafeHwnd());
            if (record.active)
                active = child->GetSafeHwnd();
        }
    }
    m_bDisableUpdateTabs = FALSE;
    if (strip)
        EnableMDITabs(TRUE, params);
    else if (groups)
    {
        EnableMDITabbedGroups(TRUE, params);
        // Every window is in the first group now: the others take theirs from it.
        CMFCTabCtrl* first = m_lstTabbedGroups.empty() ? nullptr : m_lstTabbedGroups.front();
        m_groupAlignment = static_cast<MDITabGroupAlignment>(std::clamp(alignment, 0, 2));
        for (size_t g = 0; first && g < made.size(); ++g)
        {
            CMFCTabCtrl* group = first;
            if (g > 0)
            {
                if (made[g].empty())
                    continue; // an empty group is dropped
                group = CreateTabGroup(nullptr);
                if (!group)
                    break;
                m_lstTabbedGroups.push_back(group);
                FlagScope scope(m_bInActivation);
                for (HWND hWnd : made[g])
                {
                    auto* child = dynamic_cast<CMDIChildWnd*>(FromHandle(hWnd));
                    if (!child)
                        continue;
                    first->RemoveTab(first->GetTabFromHwnd(hWnd));
                    group->AddTab(child, child->GetFrameText().GetString());
                    UpdateTabIcon(group, group->GetTabsNum() - 1, child);
                    SetChildGroup(child, group);
                }
            }
            m_groupExtents[group] = std::max(0, saved[g].first);
        }
        if (first && first->GetTabsNum() == 0 && m_lstTabbedGroups.size() > 1)
            RemoveTabGroup(first);
        NormaliseGroupExtents();
        AdjustLayout();
    }
    if (auto* child = dynamic_cast<CMDIChildWnd*>(FromHandle(active)))
        ActivateChild(child);
    frame->RecalcLayout();
}
