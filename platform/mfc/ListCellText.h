#pragma once
// A shortcut for an owner-data list's cell texts: the owner that registers one on its
// list's model answers each shown cell with one call, instead of the notification the
// list sends to its parent (LVN_GETDISPINFO). An answer of false sends the notification.
#include <QtCore/QString>
#include <QtCore/QStringView>

class IListCellText
{
public:
    // The cell's text, the caller's to keep.
    virtual bool ListCellText(int row, int column, QString& text) = 0;
    // The same text as a view of the owner's own storage, valid until the owner answers
    // again or its rows change: a paint takes each cell this way, without a copy.
    virtual bool ListCellView(int row, int column, QStringView& text) = 0;
    // The cells of one paint have all been asked for: what the owner checked once for
    // them (at the paint's cache hint) is checked again for the next cell.
    virtual void ListCellsDone() = 0;

protected:
    ~IListCellText() = default;
};
