#pragma once
// The heading row of a list control's view. Owner-drawn items are painted through the
// header window's WM_DRAWITEM; its height is the header's HDM_LAYOUT answer; divider
// drags and divider double-clicks become HDN_* notifications to the list.
#include <QtWidgets/QHeaderView>

#include <vector>

class ListHeaderView final : public QHeaderView
{
public:
    explicit ListHeaderView(QWidget* parent);
    QSize sizeHint() const override;
    bool IsTracking() const { return m_nTracked >= 0; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Notify(unsigned code, int item, int width);

    bool m_bPressed = false;
    int m_nTracked = -1;
    std::vector<int> m_vecPressWidths;
};
