#include "NmonFile.h"

#include <QtCore/QDateTime>

#include <cctype>
#include <cstdlib>

namespace
{
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true)
    {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

bool IsSnapshotTag(const std::string& field)
{
    if (field.size() < 2 || field[0] != 'T')
        return false;
    for (size_t i = 1; i < field.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(field[i])))
            return false;
    return true;
}

// "00:05:00" and "03-JAN-2027" as seconds since 1970; -1 when either does not read.
int64_t WallTime(const std::string& time, const std::string& date)
{
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    if (date.size() != 11 || date[2] != '-' || date[6] != '-')
        return -1;
    std::string month = date.substr(3, 3);
    for (char& c : month)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    int number = 0;
    for (int m = 0; m < 12; ++m)
        if (month == kMonths[m])
            number = m + 1;
    const QDate day(std::atoi(date.substr(7).c_str()), number, std::atoi(date.substr(0, 2).c_str()));
    const QTime clock = QTime::fromString(QString::fromStdString(time), QStringLiteral("HH:mm:ss"));
    if (number == 0 || !day.isValid() || !clock.isValid())
        return -1;
    return QDateTime(day, clock, Qt::UTC).toSecsSinceEpoch();
}
} // namespace

NmonFile::Fault NmonFile::Parse(const std::string& text, NmonFile& file, std::string& problem)
{
    file = NmonFile();
    if (text.rfind("AAA,", 0) != 0)
    {
        problem = "is not an nmon file";
        return Fault::Foreign;
    }
    if (text.back() != '\n')
    {
        problem = "is truncated: its last line is incomplete";
        return Fault::Damaged;
    }
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> fields = Fields(line);
        const size_t index = file.lines.size();
        const std::string& id = fields[0];
        if (id == "AAA")
        {
            if (fields.size() >= 2 && !file.header.count(fields[1]))
                file.header[fields[1]] = line.size() > 5 + fields[1].size() ? line.substr(5 + fields[1].size()) : "";
        }
        else if (id == "ZZZZ")
        {
            const int64_t at = fields.size() >= 4 ? WallTime(fields[2], fields[3]) : -1;
            if (fields.size() < 4 || !IsSnapshotTag(fields[1]) || at < 0)
            {
                problem = "is damaged: line " + std::to_string(index + 1) + " is no snapshot mark";
                return Fault::Damaged;
            }
            if (!file.snapshots.empty())
                file.snapshots.back().endLine = index;
            file.snapshots.push_back({fields[1], at, index, index + 1});
        }
        else if (fields.size() >= 2 && IsSnapshotTag(fields[1]))
        {
            if (file.snapshots.empty() || file.snapshots.back().tag != fields[1])
            {
                problem = "is damaged: line " + std::to_string(index + 1) + " holds data of " + fields[1] +
                          " outside its snapshot";
                return Fault::Damaged;
            }
            file.snapshots.back().endLine = index + 1;
        }
        else if (id.rfind("BBB", 0) != 0 && fields.size() >= 2 && !file.sections.count(id))
            file.sections[id] = std::vector<std::string>(fields.begin() + 2, fields.end());
        file.lines.push_back(std::move(fields));
    }
    if (file.snapshots.empty())
    {
        problem = "is truncated: it holds no snapshot";
        return Fault::Damaged;
    }
    if (file.IntervalSeconds() <= 0)
    {
        problem = "is damaged: its header gives no interval";
        return Fault::Damaged;
    }
    return Fault::None;
}

std::string NmonFile::Header(const std::string& key) const
{
    const auto found = header.find(key);
    return found == header.end() ? std::string() : found->second;
}

int NmonFile::IntervalSeconds() const
{
    return std::atoi(Header("interval").c_str());
}

std::string NmonFile::Kind() const
{
    return Header("progname") + "," + Header("build");
}

const std::vector<std::string>* NmonFile::Section(const std::string& id) const
{
    const auto found = sections.find(id);
    return found == sections.end() ? nullptr : &found->second;
}

namespace NmonRecord
{
std::string Make(const std::vector<std::pair<int, std::string>>& values)
{
    std::string record(1990, ' ');
    for (const auto& [position, value] : values)
        record.replace(static_cast<size_t>(position - 1), value.size(), value);
    return record;
}

std::string Timestamp(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000"))
        .toStdString();
}
} // namespace NmonRecord
