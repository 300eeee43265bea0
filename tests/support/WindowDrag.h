#pragma once
// A drag by a window's frame as the user makes it (the size changes every 20 ms for a
// while, by a few pixels each time), and a count of one kind of event a widget gets.
#include "PumpUntil.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
};

struct WindowDrag
{
    int moves = 0;
    qint64 elapsedMs = 0;
};

// At least that long; each size is the start's grown by offset and a few pixels more.
inline WindowDrag DragWindowFrame(QWidget* window, int milliseconds, QSize offset = QSize())
{
    WindowDrag drag;
    const QSize start = window->size();
    QElapsedTimer clock;
    clock.start();
    QTimer mover;
    mover.setInterval(20);
    QObject::connect(&mover, &QTimer::timeout,
                     [&]
                     {
                         ++drag.moves;
                         window->resize(start + offset + QSize(drag.moves % 40, drag.moves % 30));
                     });
    mover.start();
    PumpUntil([&] { return clock.elapsed() >= milliseconds; }, milliseconds + 5000);
    mover.stop();
    drag.elapsedMs = clock.elapsed();
    return drag;
}

// Layouts counted during a drag: at most one per redraw rate and at least one, or nearly
// every move when the rate is 0.
inline void ExpectLayoutsAtRedrawRate(int layouts, const WindowDrag& drag, int rate)
{
    ASSERT_GT(drag.moves, 10) << rate;
    if (rate > 0)
    {
        EXPECT_LE(layouts, drag.elapsedMs / rate + 1) << "at most once per " << rate << " ms";
        EXPECT_GE(layouts, 1) << "laid out while dragged";
    }
    else
        EXPECT_GT(layouts, drag.moves / 2) << "every move";
}
