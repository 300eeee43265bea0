// Drop targets: Qt's drag events over a registered window reach its target, which
// takes or refuses each drag by its answer.
#include "COleDropTarget.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace
{
// Takes text drags as copies and keeps what was dropped where.
class TextDropTarget : public COleDropTarget
{
public:
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD, CPoint) override
    {
        return data->IsDataAvailable("text/plain") ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override
    {
        return OnDragEnter(window, data, keys, point);
    }
    void OnDragLeave(CWnd*) override { ++m_nLeaves; }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) override
    {
        m_strDropped = data->GetMimeData()->text();
        m_ptDropped = point;
        m_dropEffect = effect;
        return TRUE;
    }

    QString m_strDropped;
    CPoint m_ptDropped;
    DROPEFFECT m_dropEffect = DROPEFFECT_NONE;
    int m_nLeaves = 0;
};

bool DragEntered(QWidget* widget, const QMimeData& data)
{
    QDragEnterEvent enter(QPoint(30, 40), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    return enter.isAccepted() && enter.dropAction() != Qt::IgnoreAction;
}
} // namespace

TEST(DropTargetTest, ARegisteredTargetTakesTheDragsItAnswersAndTheBaseTakesNone)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "drops", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100),
                                nullptr, 0));
    QWidget* widget = window.GetWidget();
    QMimeData text;
    text.setText("rows");
    QMimeData image;
    image.setData("image/png", QByteArray("png"));

    COleDropTarget refusing;
    EXPECT_FALSE(refusing.Register(nullptr));
    ASSERT_TRUE(refusing.Register(&window));
    EXPECT_FALSE(refusing.Register(&window)) << "one window per target";
    EXPECT_TRUE(widget->acceptDrops());
    EXPECT_FALSE(DragEntered(widget, text));
    refusing.Revoke();
    EXPECT_FALSE(widget->acceptDrops());
    EXPECT_EQ(refusing.GetRegisteredWindow(), nullptr);

    TextDropTarget target;
    ASSERT_TRUE(target.Register(&window));
    EXPECT_FALSE(DragEntered(widget, image));
    ASSERT_TRUE(DragEntered(widget, text));
    QDropEvent drop(QPointF(30, 40), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(target.m_strDropped, "rows");
    EXPECT_EQ(target.m_ptDropped, CPoint(30, 40));
    EXPECT_EQ(target.m_dropEffect, DROPEFFECT_COPY);
    DragEntered(widget, text);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(widget, &leave);
    EXPECT_EQ(target.m_nLeaves, 1);

    window.DestroyWindow();
    EXPECT_EQ(target.GetRegisteredWindow(), nullptr);
}
