#include "ReportSetNames.h"

#include <QtCore/QDateTime>

CString ReportSetNames::SetName(const CString& timestamp, const CString& componentCode, const CString& system,
                                const CString& library, const CString& namePart)
{
    return "VantrelReport" + timestamp + "_" + componentCode + "_" + system + " " + library + " " + namePart;
}

CString ReportSetNames::NowTimestamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return CString::Formatted("%04d-%02d-%02d-%02d.%02d.%02d.%03d", date.year(), date.month(), date.day(), time.hour(),
                              time.minute(), time.second(), time.msec());
}

CString ReportSetNames::NamePartOfSelection(const std::vector<CString>& namesInListOrder)
{
    CString part;
    for (auto name = namesInListOrder.rbegin(); name != namesInListOrder.rend(); ++name)
        part += *name + "_";
    return part;
}

CString ReportSetNames::HostDirectory(const CString& ifsDirectory, const CString& setName)
{
    CString directory = ifsDirectory;
    if (directory.Right(1) != "/")
        directory += "/";
    return directory + setName + "/";
}

int ReportSetNames::IdBase(int reportId)
{
    if (reportId >= 49000)
        return 49000;
    if (reportId >= 40000)
        return 40000;
    if (reportId >= 27000)
        return 27000;
    if (reportId >= 25000)
        return 25000;
    return 0;
}

CString ReportSetNames::BaseName(const CString& repeatText, const CString& componentCode, int reportId, int pass)
{
    return repeatText + "_" + componentCode + CString::Formatted("%d_%d", reportId, pass);
}

CString ReportSetNames::PagePath(const CString& reportDirectory, const CString& setName)
{
    CString path = reportDirectory;
    path.Replace('\\', '/');
    if (path.Right(1) != "/")
        path += "/";
    return path + setName + ".html";
}

std::vector<long> ReportSetNames::FurtherPageStarts(int pagesWanted, long rows, long perPage)
{
    std::vector<long> starts;
    if (perPage <= 0)
        return starts;
    const double pages = static_cast<double>(rows) / static_cast<double>(perPage);
    for (long page = 1; page < pagesWanted && static_cast<double>(page) <= pages; ++page)
        starts.push_back(page * perPage + 1);
    return starts;
}

CString ReportSetNames::ImageReference(const CString& fileName)
{
    return "<img src=\"" + fileName + "\">";
}

CString ReportSetNames::EscapeHtml(const CString& text)
{
    return CString(text.Q().toHtmlEscaped());
}
