#include "HostSoftware.h"

#include "HostCatalog.h"
#include "HostSql.h"

namespace
{
const char* const kSoftwareSchema = R"SQL(
CREATE TABLE IF NOT EXISTS hostsim_products(product TEXT NOT NULL, release TEXT NOT NULL, option TEXT NOT NULL,
    load_id TEXT NOT NULL, load_type TEXT NOT NULL, symbolic_state TEXT NOT NULL, load_state TEXT NOT NULL,
    level TEXT NOT NULL DEFAULT 'L00', text TEXT NOT NULL DEFAULT '', PRIMARY KEY(product, release, option, load_id));
CREATE TABLE IF NOT EXISTS hostsim_licenses(product TEXT NOT NULL, term TEXT NOT NULL, feature TEXT NOT NULL,
    processor_group TEXT NOT NULL DEFAULT '', usage_limit INTEGER NOT NULL DEFAULT 0,
    usage_count INTEGER NOT NULL DEFAULT 0, peak_usage INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(product, term, feature));
CREATE TABLE IF NOT EXISTS hostsim_ptfs(product TEXT NOT NULL, ptf TEXT NOT NULL, release TEXT NOT NULL,
    status TEXT NOT NULL, PRIMARY KEY(product, ptf, release));
CREATE TABLE IF NOT EXISTS hostsim_ptf_groups(name TEXT NOT NULL, description TEXT NOT NULL, level INTEGER NOT NULL,
    target_release TEXT NOT NULL, status TEXT NOT NULL, PRIMARY KEY(name, level));
CREATE VIEW IF NOT EXISTS "QSYS2/GROUP_PTF_INFO" AS
    SELECT strftime('%Y-%m-%d-%H.%M.%f000', 'now', 'localtime') AS COLLECTED_TIME, name AS PTF_GROUP_NAME,
        description AS PTF_GROUP_DESCRIPTION, level AS PTF_GROUP_LEVEL, target_release AS PTF_GROUP_TARGET_RELEASE,
        status AS PTF_GROUP_STATUS
    FROM hostsim_ptf_groups;
CREATE VIEW IF NOT EXISTS "QSYS2/PTF_INFO" AS
    SELECT product AS PTF_PRODUCT_ID, ptf AS PTF_IDENTIFIER, release AS PTF_RELEASE_LEVEL,
        status AS PTF_LOADED_STATUS
    FROM hostsim_ptfs;
)SQL";

// Each statement takes ?1 the release (V7R5M0) and ?2 its version and release digits (75).
const char* const kSoftwareSeed[] = {
    R"SQL(INSERT OR IGNORE INTO hostsim_products(product, release, option, load_id, load_type, symbolic_state,
    load_state, text) VALUES
    ('4120QH7', ?1, '0000', '*CODE', '*CODE', '*INSTALLED', '90', 'Halvos operating system'),
    ('4120QH7', ?1, '0000', '2924', '*LNG', '*INSTALLED', '90', 'Halvos operating system'),
    ('4120QH7', ?1, '0012', '*CODE', '*CODE', '*INSTALLED', '90', 'Host servers'),
    ('4120686', ?1, '0000', '*CODE', '*CODE', '*INSTALLED', '90', 'Licensed internal code'),
    ('4120PT1', ?1, '0000', '*CODE', '*CODE', '*INSTALLED', '90', 'Performance tools'),
    ('4120PT1', ?1, '0001', '*CODE', '*CODE', '*INSTALLED', '90', 'Performance tools manager feature'),
    ('4120PT1', ?1, '0003', '*CODE', '*CODE', '*LOADED', '30', 'Performance tools agent feature'),
    ('4163NB3', ?1, '0000', '*CODE', '*CODE', '*INSTALLED', '90', 'Open source packages'),
    ('4163NB3', ?1, '0001', '*CODE', '*CODE', '*INSTALLED', '90', 'OpenSSH, OpenSSL, zlib'))SQL",
    R"SQL(INSERT OR IGNORE INTO hostsim_licenses(product, term, feature, processor_group, usage_limit, usage_count,
    peak_usage) VALUES
    ('4120QH7', 'V' || substr(?2, 1, 1), '5050', 'P20', 8, 2, 4),
    ('4120PT1', 'V' || substr(?2, 1, 1), '5101', 'P20', 4, 1, 1))SQL",
    R"SQL(INSERT OR IGNORE INTO hostsim_ptfs(product, ptf, release, status) VALUES
    ('4120QH7', 'SI' || ?2 || '101', ?1, 'PERMANENTLY APPLIED'),
    ('4120QH7', 'SI' || ?2 || '102', ?1, 'APPLIED'),
    ('4120QH7', 'SI' || ?2 || '103', ?1, 'LOADED'),
    ('4120QH7', 'SI' || ?2 || '104', ?1, 'SUPERSEDED'),
    ('4120PT1', 'SI' || ?2 || '201', ?1, 'APPLIED'))SQL",
    R"SQL(INSERT OR IGNORE INTO hostsim_ptf_groups(name, description, level, target_release, status) VALUES
    ('SF99' || ?2 || '0', 'Cumulative PTF package', 24, ?1, 'INSTALLED'),
    ('SF99' || ?2 || '7', 'Performance tools', 11, ?1, 'INSTALLED'),
    ('SF99' || ?2 || '7', 'Performance tools', 12, ?1, 'INSTALLED'),
    ('SF99' || ?2 || '7', 'Performance tools', 13, ?1, 'NOT INSTALLED'))SQL",
};

std::string VersionDigits(const std::string& release)
{
    return release.size() == 6 ? std::string{release[1], release[3]} : std::string("00");
}

bool IsAnyRelease(const std::string& release)
{
    return release.empty() || release == "*ONLY" || release == "*CUR";
}
} // namespace

namespace HostSoftware
{
bool Create(sqlite3* db, std::string& error)
{
    if (!HostSqlExec(db, kSoftwareSchema, error))
        return false;
    for (const char* name : {"GROUP_PTF_INFO", "PTF_INFO"})
    {
        const std::string view = std::string("QSYS2/") + name;
        if (!HostCatalog::AddObject(db, {"QSYS2", name, "", "VIEW", "main." + HostCatalog::QuoteIdentifier(view), view},
                                    error))
            return false;
    }
    return true;
}

bool Seed(sqlite3* db, const std::string& release, std::string& error)
{
    for (const char* statement : kSoftwareSeed)
        if (!HostSql(db, statement).Bind(1, release).Bind(2, VersionDigits(release)).Run())
        {
            error = "cannot seed the licensed programs";
            return false;
        }
    return true;
}

std::optional<HostProduct> FindProduct(sqlite3* db, const std::string& product, const std::string& release,
                                       const std::string& option, const std::string& load)
{
    HostSql row(db, "SELECT release, option, load_id, load_type, symbolic_state, load_state, level, text "
                    "FROM hostsim_products WHERE product = ?1 AND (?2 = '' OR release = ?2) AND option = ?3 "
                    "AND load_id = ?4 ORDER BY release DESC");
    row.Bind(1, product)
        .Bind(2, IsAnyRelease(release) ? std::string() : release)
        .Bind(3, option == "*BASE" || option.empty() ? std::string("0000") : option)
        .Bind(4, load.empty() ? std::string("*CODE") : load);
    if (!row.Step())
        return std::nullopt;
    return HostProduct{product,     row.Text(0), row.Text(1), row.Text(2), row.Text(3),
                       row.Text(4), row.Text(5), row.Text(6), row.Text(7)};
}

bool SetProductLoadState(sqlite3* db, const std::string& product, const std::string& option, const std::string& state)
{
    if (state != "90" && state != "30")
        return false;
    HostSql update(db, "UPDATE hostsim_products SET load_state = ?3, symbolic_state = ?4 "
                       "WHERE product = ?1 AND option = ?2");
    update.Bind(1, product)
        .Bind(2, option)
        .Bind(3, state)
        .Bind(4, state == "90" ? std::string("*INSTALLED") : std::string("*LOADED"));
    return update.Run() && sqlite3_changes(db) > 0;
}

std::optional<HostLicense> FindLicense(sqlite3* db, const std::string& product, const std::string& term,
                                       const std::string& feature)
{
    HostSql rows(db, "SELECT term, processor_group, usage_limit, usage_count, peak_usage FROM hostsim_licenses "
                     "WHERE product = ?1 AND feature = ?2 AND (?3 = '' OR term = ?3)");
    rows.Bind(1, product).Bind(2, feature).Bind(3, IsAnyRelease(term) ? std::string() : term);
    if (!rows.Step())
        return std::nullopt;
    HostLicense license{product,
                        rows.Text(0),
                        feature,
                        rows.Text(1),
                        static_cast<int32_t>(rows.Int(2)),
                        static_cast<int32_t>(rows.Int(3)),
                        static_cast<int32_t>(rows.Int(4))};
    // "*ONLY" names no term: with a second term it names none.
    if (term == "*ONLY" && rows.Step())
        return std::nullopt;
    return license;
}

bool IsPtfApplied(sqlite3* db, const std::string& product, const std::string& ptf, const std::string& release)
{
    HostSql row(db, "SELECT 1 FROM hostsim_ptfs WHERE product = ? AND ptf = ? AND release = ? "
                    "AND status IN ('APPLIED', 'PERMANENTLY APPLIED', 'SUPERSEDED')");
    row.Bind(1, product).Bind(2, ptf).Bind(3, release);
    return row.Step();
}

bool SetPtfStatus(sqlite3* db, const std::string& product, const std::string& ptf, const std::string& release,
                  const std::string& status)
{
    if (status == "NONE")
        return HostSql(db, "DELETE FROM hostsim_ptfs WHERE product = ? AND ptf = ? AND release = ?")
            .Bind(1, product)
            .Bind(2, ptf)
            .Bind(3, release)
            .Run();
    return HostSql(db, "INSERT OR REPLACE INTO hostsim_ptfs(product, ptf, release, status) VALUES(?, ?, ?, ?)")
        .Bind(1, product)
        .Bind(2, ptf)
        .Bind(3, release)
        .Bind(4, status)
        .Run();
}

bool IsFixApplied(sqlite3* db, const std::string& ptf, const std::string& release)
{
    HostSql row(db, "SELECT 1 FROM hostsim_ptfs WHERE ptf = ? AND release = ? "
                    "AND status IN ('APPLIED', 'PERMANENTLY APPLIED', 'SUPERSEDED')");
    row.Bind(1, ptf).Bind(2, release);
    return row.Step();
}

std::optional<HostPtfGroup> InstalledGroupLevel(sqlite3* db, const std::string& group)
{
    HostSql row(db, "SELECT description, level, target_release, status FROM hostsim_ptf_groups "
                    "WHERE name = ? AND status = 'INSTALLED' ORDER BY level DESC LIMIT 1");
    row.Bind(1, group);
    if (!row.Step())
        return std::nullopt;
    return HostPtfGroup{group, row.Text(0), static_cast<int32_t>(row.Int(1)), row.Text(2), row.Text(3)};
}
} // namespace HostSoftware
