#pragma once
// The demo host's trace data kept as management collection objects: MGTPEX1 in PEXLAB and
// MGTPEX2 in PEXDATA, which a user kept, and one in the server library QZKMGUI; with
// monitorObjects also GVMON001 and GVMON002, which the trace monitor GVMON ended into PEXDATA.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoPexObjects
{
bool Generate(sqlite3* state, int64_t now, bool monitorObjects, std::string& error);
} // namespace DemoPexObjects
