#include "ClWordList.h"

#include "Quoting.h"

CString ClWordList(const CString& values)
{
    CString list;
    for (const QString& item : values.Q().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list += (list.IsEmpty() ? CString() : CString(" ")) + ClWord(CString(item));
    return list;
}
