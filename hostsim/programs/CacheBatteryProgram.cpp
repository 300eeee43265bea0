// QSYS/QSMBTTCC, the service tools' cache battery report: it runs the BATTERYINFO macro
// over the host's storage IOAs and prints the result to a QPCSMPRT spooled file of the
// calling job. Only storage IOAs with a write cache carry a battery pack; without any
// the listing has no battery table.
#include "HostClock.h"
#include "HostBytes.h"
#include "HostConfiguration.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostProgramTable.h"
#include "HostStore.h"
#include "ProgramCall.h"

#include <QtCore/QDate>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// The storage IOAs with a write cache: the battery pack each takes and its life.
struct CacheBatteryIoa
{
    const char* typeNumber;
    const char* batteryType;
    int lifeDays;
    int warningDays; // the warning comes this long before the end of its life
};
constexpr CacheBatteryIoa kCacheBatteryIoas[] = {
    {"57B4", "2D26", 1095, 90},
    {"57B5", "2D26", 1095, 90},
    {"57BB", "2D35", 1460, 120},
    {"2CCA", "2D35", 1460, 120},
};
// The battery packs went in with the host's hardware.
constexpr int kCacheBatteryInstallYear = 2026;
constexpr size_t kCacheBatteryLineWidth = 130;
const char* const kCacheBatteryMacroLine = "RUNNING MACRO: BATTERYINFO                   -INFO -ALL";

const CacheBatteryIoa* CacheBatteryIoaOf(const HostHardwareResource& resource)
{
    for (const CacheBatteryIoa& ioa : kCacheBatteryIoas)
        if (resource.typeNumber == ioa.typeNumber)
            return &ioa;
    return nullptr;
}

std::string CacheBatteryColumn(const std::string& text, size_t width)
{
    std::string column = text;
    column.resize(std::max(width, text.size() + 1), ' ');
    return column;
}

std::string CacheBatteryListing(HostStore& store)
{
    const QDateTime now = HostClock::Now(store);
    const int powerOnDays =
        std::max<int>(0, static_cast<int>(QDate(kCacheBatteryInstallYear, 1, 1).daysTo(now.date())));
    const std::string release = store.Release();
    std::string heading =
        CacheBatteryColumn("5770SS1 " + release, 40) + CacheBatteryColumn("Cache Battery Pack Information", 44) +
        CacheBatteryColumn(store.SystemName(), 10) + now.toString("MM/dd/yy  hh:mm:ss").toStdString() + "  Page    1";
    heading.resize(std::min(heading.size(), kCacheBatteryLineWidth));
    std::string table;
    std::string details;
    int card = 14;
    for (const HostHardwareResource& resource : HostConfiguration::HardwareResources(store, 5))
    {
        const CacheBatteryIoa* ioa = CacheBatteryIoaOf(resource);
        if (!ioa)
            continue;
        const int toError = std::max(0, ioa->lifeDays - powerOnDays);
        const int toWarning = std::max(0, toError - ioa->warningDays);
        const std::string cardText = "C" + std::to_string(card);
        card += 2;
        table += CacheBatteryColumn(resource.name, 10) + CacheBatteryColumn(resource.serial, 15) +
                 CacheBatteryColumn(ioa->batteryType, 10) + CacheBatteryColumn("1", 10) +
                 CacheBatteryColumn(cardText, 10) + CacheBatteryColumn(std::to_string(toWarning), 14) +
                 std::to_string(toError) + "\n";
        const char* state = toError == 0     ? "Battery pack error"
                            : toWarning == 0 ? "Battery pack warning"
                                             : "No battery warning/error";
        details += " Resource " + resource.name + " (" + resource.typeNumber + "-" + resource.model + ") " +
                   resource.description + "\n";
        details += "   Battery pack type . . . . . . . . . . : " + std::string(ioa->batteryType) + "\n";
        details += "   Battery state . . . . . . . . . . . . : " + std::string(state) + "\n";
        details += "   Power on time (days). . . . . . . . . : " + std::to_string(powerOnDays) + "\n";
        details += "   Estimated time to warning (days). . . : " + std::to_string(toWarning) + "\n";
        details += "   Estimated time to error (days). . . . : " + std::to_string(toError) + "\n";
        details += "   Concurrently maintainable battery pack: Yes\n";
        details += "   Battery pack can be safely replaced . : " + std::string(toWarning == 0 ? "Yes" : "No") + "\n";
    }
    std::string listing = heading + "\n \n";
    if (!table.empty())
        listing += CacheBatteryColumn("", 55) + "DAYS          DAYS\n" +
                   "RESOURCE  SERIAL         TYPE      FRAME     CARD      TO WARNING    TO ERROR\n" + table + " \n";
    listing += std::string(kCacheBatteryMacroLine) + "\n";
    listing += details.empty() ? std::string(" No cache battery packs were found.\n") : details;
    listing += " \n                    * * * * *   E N D   O F   L I S T I N G   * * * * *\n";
    return listing;
}

CommandOutcome PrintCacheBatteryInformation(ProgramCall& call)
{
    if (call.Count() != 0)
        return call.WrongCount();
    HostJob& job = call.Job();
    HostStore& store = call.Store();
    HostSpooledFile printed;
    HostJobTable::SplitQualified(job.Qualified(), printed.jobName, printed.jobUser, printed.jobNumber);
    printed.owner = HostBytes::TrimRight(job.ActingUser());
    printed.file = "QPCSMPRT";
    printed.number = static_cast<int>(HostJobTable::SpooledFiles(store, job.Qualified(), "", "", "", "").size()) + 1;
    printed.created = HostJobTable::NowText();
    printed.data = CacheBatteryListing(store);
    if (!HostJobTable::AddSpooledFile(store, printed))
        return EscapeOutcome("CPF9898", {"Spooled file QPCSMPRT not created"});
    return {};
}
} // namespace

void RegisterCacheBatteryProgram(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QSMBTTCC", PrintCacheBatteryInformation);
}
