#pragma once
// The view of a list control in report mode. Before it paints an owner-data list it
// tells the owner which rows it is about to show (LVN_ODCACHEHINT); typing a prefix
// asks the owner to find the row (LVN_ODFINDITEM) instead of reading every row.
#include <QtWidgets/QTableView>

class ListCtrlView final : public QTableView
{
public:
    explicit ListCtrlView(QWidget* parent);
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
    ~ListCtrlView() override;
    void setModel(QAbstractItemModel* model) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ColumnLayoutChanged();

    static inline quint64 s_nLayoutGeneration = 0;

    quint64 m_nColumnLayoutStamp = 0;
    QString m_strSearch;
    qint64 m_nLastSearch = 0;
};
