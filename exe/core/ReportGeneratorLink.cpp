#include "ReportGeneratorLink.h"

namespace
{
IReportGenerator* g_pReportGeneratorLink = nullptr;
} // namespace

void SetReportGenerator(IReportGenerator* generator)
{
    g_pReportGeneratorLink = generator;
}

IReportGenerator* GetReportGenerator()
{
    return g_pReportGeneratorLink;
}
