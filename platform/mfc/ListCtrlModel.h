#pragma once
// The rows of a list control for its view. Items the control keeps itself are stored
// here; in owner-data mode only the count is, and each shown cell is asked of the
// control's owner (LVN_GETDISPINFO) when the view paints it.
#include "CString.h"
#include "ListCellText.h"
#include "ListCtrlRow.h"

#include <QtCore/QAbstractTableModel>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <functional>
#include <vector>

class ListCtrlModel final : public QAbstractTableModel
{
public:
    struct Column
    {
        CString heading;
        int format = 0;
        // The heading item's own format (HDF_*) and image.
        int headerFormat = 0;
        int headerImage = -1;
    };
    using Row = ListCtrlRow;
    // Asks the owner for a cell's text.
    using CellSource = std::function<CString(int row, int column)>;
    // The picture shown before a row's first column, by the row's image index (null: none).
    using ImageSource = std::function<QImage(int row, int image)>;

    explicit ListCtrlModel(QObject* parent) : QAbstractTableModel(parent) {}

    // A cell's index without asking the counts through the model's virtual functions.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void SetOwnerData(bool on, CellSource source);
    // The owner's shortcut for cell texts (null: none); the owner removes it before it goes.
    void SetCellText(IListCellText* source) { m_pCellText = source; }
    IListCellText* CellText() const { return m_pCellText; }
    bool IsOwnerData() const { return m_bOwnerData; }
    void SetCount(int count, bool keepView);
    void SetImageSource(ImageSource source);
    int InsertColumn(int index, const CString& heading, int format);
    bool DeleteColumn(int index);
    // The column's heading item; null outside the columns. SetHeading repaints it.
    const Column* GetColumn(int index) const;
    // The heading items inserted (the view shows one column without any).
    int ColumnItemCount() const { return static_cast<int>(m_columns.size()); }
    bool SetHeading(int index, const CString& heading, int headerFormat, int headerImage);
    int InsertRow(int index, const CString& text);
    bool DeleteRow(int index);
    // Rows inserted before index (the end when outside) as one range, the first's place
    // answered; in a check-box list rows without a state image start unticked.
    int InsertRows(int index, std::vector<Row> rows);
    // count rows from first removed as one range; false when they are not all rows.
    bool DeleteRows(int first, int count);
    void Clear();
    bool SetText(int row, int column, const CString& text);
    CString Text(int row, int column) const;
    // The cell's display text for a paint: a view of the owner's or the row's own text
    // where one answers, else of storage, which the call fills. Valid until the next call.
    QStringView CellView(int row, int column, QString& storage) const;
    // The view has asked for every cell of a paint.
    void CellsDone() const;
    bool SetRowData(int row, DWORD_PTR data);
    DWORD_PTR RowData(int row) const;
    bool SetRowImage(int row, int image);
    int RowImage(int row) const;
    // Rows show a check box before their first column (LVS_EX_CHECKBOXES); new rows and
    // rows without a state image start unticked.
    void SetCheckBoxes(bool on);
    bool HasCheckBoxes() const { return m_bCheckBoxes; }
    bool SetRowStateImage(int row, UINT stateImage);
    UINT RowStateImage(int row) const;
    bool SetRowIndent(int row, int indent);
    int RowIndent(int row) const;
    void RefreshRows(int first, int last);
    void SetFindCell(int row, int column);
    int FindRow() const { return m_nFindRow; }
    int FindColumn() const { return m_nFindColumn; }
    // What data() answers for a cell's alignment and background, without a variant, for a
    // paint that asks them of every cell: the cell a find landed on stands out in yellow.
    Qt::Alignment CellAlignment(int column) const;
    bool IsFindCell(int row, int column) const
    {
        return row == m_nFindRow && (m_nFindColumn < 0 || column == m_nFindColumn);
    }
    static QColor FindColour() { return QColor(255, 255, 0); }

private:
    bool m_bOwnerData = false;
    bool m_bCheckBoxes = false;
    int m_nCount = 0;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    CellSource m_source;
    IListCellText* m_pCellText = nullptr;
    ImageSource m_imageSource;
    int m_nFindRow = -1;
    int m_nFindColumn = -1;
};
