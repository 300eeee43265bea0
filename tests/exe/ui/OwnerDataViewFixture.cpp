#include "OwnerDataViewFixture.h"

IMPLEMENT_DYNCREATE(RecordingListView, CVirtualListView)
BEGIN_MESSAGE_MAP(RecordingListView, CVirtualListView)
ON_COMMAND(ID_COLUMN_STATISTICS, OnColumnStatistics)
ON_COMMAND_RANGE(ID_COLUMN_STATISTIC_FIRST, ID_COLUMN_STATISTIC_LAST, OnColumnStatisticsChoice)
END_MESSAGE_MAP()

// The statements the host received since the last reset that order their rows.
std::vector<std::string> OwnerDataViewOrderedStatements(HostSimFixture& host)
{
    std::vector<std::string> ordered;
    std::istringstream lines(host.Control("statements"));
    for (std::string line; std::getline(lines, line);)
        if (line.find("ORDER BY") != std::string::npos)
            ordered.push_back(line.substr(line.rfind("ORDER BY")));
    return ordered;
}

