#pragma once
// The view of a list control in report mode: one heading row over rows of one height.
// A row's place is arithmetic (its number less the top row's, times the row height), so
// the view keeps nothing per row: an owner-data list of a hundred million rows costs what
// one of ten does. The vertical scroll bar counts rows; the horizontal one pixels.
// Before it paints an owner-data list it tells the owner which rows it is about to show
// (LVN_ODCACHEHINT); typing a prefix asks the owner to find the row (LVN_ODFINDITEM)
// instead of reading every row.
#include <QtWidgets/QAbstractItemView>

#include <cstdint>

class QHeaderView;

class ListCtrlView final : public QAbstractItemView
{
public:
    explicit ListCtrlView(QWidget* parent);
    ~ListCtrlView() override;

    QHeaderView* horizontalHeader() const;
    int RowHeight() const { return m_nRowHeight; }
    // A height of its own (owner-drawn rows); 0 follows the font again.
    void SetRowHeight(int height);
    int TopRow() const;
    // The rows that fit whole in the viewport (at least 1).
    int PageRows() const;
    // The row or column at a viewport position; -1 where there is none.
    int rowAt(int y) const;
    int columnAt(int x) const;
    // Where a row or column starts in the viewport, clamped to the int range.
    int rowViewportPosition(int row) const;
    int columnViewportPosition(int column) const;
    int rowHeight(int) const { return m_nRowHeight; }
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    void resizeColumnToContents(int column);
    bool showGrid() const { return m_bShowGrid; }
    void setShowGrid(bool show);
    // The first and last rows the viewport shows now (-1 when none).
    void VisibleRows(int& first, int& last) const;
    void keyboardSearch(const QString& search) override;
    // Lays the heading row out again at the height its header answers.
    void RelayoutHeader() { updateGeometries(); }
    // Changes, unique across views, whenever the columns' sizes, order or count or the
    // model may have changed; with the header's offset and the viewport's width it tells
    // whether the columns in view are still the ones found before.
    quint64 ColumnLayoutStamp() const { return m_nColumnLayoutStamp; }
    // Changes whenever the columns in view of any list view may have changed: their
    // sizes, order or count, the model, the horizontal scroll position, the viewport's
    // width, or a view coming or going.
    static quint64 LayoutGeneration() { return s_nLayoutGeneration; }

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    // Measured over the rows in view and those next to them, never over every row.
    int sizeHintForColumn(int column) const override;
    int sizeHintForRow(int row) const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    // Only the selected cells in view: a selection of every row is one range, not a list.
    QModelIndexList selectedIndexes() const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    // Repaints the rows in view of a changed range; the base would measure every cell of it.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PaintRows(QPainter& painter, const QRect& area);
    void ColumnLayoutChanged();
    void RowsChanged();
    int RowCount() const;
    // Pixels from the viewport's top to the row's top, in 64 bits.
    int64_t RowOffset(int row) const;
    void SetTopRow(int row);

    static inline quint64 s_nLayoutGeneration = 0;

    QHeaderView* m_pHeader = nullptr;
    int m_nRowHeight = 0;
    bool m_bOwnRowHeight = false;
    bool m_bShowGrid = false;
    bool m_bInGeometries = false;
    quint64 m_nColumnLayoutStamp = 0;
    QString m_strSearch;
    qint64 m_nLastSearch = 0;
};
