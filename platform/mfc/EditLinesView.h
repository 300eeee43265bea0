#pragma once
// A read-only multi-line text that lays out only the lines in view: the text is kept whole
// with the start of each line, and painting, hit tests and the bars work from those starts,
// so a text of many thousand lines shows as fast as a few. The vertical bar counts lines,
// the horizontal one pixels. Positions count "\n" as one character.
#include <QtCore/QString>
#include <QtWidgets/QAbstractScrollArea>

#include <algorithm>
#include <functional>
#include <vector>

class EditLinesView : public QAbstractScrollArea
{
public:
    explicit EditLinesView(QWidget* parent);

    // The text, "\n" between lines; the selection goes and the view returns to the top.
    void SetText(const QString& text);
    const QString& Text() const { return m_text; }
    // Called after each new text.
    std::function<void()> m_onTextChanged;

    // Lines: at least one; the start of a line (-1 past the last), the line of a position,
    // a line's length without its break.
    int LineCount() const { return static_cast<int>(m_starts.size()); }
    int LineStart(int line) const;
    int LineOf(int position) const;
    int LineLength(int line) const;

    int SelectionStart() const { return std::min(m_anchor, m_position); }
    int SelectionEnd() const { return std::max(m_anchor, m_position); }
    int CursorPosition() const { return m_position; }
    // Selects from the anchor to the position (clamped) and brings the position into view.
    void Select(int anchor, int position);
    void SelectAll() { Select(0, static_cast<int>(m_text.size())); }
    void CopySelection() const;

    int FirstVisibleLine() const;
    // The rectangle of the character at the position, in the viewport.
    QRect CharRect(int position) const;
    void EnsureVisible(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static constexpr int kMargin = 4;

    QStringView LineText(int line) const;
    int LineHeight() const;
    int VisibleLines() const;
    // The position under a viewport point, within the text.
    int PositionAt(const QPoint& point) const;
    // The widest line measured so far, in pixels; painting a wider one widens the range.
    void MeasureWidest();
    void UpdateBars();

    QString m_text;
    std::vector<int> m_starts{0};
    int m_anchor = 0;
    int m_position = 0;
    int m_widest = 0;
};
