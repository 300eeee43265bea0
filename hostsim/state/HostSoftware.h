#pragma once
// The host's licensed programs in the libraries database: product loads, licence
// features with the processor group, PTFs and PTF groups with their levels, and the
// catalogue views QSYS2/GROUP_PTF_INFO over the groups and QSYS2/PTF_INFO over the
// PTFs. A new host gets the operating system, its licensed internal code and the
// performance tools of its release.
#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;

struct HostProduct
{
    std::string product;
    std::string release;
    std::string option;
    std::string loadId;        // "*CODE" or a language
    std::string loadType;      // "*CODE" or "*LNG"
    std::string symbolicState; // "*INSTALLED", "*LOADED", ...
    std::string loadState;     // "90" installed
    std::string level;
    std::string text;
};

struct HostLicense
{
    std::string product;
    std::string term;
    std::string feature;
    std::string processorGroup;
    int32_t usageLimit = 0;
    int32_t usageCount = 0;
    int32_t peakUsage = 0;
};

struct HostPtfGroup
{
    std::string name;
    std::string description;
    int32_t level = 0;
    std::string targetRelease;
    std::string status; // "INSTALLED", "NOT INSTALLED", "SUPPORTED", ...
};

namespace HostSoftware
{
// The tables and the view; a host made by an older daemon gets them when it opens.
bool Create(sqlite3* db, std::string& error);
bool Seed(sqlite3* db, const std::string& release, std::string& error);
// release "*ONLY" or "*CUR" takes the load of any release; option "*BASE" is "0000".
std::optional<HostProduct> FindProduct(sqlite3* db, const std::string& product, const std::string& release,
                                       const std::string& option, const std::string& load);
// term "*ONLY" takes the product's one term of the feature.
std::optional<HostLicense> FindLicense(sqlite3* db, const std::string& product, const std::string& term,
                                       const std::string& feature);
// Every load of the product's option gets the load state: "90" installed, "30" loaded but
// not installed (as an interrupted install leaves it); false when the host has no such option.
bool SetProductLoadState(sqlite3* db, const std::string& product, const std::string& option, const std::string& state);
// The PTF is applied, permanently or not, or superseded by a later one.
bool IsPtfApplied(sqlite3* db, const std::string& product, const std::string& ptf, const std::string& release);
// The PTF of the product and release gets the status ("APPLIED", "LOADED", ...), as
// loading or applying it would; "NONE" removes it.
bool SetPtfStatus(sqlite3* db, const std::string& product, const std::string& ptf, const std::string& release,
                  const std::string& status);
// The PTF of any product of the release is applied (as IsPtfApplied).
bool IsFixApplied(sqlite3* db, const std::string& ptf, const std::string& release);
// The group's highest installed level.
std::optional<HostPtfGroup> InstalledGroupLevel(sqlite3* db, const std::string& group);
} // namespace HostSoftware
