#include "ListCtrlModel.h"

#include "ControlMessages.h"

#include <QtGui/QColor>

#include <algorithm>

QModelIndex ListCtrlModel::index(int row, int column, const QModelIndex& parent) const
{
    const int rows = m_bOwnerData ? m_nCount : static_cast<int>(m_rows.size());
    const int columns = std::max(1, static_cast<int>(m_columns.size()));
    if (parent.isValid() || row < 0 || column < 0 || row >= rows || column >= columns)
        return QModelIndex();
    return createIndex(row, column);
}

int ListCtrlModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_bOwnerData ? m_nCount : static_cast<int>(m_rows.size());
}

int ListCtrlModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(1, static_cast<int>(m_columns.size()));
}

QVariant ListCtrlModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role)
    {
    case Qt::DisplayRole:
        if (m_bOwnerData && m_pCellText)
        {
            QString text;
            if (m_pCellText->ListCellText(row, column, text))
                return text;
        }
        return (m_bOwnerData ? (m_source ? m_source(row, column) : CString()) : Text(row, column)).Q();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(CellAlignment(column));
    case Qt::DecorationRole:
    {
        if (column != 0 || !m_imageSource)
            return QVariant();
        // An owner-data list's owner answers the image itself (the index is -1 here).
        const QImage image = m_imageSource(row, m_bOwnerData ? -1 : RowImage(row));
        return image.isNull() ? QVariant() : QVariant(image);
    }
    case Qt::CheckStateRole:
        if (column != 0 || !m_bCheckBoxes || m_bOwnerData)
            return QVariant();
        return RowStateImage(row) == 2 ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        // The cell a find landed on stands out until the find is cleared.
        if (IsFindCell(row, column))
            return FindColour();
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::Alignment ListCtrlModel::CellAlignment(int column) const
{
    const int format =
        column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[column].format : LVCFMT_LEFT;
    const Qt::Alignment horizontal = (format & 0x3) == LVCFMT_RIGHT    ? Qt::AlignRight
                                     : (format & 0x3) == LVCFMT_CENTER ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

QVariant ListCtrlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(m_columns.size()))
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_columns[section].heading.Q();
    return QVariant();
}

void ListCtrlModel::SetOwnerData(bool on, CellSource source)
{
    beginResetModel();
    m_bOwnerData = on;
    m_source = std::move(source);
    m_rows.clear();
    m_nCount = 0;
    endResetModel();
}

void ListCtrlModel::SetCount(int count, bool keepView)
{
    count = std::max(0, count);
    if (!m_bOwnerData)
    {
        // The control keeps its own items: the count only reserves room.
        m_rows.reserve(static_cast<size_t>(count));
        return;
    }
    if (!keepView)
    {
        beginResetModel();
        m_nCount = count;
        endResetModel();
        return;
    }
    if (count > m_nCount)
    {
        beginInsertRows(QModelIndex(), m_nCount, count - 1);
        m_nCount = count;
        endInsertRows();
    }
    else if (count < m_nCount)
    {
        beginRemoveRows(QModelIndex(), count, m_nCount - 1);
        m_nCount = count;
        endRemoveRows();
    }
    if (m_nCount > 0)
        emit dataChanged(index(0, 0), index(m_nCount - 1, columnCount() - 1), {Qt::DisplayRole});
}

const ListCtrlModel::Column* ListCtrlModel::GetColumn(int index) const
{
    return index >= 0 && index < static_cast<int>(m_columns.size()) ? &m_columns[static_cast<size_t>(index)] : nullptr;
}

bool ListCtrlModel::SetHeading(int index, const CString& heading, int headerFormat, int headerImage)
{
    if (index < 0 || index >= static_cast<int>(m_columns.size()))
        return false;
    Column& column = m_columns[static_cast<size_t>(index)];
    column.heading = heading;
    column.headerFormat = headerFormat;
    column.headerImage = headerImage;
    emit headerDataChanged(Qt::Horizontal, index, index);
    return true;
}

int ListCtrlModel::InsertColumn(int index, const CString& heading, int format)
{
    const int at = std::clamp(index, 0, static_cast<int>(m_columns.size()));
    // The first real column replaces the implicit one.
    if (m_columns.empty())
    {
        beginResetModel();
        m_columns.push_back(Column{heading, format, 0, -1});
        endResetModel();
        return 0;
    }
    beginInsertColumns(QModelIndex(), at, at);
    m_columns.insert(m_columns.begin() + at, Column{heading, format, 0, -1});
    for (Row& row : m_rows)
        if (static_cast<int>(row.texts.size()) > at)
            row.texts.insert(row.texts.begin() + at, CString());
    endInsertColumns();
    return at;
}

bool ListCtrlModel::DeleteColumn(int index)
{
    if (index < 0 || index >= static_cast<int>(m_columns.size()))
        return false;
    beginResetModel();
    m_columns.erase(m_columns.begin() + index);
    for (Row& row : m_rows)
        if (static_cast<int>(row.texts.size()) > index)
            row.texts.erase(row.texts.begin() + index);
    endResetModel();
    return true;
}

void ListCtrlModel::SetImageSource(ImageSource source)
{
    m_imageSource = std::move(source);
    RefreshRows(0, rowCount() - 1);
}

bool ListCtrlModel::SetRowImage(int row, int image)
{
    if (m_bOwnerData || row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    m_rows[static_cast<size_t>(row)].image = image;
    emit dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole});
    return true;
}

int ListCtrlModel::RowImage(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].image : -1;
}

void ListCtrlModel::SetCheckBoxes(bool on)
{
    if (m_bCheckBoxes == on)
        return;
    m_bCheckBoxes = on;
    for (Row& row : m_rows)
        if (on && row.stateImage == 0)
            row.stateImage = 1;
    RefreshRows(0, rowCount() - 1);
}

bool ListCtrlModel::SetRowStateImage(int row, UINT stateImage)
{
    if (m_bOwnerData || row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    m_rows[static_cast<size_t>(row)].stateImage = stateImage;
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
    return true;
}

UINT ListCtrlModel::RowStateImage(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].stateImage : 0;
}

bool ListCtrlModel::SetRowIndent(int row, int indent)
{
    if (m_bOwnerData || row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    m_rows[static_cast<size_t>(row)].indent = std::max(0, indent);
    RefreshRows(row, row);
    return true;
}

int ListCtrlModel::RowIndent(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].indent : 0;
}

int ListCtrlModel::InsertRow(int index, const CString& text)
{
    if (m_bOwnerData)
        return -1;
    const int at = index < 0 || index > static_cast<int>(m_rows.size()) ? static_cast<int>(m_rows.size()) : index;
    beginInsertRows(QModelIndex(), at, at);
    Row row;
    row.texts.push_back(text);
    row.stateImage = m_bCheckBoxes ? 1 : 0;
    m_rows.insert(m_rows.begin() + at, std::move(row));
    endInsertRows();
    return at;
}

bool ListCtrlModel::DeleteRow(int index)
{
    if (m_bOwnerData || index < 0 || index >= static_cast<int>(m_rows.size()))
        return false;
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.erase(m_rows.begin() + index);
    endRemoveRows();
    return true;
}

int ListCtrlModel::InsertRows(int index, std::vector<Row> rows)
{
    if (m_bOwnerData)
        return -1;
    const int at = index < 0 || index > static_cast<int>(m_rows.size()) ? static_cast<int>(m_rows.size()) : index;
    if (rows.empty())
        return at;
    for (Row& row : rows)
    {
        if (row.texts.empty())
            row.texts.emplace_back();
        if (m_bCheckBoxes && row.stateImage == 0)
            row.stateImage = 1;
    }
    beginInsertRows(QModelIndex(), at, at + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.begin() + at, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
    return at;
}

bool ListCtrlModel::DeleteRows(int first, int count)
{
    if (m_bOwnerData || first < 0 || count < 0 || count > static_cast<int>(m_rows.size()) - first)
        return false;
    if (count == 0)
        return true;
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    endRemoveRows();
    return true;
}

void ListCtrlModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    m_nCount = 0;
    m_nFindRow = m_nFindColumn = -1;
    endResetModel();
}

bool ListCtrlModel::SetText(int row, int column, const CString& text)
{
    if (m_bOwnerData || row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0)
        return false;
    auto& texts = m_rows[static_cast<size_t>(row)].texts;
    if (static_cast<int>(texts.size()) <= column)
        texts.resize(static_cast<size_t>(column) + 1);
    texts[static_cast<size_t>(column)] = text;
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
    return true;
}

CString ListCtrlModel::Text(int row, int column) const
{
    if (m_bOwnerData)
        return m_source && row >= 0 && row < m_nCount ? m_source(row, column) : CString();
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0)
        return CString();
    const auto& texts = m_rows[static_cast<size_t>(row)].texts;
    return column < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(column)] : CString();
}

QStringView ListCtrlModel::CellView(int row, int column, QString& storage) const
{
    if (m_bOwnerData)
    {
        QStringView text;
        if (m_pCellText && m_pCellText->ListCellView(row, column, text))
            return text;
        storage = m_source && row >= 0 && row < m_nCount ? m_source(row, column).Q() : QString();
        return storage;
    }
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0)
        return QStringView();
    const auto& texts = m_rows[static_cast<size_t>(row)].texts;
    return column < static_cast<int>(texts.size()) ? QStringView(texts[static_cast<size_t>(column)].Q())
                                                   : QStringView();
}

void ListCtrlModel::CellsDone() const
{
    if (m_bOwnerData && m_pCellText)
        m_pCellText->ListCellsDone();
}

bool ListCtrlModel::SetRowData(int row, DWORD_PTR data)
{
    if (m_bOwnerData || row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    m_rows[static_cast<size_t>(row)].data = data;
    return true;
}

DWORD_PTR ListCtrlModel::RowData(int row) const
{
    if (m_bOwnerData || row < 0 || row >= static_cast<int>(m_rows.size()))
        return 0;
    return m_rows[static_cast<size_t>(row)].data;
}

void ListCtrlModel::RefreshRows(int first, int last)
{
    const int count = rowCount();
    first = std::max(0, first);
    last = std::min(last, count - 1);
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1), {Qt::DisplayRole});
}

void ListCtrlModel::SetFindCell(int row, int column)
{
    const int oldRow = m_nFindRow;
    m_nFindRow = row;
    m_nFindColumn = column;
    for (int r : {oldRow, row})
        if (r >= 0 && r < rowCount())
            emit dataChanged(index(r, 0), index(r, columnCount() - 1), {Qt::BackgroundRole});
}
