#include "TraceSheetMakers.h"

namespace
{
TraceSheetMakers::CollectionSheetMaker& CollectionMaker()
{
    static TraceSheetMakers::CollectionSheetMaker maker;
    return maker;
}
TraceSheetMakers::ReportSheetMaker& ReportMaker()
{
    static TraceSheetMakers::ReportSheetMaker maker;
    return maker;
}
} // namespace

namespace TraceSheetMakers
{
void RegisterCollectionSheet(CollectionSheetMaker maker)
{
    CollectionMaker() = std::move(maker);
}
void RegisterReportSheet(ReportSheetMaker maker)
{
    ReportMaker() = std::move(maker);
}
const CollectionSheetMaker& CollectionSheet()
{
    return CollectionMaker();
}
const ReportSheetMaker& ReportSheet()
{
    return ReportMaker();
}
} // namespace TraceSheetMakers
