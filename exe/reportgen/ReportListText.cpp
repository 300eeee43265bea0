#include "ReportListText.h"

CString ReportListText::Key(const CString& releaseKey, const CString& componentCode)
{
    CString key = (releaseKey + componentCode).Left(kKeyLength);
    while (key.GetLength() < kKeyLength)
        key += " ";
    return key;
}

CString ReportListText::Compose(const CString& key, const std::vector<int>& ids)
{
    CString text = key;
    for (const int id : ids)
        text += CString::Formatted("%d, ", id);
    return text;
}

std::vector<int> ReportListText::Parse(const CString& idList)
{
    std::vector<int> ids;
    const QStringList pieces = idList.Mid(kKeyLength).Q().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& piece : pieces)
    {
        bool ok = false;
        const int id = piece.trimmed().toInt(&ok);
        if (ok)
            ids.push_back(id);
    }
    return ids;
}

CString ReportListText::TypeText(int id)
{
    if (id < kFirstTableId)
        return "Graph";
    if (id < kLastReportId)
        return "Table";
    return CString();
}
