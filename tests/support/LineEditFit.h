#pragma once
// Whether a single-line edit shows its whole text: the text's advance in the widget's own
// font fits the line the edit draws it on (its contents less the text and side margins).
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

// The width left over once the text is drawn; negative when the edit cuts it.
inline int SpareTextWidth(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    // QLineEdit keeps two pixels on either side of its line.
    constexpr int kSideMargin = 2;
    const QMargins text = edit.textMargins();
    const int line = contents.width() - text.left() - text.right() - 2 * kSideMargin;
    return line - edit.fontMetrics().horizontalAdvance(edit.text());
}
