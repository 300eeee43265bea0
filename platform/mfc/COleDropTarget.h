#pragma once
// A window's drop target: Qt's drag events over the registered window become the
// target's OnDragEnter, OnDragOver, OnDragLeave and OnDrop, with the drag's data as the
// data object. A drag is taken only while the target answers an effect other than
// DROPEFFECT_NONE; the base target answers none to everything.
#include "CRect.h"
#include "CWnd.h"

#include <QtCore/QPointer>

class QMimeData;
class QObject;

using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;

class COleDataObject
{
public:
    explicit COleDataObject(const QMimeData* data = nullptr) : m_pData(data) {}
    // TRUE when the drag carries data of the MIME type.
    BOOL IsDataAvailable(const char* mimeType) const;
    const QMimeData* GetMimeData() const { return m_pData; }

private:
    const QMimeData* m_pData;
};

class COleDropTarget
{
public:
    COleDropTarget() = default;
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // FALSE for a window without a handle or when the target already serves a window.
    BOOL Register(CWnd* window);
    void Revoke();
    CWnd* GetRegisteredWindow() const;

    virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave(CWnd* window);
    virtual BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point);

private:
    HWND m_hWnd = nullptr;
    QPointer<QObject> m_pFilter;
};
