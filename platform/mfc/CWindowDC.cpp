#include "CWindowDC.h"

#include "CWnd.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

CWindowDC::CWindowDC(CWnd* window)
{
    QWidget* widget = window ? window->GetWidget() : nullptr;
    if (!widget || widget->paintingActive())
        return;
    // Outside a paint event Qt refuses the painter; the context then only measures, and
    // the window is repainted, which paints its non-client band.
    if (!widget->testAttribute(Qt::WA_WState_InPaintEvent))
    {
        widget->update();
        return;
    }
    auto* painter = new QPainter;
    if (!painter->begin(widget))
    {
        delete painter;
        return;
    }
    m_pPainter = painter;
    m_bOwnsPainter = true;
}

CWindowDC::~CWindowDC()
{
    if (m_bOwnsPainter)
        delete m_pPainter;
    m_pPainter = nullptr;
}
