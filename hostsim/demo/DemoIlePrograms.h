#pragma once
// The demo host's ILE application library APPLIB: program PGMA (two modules), service
// program SRVA (three modules, among them BIGMOD, whose 1,600 procedures of 300 characters
// make a procedure list of more than 500,000 bytes), their modules as objects, and what
// the program lists say of each.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoIlePrograms
{
constexpr char kLibrary[] = "APPLIB";
constexpr int kBigModuleProcedures = 1600;
constexpr int kBigProcedureLength = 300;
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, std::string& error);
} // namespace DemoIlePrograms
