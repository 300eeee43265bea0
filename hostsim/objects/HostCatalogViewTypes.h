#pragma once
// The shape of a catalogue view the libraries database defines over its metadata: each
// column with the host type it declares and the SQLite expression that gives it.
#include <vector>

struct ViewColumn
{
    const char* name;
    const char* type;
    const char* expression;
};

struct CatalogueView
{
    const char* table; // the SQLite table name, "QSYS2/NAME"
    std::vector<ViewColumn> columns;
    const char* from;
};

// The system name of a file (HostCatalog::SystemNameOf): a name over 10 characters is its
// first five and the ordinal of the long names of the library that begin with them.
#define SYSTEM_NAME(alias)                                                                                             \
    "CASE WHEN length(" alias ".name) <= 10 THEN " alias ".name ELSE substr(" alias ".name, 1, 5) || "                 \
    "printf('%05d', max((SELECT count(*) FROM hostsim_objects x WHERE x.library = " alias ".library AND x.member = "   \
    "'' AND length(x.name) > 10 AND substr(x.name, 1, 5) = substr(" alias ".name, 1, 5) AND x.name <= " alias          \
    ".name), 1) % 100000) END"

namespace HostTableInfoViews
{
// The views about one table: its indexes with their use, its constraints and their
// columns, and the files that depend on it (QSYS/QADBFDEP).
const std::vector<CatalogueView>& Views();
// The helper views they read: constraints and dependencies over the libraries' metadata,
// and the table that marks views made as logical files.
const char* HelperSchema();
} // namespace HostTableInfoViews
