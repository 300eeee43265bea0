#pragma once
// A shortcut for an owner-data list's cell texts: the owner that registers one on its
// list's model answers each shown cell with one call, instead of the notification the
// list sends to its parent (LVN_GETDISPINFO). An answer of false sends the notification.
#include <QtCore/QString>

class IListCellText
{
public:
    virtual bool ListCellText(int row, int column, QString& text) = 0;

protected:
    ~IListCellText() = default;
};
