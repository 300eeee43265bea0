#pragma once
// The source side of a drag: the data it carries and the drag loop. Text stands under a
// private MIME type for the registered "CF_TEXT" format. The loop runs Qt's drag from the
// source window, or the replaceable drag hook when one is set (offscreen tests deliver
// the drag's events to a target themselves).
#include "COleDropTarget.h"
#include "Hook.h"

#include <memory>

class QMimeData;

class COleDataSource
{
public:
    static constexpr const char* kTextMimeType = "application/x-vantrel-cf-text";
    // Runs one drag of the data from the source window with the allowed effects and
    // returns the effect the target chose.
    using DragLoop = DROPEFFECT(const QMimeData& data, DROPEFFECT allowed, CWnd* source);

    COleDataSource();
    ~COleDataSource();
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    void CacheText(const CString& text);
    void Empty();
    const QMimeData& GetMimeData() const { return *m_pData; }
    // DROPEFFECT_NONE without data, or when the drag was cancelled.
    DROPEFFECT DoDragDrop(DROPEFFECT allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE, CWnd* source = nullptr);

    static platform::Hook<DragLoop>& DragHook();

private:
    std::unique_ptr<QMimeData> m_pData;
};
