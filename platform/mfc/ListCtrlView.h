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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strSearch;
    qint64 m_nLastSearch = 0;
};
