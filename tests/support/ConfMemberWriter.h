#pragma once
// Crafted members of a system collection's configuration file QAPMCONF: each record's value
// in the host's bytes as the collector writes them (EBCDIC text, big-endian binary, packed
// and zoned decimal), and the statements that write such a member on the simulated host.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace ConfMember
{
// One record: its key and up to ten data bytes.
struct Record
{
    std::string key;
    std::string bytes;
};

// Digits, upper-case letters, blank and a few signs in code page 37; others become blanks.
inline std::string Ebcdic(const std::string& text)
{
    std::string bytes;
    for (char c : text)
    {
        if (c >= '0' && c <= '9')
            bytes += static_cast<char>(0xF0 + (c - '0'));
        else if (c >= 'A' && c <= 'I')
            bytes += static_cast<char>(0xC1 + (c - 'A'));
        else if (c >= 'J' && c <= 'R')
            bytes += static_cast<char>(0xD1 + (c - 'J'));
        else if (c >= 'S' && c <= 'Z')
            bytes += static_cast<char>(0xE2 + (c - 'S'));
        else if (c == '*')
            bytes += '\x5C';
        else if (c == '.')
            bytes += '\x4B';
        else
            bytes += '\x40';
    }
    return bytes;
}

inline std::string Binary(long long value, size_t width)
{
    std::string bytes(width, '\0');
    for (size_t i = 0; i < width; ++i)
        bytes[width - 1 - i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// The digits in that many bytes, positive sign F.
inline std::string Packed(const std::string& digits, size_t bytes)
{
    std::string nibbles(bytes * 2 - 1 - std::min(digits.size(), bytes * 2 - 1), '0');
    nibbles += digits;
    nibbles += 'F';
    std::string out;
    for (size_t i = 0; i + 1 < nibbles.size(); i += 2)
    {
        auto nibble = [](char c) { return c == 'F' ? 0xF : c - '0'; };
        out += static_cast<char>(nibble(nibbles[i]) << 4 | nibble(nibbles[i + 1]));
    }
    return out;
}

inline std::string Zoned(long long value, size_t digits)
{
    std::string bytes(digits, '\xF0');
    for (size_t i = 0; i < digits; ++i, value /= 10)
        bytes[digits - 1 - i] = static_cast<char>(0xF0 + value % 10);
    return bytes;
}

// Text values are blank-padded, as the collector writes them.
inline Record Text(const std::string& key, const std::string& text)
{
    std::string bytes = Ebcdic(text);
    bytes.resize(std::max<size_t>(bytes.size(), 10), '\x40');
    return {key, bytes};
}

inline Record Raw(const std::string& key, const std::string& bytes)
{
    return {key, bytes};
}

// The release record: version and release, each packed in two bytes.
inline Record Release(int version, int release)
{
    return Raw("R", Packed(std::to_string(version), 2) + Packed(std::to_string(release) + "0", 2));
}

// The file of the collector's layout, made once per library.
inline std::string CreateFileStatement(const std::string& library)
{
    return "CREATE TABLE " + library + "/QAPMCONF (GRES CHAR(4), GKEY CHAR(2), GDES CHAR(10) FOR BIT DATA)";
}

inline std::string AddMemberCommand(const std::string& library, const std::string& member)
{
    return "QSYS/ADDPFM FILE(" + library + "/QAPMCONF) MBR(" + member + ")";
}

inline std::string AliasStatement(const std::string& alias, const std::string& library, const std::string& member)
{
    return "CREATE ALIAS " + alias + " FOR " + library + "/QAPMCONF(" + member + ")";
}

// One INSERT per record through an alias over the member, the data padded with zero bytes.
inline std::vector<std::string> InsertStatements(const std::string& alias, const std::vector<Record>& records)
{
    std::vector<std::string> statements;
    for (const Record& record : records)
    {
        std::string data = record.bytes;
        data.resize(10, '\0');
        std::string hex;
        for (unsigned char byte : data)
        {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", byte);
            hex += pair;
        }
        statements.push_back("INSERT INTO " + alias + " VALUES('    ', '" + record.key + "', X'" + hex + "')");
    }
    return statements;
}
} // namespace ConfMember
