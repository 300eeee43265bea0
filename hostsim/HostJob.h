#pragma once
// What a host job carries for its commands and program calls: the qualified job name,
// its user, its connection to the libraries database (with its own QTEMP), its library
// list and its CCSID.
#include <string>
#include <vector>

struct sqlite3;
class HostStore;

struct HostJob
{
    HostStore* store = nullptr;
    sqlite3* db = nullptr;
    std::string name;   // 10 characters
    std::string user;   // 10 characters
    std::string number; // 6 digits
    std::vector<std::string> libraryList{"QSYS", "QSYS2", "QUSRSYS", "QGPL", "QTEMP"};
    int ccsid = 37;

    std::string Qualified() const { return name + user + number; }
};
