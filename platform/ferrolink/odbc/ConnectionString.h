#pragma once
// Keyword=value pairs of an ODBC connection string; values may be braced ({a;b}), keywords
// are case-insensitive, unknown keywords are kept and ignored by the driver.
#include <map>
#include <string>

class ConnectionString
{
public:
    static ConnectionString Parse(const std::string& text);
    std::string Get(const std::string& keyword, const std::string& fallback = {}) const;
    bool Has(const std::string& keyword) const;
    void Set(const std::string& keyword, const std::string& value);

private:
    std::map<std::string, std::string> m_values;  // upper-case keyword -> value
};
